#pragma once
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

// Seeded generator whose sequence is the same on every platform: only the raw
// mt19937 output is used, never the library's (implementation-defined) distributions.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine(seed) {}

  static std::uint32_t seed_from(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
      hash ^= c;
      hash *= 16777619u;
    }
    return hash;
  }

  double uniform() { return engine() / 4294967296.0; }
  int range(int lo, int hi) { return lo + static_cast<int>(uniform() * (hi - lo + 1)); }
  bool chance(double p) { return uniform() < p; }

  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(range(0, static_cast<int>(items.size()) - 1))];
  }

  // Index drawn with probability proportional to its weight.
  std::size_t weighted(const std::vector<double>& weights) {
    double total = 0;
    for (double w : weights) total += w;
    double r = uniform() * total;
    for (std::size_t i = 0; i < weights.size(); ++i) {
      r -= weights[i];
      if (r < 0) return i;
    }
    return weights.size() - 1;
  }

 private:
  std::mt19937 engine;
};
