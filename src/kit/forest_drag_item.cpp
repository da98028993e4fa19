/*
 * Turns raw pointer events into a tap, a drop or an abandoned drag of one item. setup() registers
 * handle() as a pointer watcher; a press on the item starts a drag, moves shift the item, and the
 * release runs one action and then glides the item to `origin`. `dragging` and `pointer_id` tie
 * the drag to a single pointer. The actions are the caller's code and may delete the item, so
 * nothing may touch it afterwards without a check.
 */
#include "kit/forest_drag_item.h"

#include <QGraphicsScene>
#include <QLineF>

#include "engine/app.h"
#include "engine/frame_loop.h"
#include "engine/pointer_router.h"
#include "engine/tween.h"
#include "kit/modal_overlay.h"

ForestDragItem::ForestDragItem(App& owner, QGraphicsObject* item) : QObject(item), target(item), app(owner) {}

ForestDragItem* ForestDragItem::setup(App& app, QGraphicsObject* item, DropAction drop, CanDrag can_drag,
                                      TapAction tap) {
  auto* drag = new ForestDragItem(app, item);
  drag->drop_action = std::move(drop);
  drag->allowed = std::move(can_drag);
  drag->tap_action = std::move(tap);
  drag->origin = item->pos();
  app.pointer().add_watcher(drag, [drag](const PointerEvent& event) { return drag->handle(event); });
  connect(&app, &App::went_to_background, drag, &ForestDragItem::abandon);
  return drag;
}

bool ForestDragItem::beyond_tap(const QPointF& press, const QPointF& point) {
  return QLineF(press, point).length() > TAP_DISTANCE;
}

bool ForestDragItem::can_start() const {
  // isVisible() is false as well when a container of the item is hidden.
  if (!target || !target->scene() || !target->isVisible()) return false;
  // Without a predicate, dragging is allowed whenever the item is visible in a scene.
  return !allowed || allowed();
}

bool ForestDragItem::covered_by_card(const QPointF& window_point) const {
  // An open card (intro, completion) lets nothing under it react, drag items included.
  for (QGraphicsItem* item :
       target->scene()->items(window_point, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
    // The walk goes from the topmost item down, so reaching the item or one of its children first
    // means no card lies above it at this point. A card that contains the item does not count as
    // covering it.
    if (item == target || target->isAncestorOf(item)) return false;
    if (auto* card = dynamic_cast<ModalOverlay*>(item); card && !card->isAncestorOf(target)) return true;
  }
  return false;
}

// pos() is in the parent's units, so window points must be converted before they are compared with
// it or assigned to it.
QPointF ForestDragItem::in_container(const QPointF& window_point) const {
  QGraphicsItem* container = target->parentItem();
  return container ? container->mapFromScene(window_point) : window_point;
}

bool ForestDragItem::handle(const PointerEvent& event) {
  using Kind = PointerEvent::Kind;
  if (event.kind == Kind::Cancel) {
    if (dragging) abandon();
    return false;
  }
  if (!dragging) {
    if (event.kind != Kind::Press || !can_start()) return false;
    // The item's own rectangle, turned and scaled with it.
    const QRectF area = grab_area.isEmpty() ? target->boundingRect() : grab_area;
    if (!area.contains(target->mapFromScene(event.pos))) return false;
    if (covered_by_card(event.pos)) return false;
    if (settle) settle->kill();
    dragging = true;
    moved = false;
    pointer_id = event.id;
    origin = target->pos();
    press_point = event.pos;
    // Keeps the grabbed spot under the finger. With the item at (100, 50) and a press at (130, 60)
    // the offset is (30, 10), so a move to (200, 100) places the item at (170, 90) instead of
    // jumping its corner to the finger.
    offset = in_container(event.pos) - target->pos();
    return true;
  }

  // One finger, or the mouse while no finger drags: everything else is left alone.
  if (event.id != pointer_id) return false;
  // Asked again during the drag: if the item is hidden or the predicate turns false midway, the
  // item goes straight back and no action runs.
  if (!can_start()) {
    abandon();
    return false;
  }
  if (event.kind == Kind::Press) return true;
  // Once set, this stays set until the next drag. A finger that goes 20 units out and comes back
  // to 5 still drops and does not tap.
  if (beyond_tap(press_point, event.pos)) moved = true;
  if (event.kind == Kind::Move) {
    if (moved) target->setPos(in_container(event.pos) - offset);
    return true;
  }

  // Release.
  dragging = false;
  pointer_id = PointerEvent::MOUSE;
  if (moved) target->setPos(in_container(event.pos) - offset);
  const QPointer<ForestDragItem> self(this);
  // Without a tap action, a tap counts as a drop at the place where the item stands.
  if (!moved && tap_action) {
    tap_action();
  } else if (drop_action) {
    drop_action(target->mapToScene(target->boundingRect().center()));
  }
  // The action may have removed the item, and this drag item with it.
  if (!self || !target) return true;
  // Runs after a drop as well, and reads `origin` only now. An action that wants the item to stay
  // where it was dropped must therefore set `origin` before it returns.
  settle = app.loop().tween(this);
  settle->property(target, "pos", origin, SETTLE_SECONDS, QEasingCurve::OutQuad);
  return true;
}

void ForestDragItem::abandon() {
  // Pausing the app calls this whether or not a drag is on, and an idle item must not be moved.
  if (!dragging) return;
  dragging = false;
  pointer_id = PointerEvent::MOUSE;
  if (settle) settle->kill();
  if (target) target->setPos(origin);
}
