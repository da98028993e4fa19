/*
 * Holds immutable samples behind a shared pointer, so each playback can read them without a copy
 * and keeps them alive even if the sound itself goes away first.
 */
#include "platform/audio/generated_sound.h"

#include <QtEndian>

#include "platform/audio/generated_playback.h"

// A rate of at least 1 keeps length from dividing by zero.
GeneratedSound::GeneratedSound(std::vector<qint16> samples, int sample_rate)
    : data(std::make_shared<const std::vector<qint16>>(std::move(samples))), rate(qMax(1, sample_rate)) {}

std::shared_ptr<GeneratedSound> GeneratedSound::from_pcm16(const QByteArray& bytes, int sample_rate) {
  // An odd trailing byte is dropped: 5 bytes give 2 samples.
  std::vector<qint16> samples(size_t(bytes.size() / 2));
  const auto* raw = reinterpret_cast<const uchar*>(bytes.constData());
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = qFromLittleEndian<qint16>(raw + 2 * i);
  return std::make_shared<GeneratedSound>(std::move(samples), sample_rate);
}

std::unique_ptr<AudioStreamPlayback> GeneratedSound::instantiate() const {
  return std::make_unique<GeneratedPlayback>(data, rate);
}

double GeneratedSound::length() const { return double(data->size()) / rate; }
