#pragma once

#include <QObject>

class App;

// Background music and the music and sound switches. (Placeholder: plays nothing yet.)
class MusicManager : public QObject {
  Q_OBJECT

 public:
  explicit MusicManager(App& app) : app(app) {}

  void play_main_theme() {}
  void play_game_playlist() {}
  void suspend_background_music() {}
  void set_music_enabled(bool enabled) { music_enabled = enabled; }
  bool is_music_enabled() const { return music_enabled; }
  void set_sound_enabled(bool enabled) { sound_enabled = enabled; }
  bool is_sound_enabled() const { return sound_enabled; }
  void set_speech_duck(bool active) { Q_UNUSED(active); }

 private:
  App& app;
  bool music_enabled = true;
  bool sound_enabled = true;
};
