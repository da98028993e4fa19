#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "platform/audio/audio_bus.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_spectrum_analyzer.h"

class AudioStreamPlayer;

// Our mixer: every AudioStreamPlayer is summed into its bus, buses into the master bus, and
// the result goes to one output (a QAudioSink, or the silent output when there is no
// device). The app's frame loop calls `process(dt)` every frame; that is when mixing
// happens, so players advance and finish in step with the app even with nothing to hear.
// Tests can skip the output and pull mixed frames with `mix`.
//
// The master bus "Master" always exists at index 0. A failing device never stops the app:
// the server carries on with the silent output.
class AudioServer : public QObject {
  Q_OBJECT

 public:
  static constexpr int MIX_RATE = 44100;
  static constexpr float SILENT_DB = -80.0f;  // at or below this a volume is silence
  static inline const QString MASTER_BUS = QStringLiteral("Master");

  // Without an output the server stays silent.
  explicit AudioServer(std::unique_ptr<AudioOutput> output = nullptr, QObject* parent = nullptr);
  ~AudioServer() override;

  // The default device's output, or the silent one when there is no device.
  static std::unique_ptr<AudioOutput> default_output();

  void process(double dt);
  // Mixes `frames` stereo frames into `out` (interleaved 16-bit) and emits the players'
  // `finished` afterwards; the output is not involved.
  void mix(qint16* out, int frames);
  std::vector<qint16> mix(int frames);

  bool has_device() const;
  // Seconds of mixed audio not yet heard, and seconds since the last mix (device only).
  double output_latency() const;
  double time_since_last_mix() const;

  // Buses. `add_bus` with an existing name returns the existing bus.
  int bus_count() const { return int(buses.size()); }
  int bus_index(const QString& name) const;
  AudioBus* bus(const QString& name) const;
  AudioBus* add_bus(const QString& name, const QString& send = MASTER_BUS);
  void remove_bus(const QString& name);  // the master bus stays
  void set_bus_volume_db(const QString& name, float db);
  float bus_volume_db(const QString& name) const;
  void clear_bus_effects(const QString& name);
  AudioSpectrumAnalyzer* add_spectrum_analyzer(const QString& bus_name, double buffer_seconds = 1.0,
                                               int fft_size = 1024);
  // The first analyser on the bus, or nullptr.
  AudioSpectrumAnalyzer* spectrum_analyzer(const QString& bus_name) const;

  const std::vector<AudioStreamPlayer*>& players() const { return registered; }
  // True while a player plays and is not paused: only then does mixing need frames.
  bool is_sounding() const;

 signals:
  // A player started or was unpaused (the app's frame loop wakes for it).
  void player_started();

 private:
  friend class AudioStreamPlayer;
  void add_player(AudioStreamPlayer* player);
  void remove_player(AudioStreamPlayer* player);
  void mix_block(float* master_out, int frames, std::vector<AudioStreamPlayer*>& ended);
  AudioBus* bus_or_master(const QString& name) const;

  std::unique_ptr<AudioOutput> output;
  std::vector<std::unique_ptr<AudioBus>> buses;
  std::vector<AudioStreamPlayer*> registered;  // not owned; players unregister themselves
  QElapsedTimer since_mix;
  double latency = 0.0;
};
