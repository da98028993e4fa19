#pragma once
#include <vector>

struct kiss_fftr_state;

// Listens to a bus and tells how strong a band of frequencies is in the latest samples.
// It keeps `buffer_seconds` of the bus's stereo signal and transforms the newest
// `fft_size` frames (Hann window) whenever asked. A magnitude is |X(k)| / fft_size, so a
// full-scale sine reads about 0.25 and silence reads 0.
class AudioSpectrumAnalyzer {
 public:
  enum class Mode { Max, Average };
  struct Magnitude {
    float left = 0.0f;
    float right = 0.0f;
  };

  explicit AudioSpectrumAnalyzer(double buffer_seconds = 1.0, int fft_size = 1024);
  ~AudioSpectrumAnalyzer();
  AudioSpectrumAnalyzer(const AudioSpectrumAnalyzer&) = delete;
  AudioSpectrumAnalyzer& operator=(const AudioSpectrumAnalyzer&) = delete;

  void feed(const float* stereo, int frames);
  void clear();

  // Peak (or mean) magnitude of the bins from `from_hz` to `to_hz`, per channel.
  Magnitude magnitude_for_frequency_range(double from_hz, double to_hz, Mode mode = Mode::Max) const;

  int fft_size() const { return size; }
  double buffer_seconds() const;

 private:
  void transform() const;

  int size;
  std::vector<float> ring;  // interleaved stereo
  int capacity = 0;         // frames
  int write_at = 0;
  long long fed = 0;

  kiss_fftr_state* plan = nullptr;
  std::vector<float> window;
  // Magnitudes of the last transform, computed lazily once per feed.
  mutable std::vector<float> spectrum[2];
  mutable long long transformed_at = -1;
};
