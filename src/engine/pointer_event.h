#pragma once

#include <QPointF>

// One press, move or release of a finger (id >= 0) or the mouse (id -1), in window units.
struct PointerEvent {
  enum class Kind { Press, Move, Release, Cancel };
  static constexpr int MOUSE = -1;

  int id = MOUSE;
  Kind kind = Kind::Press;
  QPointF pos;

  bool is_touch() const { return id != MOUSE; }
};
