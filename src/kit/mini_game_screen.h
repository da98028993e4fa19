#pragma once
// The frame every 2D game screen stands on: it takes the level from the progress store,
// loads the level file, lays out the stage with its backgrounds, tells the voice service
// and the journey when a level begins, reports wrong answers, shows the intro and the
// completion card, records completion and goes on after a natural pause.
//
// A game derives from it, names its data in a Setup and overrides only what is its own:
// its layers and head-up display, building and clearing a level, its play, its learning
// help and its texts. Delayed steps go through later() and after_frame(), which drop the
// step once another level has been loaded.
//
// A level file that cannot be opened or is not an object with "levels" is logged
// ("Не удалось открыть data/..." / "Неверный формат data/...") and leaves the frame up
// without a level.

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "engine/launch_args.h"
#include "engine/level_checker.h"
#include "engine/screen.h"
#include "kit/round_guard.h"

class Button;
class Label;
class ModalOverlay;
class Picture;
class QGraphicsRectItem;
class StageItem;

class MiniGameScreen : public Screen {
  Q_OBJECT
 public:
  static inline const QColor BACKDROP{"#174b3e"};
  // In Russian; shown through MiniGameScreen::tr().
  static inline const QString NEXT_LEVEL_TEXT = QT_TR_NOOP("Следующий уровень  ›");
  static inline const QString PLAY_AGAIN_TEXT = QT_TR_NOOP("Сыграть сначала  ↻");
  static inline const QString START_TEXT = QT_TR_NOOP("▶  Начать");
  // Layers of the stage, back to front: the game's own below HUD_Z, overlays above.
  static constexpr double HUD_Z = 500;

  // What a game names about itself; the defaults are the search game's.
  struct Setup {
    QString game_id;
    QString level_file;             // packaged path, "data/levels.json"
    // The ranges of the level file's numbers; each level is checked when the file is read.
    QList<LevelChecker::Rule> level_rules;
    bool has_intro = true;          // an intro card before each level
    bool carries_mechanics = true;  // rebuilds the mechanics extension after each load
    bool level_backgrounds = true;  // dark backdrop + the level's "background" in both places
    bool idle_hints = true;         // the guide again after a quiet while
    bool starts_at_load = true;     // false: without an intro the game opens play itself
    QString fixed_background;       // used when level_backgrounds is false
    double shade_opacity = 0.32;
    double capture_wait = DEFAULT_CAPTURE_WAIT;
    QString back_text = "‹";
    QString repeat_text = "♪";
    QString intro_name = "Intro";
    QString complete_name = "Complete";
  };

  struct IntroTexts {
    QString small_line;  // the level's "title" in capitals
    QString title;
    QString body;  // the spoken task
    double body_font_size = 27;
  };

  struct CompletionTexts {
    QString ornament;
    QString title;
    QString body;
  };

  MiniGameScreen(App& app, const QString& screen_name, Setup setup);
  ~MiniGameScreen() override;

  // Read by name.
  QGraphicsObject* stage() const override;
  QJsonArray levels() const override { return level_list; }
  int level_index() const override { return current_index; }
  bool started() const override { return is_started; }
  int round_id() const override { return rounds.id(); }
  QGraphicsObject* intro_overlay() const override;
  QGraphicsObject* complete_overlay() const override;
  QGraphicsObject* task_label() const override;
  // The level's task, as spoken_task() gives it.
  QString current_task() const override { return spoken_task(); }
  bool idle_hints() const override { return config.idle_hints; }
  double capture_wait() const override { return config.capture_wait; }
  void _load_level(int index, bool show_intro) override;
  void _refresh_mechanics() override;

  void ready() override;
  void resized(const QSizeF& window) override;

  const Setup& setup() const { return config; }
  QString game_id() const { return config.game_id; }
  QJsonObject current_level() const;
  bool is_last_level() const;
  // The current level's "spoken_task", else its "task".
  QString spoken_task() const;
  StageItem* stage_item() const;
  Button* complete_button() const;

  // Removes every child item of `parent` at once (a level's pictures, badges, leaves).
  static void clear_children(QGraphicsItem* parent);
  // Removes one item at once; nothing for none.
  static void remove_item(QGraphicsItem* item);

  // The first level to open: --level=N clamped into the list, else the requested level.
  static int initial_index(const LaunchArgs& args, int count, int requested_level);

 protected:
  // The playable list from the level file object (the search grows it, fishing cuts it).
  virtual QJsonArray playable_levels(const QJsonObject& file);
  // The game's picture layers, built once, after the backgrounds.
  virtual void build_layers(StageItem* stage) { Q_UNUSED(stage); }
  // The game's part of the head-up display, beside the back and repeat buttons.
  virtual void build_hud(QGraphicsObject* hud) { Q_UNUSED(hud); }
  // Removes the previous level's elements and state.
  virtual void clear_level() {}
  // Builds a level and sets its task line.
  virtual void build_level(const QJsonObject& level) = 0;
  // Called when play begins: the intro's start button, or a level without intro.
  virtual void on_started() {}
  virtual IntroTexts intro_texts(const QJsonObject& level) const;
  virtual CompletionTexts completion_texts(bool last_level) const;
  // Launch switches of one game, after the first level is loaded.
  virtual void apply_test_switches() {}

  // The completion steps: input ends, the level is recorded, the card is shown, sounds and is
  // spoken.
  void complete();
  // Every right move: a short sound, so a child who cannot read the line hears it was right.
  void right_answer();
  // Every wrong move: the journey hears of it first, a soft sound says it; the game then
  // reacts softly.
  void wrong_answer();
  // Runs fn after `seconds` (after the current frame) unless another level is loaded first.
  void later(double seconds, std::function<void()> fn);
  void after_frame(std::function<void()> fn);
  void say(const QString& text);
  void repeat_help();
  void set_backgrounds(const QString& path, const QColor& tint = Qt::white);
  QGraphicsObject* hud() const;
  Button* back_button() const;
  Button* repeat_button() const;
  // The task line is the game's own (built in build_hud); the frame only reports it.
  void set_task_label(QGraphicsObject* label) { task_line = label; }
  // The level as it is played, made from the list's level at every load and put back into
  // the list in its place (mother and baby's easy play keeps three families).
  virtual QJsonObject prepare_level(const QJsonObject& level) { return level; }
  // For games that open play themselves (starts_at_load false) and end it before the card.
  void set_started(bool value) { is_started = value; }

  RoundGuard rounds;

 private:
  void create();
  void load_level_file();
  void build_backgrounds();
  void build_frame_hud();
  void build_intro();
  void build_completion();
  void fill_intro(const QJsonObject& level);
  void start_from_intro();
  void go_to_next_level();

  Setup config;
  QJsonArray level_list;
  int current_index = 0;
  bool is_started = false;

  QGraphicsRectItem* backdrop = nullptr;
  QPointer<Picture> window_background;
  QPointer<StageItem> stage_root;
  QPointer<Picture> stage_background;
  QPointer<QGraphicsObject> hud_layer;
  QPointer<Button> back;
  QPointer<Button> repeat;
  QPointer<QGraphicsObject> task_line;

  QPointer<ModalOverlay> intro;
  QPointer<Label> intro_small;
  QPointer<Label> intro_title;
  QPointer<Label> intro_body;
  QPointer<Button> start_button;

  QPointer<ModalOverlay> completion;
  QPointer<Label> completion_ornament;
  QPointer<Label> completion_title;
  QPointer<Label> completion_body;
  QPointer<Button> next_button;
};
