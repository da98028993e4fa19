#pragma once

#include <cstdint>

// PCG32 (XSH RR, 64-bit state): small, fast and the same sequence on every platform and
// compiler, which std::uniform_real_distribution does not promise. The range mappings below
// are our own for the same reason: a seeded level must come out alike everywhere.
class Pcg32Random {
 public:
  explicit Pcg32Random(uint64_t seed = 0) { set_seed(seed); }

  void set_seed(uint64_t seed);
  uint32_t next();
  // Uniform in [0, 1) from one 32-bit draw.
  double uniform();
  // Uniform in [low, high) from one 32-bit draw.
  double uniform(double low, double high) { return low + (high - low) * uniform(); }
  // A whole number from 0 to bound - 1 from one 32-bit draw (multiply and shift, integers
  // only); 0 for a bound of 0.
  uint32_t below(uint32_t bound) { return uint32_t((uint64_t(next()) * bound) >> 32u); }

 private:
  uint64_t state = 0;
  static constexpr uint64_t INCREMENT = 1442695040888963407ull;
  static constexpr uint64_t MULTIPLIER = 6364136223846793005ull;
};
