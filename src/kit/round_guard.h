#pragma once
// The level a delayed step belongs to. Every level load calls next(); a step wrapped by
// guard() runs only while the level it was made in is still the loaded one, so a pause
// after a right answer in level 3 can never act on level 4.

#include <functional>
#include <memory>

class RoundGuard {
 public:
  int id() const { return *counter; }
  void next() { ++*counter; }

  std::function<void()> guard(std::function<void()> fn) const {
    return [counter = counter, round = *counter, fn = std::move(fn)] {
      if (*counter == round) fn();
    };
  }

 private:
  std::shared_ptr<int> counter = std::make_shared<int>(0);
};
