#pragma once
// One fish of the pond: its picture kept in proportion inside its box, mirrored for every
// other place, optionally tinted. A press on it emits pressed(); it turns about its centre.
// Its "state" property tells QA scripts "caught" once it has been caught, "hinted" while the
// learning help lights it; its "text" property names its colour and size ("orange large").

#include <QColor>
#include <QGraphicsObject>
#include <QPixmap>

class FishButton : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(QRectF rect READ rect)

 public:
  FishButton(QGraphicsItem* parent, const QString& picture, const QSizeF& box, bool mirrored);

  QRectF rect() const { return QRectF(QPointF(0, 0), box); }
  QSizeF size() const { return box; }
  bool is_mirrored() const { return mirror; }
  // Multiplies the picture with a colour; an invalid colour takes the tint away.
  void set_tint(const QColor& tint);
  QColor tint() const { return tint_color; }

  QRectF boundingRect() const override { return rect(); }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 signals:
  void pressed();

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  QSizeF box;
  bool mirror = false;
  QPixmap plain;
  QPixmap shown;
  // `shown` at the size it was last drawn in the window, made from the picture with that key.
  QPixmap small;
  qint64 small_from = 0;
  QColor tint_color;
};
