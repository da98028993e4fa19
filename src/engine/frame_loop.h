#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

class Tween;

// The single clock of the app. Timers, per-frame work, tweens and deferred calls all live
// here and die with their context object, so a screen that goes away takes its pending
// steps with it. In a real run a timer ticks the loop; tests step it with advance().
//
// A real run sleeps while nothing needs frames: no running tween, no deferred call, no
// per-frame work that wants the next frame and no timer due within a frame. It wakes for
// the next timer, for new work given to the loop and for any input event; on waking its
// clock catches up with the time slept, so timers keep their real-time meaning. advance()
// never sleeps.
class FrameLoop : public QObject {
  Q_OBJECT

 public:
  using TimerId = quint64;
  static constexpr double STEP = 1.0 / 60.0;
  // A frame longer than this (a stall, a debugger) is counted as this long.
  static constexpr double MAX_FRAME = 0.1;

  explicit FrameLoop(QObject* parent = nullptr);
  ~FrameLoop() override;

  double time() const { return now; }
  quint64 frame() const { return frames; }

  // Runs fn once, `seconds` from now, unless context is gone by then.
  TimerId after(double seconds, QObject* context, std::function<void()> fn);
  void cancel(TimerId id);

  // Runs fn after the current frame (or at the end of the next one when idle).
  void defer(QObject* context, std::function<void()> fn);

  // Runs fn(dt) every frame for as long as context lives. Such work always wants the next
  // frame, so the loop never sleeps while it lives.
  void on_process(QObject* context, std::function<void(double)> fn);
  // The same, for work that only needs frames while wants_frames() says so (asked after
  // every frame). Whatever makes it true again from outside a frame (a sound started by a
  // signal, say) calls wake(); input events and the loop's own calls wake it already.
  void on_process(QObject* context, std::function<void(double)> fn, std::function<bool()> wants_frames);

  // A new tween owned by context; it starts on the next frame.
  Tween* tween(QObject* context);

  void tick(double dt);
  // Steps virtual time in fixed frames of STEP, with no real waiting.
  void advance(double seconds);

  // Real-time ticking at the display rate.
  void start();
  void stop();

  // True when nothing wants the next frame: the real-time clock would sleep now.
  bool idle() const;
  // Seconds from now until the next timer falls due; negative when there is none.
  double next_timer_in() const;
  // The real-time clock is running but asleep.
  bool sleeping() const { return asleep; }
  // Ends a sleep at once; nothing happens when the loop is awake or stopped.
  void wake();

 signals:
  void ticked(double dt);

 private:
  struct Timer {
    TimerId id;
    double due;
    QPointer<QObject> context;
    bool has_context;
    std::function<void()> fn;
  };
  struct Deferred {
    QPointer<QObject> context;
    bool has_context;
    std::function<void()> fn;
  };
  struct Processor {
    QPointer<QObject> context;
    std::function<void(double)> fn;
    std::function<bool()> wants_frames;  // empty: always
  };

  void run_deferred();
  void real_tick();
  void sleep_if_idle();
  bool eventFilter(QObject* watched, QEvent* event) override;

  double now = 0.0;
  quint64 frames = 0;
  TimerId next_id = 1;
  std::vector<Timer> timers;
  std::vector<Deferred> deferred;
  std::vector<Processor> processors;
  std::vector<QPointer<Tween>> tweens;
  QTimer real_timer;
  QTimer wake_timer;  // single shot: the next timer's time while asleep
  QElapsedTimer wall;
  qint64 last_wall_ms = 0;
  bool running = false;
  bool asleep = false;
  bool watching_input = false;
};
