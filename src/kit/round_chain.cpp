/*
 * Queues steps in a shared State and runs them in order, returning to the loop at each wait or
 * awaited step. Pending callbacks hold that State, so the RoundChain itself may be a temporary.
 */
#include "kit/round_chain.h"

#include "engine/frame_loop.h"

RoundChain::RoundChain(FrameLoop& loop, QObject* context, const RoundGuard& rounds)
    : state(std::make_shared<State>()) {
  state->loop = &loop;
  state->context = context;
  state->rounds = rounds;
  state->round = rounds.id();
}

RoundChain& RoundChain::wait(double seconds) {
  // Clamped because a negative value marks a step that is no wait.
  state->steps.push_back({std::max(0.0, seconds), {}, {}});
  return *this;
}

RoundChain& RoundChain::then(std::function<void()> fn) {
  state->steps.push_back({-1, std::move(fn), {}});
  return *this;
}

RoundChain& RoundChain::await(std::function<void(Done)> step) {
  state->steps.push_back({-1, {}, std::move(step)});
  return *this;
}

void RoundChain::start() { run(state); }

void RoundChain::run(const std::shared_ptr<State>& s) {
  while (s->next < s->steps.size()) {
    if (!s->context || s->rounds.id() != s->round) return;
    // Advanced before the step runs, so an awaited step that calls done at once resumes at the
    // following one.
    Step& step = s->steps[s->next++];
    if (step.seconds >= 0) {
      s->loop->after(step.seconds, s->context, [s] { run(s); });
      return;
    }
    if (step.awaited) {
      auto finished = std::make_shared<bool>(false);
      step.awaited([s, finished] {
        if (*finished) return;
        *finished = true;
        run(s);
      });
      return;
    }
    if (step.fn) step.fn();
  }
}
