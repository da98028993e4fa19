#pragma once

// One reading position in a stream: what a player pulls its frames from. Every playback
// delivers 44.1 kHz stereo float frames, whatever the source rate and channel count.
class AudioStreamPlayback {
 public:
  virtual ~AudioStreamPlayback() = default;

  // Fills up to `frames` stereo frames (interleaved) and returns how many it wrote; fewer
  // than asked means the stream has ended.
  virtual int read(float* stereo, int frames) = 0;
  virtual void seek(double seconds) = 0;
  // Seconds of the stream delivered so far.
  virtual double position() const = 0;
};
