#pragma once

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/audio/audio_stream_player.h"
#include "platform/speech/speech_engine.h"

class App;
class QGraphicsObject;
class Screen;

// Speaks tasks, praise, guides and hints to children who cannot read yet.
//
// A text is played from a recorded line when `data/voice_manifest.json` names one for
// exactly that text, otherwise read by the system voice in the language the app speaks. Speech belongs to one
// screen at a time (the speaker, `context`): when another screen speaks, or the speaker goes
// away, everything queued for the old one is dropped. The queue holds at most four texts.
// A screen's guide (`data/voice_guides.json`, by voice key) is spoken the first time it
// speaks, on request (`repeat_help`) and as the one idle hint of a level.
//
// Failures are quiet: missing guides or manifest give empty tables, a recorded line that
// does not exist goes to the system voice, no voice of that language means the text is skipped, and
// a system voice that hangs or never starts is cut off by the watchdog. Every text the voice
// takes up passes `hand_over`, which tells it (`spoken`, and with `--qa-log-voice` a line
// `[VOICE] <text>` on standard output) as the child hears it: cleaned, whether a recorded
// line plays it, the system voice reads it, or no voice on the device can. The switch lives in
// `voice_settings.cfg`, which QA runs (`--qa-profile=`, `--qa-no-save`) neither read nor write.
//
// It asks the current screen through Screen's members (its task, whether it gives idle
// hints, what to light up, the song to lower) and never names a game; the help button is
// built by the screen (Screen::add_service_control). A view that speaks for itself names its
// key in a `voice_key` property.
class VoiceManager : public QObject {
  Q_OBJECT

 public:
  static constexpr int MAX_PENDING = 4;
  static constexpr double HINT_INTERVAL_MSEC = 8000;
  static constexpr double IDLE_HINT_SECONDS = 15.0;
  static constexpr double TTS_START_GRACE = 0.5;  // a voice that has not started by then has failed
  static constexpr double TTS_MIN_LIMIT = 8.0;
  static constexpr double TTS_SECONDS_PER_CHARACTER = 0.22;
  static constexpr int TTS_VOLUME = 85;
  static constexpr double TTS_PITCH = 1.0;
  static constexpr double TTS_RATE = 0.88;
  static constexpr double RATE_MIN = 0.5;
  static constexpr double RATE_MAX = 1.3;
  static constexpr float SONG_DUCK_DB = 15.0f;
  static constexpr double ENGINE_RETRY_SECONDS = 0.2;
  static constexpr QSizeF HELP_BUTTON_SIZE{96, 78};
  static inline const QString GUIDES_PATH = QStringLiteral("data/voice_guides.json");
  static inline const QString MANIFEST_PATH = QStringLiteral("data/voice_manifest.json");
  static inline const QString SETTINGS_NAME = QStringLiteral("voice_settings.cfg");
  static const QString INTRO_START_TEXT;  // in Russian, said through tr()

  explicit VoiceManager(App& app);
  ~VoiceManager() override;

  // `owner` (a screen, or a view that speaks for itself) becomes the speaker and `text` is
  // queued, after the owner's guide the first time it speaks.
  void say(QObject* owner, const QString& text);
  // As say, but dropped when the last hint was less than 8 seconds ago.
  void hint(QObject* owner, const QString& text);
  // The help button: guide and current task again (or the intro's start hint).
  void repeat_help(QObject* owner);
  // At every level load.
  void new_round(QObject* owner);
  void stop();
  // Puts the "🔊" button on the owner's stage and speaks its guide.
  void install_help(QObject* owner, const QPointF& position);
  // Runs `then` (unless `context` is gone) once `owner` is gone, hidden, no longer the
  // speaker, or nothing is spoken or queued; checked once per frame.
  void wait_until_quiet(QObject* owner, QObject* context, std::function<void()> then);
  void set_enabled(bool value);
  // How fast the system voice reads (a grown-up's choice), kept within RATE_MIN..RATE_MAX.
  void set_rate(double value);
  double rate() const { return speech_rate; }
  // The one spoken hint after a quiet while; the help button speaks either way.
  void set_idle_hints(bool value);
  bool idle_hints() const { return idle_hints_on; }
  // Reads the switch, the speed and the idle hints again (after a restored backup).
  void reload_settings();
  // The glow on what the owner's child should press next.
  void _highlight(QObject* owner);

