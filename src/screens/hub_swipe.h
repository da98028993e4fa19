#pragma once

// Follows one finger (or the left mouse button) from press to release and tells whether the
// move was a page swipe. Pointer ids are touch indices from 0 up; -1 is the mouse.
// Distances are window units. Shared by the hub and the level select.
struct PointerEvent;

class HubSwipe {
 public:
  static constexpr int MOUSE = -1;
  static constexpr double MIN_ACROSS = 90.0;        // shorter drags are taps or wobbles
  static constexpr double ACROSS_OVER_DOWN = 1.25;  // steeper drags are scrolls, not swipes

  // A touch starts a swipe when no touch is followed yet; the mouse when no touch is followed.
  void press(int pointer, double x, double y);

  // Ends the swipe of the followed pointer: +1 for the next page (moved to the left),
  // -1 for the previous page (moved to the right), 0 for no swipe. Other pointers give 0
  // and leave the swipe running.
  int release(int pointer, double x, double y);

  // A cancelled touch (the system took it) ends the swipe without a result.
  void cancel(int pointer);

  // Feeds one pointer event in window units: the page step when it ended a swipe, else 0.
  int follow(const PointerEvent& event);

  bool active() const { return tracking; }

  // The page step of a move by (dx, dy) window units.
  static int direction(double dx, double dy);

 private:
  bool tracking = false;
  int tracked_pointer = MOUSE;
  double start_x = 0.0;
  double start_y = 0.0;
};
