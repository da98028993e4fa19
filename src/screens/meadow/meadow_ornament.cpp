#include "screens/meadow/meadow_ornament.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainterPath>

MeadowOrnament::MeadowOrnament(FrameLoop& loop, const QString& kind, QGraphicsItem* parent)
    : ForestDecoration(loop, kind, parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setCursor(Qt::PointingHandCursor);
}

QPainterPath MeadowOrnament::shape() const {
  // The box, not the margin the drawing may reach into.
  QPainterPath path;
  path.addRect(rect());
  return path;
}

void MeadowOrnament::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  held = true;
}

void MeadowOrnament::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  const bool was_held = held && rect().contains(event->pos());
  held = false;
  if (was_held) emit pressed();
}
