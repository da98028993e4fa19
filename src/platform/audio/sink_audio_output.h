#pragma once
#include <QAudioSink>
#include <QElapsedTimer>
#include <QIODevice>
#include <QPointer>
#include <memory>

#include "platform/audio/audio_output.h"

// The real output: one QAudioSink in push mode. Every frame the mixer fills what the sink's
// buffer has room for, so the buffer length is the most a slow frame may take before the
// sound breaks up. PulseAudio grants a little over half of the buffer asked for (about
// 0.15 s of 0.25 s here); the latency is measured from what the sink reports.
class SinkAudioOutput : public AudioOutput {
 public:
  static constexpr double BUFFER_SECONDS = 0.25;

  // The system's default output device, or nullptr when there is none or it will not open.
  static std::unique_ptr<SinkAudioOutput> open_default();

  bool is_device() const override { return true; }
  int frames_wanted(double dt) override;
  void write(const qint16* stereo, int frames) override;
  double latency() const override;
  bool failed() const override;

 private:
  SinkAudioOutput() = default;

  std::unique_ptr<QAudioSink> sink;
  QPointer<QIODevice> device;
};
