/*
 * Pulls frames from a playback of the current stream and adds them, scaled by the volume, to a
 * block the caller supplies. Each play opens a new playback, so it never continues from an old
 * reading position. The server is held through a QPointer that turns null when the server is
 * destroyed, hence the checks on it.
 */
#include "platform/audio/audio_stream_player.h"

#include <cmath>
#include <vector>

#include "platform/audio/audio_server.h"

AudioStreamPlayer::AudioStreamPlayer(AudioServer* server, QObject* parent) : QObject(parent), owner(server) {
  if (owner) owner->add_player(this);
}

AudioStreamPlayer::~AudioStreamPlayer() {
  if (owner) owner->remove_player(this);
}

void AudioStreamPlayer::set_stream(std::shared_ptr<AudioStream> stream) {
  stop();
  current = std::move(stream);
}

void AudioStreamPlayer::play(double from_seconds) {
  playback.reset();
  started = false;
  if (!current) return;
  playback = current->instantiate();
  if (!playback) return;
  if (from_seconds > 0.0) playback->seek(from_seconds);
  started = true;
  if (owner && !paused) emit owner->player_started();
}

void AudioStreamPlayer::stop() {
  started = false;
  playback.reset();
}

void AudioStreamPlayer::set_stream_paused(bool value) {
  const bool resumed = paused && !value;
  paused = value;
  if (resumed && started && owner) emit owner->player_started();
}

double AudioStreamPlayer::playback_position() const { return playback ? playback->position() : 0.0; }

double AudioStreamPlayer::heard_position() const {
  if (!started || !playback) return 0.0;
  double position = playback->position();
  if (!paused && owner) position += owner->time_since_last_mix() - owner->output_latency();
  return std::max(0.0, position);
}

bool AudioStreamPlayer::mix_into(float* bus_block, int frames) {
  if (!started || paused || !playback || frames <= 0) return false;
  thread_local std::vector<float> scratch;
  scratch.resize(size_t(frames) * 2);
  const int got = playback->read(scratch.data(), frames);
  // -20 dB gives a gain of 0.1. At the silent level the gain is exactly 0, yet the frames were
  // still read, so a muted player advances and ends on time.
  const float gain = volume <= AudioServer::SILENT_DB ? 0.0f : std::pow(10.0f, volume / 20.0f);
  for (int i = 0; i < got * 2; ++i) bus_block[i] += scratch[size_t(i)] * gain;
  if (got < frames) {
    // The playback is kept here, so playback_position still reports the end until the next play or
    // stop.
    started = false;
    return true;
  }
  return false;
}
