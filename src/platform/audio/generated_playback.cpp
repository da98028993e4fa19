/*
 * Feeds shared mono samples through a resampler, which calls back into read_source for more. Two
 * counters run side by side: one in source samples for reading, one in mix-rate frames for the
 * reported position.
 */
#include "platform/audio/generated_playback.h"

#include <cmath>

#include "platform/audio/audio_server.h"

GeneratedPlayback::GeneratedPlayback(std::shared_ptr<const std::vector<qint16>> samples, int sample_rate)
    : samples(std::move(samples)),
      sample_rate(sample_rate),
      resampler(sample_rate, [this](float* out, int frames) { return read_source(out, frames); }) {}

int GeneratedPlayback::read_source(float* stereo, int frames) {
  const size_t available = samples->size() - qMin(at, samples->size());
  const int count = int(qMin<size_t>(available, size_t(frames)));
  for (int i = 0; i < count; ++i) {
    const float value = float((*samples)[at + size_t(i)]) / 32768.0f;
    stereo[i * 2] = value;
    stereo[i * 2 + 1] = value;
  }
  at += size_t(count);
  return count;
}

int GeneratedPlayback::read(float* stereo, int frames) {
  const int done = resampler.read(stereo, frames);
  delivered += done;
  return done;
}

void GeneratedPlayback::seek(double seconds) {
  const double clamped = qMax(0.0, seconds);
  // Seeking to 0.5 s at 22050 samples per second sets `at` to 11025 and `delivered` to 22050. The
  // reset then drops frames the resampler had buffered from the old place.
  at = qMin(samples->size(), size_t(std::llround(clamped * sample_rate)));
  delivered = std::llround(clamped * AudioServer::MIX_RATE);
  resampler.reset();
}

double GeneratedPlayback::position() const { return double(delivered) / AudioServer::MIX_RATE; }
