/*
 * Turns touch and mouse events of the viewport into PointerEvents and offers them to the watchers
 * before the controls see them. An unconsumed mouse event simply passes on to the viewport, while
 * the first finger's touch is re-sent as synthetic left-button mouse events. Separate flags for
 * finger and mouse remember whether a watcher has consumed the gesture and whether a control may
 * be holding the press. A primary_finger of -2 means no finger is tracked, as -1 is the mouse.
 */
#include "engine/pointer_router.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTouchEvent>
#include <QWidget>

PointerRouter::PointerRouter(QObject* parent) : QObject(parent) {}

void PointerRouter::attach(QWidget* widget) {
  viewport = widget;
  // Without this attribute Qt does not deliver touch events to the widget, and the touch branch of
  // the filter would not run.
  widget->setAttribute(Qt::WA_AcceptTouchEvents);
  widget->installEventFilter(this);
}

void PointerRouter::add_watcher(QObject* owner, Watcher fn) { watchers.push_back({owner, std::move(fn)}); }

bool PointerRouter::offer(const PointerEvent& event) {
  std::erase_if(watchers, [](const Entry& e) { return !e.owner; });
  // Iterates over a copy, because a watcher may add another one while it runs and so reallocate
  // the vector. The owner is tested again in the loop since an earlier watcher may have destroyed
  // it.
  const auto snapshot = watchers;
  // The watcher added last is asked first, and the first to return true hides the event from the
  // older ones.
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    if (it->owner && it->fn(event)) return true;
  }
  return false;
}

void PointerRouter::cancel_all() {
  PointerEvent cancel;
  cancel.kind = PointerEvent::Kind::Cancel;
  cancel.id = primary_finger >= 0 ? primary_finger : PointerEvent::MOUSE;
  offer(cancel);
  primary_finger = -2;
}

void PointerRouter::send_mouse(QEvent::Type type, const QPointF& pos, bool from_touch) {
  if (!viewport) return;
  // Qt's buttons() describes the state after the event, so a release reports none held.
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent mouse(type, pos, viewport->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
  touch_last = from_touch;
  // While set, eventFilter() lets the event straight through; otherwise watchers would be offered
  // the same touch again as a mouse event.
  synthesizing = true;
  QApplication::sendEvent(viewport, &mouse);
  synthesizing = false;
}

void PointerRouter::release_controls(bool from_touch) {
  // A button released far outside its own area lets go without a click.
  static const QPointF NOWHERE(-1e6, -1e6);
  send_mouse(QEvent::MouseButtonRelease, NOWHERE, from_touch);
}

bool PointerRouter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != viewport || synthesizing) return false;
  if (event->type() == QEvent::TouchCancel) {
    // The system took the touch away (Qt sends this without points): watchers reset, and the
    // control holding the finger lets go without acting, so a cancelled touch is never a tap.
    PointerEvent cancel;
    cancel.kind = PointerEvent::Kind::Cancel;
    // Falls back to finger 0 rather than the mouse id, so is_touch() stays true for the watchers.
    cancel.id = primary_finger >= 0 ? primary_finger : 0;
    touch_last = true;
    offer(cancel);
    if (primary_at_controls) release_controls(true);
    primary_at_controls = false;
    primary_consumed = false;
    primary_finger = -2;
    event->accept();
    return true;
  }
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
      auto* touch = static_cast<QTouchEvent*>(event);
      touch_last = true;
      // One touch event can carry several fingers in different states; a finger that has not moved
      // is skipped.
      for (const QEventPoint& p : touch->points()) {
        PointerEvent e;
        e.id = p.id();
        e.pos = p.position();
        if (p.state() == QEventPoint::Pressed)
          e.kind = PointerEvent::Kind::Press;
        else if (p.state() == QEventPoint::Released)
          e.kind = PointerEvent::Kind::Release;
        else if (p.state() == QEventPoint::Updated)
          e.kind = PointerEvent::Kind::Move;
        else
          continue;

        // Fingers that land while one is tracked reach the watchers but not the controls. When the
        // tracked finger lifts, a finger still down does not take its place; that needs a new
        // press.
        if (e.kind == PointerEvent::Kind::Press && primary_finger == -2) {
          primary_finger = e.id;
          primary_consumed = false;
        }
        const bool consumed = offer(e);
        if (e.id != primary_finger) continue;
        // The first finger also reaches the controls until a watcher takes its gesture.
        if (e.kind == PointerEvent::Kind::Press) {
          primary_consumed = consumed;
          primary_at_controls = !consumed;
        } else if (consumed && !primary_consumed) {
          // Stays set until the next first press, so later moves that no watcher wants are not
          // forwarded either. If the release itself is consumed, the control gets the far-off
          // release instead of the real one, and no tap results.
          primary_consumed = true;
          if (primary_at_controls) release_controls(true);
          primary_at_controls = false;
        }
        if (!primary_consumed) {
          if (e.kind == PointerEvent::Kind::Press)
            send_mouse(QEvent::MouseButtonPress, e.pos, true);
          else if (e.kind == PointerEvent::Kind::Move)
            send_mouse(QEvent::MouseMove, e.pos, true);
          else
            send_mouse(QEvent::MouseButtonRelease, e.pos, true);
        }
        if (e.kind == PointerEvent::Kind::Release || e.kind == PointerEvent::Kind::Cancel)
          primary_finger = -2;
      }
      // Accepting the touch keeps its updates coming and stops Qt from making mouse events out of
      // it.
      event->accept();
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // Touch reaches us as touch; the system's copies of it as mouse events are dropped.
      if (mouse->source() != Qt::MouseEventNotSynthesized) return true;
      if (mouse->type() == QEvent::MouseMove && !(mouse->buttons() & Qt::LeftButton)) {
        touch_last = false;
        return false;  // hover
      }
      // Other buttons go to the widgets without being offered. Moves are exempt from the test
      // because Qt reports NoButton as their button().
      if (mouse->button() != Qt::LeftButton && mouse->type() != QEvent::MouseMove) return false;
      touch_last = false;
      PointerEvent e;
      e.pos = mouse->position();
      // Qt sends a double click in place of the second press, so it has to count as a press or
      // fast clicks would be lost.
      if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        e.kind = PointerEvent::Kind::Press;
      else if (event->type() == QEvent::MouseButtonRelease)
        e.kind = PointerEvent::Kind::Release;
      else
        e.kind = PointerEvent::Kind::Move;
      const bool consumed = offer(e);
      if (e.kind == PointerEvent::Kind::Press) {
        mouse_consumed = consumed;
        mouse_at_controls = !consumed;
      } else if (consumed && !mouse_consumed) {
        // A watcher took the gesture over (a swipe that began on a button).
        mouse_consumed = true;
        if (mouse_at_controls) release_controls(false);
        mouse_at_controls = false;
      }
      if (e.kind == PointerEvent::Kind::Release) mouse_at_controls = false;
      // True swallows the event. After a takeover the flag also covers the real release, so the
      // controls do not get a second one.
      return mouse_consumed;
    }
    default:
      return false;
  }
}
