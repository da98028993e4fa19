/*
 * Scrolls a row of items by moving one inner item under the row, which clips its children. Pointer
 * events come in through a watcher and the wheel through wheelEvent(), and both end in
 * scroll_by(), which clamps the offset. ensure_visible() moves the row with a tween instead; a
 * press, a wheel step or a new size kills that tween first, so that it doesn't pull against them.
 */
#include "games/magic_camera/magic_camera_scroll_row.h"

#include <QGraphicsSceneWheelEvent>
#include <algorithm>
#include <cmath>

#include "engine/app.h"
#include "engine/frame_loop.h"
#include "engine/pointer_router.h"
#include "engine/tween.h"
#include "kit/pressable.h"
#include "kit/stage_item.h"

MagicCameraScrollRow::MagicCameraScrollRow(QGraphicsItem* parent, App& owner)
    : QGraphicsObject(parent), app(owner) {
  setFlag(ItemClipsChildrenToShape);
  // The row takes a finger only to scroll: the keys go over its buttons, never the row.
  Pressable::set_keyboard_skip(this);
  inner = new StageItem(QSizeF(1, 1), this);
  app.pointer().add_watcher(this, [this](const PointerEvent& event) {
    if (!isVisible() || !scene()) return false;
    const QPointF local = mapFromScene(event.pos);
    switch (event.kind) {
      case PointerEvent::Kind::Press:
        // A second finger is refused while the first is still down, so `last_x` follows one
        // pointer.
        if (finger != -2 || !boundingRect().contains(local)) return false;
        finger = event.id;
        if (glide) glide->kill();  // a finger takes the row where it is
        last_x = local.x();
        travelled = 0;
        dragging = false;
        return false;
      case PointerEvent::Kind::Move:
        if (event.id != finger) return false;
        // Distances add up whatever their direction: moves of 6, -5 and 4 come to 15, past
        // DRAG_SLOP, though the finger is only 5 from its start.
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
  if (glide) glide->kill();
  area = size;
  scroll_by(0);
}

double MagicCameraScrollRow::offset() const { return inner->x(); }

void MagicCameraScrollRow::scroll_by(double dx) {
  // A row 300 wide with 500 used may go down to -200; when the buttons fit, the limit is 0 and the
  // row can't move.
  const double least = std::min(0.0, area.width() - used);
  inner->setX(std::clamp(inner->x() + dx, least, 0.0));
}

double MagicCameraScrollRow::ensure_visible(QGraphicsObject* item) {
  if (!item || !inner->isAncestorOf(item)) return 0.0;
  if (glide && glide->is_running()) return GLIDE_SECONDS;
  const QRectF span = item->mapRectToItem(inner, item->boundingRect());
  double target = offset();
  // With the row at 0 and 300 wide, and more buttons to follow, one at 400 to 480 gives 300 - 10 -
  // 480 = -190 and comes to rest at 210 to 290.
  if (target + span.left() < 0)
    target = GAP - span.left();
  else if (target + span.right() > area.width())
    target = area.width() - GAP - span.right();
  target = std::clamp(target, std::min(0.0, area.width() - used), 0.0);
  if (std::abs(target - offset()) < 0.5) return 0.0;
  glide = app.loop().tween(this);
  glide->property(inner, "x", target, GLIDE_SECONDS, QEasingCurve::OutCubic);
  return GLIDE_SECONDS;
}

void MagicCameraScrollRow::wheelEvent(QGraphicsSceneWheelEvent* event) {
  if (glide) glide->kill();
  scroll_by(event->delta() / 2.0);
  event->accept();
}
