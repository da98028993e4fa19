/*
 * Plays queued steps by advancing them with frame time. The builder methods each fill a Step and
 * pass it to add(), which sorts steps into groups; step() then runs every step of the current
 * group side by side and moves on when the whole group is done. After the last group it either
 * rewinds for another loop or emits finished() and kills the tween.
 */
#include "engine/tween.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <algorithm>

Tween::Tween(QObject* owner) : QObject(owner) {}

// Closing the open group keeps later steps out of the one built before the switch, even when
// parallel mode was already on.
Tween& Tween::set_parallel(bool value) {
  parallel = value;
  open_group = false;
  return *this;
}

Tween& Tween::chain() {
  open_group = false;
  return *this;
}

Tween& Tween::set_loops(int value) {
  loops = value;
  return *this;
}

// Outside parallel mode every step gets its own group. With set_parallel(), a, b, chain(), c the
// groups become {a, b} and {c}.
Tween& Tween::add(Step s) {
  if (!parallel || !open_group || groups.empty()) groups.emplace_back();
  groups.back().push_back(std::move(s));
  open_group = parallel;
  return *this;
}

Tween& Tween::property(QObject* target, const QByteArray& name, const QVariant& to, double duration,
                       QEasingCurve curve) {
  Step s;
  s.target = target;
  s.has_target = true;
  s.name = name;
  s.to = to;
  s.duration = duration;
  s.curve = curve;
  return add(std::move(s));
}

Tween& Tween::property_from(QObject* target, const QByteArray& name, const QVariant& from, const QVariant& to,
                            double duration, QEasingCurve curve) {
  property(target, name, to, duration, curve);
  // Relies on add() having put the new step last in the last group.
  Step& s = groups.back().back();
  s.from = from;
  s.fixed_from = true;
  return *this;
}

Tween& Tween::method(std::function<void(double)> apply, double from, double to, double duration,
                     QEasingCurve curve) {
  Step s;
  s.apply = std::move(apply);
  s.from = from;
  s.fixed_from = true;
  s.to = to;
  s.duration = duration;
  s.curve = curve;
  return add(std::move(s));
}

Tween& Tween::interval(double seconds) {
  Step s;
  s.duration = seconds;
  return add(std::move(s));
}

Tween& Tween::callback(std::function<void()> fn) {
  Step s;
  s.call = std::move(fn);
  return add(std::move(s));
}

// Deletion waits for the event loop, so a callback may kill its own tween while step() is still on
// the stack.
void Tween::kill() {
  if (dead) return;
  dead = true;
  deleteLater();
}

// Clearing `begun` makes a property() step read its start value again, so a later loop starts from
// wherever the target then stands.
void Tween::restart() {
  current = 0;
  for (auto& g : groups)
    for (auto& s : g) {
      s.elapsed = 0.0;
      s.begun = false;
      s.done = false;
    }
}

void Tween::step(double dt) {
  if (dead) return;
  QPointer<Tween> alive(this);
  double left = dt;
  while (current < groups.size()) {
    bool all_done = true;
    double used = 0.0;
    for (auto& s : groups[current]) {
      if (s.done) continue;
      // A target destroyed midway ends its step without using any time, so the chain goes on.
      if (s.has_target && !s.target) {
        s.done = true;
        continue;
      }
      if (!s.begun) {
        s.begun = true;
        if (s.has_target && !s.fixed_from) s.from = s.target->property(s.name);
      }
      const double remaining = std::max(0.0, s.duration - s.elapsed);
      s.elapsed += left;
      // A step of no duration, such as a callback, completes at once, and the division by zero is
      // avoided.
      const double t = s.duration <= 0.0 ? 1.0 : std::min(1.0, s.elapsed / s.duration);
      const double eased = s.curve.valueForProgress(t);
      if (s.has_target) {
        s.target->setProperty(s.name, interpolate(s.from, s.to, eased));
      } else if (s.apply) {
        s.apply(s.from.toDouble() + (s.to.toDouble() - s.from.toDouble()) * eased);
      }
      if (t >= 1.0) {
        s.done = true;
        // The group takes as long as its slowest step: with 0.1 and 0.3 left and a frame of 0.5,
        // 0.2 passes on.
        used = std::max(used, remaining);
        if (s.call) s.call();
        // The call may have deleted or killed this tween, so no member is touched before this
        // check.
        if (!alive || dead) return;
      } else {
        all_done = false;
      }
    }
    if (!all_done) return;
    // What is left of this frame flows into the next group, so chains keep their timing.
    left = std::max(0.0, left - used);
    ++current;
  }
  ++loops_done;
  if (loops == 0 || loops_done < loops) {
    restart();
    return;
  }
  emit finished();
  kill();
}

// The type of `to` picks the branch; types without one are eased as doubles.
QVariant Tween::interpolate(const QVariant& from, const QVariant& to, double t) {
  const auto lerp = [t](double a, double b) { return a + (b - a) * t; };
  switch (to.typeId()) {
    case QMetaType::QPointF: {
      const QPointF a = from.toPointF(), b = to.toPointF();
      return QPointF(lerp(a.x(), b.x()), lerp(a.y(), b.y()));
    }
    case QMetaType::QSizeF: {
      const QSizeF a = from.toSizeF(), b = to.toSizeF();
      return QSizeF(lerp(a.width(), b.width()), lerp(a.height(), b.height()));
    }
    case QMetaType::QRectF: {
      const QRectF a = from.toRectF(), b = to.toRectF();
      return QRectF(lerp(a.x(), b.x()), lerp(a.y(), b.y()), lerp(a.width(), b.width()),
                    lerp(a.height(), b.height()));
    }
    case QMetaType::QColor: {
      const QColor a = from.value<QColor>(), b = to.value<QColor>();
      return QColor::fromRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()),
                              lerp(a.blueF(), b.blueF()), lerp(a.alphaF(), b.alphaF()));
    }
    case QMetaType::Int:
      // Rounds to nearest: halfway from 0 to 3 gives 2, not 1.
      return int(std::lround(lerp(from.toDouble(), to.toDouble())));
    default:
      return lerp(from.toDouble(), to.toDouble());
  }
}
