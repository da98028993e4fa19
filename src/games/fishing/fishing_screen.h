#pragma once
// Fishing (screen scenes/fishing, game "fishing"): the beaver sits on the dock with its rod
// and seven fish swim in the lake. The task asks for fish by colour, size, both, number or
// an order of colours; a fitting fish is lifted by the rod, meets the child and goes back
// to the pond, a fish that does not fit shakes. Levels are made from their number alone.

#include <QList>
#include <QPointF>
#include <QPointer>

#include "games/fishing/fishing_rules.h"
#include "kit/button.h"
#include "kit/label.h"
#include "kit/mini_game_screen.h"
#include "kit/modal_overlay.h"
#include "kit/stage_item.h"

class FishButton;
class QGraphicsLineItem;

class FishingScreen : public MiniGameScreen {
  Q_OBJECT
  Q_PROPERTY(bool busy READ is_busy)
  Q_PROPERTY(int caught_count READ caught)
  Q_PROPERTY(QPointF line_end READ line_end WRITE set_line_end)

 public:
  static inline const QString LEVEL_FILE = "data/fishing_levels.json";
  static inline const QString LAKE = "assets/backgrounds/forest-lake.png";
  static inline const QString BEAVER = "assets/animal_library/mammals/beaver.png";
  static inline const QColor ALERT_INK{"#b95757"};
  static inline const QColor HELP_TINT{"#ffe49d"};
  static constexpr QPointF ROD_BASE{205, 303};
  static constexpr QPointF ROD_TIP{365, 342};
  static constexpr QPointF LINE_REST{520, 520};
  static constexpr QPointF LIFTED_FISH{245, 235};
  static constexpr QPointF LIFTED_LINE{350, 310};
  static constexpr QPointF DOCK_POSITION{-10, 405};
  static constexpr double DOCK_SCALE_X = 1.3;
  static constexpr double DOCK_SCALE_Y = 0.9;
  static constexpr double CAPTURE_WAIT = 0.45;
  static constexpr double CAST_SECONDS = 0.34;
  static constexpr double LIFT_SECONDS = 0.58;
  static constexpr double LIFT_TURN = 0.28;  // radians
  static constexpr double FADE_SECONDS = 0.24;
  static constexpr double LINE_BACK_SECONDS = 0.2;
  static constexpr double COMPLETE_PAUSE = 0.38;
  static constexpr double SHAKE_DISTANCE = 25;
  static constexpr double SHAKE_OUT_SECONDS = 0.09;
  static constexpr double SHAKE_ACROSS_SECONDS = 0.12;
  static constexpr double SWIM_X = 22;
  static constexpr double SWIM_Y = 8;
  static constexpr double SWIM_TURN = 0.025;  // radians

  // One fish of the level: its button, what it is, where it rests (top-left) and how it swims.
  struct FishEntry {
    QPointer<FishButton> node;
    FishingRules::FishSpec spec;
    QPointF base;
    double phase = 0;
    double speed = 1;
  };

  explicit FishingScreen(App& app);
  ~FishingScreen() override;

  // Read by name.
  const QList<FishEntry>& fish_entries() const { return entries; }
  bool is_busy() const { return busy; }
  int caught() const { return caught_count; }
  QPointF line_end() const { return line_point; }
  void set_line_end(const QPointF& point);
  const FishingRules::LevelSpec& level_spec() const { return spec; }
  QGraphicsObject* complete_overlay() const override;
  Label* progress_label() const { return progress_line; }
  Label* status_label() const { return status_line; }
  FishButton* fish(int index) const;

  // Opens a level, clamped into the list; the second argument says whether the task is spoken.
  void _load_level(int index, bool speak_task) override;
  void _on_fish_pressed(FishButton* fish, const FishingRules::FishSpec& fish_spec);
  bool show_learning_help(bool demonstrate) override;
  void ready() override;
  QString current_task() const override;
  bool idle_hints() const override { return true; }
  void process(double dt) override;

  QString task_text() const;

 protected:
  QJsonArray playable_levels(const QJsonObject& file) override;
  void build_layers(StageItem* stage) override;
  void build_hud(QGraphicsObject* hud) override;
  void clear_level() override;
  void build_level(const QJsonObject& level) override;
  void on_started() override;
  void apply_test_switches() override;

 private:
  void spawn_fish();
  void wrong_fish(FishButton* fish);
  void catch_fish(FishButton* fish, const FishingRules::FishSpec& fish_spec);
  void after_lift(FishButton* fish, const FishingRules::FishSpec& fish_spec);
  void _show_complete(bool preview = false);
  void go_to_hub();
  void refresh_progress();
  void set_status(const QString& text);
  void set_task_line(const QString& text);
  void build_completion_card();
  void place_hook();

  FishingRules::LevelSpec spec;
  QList<FishEntry> entries;
  bool busy = false;
  int caught_count = 0;
  bool speak_on_load = true;
  bool opened_once = false;
  QPointF line_point = LINE_REST;

  QPointer<StageItem> fish_layer;
  QGraphicsLineItem* fishing_line = nullptr;
  QPointer<Label> hook;
  QPointer<Label> level_badge;
  QPointer<Label> task_line_label;
  QPointer<Label> progress_line;
  QPointer<Label> status_line;
  QPointer<Button> home_button;
  QPointer<ModalOverlay> complete_card;
  QPointer<Label> complete_title;
  QPointer<Label> complete_body;
  QPointer<Button> replay_button;
  QPointer<Button> choose_game_button;
};
