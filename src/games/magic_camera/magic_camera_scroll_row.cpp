#include "games/magic_camera/magic_camera_scroll_row.h"

#include <QGraphicsSceneWheelEvent>
#include <algorithm>
#include <cmath>

#include "engine/app.h"
#include "engine/pointer_router.h"
#include "kit/stage_item.h"

MagicCameraScrollRow::MagicCameraScrollRow(QGraphicsItem* parent, App& app) : QGraphicsObject(parent) {
  setFlag(ItemClipsChildrenToShape);
  inner = new StageItem(QSizeF(1, 1), this);
  app.pointer().add_watcher(this, [this](const PointerEvent& event) {
    if (!isVisible() || !scene()) return false;
    const QPointF local = mapFromScene(event.pos);
    switch (event.kind) {
      case PointerEvent::Kind::Press:
        if (finger != -2 || !boundingRect().contains(local)) return false;
        finger = event.id;
        last_x = local.x();
        travelled = 0;
        dragging = false;
        return false;
      case PointerEvent::Kind::Move:
        if (event.id != finger) return false;
        travelled += std::abs(local.x() - last_x);
        if (!dragging && travelled > DRAG_SLOP) dragging = true;
        if (dragging) scroll_by(local.x() - last_x);
        last_x = local.x();
        return dragging;
      case PointerEvent::Kind::Release:
      case PointerEvent::Kind::Cancel: {
        if (event.id != finger) return false;
        const bool was = dragging;
        finger = -2;
        dragging = false;
        return was;
      }
    }
    return false;
  });
}

double MagicCameraScrollRow::add_width(double width) {
  const double left = used > 0 ? used + GAP : 0.0;
  used = left + width;
  return left;
}

void MagicCameraScrollRow::set_size(const QSizeF& size) {
  prepareGeometryChange();
  area = size;
  scroll_by(0);
}

double MagicCameraScrollRow::offset() const { return inner->x(); }

void MagicCameraScrollRow::scroll_by(double dx) {
  const double least = std::min(0.0, area.width() - used);
  inner->setX(std::clamp(inner->x() + dx, least, 0.0));
}

void MagicCameraScrollRow::wheelEvent(QGraphicsSceneWheelEvent* event) {
  scroll_by(event->delta() / 2.0);
  event->accept();
}
