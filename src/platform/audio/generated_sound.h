#pragma once
#include <QByteArray>
#include <memory>
#include <vector>

#include "platform/audio/audio_stream.h"

// A sound made by code: 16-bit signed mono samples, by default at 22050 per second, played
// resampled to the mix rate. The samples are shared by every playback of it.
class GeneratedSound : public AudioStream {
 public:
  static constexpr int DEFAULT_RATE = 22050;

  explicit GeneratedSound(std::vector<qint16> samples, int sample_rate = DEFAULT_RATE);
  // Little-endian 16-bit PCM bytes, as the games build them.
  static std::shared_ptr<GeneratedSound> from_pcm16(const QByteArray& bytes, int sample_rate = DEFAULT_RATE);

  std::unique_ptr<AudioStreamPlayback> instantiate() const override;
  double length() const override;

  int sample_rate() const { return rate; }
  const std::vector<qint16>& samples() const { return *data; }

 private:
  std::shared_ptr<const std::vector<qint16>> data;
  int rate;
};
