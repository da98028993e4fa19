/*
 * Clips children to shape(), since ItemClipsChildrenToShape follows the rounded path there and not
 * the square-cornered boundingRect().
 */
#include "kit/rounded_clip.h"

#include <QPainterPath>

RoundedClip::RoundedClip(QGraphicsItem* parent, const QRectF& rect, double radius)
    : QGraphicsObject(parent), area(rect), corner(radius) {
  setFlag(QGraphicsItem::ItemClipsChildrenToShape);
  setAcceptedMouseButtons(Qt::NoButton);
}

QPainterPath RoundedClip::shape() const {
  QPainterPath path;
  path.addRoundedRect(area, corner, corner);
  return path;
}
