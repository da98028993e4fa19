#pragma once
#include <vector>

#include "platform/audio/audio_output.h"

// An output that pretends to be a device: it takes as many frames as the frame time
// covers, keeps them for the test to inspect and reports a fixed latency.
class FakeAudioOutput : public AudioOutput {
 public:
  explicit FakeAudioOutput(double latency_seconds = 0.0) : delay(latency_seconds) {}

  bool is_device() const override { return true; }
  int frames_wanted(double dt) override;
  void write(const qint16* stereo, int frames) override;
  double latency() const override { return delay; }
  bool failed() const override { return broken; }

  double delay;
  bool broken = false;
  std::vector<qint16> written;  // interleaved stereo

 private:
  double owed = 0.0;
};
