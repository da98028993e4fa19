#pragma once
// An empty container that clips its children to a rounded rectangle: a picture frame with
// soft corners. It draws nothing and takes no touches itself.

#include <QGraphicsObject>
#include <QRectF>

class RoundedClip : public QGraphicsObject {
  Q_OBJECT

 public:
  RoundedClip(QGraphicsItem* parent, const QRectF& rect, double radius);

  QRectF rect() const { return area; }
  double radius() const { return corner; }

  QRectF boundingRect() const override { return area; }
  QPainterPath shape() const override;
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 private:
  QRectF area;
  double corner;
};
