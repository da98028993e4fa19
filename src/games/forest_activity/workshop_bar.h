#pragma once
// One bar of the beaver's workshop: a place on the construction or a board the child moves.
// It covers length x 48 units with its top-left corner at pos() and turns about its centre.

#include <QColor>
#include <QGraphicsObject>
#include <QString>

class WorkshopBar : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(QString text READ text)
  Q_PROPERTY(QRectF rect READ rect)

 public:
  WorkshopBar(QGraphicsItem* parent, double length, const QColor& color, const QString& text = {});

  double length() const { return bar_length; }
  int quarter() const { return turned; }
  // Lying (0) or standing (1), turned about the centre; the centre stays where it is.
  void set_quarter(int quarter);
  void set_color(const QColor& color);
  QColor color() const { return fill; }
  QString text() const { return marks; }
  QRectF rect() const;
  // The centre in the parent's units.
  QPointF centre() const;
  void set_centre(const QPointF& centre);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  double bar_length;
  int turned = 0;
  QColor fill;
  QString marks;
};
