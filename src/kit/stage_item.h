#pragma once

#include <QGraphicsObject>
#include <QSizeF>

// The empty design-stage container that a 2D screen puts its controls in. Touches pass
// through; it draws nothing itself.
class StageItem : public QGraphicsObject {
  Q_OBJECT

 public:
  explicit StageItem(const QSizeF& size, QGraphicsItem* parent = nullptr);
  QSizeF size() const { return base; }

  QRectF boundingRect() const override { return QRectF(QPointF(0, 0), base); }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 private:
  QSizeF base;
};
