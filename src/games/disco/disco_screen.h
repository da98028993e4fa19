#pragma once

#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

#include "engine/screen.h"
#include "games/disco/disco_floor.h"
#include "games/disco/disco_rhythm.h"
#include "games/disco/disco_track_list.h"

class AudioSpectrumAnalyzer;
class AudioStream;
class AudioStreamPlayer;
class Button;
class Label;
class Panel;
class StageItem;

// The disco: the child picks a song, the songs play one after another, and the dance floor
// moves to what is heard. The beat comes from each song's tempo and first beat and the
// music position; the bass from a spectrum analyser on the disco's own bus "DiscoRhythm".
// The sound switch is the app's music setting. The bus, its analyser and the song player
// live only as long as the screen; the hub starts the background music again.
class DiscoScreen : public Screen {
  Q_OBJECT
  Q_PROPERTY(QObject* player READ player_object)

 public:
  static inline const QString DISCO_BUS_NAME = QStringLiteral("DiscoRhythm");
  // Said through tr() where they are used.
  static constexpr const char* MORE_SONGS_TEXT =
      QT_TR_NOOP("Песни Тинкули можно включить на умной колонке. Скажите: Включи песни Тинкули.");
  static constexpr const char* NO_SONG_TEXT = QT_TR_NOOP("Включи песенку, и зверята потанцуют.");
  static constexpr int SONGS_PER_PAGE = 6;
  static constexpr float MUSIC_DB = -5.0f;
  static constexpr double BASS_FROM_HZ = 40.0, BASS_TO_HZ = 180.0;
  static constexpr double ANALYSER_SECONDS = 1.0;
  static constexpr int ANALYSER_SIZE = 1024;
  static constexpr double DEFAULT_CAPTURE_DELAY = 0.75, MIN_CAPTURE_DELAY = 0.1;
  static constexpr double SWITCH_DIMMED = 0.72;

  using SongLoader = std::function<std::shared_ptr<AudioStream>(const DiscoTrack& track)>;

  explicit DiscoScreen(App& app);
  ~DiscoScreen() override;

  void ready() override;
  void process(double dt) override;
  QGraphicsObject* stage() const override;
  AudioStreamPlayer* ducked_player() const override;
  // The guide once more after a quiet while, but not into a song the child is dancing to.
  bool idle_hints() const override { return !dancing(); }
  double capture_wait() const override;

  // Chooses song `index` (wrapping); with autoplay it sounds when the app's music is on.
  void _select_track(int index, bool autoplay);
  // A song the child chose: it plays and its name is said.
  void choose_track(int index);
  void dancer_pressed(int dancer);
  void toggle_play();
  void toggle_sound();
  void previous_track() { _select_track(current_track - 1, true); }
  void next_track() { _select_track(current_track + 1, true); }
  // Seconds into the song as heard now; 0 when no song has started.
  double music_position() const;
  // A song is started and sounds.
  bool dancing() const;

  const QList<DiscoTrack>& tracks() const { return track_list; }
  const DiscoRhythm& rhythm() const { return beat; }
  DiscoFloor* floor() const { return dance_floor; }
  AudioStreamPlayer* player() const;
  QObject* player_object() const;
  int song_page() const { return page; }

  int current_track = 0;
  double elapsed_visual = 0.0;
  // Where the songs come from; set before the screen is shown (tests give generated songs).
  QString tracks_path = DiscoTrackList::DATA_PATH;
  SongLoader load_song;

 private:
  void build();
  void build_header(StageItem* stage);
  void build_song_list(StageItem* stage);
  void build_player(StageItem* stage);
  void set_up_audio();
  void tear_down_audio();
  void show_song_page(int new_page);
  void refresh_song_buttons();
  void refresh_play_button();
  void refresh_sound_switch();
  void show_progress(double position);
  double raw_bass() const;

  QList<DiscoTrack> track_list;
  DiscoRhythm beat;
  bool qa_rhythm = false;
  bool qa_rhythm_frames = false;  // --qa-rhythm=frames: the bass of every frame too
  int page = 0;

  QPointer<StageItem> stage_root;
  QPointer<DiscoFloor> dance_floor;
  QPointer<AudioStreamPlayer> music;
  AudioSpectrumAnalyzer* analyser = nullptr;  // the bus's; gone with the bus
  QList<QPointer<Button>> song_buttons;
  QPointer<Button> page_back;
  QPointer<Button> page_forward;
  QPointer<Button> play_button;
  QPointer<Button> sound_switch;
  QPointer<Label> player_badge;
  QPointer<Label> player_title;
  QPointer<Label> elapsed_label;
  QPointer<Label> duration_label;
  QPointer<Panel> progress_track;
  QPointer<Panel> progress_fill;
  double progress_maximum = 0.0;
};
