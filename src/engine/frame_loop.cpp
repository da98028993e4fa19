/*
 * Runs timers, per-frame callbacks and tweens from one clock, now, which moves in tick() and when
 * the loop wakes from sleep. A tick runs the due timers, then processors, tweens, the ticked
 * signal and last the deferred calls. In a real run a 16 ms timer drives tick(), while advance()
 * drives it by hand in fixed steps. When nothing needs frames the real timer stops, until new
 * work, the wake timer or an input event starts it again.
 */
#include "engine/frame_loop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaMethod>
#include <algorithm>
#include <cmath>

#include "engine/tween.h"

FrameLoop::FrameLoop(QObject* parent) : QObject(parent) {
  real_timer.setTimerType(Qt::PreciseTimer);
  real_timer.setInterval(16);
  connect(&real_timer, &QTimer::timeout, this, &FrameLoop::real_tick);
  wake_timer.setTimerType(Qt::PreciseTimer);
  wake_timer.setSingleShot(true);
  connect(&wake_timer, &QTimer::timeout, this, &FrameLoop::wake);
}

FrameLoop::~FrameLoop() {
  if (watching_input && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void FrameLoop::real_tick() {
  const qint64 ms = wall.elapsed();
  // A stall longer than MAX_FRAME is cut to it and the rest is lost, not caught up, because
  // last_wall_ms still takes the full time.
  const double dt = std::min(MAX_FRAME, (ms - last_wall_ms) / 1000.0);
  last_wall_ms = ms;
  tick(dt);
  sleep_if_idle();
}

FrameLoop::TimerId FrameLoop::after(double seconds, QObject* context, std::function<void()> fn) {
  wake();  // first, so that the timer counts from the real now
  const TimerId id = next_id++;
  // The flag is kept beside the context because an empty context alone could not tell a call made
  // without one from a call whose context has died, which must be skipped.
  timers.push_back({id, now + std::max(0.0, seconds), context, context != nullptr, std::move(fn)});
  return id;
}

void FrameLoop::cancel(TimerId id) {
  std::erase_if(timers, [id](const Timer& t) { return t.id == id; });
}

void FrameLoop::defer(QObject* context, std::function<void()> fn) {
  wake();
  deferred.push_back({context, context != nullptr, std::move(fn)});
}

void FrameLoop::on_process(QObject* context, std::function<void(double)> fn) {
  wake();
  processors.push_back({context, std::move(fn), {}});
}

void FrameLoop::on_process(QObject* context, std::function<void(double)> fn,
                           std::function<bool()> wants_frames) {
  wake();
  processors.push_back({context, std::move(fn), std::move(wants_frames)});
}

Tween* FrameLoop::tween(QObject* context) {
  wake();
  auto* t = new Tween(context);
  tweens.emplace_back(t);
  return t;
}

void FrameLoop::tick(double dt) {
  dt = std::clamp(dt, 0.0, MAX_FRAME);
  now += dt;
  ++frames;

  // Due timers in the order they fall due; a timer added while these run waits a frame.
  std::vector<Timer> due;
  for (auto it = timers.begin(); it != timers.end();) {
    // The small slack absorbs rounding in the summed clock, which could otherwise hold a timer
    // back a frame.
    if (it->due <= now + 1e-9) {
      // Moved out before any callback runs, so callbacks may use after() and cancel() without
      // disturbing this walk. cancel() no longer reaches a timer once it is here.
      due.push_back(std::move(*it));
      it = timers.erase(it);
    } else {
      ++it;
    }
  }
  std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
  for (auto& t : due) {
    if (!t.has_context || t.context) t.fn();
  }

  std::erase_if(processors, [](const Processor& p) { return !p.context; });
  // The count is taken first, so a processor added during this pass waits for the next tick.
  const size_t count = processors.size();
  for (size_t i = 0; i < count && i < processors.size(); ++i) {
    // A copy, since the callback may add processors and so move the vector's storage.
    Processor p = processors[i];
    if (p.context) p.fn(dt);
  }

  std::erase_if(tweens, [](const QPointer<Tween>& t) { return !t; });
  const size_t tween_count = tweens.size();
  for (size_t i = 0; i < tween_count && i < tweens.size(); ++i) {
    QPointer<Tween> t = tweens[i];
    if (t) t->step(dt);
  }

  emit ticked(dt);
  run_deferred();
}

void FrameLoop::run_deferred() {
  // Calls deferred from inside a deferred call run in the same pass, after the others.
  for (size_t i = 0; i < deferred.size(); ++i) {
    Deferred d = deferred[i];
    if (!d.has_context || d.context) d.fn();
  }
  deferred.clear();
}

void FrameLoop::advance(double seconds) {
  if (seconds <= 0.0) {
    tick(0.0);  // ends the current frame: its deferred calls run
    return;
  }
  double left = seconds;
  // The last slice may be shorter than STEP; the tolerance keeps a rounding remainder from costing
  // an extra tick.
  while (left > 1e-9) {
    const double dt = std::min(STEP, left);
    tick(dt);
    left -= dt;
  }
}

void FrameLoop::start() {
  wall.start();
  last_wall_ms = 0;
  running = true;
  asleep = false;
  if (!watching_input && QCoreApplication::instance()) {
    // On the application object the filter sees the events of all objects in the main thread. It
    // stays installed through stop() and is removed in the destructor.
    QCoreApplication::instance()->installEventFilter(this);
    watching_input = true;
  }
  real_timer.start();
}

void FrameLoop::stop() {
  running = false;
  asleep = false;
  real_timer.stop();
  wake_timer.stop();
}

bool FrameLoop::idle() const {
  if (!deferred.empty()) return false;
  // A listener on ticked counts as needing each frame, so while one is connected the loop does not
  // sleep.
  if (isSignalConnected(QMetaMethod::fromSignal(&FrameLoop::ticked))) return false;
  for (const QPointer<Tween>& t : tweens)
    if (t && t->is_running()) return false;
  for (const Processor& p : processors) {
    if (!p.context) continue;
    // A processor registered without wants_frames keeps the loop awake for as long as its context
    // lives.
    if (!p.wants_frames || p.wants_frames()) return false;
  }
  const double next = next_timer_in();
  // A negative value means no live timer is waiting; one due within STEP is too near to sleep for.
  return next < 0.0 || next > STEP;
}

double FrameLoop::next_timer_in() const {
  double next = -1.0;
  for (const Timer& t : timers) {
    if (t.has_context && !t.context) continue;
    const double in = std::max(0.0, t.due - now);
    if (next < 0.0 || in < next) next = in;
  }
  return next;
}

void FrameLoop::sleep_if_idle() {
  if (!running || asleep || !idle()) return;
  asleep = true;
  real_timer.stop();
  const double next = next_timer_in();
  // Woken a frame early, so that the timer's frame falls on time.
  if (next >= 0.0) wake_timer.start(int(std::max(0.0, std::floor((next - STEP) * 1000.0))));
}

void FrameLoop::wake() {
  if (!asleep) return;
  asleep = false;
  wake_timer.stop();
  // Nothing ran while asleep, so the time slept passes at once, not as a frame.
  const qint64 ms = wall.elapsed();
  // Not capped by MAX_FRAME: after 10 seconds asleep now moves by 10, so overdue timers run in the
  // next tick, while processors and tweens get only that tick's own dt.
  now += (ms - last_wall_ms) / 1000.0;
  last_wall_ms = ms;
  real_timer.start();
}

bool FrameLoop::eventFilter(QObject* watched, QEvent* event) {
  if (asleep) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TouchCancel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Wheel:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::ApplicationStateChange:
        wake();
        break;
      default:
        break;
    }
  }
  // The event is passed on, so the touch or key that wakes the loop still reaches its target.
  return QObject::eventFilter(watched, event);
}
