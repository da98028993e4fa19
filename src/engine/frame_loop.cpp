#include "engine/frame_loop.h"

#include <algorithm>

#include "engine/tween.h"

FrameLoop::FrameLoop(QObject* parent) : QObject(parent) {
  real_timer.setTimerType(Qt::PreciseTimer);
  real_timer.setInterval(16);
  connect(&real_timer, &QTimer::timeout, this, [this] {
    const qint64 ms = wall.elapsed();
    const double dt = std::min(MAX_FRAME, (ms - last_wall_ms) / 1000.0);
    last_wall_ms = ms;
    tick(dt);
  });
}

FrameLoop::~FrameLoop() = default;

FrameLoop::TimerId FrameLoop::after(double seconds, QObject* context, std::function<void()> fn) {
  const TimerId id = next_id++;
  timers.push_back({id, now + std::max(0.0, seconds), context, context != nullptr, std::move(fn)});
  return id;
}

void FrameLoop::cancel(TimerId id) {
  std::erase_if(timers, [id](const Timer& t) { return t.id == id; });
}

void FrameLoop::defer(QObject* context, std::function<void()> fn) {
  deferred.push_back({context, context != nullptr, std::move(fn)});
}

void FrameLoop::on_process(QObject* context, std::function<void(double)> fn) {
  processors.push_back({context, std::move(fn)});
}

Tween* FrameLoop::tween(QObject* context) {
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
    if (it->due <= now + 1e-9) {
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
  const size_t count = processors.size();
  for (size_t i = 0; i < count && i < processors.size(); ++i) {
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
  while (left > 1e-9) {
    const double dt = std::min(STEP, left);
    tick(dt);
    left -= dt;
  }
}

void FrameLoop::start() {
  wall.start();
  last_wall_ms = 0;
  real_timer.start();
}

void FrameLoop::stop() { real_timer.stop(); }
