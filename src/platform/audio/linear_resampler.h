#pragma once
#include <functional>
#include <vector>

// Turns a stereo float source at any rate into 44.1 kHz frames by linear interpolation.
// Good enough for music and beeps; exact rate matches are copied straight through.
class LinearResampler {
 public:
  // Fills up to `frames` interleaved stereo frames of the source and returns how many.
  using Source = std::function<int(float* stereo, int frames)>;

  LinearResampler(int source_rate, Source source);

  int read(float* stereo, int frames);
  // Forget buffered frames after the source has been repositioned.
  void reset();

 private:
  bool next_source_frame(float& left, float& right);

  int source_rate;
  Source source;
  double step;
  double fraction = 0.0;
  bool primed = false;
  bool previous_real = false;
  bool next_real = false;
  bool ended = false;
  float previous[2] = {0, 0};
  float next[2] = {0, 0};
  std::vector<float> chunk;
  int chunk_frames = 0;
  int chunk_at = 0;
};
