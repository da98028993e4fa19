#pragma once
#include <QtGlobal>
#include <memory>
#include <vector>

#include "platform/audio/audio_stream_playback.h"
#include "platform/audio/linear_resampler.h"

// Reads a generated mono sound from its start, resampled to the mix rate.
class GeneratedPlayback : public AudioStreamPlayback {
 public:
  GeneratedPlayback(std::shared_ptr<const std::vector<qint16>> samples, int sample_rate);

  int read(float* stereo, int frames) override;
  void seek(double seconds) override;
  double position() const override;

 private:
  int read_source(float* stereo, int frames);

  std::shared_ptr<const std::vector<qint16>> samples;
  int sample_rate;
  size_t at = 0;
  qint64 delivered = 0;  // frames at the mix rate
  LinearResampler resampler;
};
