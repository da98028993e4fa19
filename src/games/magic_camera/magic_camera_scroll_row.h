#pragma once

#include <QGraphicsObject>
#include <QPointer>
#include <QSizeF>

class App;
class Tween;

// A row of buttons that scrolls sideways: dragged by finger or mouse, or by the wheel.
// A drag that goes further than a tap takes the gesture from the button it began on.
class MagicCameraScrollRow : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(double offset READ offset)

 public:
  static constexpr double DRAG_SLOP = 14.0;
  static constexpr double GAP = 10.0;
  static constexpr double GLIDE_SECONDS = 0.35;

  MagicCameraScrollRow(QGraphicsItem* parent, App& app);

  // The item the buttons go in; lay them out with add_width().
  QGraphicsItem* content() const { return inner; }
  // The next button's left edge, after which `width` more is used.
  double add_width(double width);
  void set_size(const QSizeF& size);
  void scroll_by(double dx);
  double offset() const;
  double content_width() const { return used; }
  // Glides the row, as a swipe would, until `item` (a button in it) lies wholly in view.
  // Answers how long until the row stands still with it in view: 0 when it already does.
  Q_INVOKABLE double ensure_visible(QGraphicsObject* item);

  QRectF boundingRect() const override { return QRectF(QPointF(0, 0), area); }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 protected:
  void wheelEvent(QGraphicsSceneWheelEvent* event) override;

 private:
  App& app;
  QGraphicsObject* inner;
  QPointer<Tween> glide;
  QSizeF area;
  double used = 0.0;
  int finger = -2;  // the pointer that pressed in the row, -2 for none
  double last_x = 0.0;
  double travelled = 0.0;
  bool dragging = false;
};