  // What the voice reads of a text, the one place every spoken text passes: letters, digits,
  // stress marks and ordinary punctuation (. , ! ? : ; - – — … ( ) « » and double quotes)
  // stay; apostrophes go in Russian and stay (as ') in English, "&" is read "и" / "and"; every other sign a
  // voice would read out by name (emoji, arrows, ticks, stars, bullets, box drawing, chevrons, maths) becomes
  // a blank. Blanks are single, none before a closing mark, none at either end; a text left without a letter
  // or digit is empty and never spoken. The shown text is not touched.
  static QString clean(const QString& text);
  // The voice key of a screen or of a view that speaks for itself.
  static QString voice_key_of(QObject* owner);
  // What repeat_help says after the guide, by voice key.
  static QString current_task(QObject* owner);

  // Spoken help on or off; the hub reads it, and changes it through set_enabled.
  bool enabled = true;

  // State, readable for tests.
  QObject* context() const { return speaker; }
  QString context_key() const { return speaker_key; }
  QStringList pending() const { return queue; }
  QString active_text() const { return active; }
  bool speech_active() const { return speaking; }
  bool tts_active() const { return tts_running; }
  double tts_elapsed() const { return tts_time; }
  double tts_limit() const { return tts_cutoff; }
  double idle_seconds() const { return idle_time; }
  bool idle_given() const { return idle_hint_given; }
  double last_hint_msec() const { return last_hint; }
  bool qa() const { return qa_run; }
  // The guides as the file has them (Russian, with each English under "<key>_en").
  const QHash<QString, QString>& guides() const { return guide_texts; }
  // A screen's guide in the language the app speaks now.
  QString guide(const QString& key) const;
  const QHash<QString, QString>& manifest() const { return recorded_lines; }
  AudioStreamPlayer* speech_player() const { return player; }
  QString settings_path() const;

 signals:
  // A text handed to the voice, as it is read (cleaned).
  void spoken(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Target {
    QGraphicsObject* item = nullptr;
    QRectF rect;
  };

  void queue_text(const QString& text);
  void speak_next();
  void hand_over(const QString& text);
  void end_text();
  void process(double dt);
  // Per-frame work is needed only while a text is spoken or waits; the idle countdown
  // wakes the loop with a timer.
  bool wants_frames() const;
  void restart_idle_clock();
  // Sets or clears the timer that wakes the loop when the idle countdown runs out.
  void schedule_idle_wake(bool counting);
  void _duck(bool active);
  void become_speaker(QObject* owner);
  bool is_shown(QObject* owner) const;
  Screen* screen_of(QObject* owner) const;
  Target highlight_target(QObject* owner) const;
  // The system voices of the language the app speaks now.
  QList<SpeechEngine::Voice> system_voices() const;
  void load_tables();
  void load_settings();
  void save_settings() const;
  double now_msec() const;

  App& app;
  SpeechEngine* engine = nullptr;  // the platform's; none in headless runs
  QPointer<AudioStreamPlayer> player;
  QHash<QString, QString> guide_texts;
  QHash<QString, QString> recorded_lines;
  bool qa_run = false;
  bool no_system_voice = false;
  bool log_voice = false;  // --qa-log-voice
  bool closing = false;
  bool waiting_for_engine = false;

  QStringList queue;
  QPointer<QObject> speaker;
  QString speaker_key;
  QString active;
  bool speaking = false;
  bool tts_running = false;
  double tts_time = 0.0;
  double tts_cutoff = 0.0;
  double idle_time = 0.0;
  double idle_seen_at = -1.0;  // loop time of the last frame, or negative after a restart
  quint64 idle_wake = 0;       // the loop timer for the end of the countdown, or 0
  double idle_wake_due = 0.0;
  bool idle_hint_given = false;
  double speech_rate = TTS_RATE;
  bool idle_hints_on = true;
  double last_hint = -10000.0;

  QPointer<AudioStreamPlayer> held_player;  // the disco's own music while it is lowered
  float held_volume_db = 0.0f;
};
