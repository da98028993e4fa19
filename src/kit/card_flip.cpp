/*
 * Builds the flip as one tween chain, squeeze, turn, grow, then done, so the face changes while
 * the card is narrowest.
 */
#include "kit/card_flip.h"

#include "engine/frame_loop.h"
#include "engine/tween.h"

QEasingCurve CardFlip::grow_curve() {
  QEasingCurve curve(QEasingCurve::OutBack);
  curve.setOvershoot(OVERSHOOT);
  return curve;
}

Tween* CardFlip::flip(FrameLoop& loop, QObject* context, std::function<void(double)> set_width,
                      std::function<void()> turn, std::function<void()> done, double squeeze_seconds,
                      double grow_seconds) {
  Tween* tween = loop.tween(context);
  if (squeeze_seconds > 0) {
    tween->method(set_width, 1.0, NARROW, squeeze_seconds, QEasingCurve::InQuad);
  } else {
    // Kept as a step of the chain, so the card is narrow before turn runs here too.
    tween->callback([set_width] { set_width(NARROW); });
  }
  tween->callback(std::move(turn)).method(set_width, NARROW, 1.0, grow_seconds, grow_curve());
  if (done) tween->callback(std::move(done));
  return tween;
}
