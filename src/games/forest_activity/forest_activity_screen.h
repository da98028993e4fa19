#pragma once
// The three creative games on one screen class, chosen by the screen's path: the beaver's
// workshop (scenes/forest_workshop: boards fitted by length and turned onto the places of a
// bridge or a little house), the owl's orchestra (scenes/forest_orchestra: four animals play
// one note each; repeat a melody or compose an own one of up to 32 notes, kept in the
// journey) and the rabbit's garden (scenes/forest_garden: seeds, water, sunshine, harvest).
// Levels are made from their number and repeat in a cycle of twelve.

#include <QList>
#include <QPointer>
#include <QVector>
#include <memory>
#include <vector>

#include "games/forest_activity/forest_activity_rules.h"
#include "games/forest_activity/workshop_bar.h"
#include "kit/button.h"
#include "kit/label.h"
#include "kit/mini_game_screen.h"
#include "kit/modal_overlay.h"
#include "kit/picture.h"
#include "kit/stage_item.h"
class AudioStreamPlayer;
class GeneratedSound;

class ForestActivityScreen : public MiniGameScreen {
  Q_OBJECT
  Q_PROPERTY(QString game READ game)
  Q_PROPERTY(bool finished READ is_finished)
  Q_PROPERTY(bool busy READ is_busy)
  Q_PROPERTY(bool compose READ composing)

 public:
  static constexpr const char* FINISH_SAY = QT_TR_NOOP("Готово! Спасибо за помощь лесным друзьям.");
  static inline const QColor DONE_WOOD{"#eac492"};
  static inline const QColor PLACE_GREEN{"#a9bfa2"};
  static inline const QColor BOARD_BROWN{"#9a6a3f"};
  static inline const QColor PLACE_HELP{"#f9da75"};
  static inline const QColor NOTE_HELP{"#ffe6a0"};
  static inline const QColor BED_HELP{"#f8d68b"};
  static constexpr double NOTE_SWELL = 1.07;
  static constexpr double SWELL_UP_SECONDS = 0.12;
  static constexpr double SWELL_DOWN_SECONDS = 0.16;

  // `path` is one of the three screen paths.
  ForestActivityScreen(App& app, const QString& path);
  ~ForestActivityScreen() override;

  QString game() const { return ForestActivityRules::game_id(kind); }
  ForestActivityRules::Game game_kind() const { return kind; }
  bool is_finished() const { return finished; }
  bool is_busy() const { return busy; }
  bool composing() const { return compose; }

  // Read by name.
  QGraphicsObject* complete_overlay() const override;
  QGraphicsObject* complete_panel() const override;
  QString current_task() const override;
  bool show_learning_help(bool demonstrate) override;
  // No spoken nudge into a melody the child is listening to.
  bool idle_hints() const override { return !busy && MiniGameScreen::idle_hints(); }
  // By keys: the workshop's boards are picked up and put on the open places.
  QList<QGraphicsObject*> drag_items() const override;
  QList<DropPlace> drop_places(QGraphicsObject* item) const override;
  void process(double dt) override;

  Label* status() const { return status_line; }
  QGraphicsObject* world() const;

  // Workshop.
  const std::vector<ForestActivityRules::Slot>& place_specs() const { return slot_specs; }
  const std::vector<bool>& slots_done() const { return done; }
  WorkshopBar* place(int index) const;
  WorkshopBar* board(int index) const;
  int board_count() const { return int(board_items.size()); }
  WorkshopBar* selected_board() const { return selected; }
  void turn_board(WorkshopBar* board);
  // A board let go with its centre at `stage_point`.
  void drop_board(WorkshopBar* board, const QPointF& stage_point);

  // Orchestra.
  const QVector<int>& sequence() const { return melody; }
  int response() const { return repeated; }
  const QVector<int>& recording() const { return own_melody; }
  Button* instrument(int note) const;
  void press_instrument(int note);
  void play_level_melody();
  void play_own_melody();
  void toggle_compose();
  void clear_own_melody();
  AudioStreamPlayer* note_player() const { return player; }

  // Garden.
  int crop(int bed) const;
  int planted(int bed) const;
  int garden_tool() const { return tool; }
  void select_tool(int tool);
  void press_bed(int bed);
  Button* bed(int index) const;

 signals:
  // A note began to sound (also with sounds switched off, when only the animal swells).
  void note_sounded(int note);

 protected:
  void build_layers(StageItem* stage) override;
  void build_hud(QGraphicsObject* hud) override;
  void clear_level() override;
  void build_level(const QJsonObject& level) override;

 private:
  void build_completion_card();
  void build_workshop();
  void build_orchestra();
  void build_garden();
  void finish();
  void set_status(const QString& text);
  // The status line, also spoken.
  void tell(const QString& text);
  void mistake();

  void play_melody(const QVector<int>& notes);
  void stop_melody();
  void sound_note(int note);
  void store_own_melody();
  void refresh_compose_button();

  void show_bed(int bed, const QString& text);
  void refresh_tools();

  ForestActivityRules::Game kind;
  bool finished = false;
  bool busy = false;

  QPointer<StageItem> world_layer;
  QPointer<Label> title_line;
  QPointer<Label> task_text;
  QPointer<Label> status_line;

  QPointer<ModalOverlay> card;
  QPointer<Label> card_line;
  QPointer<Picture> card_picture;

  // Workshop.
  std::vector<ForestActivityRules::Slot> slot_specs;
  std::vector<bool> done;
  QList<QPointer<WorkshopBar>> place_items;
  QList<QPointer<WorkshopBar>> board_items;
  QPointer<WorkshopBar> selected;

  // Orchestra.
  QVector<int> melody;
  int repeated = 0;
  QList<QPointer<Button>> instruments;
  QPointer<Button> compose_button;
  bool compose = false;
  QVector<int> own_melody;
  std::vector<std::shared_ptr<GeneratedSound>> notes;
  AudioStreamPlayer* player = nullptr;  // a child of the screen
  int melody_run = 0;

  // Garden.
  QVector<int> crops;
  QVector<int> planted_crops;
  QVector<double> growth;
  QVector<int> targets;
  QList<QPointer<Button>> soil;
  QList<QPointer<Picture>> plants;
  QList<QPointer<Button>> tools;
  int tool = ForestActivityRules::CarrotSeeds;
};
