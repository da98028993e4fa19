/*
 * follow() sorts pointer events into press(), release() and cancel(). Moves are ignored, since
 * only the distance between press and release decides.
 */
#include "screens/hub_swipe.h"

#include "engine/pointer_event.h"

#include <cmath>

void HubSwipe::press(int pointer, double x, double y) {
  // A touch takes over from a followed mouse, but a followed touch keeps out later presses until
  // it is released or cancelled.
  const bool touch_followed = tracking && tracked_pointer != MOUSE;
  if (touch_followed) return;
  tracking = true;
  tracked_pointer = pointer;
  start_x = x;
  start_y = y;
}

int HubSwipe::release(int pointer, double x, double y) {
  if (!tracking || pointer != tracked_pointer) return 0;
  tracking = false;
  return direction(x - start_x, y - start_y);
}

void HubSwipe::cancel(int pointer) {
  if (tracking && pointer == tracked_pointer) tracking = false;
}

int HubSwipe::direction(double dx, double dy) {
  const double across = std::abs(dx);
  // 100 across and 80 down just passes (1.25 * 80 = 100); 81 down does not.
  if (across < MIN_ACROSS || across < ACROSS_OVER_DOWN * std::abs(dy)) return 0;
  return dx > 0 ? -1 : +1;
}

int HubSwipe::follow(const PointerEvent& event) {
  switch (event.kind) {
    case PointerEvent::Kind::Press:
      press(event.id, event.pos.x(), event.pos.y());
      return 0;
    case PointerEvent::Kind::Release:
      return release(event.id, event.pos.x(), event.pos.y());
    case PointerEvent::Kind::Cancel:
      cancel(event.id);
      return 0;
    case PointerEvent::Kind::Move:
      return 0;
  }
  return 0;
}
