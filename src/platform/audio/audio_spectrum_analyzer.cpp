/*
 * Keeps a bus's latest stereo frames in a ring and turns them into per-channel bin magnitudes only
 * when a band is asked for. Feeding just copies samples and advances a running frame count. A
 * query compares that count with the one at the last transform, so several band queries between
 * two feeds share one FFT.
 */
#include "platform/audio/audio_spectrum_analyzer.h"

#include <kissfft/kiss_fftr.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_server.h"

// The real FFT of kissfft needs an even length, so an odd size goes up by one: 1023 becomes 1024.
AudioSpectrumAnalyzer::AudioSpectrumAnalyzer(double buffer_seconds, int fft_size)
    : size(std::max(16, fft_size + (fft_size & 1))) {
  // The ring is never shorter than one transform, so the newest `size` frames always fit in it,
  // even with a buffer of 0 seconds.
  capacity = std::max(size, int(std::lround(std::max(0.0, buffer_seconds) * AudioServer::MIX_RATE)));
  ring.assign(size_t(capacity) * 2, 0.0f);
  plan = kiss_fftr_alloc(size, 0, nullptr, nullptr);
  window.resize(size_t(size));
  for (int i = 0; i < size; ++i) window[size_t(i)] = float(0.5 - 0.5 * std::cos(2.0 * M_PI * i / (size - 1)));
}

AudioSpectrumAnalyzer::~AudioSpectrumAnalyzer() { kiss_fftr_free(plan); }

double AudioSpectrumAnalyzer::buffer_seconds() const { return double(capacity) / AudioServer::MIX_RATE; }

void AudioSpectrumAnalyzer::feed(const float* stereo, int frames) {
  // Copied in at most two runs up to the ring's end, not frame by frame with a division each.
  fed += frames;
  if (frames > capacity) {
    // Only the last `capacity` frames stay; the ring turns as if all had passed.
    write_at = int((qint64(write_at) + frames - capacity) % capacity);
    stereo += size_t(frames - capacity) * 2;
    frames = capacity;
  }
  while (frames > 0) {
    const int run = std::min(frames, capacity - write_at);
    std::copy_n(stereo, size_t(run) * 2, ring.begin() + std::ptrdiff_t(write_at) * 2);
    stereo += size_t(run) * 2;
    frames -= run;
    write_at = (write_at + run) % capacity;
  }
}

void AudioSpectrumAnalyzer::clear() {
  std::fill(ring.begin(), ring.end(), 0.0f);
  write_at = 0;
  fed = 0;
  // Without this, feeding as many frames after a clear as before it would match the old count and
  // return the old spectrum.
  transformed_at = -1;
}

void AudioSpectrumAnalyzer::transform() const {
  if (transformed_at == fed) return;
  transformed_at = fed;
  std::vector<float> input(static_cast<size_t>(size));
  std::vector<kiss_fft_cpx> output(static_cast<size_t>(size / 2 + 1));
  for (int channel = 0; channel < 2; ++channel) {
    // Adding capacity keeps the left side of % from going negative: 100 - 1024 + 44100 gives
    // 43176.
    const int start = (write_at - size + capacity) % capacity;
    for (int i = 0; i < size; ++i) {
      const int at = (start + i) % capacity;
      input[size_t(i)] = ring[size_t(at) * 2 + size_t(channel)] * window[size_t(i)];
    }
    kiss_fftr(plan, input.data(), output.data());
    auto& magnitudes = spectrum[channel];
    magnitudes.resize(output.size());
    for (size_t k = 0; k < output.size(); ++k)
      magnitudes[k] = std::hypot(output[k].r, output[k].i) / float(size);
  }
}

AudioSpectrumAnalyzer::Magnitude AudioSpectrumAnalyzer::magnitude_for_frequency_range(double from_hz,
                                                                                      double to_hz,
                                                                                      Mode mode) const {
  // Before the first transform the spectrum vectors are empty, so indexing them below would be out
  // of range.
  if (fed == 0) return {};
  transform();
  if (from_hz > to_hz) std::swap(from_hz, to_hz);
  const double bin_hz = double(AudioServer::MIX_RATE) / size;
  const int last_bin = size / 2;
  int first = std::clamp(int(std::ceil(from_hz / bin_hz)), 0, last_bin);
  int last = std::clamp(int(std::floor(to_hz / bin_hz)), 0, last_bin);
  // A band lying between two bins holds none, so the bin nearest its lower edge stands in. With
  // 1024 points a bin is about 43.07 Hz wide; 50 to 60 Hz gives first 2 and last 1, and both
  // become 1.
  if (first > last) first = last = std::clamp(int(std::lround(from_hz / bin_hz)), 0, last_bin);

  float result[2] = {0.0f, 0.0f};
  for (int channel = 0; channel < 2; ++channel) {
    const auto& magnitudes = spectrum[channel];
    float value = 0.0f;
    for (int k = first; k <= last; ++k)
      value = mode == Mode::Max ? std::max(value, magnitudes[size_t(k)]) : value + magnitudes[size_t(k)];
    if (mode == Mode::Average) value /= float(last - first + 1);
    result[channel] = value;
  }
  return {result[0], result[1]};
}
