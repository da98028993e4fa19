#pragma once
// Turning a card over: it is squeezed about its centre to a sliver, its face is switched at
// the narrowest point, and it grows back to full width with a slight overshoot. The card
// says how it shows a width (a horizontal scale about its centre); the flip only eases it.

#include <QEasingCurve>
#include <functional>

class FrameLoop;
class QObject;
class Tween;

class CardFlip {
 public:
  static constexpr double NARROW = 0.04;
  static constexpr double SQUEEZE_SECONDS = 0.1;
  static constexpr double GROW_SECONDS = 0.13;
  // Less than the usual back curve: the card only just passes its width.
  static constexpr double OVERSHOOT = 1.2;

  // The grow-back curve: eases out, just past the end and back.
  static QEasingCurve grow_curve();

  // `set_width(f)` shows the card at f of its width (1 is whole); `turn` switches its face;
  // `done` runs once it is whole again. A squeeze of 0 seconds narrows it at once. The tween
  // belongs to `context` and dies with it, and with it `done`.
  static Tween* flip(FrameLoop& loop, QObject* context, std::function<void(double)> set_width,
                     std::function<void()> turn, std::function<void()> done = {},
                     double squeeze_seconds = SQUEEZE_SECONDS, double grow_seconds = GROW_SECONDS);
};
