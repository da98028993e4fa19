/*
 * Steps a 64-bit state by multiply and add, and scrambles the state from before the step into 32
 * output bits.
 */
#include "engine/pcg32_random.h"

void Pcg32Random::set_seed(uint64_t seed) {
  state = 0;
  next();
  state += seed;
  next();
}

uint32_t Pcg32Random::next() {
  const uint64_t old = state;
  state = old * MULTIPLIER + INCREMENT;
  const uint32_t shifted = uint32_t(((old >> 18u) ^ old) >> 27u);
  const uint32_t rotation = uint32_t(old >> 59u);
  // The mask turns a shift by 32, undefined for this type, into 0 when rotation is 0.
  return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
}

double Pcg32Random::uniform() { return next() * (1.0 / 4294967296.0); }
