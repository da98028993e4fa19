#pragma once
#include "platform/audio/audio_output.h"

// The output used when there is no sound device (or in tests): it asks for exactly as many
// frames as the frame time covers and throws them away, so players keep real time.
class SilentAudioOutput : public AudioOutput {
 public:
  bool is_device() const override { return false; }
  int frames_wanted(double dt) override;
  void write(const qint16* stereo, int frames) override;
  double latency() const override { return 0.0; }

  qint64 frames_written() const { return written; }

 private:
  double owed = 0.0;  // fraction of a frame carried to the next call
  qint64 written = 0;
};
