#pragma once
// The lines that join each found pair, from the baby card's edge to the mother card's, in
// the family's colour. The board covers the stage under the cards and takes no touches.

#include <QColor>
#include <QGraphicsObject>
#include <QList>
#include <QPointF>

class ConnectionBoard : public QGraphicsObject {
  Q_OBJECT

 public:
  struct Connection {
    QPointF from;
    QPointF to;
    QColor color;
  };

  static constexpr double OUTLINE_WIDTH = 18;
  static constexpr double LINE_WIDTH = 11;
  static constexpr double OUTLINE_DOT = 13;
  static constexpr double DOT = 8;

  explicit ConnectionBoard(QGraphicsItem* parent);

  const QList<Connection>& connections() const { return list; }
  void clear_connections();
  void add_connection(const QPointF& from_point, const QPointF& to_point, const QColor& color);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QList<Connection> list;
};
