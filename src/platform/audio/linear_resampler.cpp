/*
 * Pulls source frames in chunks and slides a pair of neighbouring frames along them, blending the
 * two by a fractional position. All of that state lives between reads, so a stream may be read in
 * blocks of any size without a seam.
 */
#include "platform/audio/linear_resampler.h"

#include "platform/audio/audio_server.h"

namespace {
constexpr int CHUNK_FRAMES = 1024;
}

LinearResampler::LinearResampler(int source_rate, Source source)
    : source_rate(source_rate),
      source(std::move(source)),
      step(double(source_rate) / AudioServer::MIX_RATE),
      chunk(CHUNK_FRAMES * 2) {}

void LinearResampler::reset() {
  fraction = 0.0;
  primed = false;
  ended = false;
  chunk_frames = 0;
  chunk_at = 0;
}

bool LinearResampler::next_source_frame(float& left, float& right) {
  if (chunk_at >= chunk_frames) {
    if (ended) return false;
    chunk_frames = source(chunk.data(), CHUNK_FRAMES);
    chunk_at = 0;
    if (chunk_frames <= 0) {
      chunk_frames = 0;
      // The end is remembered, so the source is not called again until reset.
      ended = true;
      return false;
    }
  }
  left = chunk[chunk_at * 2];
  right = chunk[chunk_at * 2 + 1];
  ++chunk_at;
  return true;
}

int LinearResampler::read(float* stereo, int frames) {
  if (source_rate == AudioServer::MIX_RATE) {
    int done = 0;
    while (done < frames && next_source_frame(stereo[done * 2], stereo[done * 2 + 1])) ++done;
    return done;
  }
  // The first read loads both ends of the first span. A source with a single frame gets silence as
  // its second.
  if (!primed) {
    if (!next_source_frame(previous[0], previous[1])) return 0;
    previous_real = true;
    next_real = next_source_frame(next[0], next[1]);
    if (!next_real) next[0] = next[1] = 0.0f;
    primed = true;
  }
  int done = 0;
  // After the last source frame one more span is played out towards silence, then it ends.
  while (done < frames && previous_real) {
    const float t = float(fraction);
    stereo[done * 2] = previous[0] + (next[0] - previous[0]) * t;
    stereo[done * 2 + 1] = previous[1] + (next[1] - previous[1]) * t;
    ++done;
    fraction += step;
    // A step above 1 can cross several source frames for one output frame. At 22050 the step is
    // 0.5, so source frames a, b come out as a, (a+b)/2, b, b/2, and then previous_real turns
    // false.
    while (fraction >= 1.0 && previous_real) {
      fraction -= 1.0;
      previous[0] = next[0];
      previous[1] = next[1];
      previous_real = next_real;
      next_real = next_real && next_source_frame(next[0], next[1]);
      if (!next_real) next[0] = next[1] = 0.0f;
    }
  }
  return done;
}
