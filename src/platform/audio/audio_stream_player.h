#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "platform/audio/audio_stream.h"

class AudioServer;

// Plays one stream at a time on a bus of an AudioServer. The player's objectName is its
// name (`BackgroundMusic`, `SpokenInstructions`, `DiscoMusic`). `finished` is emitted after
// the mix block in which the stream ran out, never from inside the mixer.
class AudioStreamPlayer : public QObject {
  Q_OBJECT

 public:
  explicit AudioStreamPlayer(AudioServer* server, QObject* parent = nullptr);
  ~AudioStreamPlayer() override;

  void set_stream(std::shared_ptr<AudioStream> stream);
  std::shared_ptr<AudioStream> stream() const { return current; }

  void set_volume_db(float db) { volume = db; }
  float volume_db() const { return volume; }
  void set_bus(const QString& name) { bus_name = name; }
  QString bus() const { return bus_name; }

  // Starts the stream from `from_seconds`; a stream that cannot be opened does not play.
  void play(double from_seconds = 0.0);
  void stop();
  // A paused player keeps its place and still counts as playing.
  void set_stream_paused(bool paused);
  bool stream_paused() const { return paused; }
  bool playing() const { return started; }

  // Seconds into the stream that have been mixed.
  double playback_position() const;
  // What is being heard right now: the mixed position, plus the time since the last mix
  // while not paused, minus what still waits in the output; never below 0.
  double heard_position() const;

  AudioServer* server() const { return owner; }

 signals:
  void finished();

 private:
  friend class AudioServer;
  // Adds up to `frames` frames to `bus_block`; returns true when the stream has ended.
  bool mix_into(float* bus_block, int frames);

  QPointer<AudioServer> owner;
  std::shared_ptr<AudioStream> current;
  std::unique_ptr<AudioStreamPlayback> playback;
  float volume = 0.0f;
  QString bus_name = QStringLiteral("Master");
  bool started = false;
  bool paused = false;
};
