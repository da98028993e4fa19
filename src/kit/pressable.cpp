#include "kit/pressable.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QVariant>

#include "engine/screen.h"

namespace {
// Something that covers nearly the whole window is a shade that blocks taps, or a
// background, never a control a child aims at.
constexpr double COVERING_SHARE = 0.85;
// A control faded out this far is on its way out of sight.
constexpr double FADED = 0.05;
}  // namespace

QRectF Pressable::rect(QGraphicsItem* item) {
  if (QGraphicsObject* object = item->toGraphicsObject()) {
    const QVariant rect = object->property("rect");
    if (rect.typeId() == QMetaType::QRectF) return rect.toRectF();
  }
  return item->boundingRect();
}

QRectF Pressable::scene_rect(QGraphicsItem* item) { return item->mapRectToScene(rect(item)); }

void Pressable::set_keyboard_skip(QGraphicsObject* object, bool skip) {
  if (object) object->setProperty(KEYBOARD_SKIP, skip);
}

bool Pressable::is_locked(const QGraphicsObject* object) {
  return object->property("state").toString().split(' ').contains("locked");
}

QString Pressable::name_of(QGraphicsItem* item) {
  for (QGraphicsItem* at = item; at; at = at->parentItem()) {
    QGraphicsObject* object = at->toGraphicsObject();
    if (object && !object->objectName().isEmpty()) return object->objectName();
  }
  QGraphicsObject* object = item->toGraphicsObject();
  return object ? QString(object->metaObject()->className()) : QString("an unnamed item");
}

QGraphicsObject* Pressable::under_finger(QGraphicsView* view, QGraphicsObject* control) {
  if (!view || !control) return nullptr;
  const QPoint finger = view->mapFromScene(control->mapToScene(rect(control).center()));
  if (!view->viewport()->rect().contains(finger)) return nullptr;
  // The items under that pixel as the view hands a press down: topmost first, each one that
  // takes mouse buttons keeps it. Parts that take none (labels, pictures) let it through; the
  // control itself counts even when a watcher handles its presses.
  for (QGraphicsItem* item : view->items(finger)) {
    if (item == control || control->isAncestorOf(item)) return control;
    if (item->isAncestorOf(control) || !item->toGraphicsObject()) continue;
    if (item->acceptedMouseButtons() & Qt::LeftButton) return item->toGraphicsObject();
  }
  return nullptr;
}

bool Pressable::can_press(Screen* screen, QGraphicsView* view, QGraphicsObject* object,
                          const QList<QGraphicsObject*>& pickable) {
  if (!object || object->objectName().isEmpty() || !object->isVisible() || !object->isEnabled()) return false;
  if (is_locked(object) || object->effectiveOpacity() < FADED) return false;
  if (!(object->acceptedMouseButtons() & Qt::LeftButton) && !pickable.contains(object)) return false;
  if (object->property(KEYBOARD_SKIP).toBool()) return false;
  const QRectF at = scene_rect(object);
  const QSizeF window = screen->window_size();
  if (at.isEmpty()) return false;
  if (at.width() >= window.width() * COVERING_SHARE && at.height() >= window.height() * COVERING_SHARE)
    return false;
  // One that something covers does not count, but one in a row that scrolls counts wherever
  // the row has it (out of sight, or at the row's end under the button beyond it) while the
  // row itself is in reach: the ring glides it into view first.
  QGraphicsObject* under = under_finger(view, object);
  if (under == object) return true;
  const QList<QGraphicsObject*> rows = holders(object);
  return !rows.isEmpty() && (!under || under_finger(view, rows.first()) == rows.first());
}

QList<QGraphicsObject*> Pressable::holders(QGraphicsObject* control) {
  QList<QGraphicsObject*> out;
  for (QGraphicsItem* at = control->parentItem(); at; at = at->parentItem()) {
    QGraphicsObject* holder = at->toGraphicsObject();
    if (holder && holder->metaObject()->indexOfMethod("ensure_visible(QGraphicsObject*)") >= 0) out << holder;
  }
  return out;
}

QList<QGraphicsObject*> Pressable::all(Screen* screen, QGraphicsView* view) {
  QList<QGraphicsObject*> out;
  if (!screen || !view) return out;
  const QList<QGraphicsObject*> pickable = screen->all_drag_items();
  for (QGraphicsItem* item : screen->scene()->items()) {
    QGraphicsObject* object = item->toGraphicsObject();
    if (object && can_press(screen, view, object, pickable)) out.append(object);
  }
  return out;
}
