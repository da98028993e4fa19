#pragma once
#include <QColor>
#include <QGraphicsObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "services/world_state.h"

class App;
class Screen;

// The small world that ties the games together: the play mode and the options chosen for
// single games, the state of the current round (from which games learn when to help and when
// to play easy), a learning record per game, three stories that send the child from game to
// game, the rewards and residents of the meadow, and the keepsakes other parts leave here.
//
// Everything persistent lives in section "world" of the world file beside the progress file
// (the same folder under a QA profile) and is written whole at every change, unless the run
// has --qa-no-save. A missing file gives the defaults; a damaged one keeps every sound key
// (see WorldState and SettingsFile); stored values out of range are corrected on load; a
// failed write is logged and leaves the old file, and the state stays for the run.
//
// Screens and the meadow read and write the public fields directly and call save() after.
// Per frame the service adds "Продолжить историю ›" over a visible completion card right
// after a story step was done: below the card, or where the card's property
// "story_button_rect" (a QRectF in stage units) puts it, on a card that fills the stage.
class ForestJourney : public QObject, public WorldState {
  Q_OBJECT
 public:
  static constexpr const char* STORY_BUTTON_TEXT = QT_TR_NOOP("Продолжить историю ›");
  static constexpr const char* STORY_BUTTON_NAME = "ContinueStory";
  static constexpr const char* STORY_BUTTON_PLACE = "story_button_rect";
  static constexpr const char* ADVENTURE_SCENE = "scenes/forest_adventure";
  static constexpr const char* HELP_HINT = QT_TR_NOOP("Давай попробуем вместе. Посмотри на подсказку.");
  static constexpr const char* NO_SAVE_ARGUMENT = "--qa-no-save";
  static constexpr int MAX_REWARDS = 9;
  static constexpr int LEVELS_PER_REWARD = 5;
  static constexpr int REWARD_CHOICES = 3;
  // Claimed decorations land in rows of four.
  static constexpr int REWARDS_PER_ROW = 4;
  static constexpr QPointF REWARD_SPACING{240, 85};
  // Where a dragged decoration's centre may stay on the meadow: the 190-high picture ends
  // above the bottom row of buttons (from y 846).
  static constexpr double DECORATION_MIN_X = 160, DECORATION_MAX_X = 1490;
  static constexpr double DECORATION_MIN_Y = 280, DECORATION_MAX_Y = 735;
  static constexpr int FLAWLESS_WINS_FOR_HARDER = 3;
  static constexpr int ERRORS_FOR_HELP = 2;
  static constexpr int ERRORS_FOR_DEMONSTRATION = 4;
  static constexpr int ERRORS_FOR_EASY = 3;

  // Loads the world file; the progress store must exist already (the path follows it).
  explicit ForestJourney(App& app, QObject* parent = nullptr);

  // Rounds and help, called by every game screen.
  void begin_round(const QString& game);
  // The same for the game whose screen this is (by the catalogue's screen names).
  void begin_round(const Screen* screen);
  bool easy() const;
  void mistake(QObject* owner);
  // Called by the progress store for every completed level, also one completed before.
  void finished(const QString& game, int level);

  // Stories.
  void start_story(int index);
  void continue_story();

  // Rewards for the meadow.
  int reward_budget() const;
  QStringList reward_choices() const;
  bool claim_reward(const QString& kind);
  void place_decoration(const QString& kind, QPointF point);
  bool add_resident(int level);

  void save();
  // Forgets the stored state and reads the world file again (after a restored backup).
  void reload();
  // The world file for a progress file: its extension replaced by "-world.cfg".
  static QString world_path_for(const QString& progress_path);

  // The persistent fields are WorldState's, read and written directly by other parts
  // (call save() after). Not stored:
  QString round_game;
  int round_errors = 0;
  bool round_success = false;
  bool story_advanced = false;
  QString save_path;

  QGraphicsObject* story_button() const { return story_button_handle.data(); }

 private:
  void load();
  void process_story_button();
  bool no_save() const;
  QString game_for_screen(const Screen* screen) const;

  App& app;
  QPointer<QGraphicsObject> story_button_handle;
};
