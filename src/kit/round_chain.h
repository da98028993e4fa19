#pragma once
// A short timed sequence of one level, read top to bottom: "flip, wait 0.35 s, mark the
// pair, wait 0.45 s, pass the turn". Steps run one after another on the frame loop; once
// another level has been loaded (the round changed) or the context is gone, nothing more
// of the chain runs, so a level change mid-sequence never acts on the new level.

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "kit/round_guard.h"

class FrameLoop;

class RoundChain {
 public:
  using Done = std::function<void()>;

  RoundChain(FrameLoop& loop, QObject* context, const RoundGuard& rounds);

  RoundChain& wait(double seconds);
  RoundChain& then(std::function<void()> fn);
  // A step that ends when it calls `done` (an animation's end, the voice going quiet);
  // a second call of `done` does nothing.
  RoundChain& await(std::function<void(Done done)> step);
  // Runs the first step now (steps after a wait run on the loop).
  void start();

 private:
  struct Step {
    double seconds = -1;  // a wait when >= 0
    std::function<void()> fn;
    std::function<void(Done)> awaited;
  };
  struct State {
    FrameLoop* loop = nullptr;
    QPointer<QObject> context;
    RoundGuard rounds;
    int round = 0;
    std::vector<Step> steps;
    size_t next = 0;
  };
  static void run(const std::shared_ptr<State>& state);

  std::shared_ptr<State> state;
};
