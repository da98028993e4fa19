/*
 * Builds short property animations as tweens that hang directly under the object they move and
 * carry the recipe's name as object name. That name is how they are found again: stop and running
 * look it up among the target's children, and fresh clears an earlier run with it before starting
 * the next. Some recipes that move the same position also stop each other by name.
 */
#include "kit/tween_recipes.h"

#include <QObject>

#include "engine/frame_loop.h"
#include "engine/tween.h"

namespace TweenRecipes {

namespace {

Tween* fresh(FrameLoop& loop, QObject* target, const char* name) {
  stop(target, name);
  Tween* tween = loop.tween(target);
  tween->setObjectName(name);
  return tween;
}

bool has_property(QObject* target, const char* name) {
  // A property added at run time with setProperty is missing from the meta-object but still reads
  // back as a valid value.
  return target->metaObject()->indexOfProperty(name) >= 0 || target->property(name).isValid();
}

}  // namespace

void stop(QObject* target, const char* name) {
  if (!target) return;
  // findChildren returns a list of its own, so the loop holds even if a killed tween leaves the
  // target.
  for (Tween* running : target->findChildren<Tween*>(name, Qt::FindDirectChildrenOnly)) running->kill();
}

bool running(QObject* target, const char* name) {
  if (!target) return false;
  for (Tween* tween : target->findChildren<Tween*>(name, Qt::FindDirectChildrenOnly))
    if (tween->is_running()) return true;
  return false;
}

Tween* pop(FrameLoop& loop, QObject* target, const Pop& pop) {
  Tween* tween = fresh(loop, target, "pop");
  const bool flash = pop.flash && has_property(target, "flash");
  tween->property(target, "scale", pop.peak, pop.grow_seconds, QEasingCurve::OutBack).set_parallel();
  tween->property(target, "scale", pop.settle, pop.settle_seconds);
  if (flash) {
    tween->property(target, "flash", 1.0, pop.settle_seconds).chain();
    tween->property(target, "flash", 0.0, pop.flash_fade_seconds);
  }
  return tween;
}

Tween* shake(FrameLoop& loop, QObject* target, QPointF home, const Shake& shake) {
  const QPointF side(shake.distance, 0);
  Tween* tween = fresh(loop, target, "shake");
  // Starts from home, not from the present position, so a shake cut short does not shift the next
  // one. With home at x 100 and the default distance, x goes to 90, 110 and back to 100.
  tween->property_from(target, "pos", home, home - side, shake.step_seconds)
      .property(target, "pos", home + side, shake.step_seconds)
      .property(target, "pos", home, shake.step_seconds);
  return tween;
}

Tween* glide_back(FrameLoop& loop, QObject* target, QPointF home, double seconds) {
  // Both of these also drive pos and would pull against the way home.
  stop(target, "shake");
  stop(target, "fly_to");
  Tween* tween = fresh(loop, target, "glide_back");
  tween->property(target, "pos", home, seconds, QEasingCurve::OutCubic);
  return tween;
}

Tween* fly_to(FrameLoop& loop, QObject* target, QPointF destination, double seconds, double scale,
              QEasingCurve curve) {
  stop(target, "glide_back");
  Tween* tween = fresh(loop, target, "fly_to");
  tween->set_parallel();
  tween->property(target, "pos", destination, seconds, curve);
  // Zero is a real scale here, so a piece can shrink to nothing on its way.
  if (scale >= 0) tween->property(target, "scale", scale, seconds, curve);
  return tween;
}

Tween* pulse(FrameLoop& loop, QObject* target, const QByteArray& property, double low, double high,
             double period) {
  Tween* tween = fresh(loop, target, "pulse");
  // A period of 1.2 rises for 0.6 and falls for 0.6; ending on the low value lets the next round
  // start without a jump.
  tween->property_from(target, property, low, high, period / 2, QEasingCurve::InOutSine)
      .property(target, property, low, period / 2, QEasingCurve::InOutSine)
      .set_loops(0);
  return tween;
}

}  // namespace TweenRecipes
