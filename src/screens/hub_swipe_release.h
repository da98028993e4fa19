#pragma once

class QGraphicsScene;

// After a swipe has taken the release of a press, the control that saw the press would keep
// the mouse and look pressed, and the child's next tap would go to it. This lets it go:
// the control gets a release far outside itself (so it does not count as a press) and loses
// the mouse.
class HubSwipeRelease {
 public:
  static void release_pressed_control(QGraphicsScene* scene);
};
