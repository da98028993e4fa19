#pragma once
#include <QtGlobal>

// Where the mixer's 44.1 kHz stereo 16-bit frames go. The server asks every frame how many
// frames the output can take, mixes exactly that many and hands them over.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // true when the frames reach a real device (and so the wall clock matters).
  virtual bool is_device() const = 0;
  // How many frames to mix now, dt seconds after the previous call.
  virtual int frames_wanted(double dt) = 0;
  virtual void write(const qint16* stereo, int frames) = 0;
  // Seconds of audio that have been written but not heard yet.
  virtual double latency() const = 0;
  // true once the device has broken down for good; the server then goes silent.
  virtual bool failed() const { return false; }
};
