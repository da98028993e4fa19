#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <random>
#include <vector>

#include "platform/audio/audio_stream_player.h"

class App;

// Background music for the whole run and the two audio switches (music, sounds).
//
// The service owns the one music player `BackgroundMusic`, so music goes on across screen
// changes: menus want the looping main theme, game screens a shuffled playlist that plays
// every track once per cycle. Speech lowers the music while it lasts (`set_speech_duck`).
// The switches live in `tinkuli_settings.cfg` (section "audio", "music" and "sounds"), the
// same file for every launch profile; an unreadable file gives both on, a file that cannot
// be written is ignored. In a headless run no stream is ever started, but the switches work
// and are stored. A file that will not load is logged and skipped, never fatal.
//
// Every sound effect of the app starts through `play_sound`, which obeys the sounds switch
// and tells what was started: `sound_started`, and with `--qa-log-voice` a line
// `[SOUND] <name>` on standard output.
class MusicManager : public QObject {
  Q_OBJECT

 public:
  static constexpr float MUSIC_VOLUME_DB = -18.0f;
  static constexpr float SPEECH_DUCK_DB = 12.0f;  // music at -30 dB while speech plays
  static inline const QString SETTINGS_NAME = QStringLiteral("tinkuli_settings.cfg");
  static const QStringList MUSIC_PATHS;
  static constexpr int MAIN_THEME_INDEX = 8;  // the ninth playlist entry
  static const QString MAIN_THEME_PATH;

  explicit MusicManager(App& app);
  ~MusicManager() override;

  // Menus (title, hub, meadow) when they open: the theme, going on if it already plays.
  void play_main_theme();
  // Game screens when they open: a playlist track that is heard goes on; with music off the
  // playlist moves on and the new track waits paused at its start.
  void play_game_playlist();
  // Stops the music and forgets the stream (the disco plays its own songs).
  void suspend_background_music();

  void set_music_enabled(bool enabled);
  bool is_music_enabled() const { return _music_enabled; }
  void set_sound_enabled(bool enabled);
  bool is_sound_enabled() const { return _sound_enabled; }
  // Starts a short effect named `name` on `player` (cutting what it played before), or on the
  // service's own player `SoundEffects` when `player` is null. Nothing happens while sounds
  // are switched off; returns whether it started.
  bool play_sound(const std::shared_ptr<AudioStream>& stream, const QString& name,
                  AudioStreamPlayer* player = nullptr);
  AudioStreamPlayer* effects_player() const { return effects; }
  // Loudness steps a grown-up chooses, 1 (quiet) to VOLUME_STEPS (full). Sounds set the
  // master level of everything; music is measured against full, whatever the sounds' step.
  static constexpr int VOLUME_STEPS = 4;
  void set_music_volume(int step);
  int music_volume() const { return _music_volume; }
  void set_sound_volume(int step);
  int sound_volume() const { return _sound_volume; }
  // Reads the switches and volumes again (after a restored backup).
  void reload_settings();
  // A state, not a count: true lowers the music by 12 dB, false restores it.
  void set_speech_duck(bool active);
  bool speech_duck() const { return ducked; }

  AudioStreamPlayer* player() const { return music_player; }
  QString settings_path() const;
  bool headless() const { return is_headless; }
  // Tests of the music rules run on the offscreen platform and switch the headless rule off.
  void set_headless(bool headless) { is_headless = headless; }
  void seed(quint32 value) { _random.seed(value); }

  // Internal, readable for tests.
  void _play_next_track();
  const std::vector<int>& remaining_tracks() const { return _remaining_tracks; }
  int last_track_index() const { return _last_track_index; }
  bool main_theme_mode() const { return _main_theme_mode; }

 signals:
  void sound_started(const QString& name);

 private:
  void refill();
  void on_stream_finished();
  void apply_volume();
  void load_settings();
  void save_settings() const;

  App& app;
  QPointer<AudioStreamPlayer> music_player;
  QPointer<AudioStreamPlayer> effects;
  std::mt19937 _random;
  std::vector<int> _remaining_tracks;
  int _last_track_index = -1;
  bool _main_theme_mode = true;
  bool _music_enabled = true;
  bool _sound_enabled = true;
  int _music_volume = VOLUME_STEPS;
  int _sound_volume = VOLUME_STEPS;
  bool ducked = false;
  bool is_headless = false;
  bool log_sounds = false;  // --qa-log-voice
  // Tracks that failed to load one after another; a whole playlist of them stops the retries.
  int failed_in_a_row = 0;
};
