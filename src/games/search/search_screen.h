#pragma once
// The hidden animals search (screen scenes/main, voice key "main"): animals sit half
// hidden behind bushes and stumps on a forest picture; the child taps the ones shown in
// the portrait row. A found animal pops and is named; any other animal is named gently
// and the task is repeated. The level is complete 0.9 s after the last target is found.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <memory>

#include "games/search/search_rules.h"
#include "kit/mini_game_screen.h"

class Label;
class SearchAnimalButton;
class SearchHud;
class StageItem;
class Tween;

class SearchScreen : public MiniGameScreen {
  Q_OBJECT
  Q_PROPERTY(QObject* animals_layer READ animals_layer)
  Q_PROPERTY(QObject* target_portraits READ target_portraits)
  Q_PROPERTY(QVariantMap found READ found)
  Q_PROPERTY(int target_total READ target_total)

 public:
  static inline const QString LEVEL_FILE = "data/levels.json";
  // What each level's numbers can be on this screen. An animal's own place is checked by
  // SearchRules, which seats one whose place cannot be read where it can be found.
  static inline const QList<LevelChecker::Rule> LEVEL_RULES = {
      {"animals", LevelChecker::Kind::List, 0, 12},
      {"animals[].rotation", LevelChecker::Kind::Number, -180, 180},
      {"animals[].z", LevelChecker::Kind::Whole, -100, 100},
      {"decorations", LevelChecker::Kind::List, 0, 40},
      {"decorations[].rect", LevelChecker::Kind::Rect},
      {"decorations[].rotation", LevelChecker::Kind::Number, -180, 180},
      {"decorations[].z", LevelChecker::Kind::Whole, -100, 100},
  };
  static inline const QString APPLES = "assets/food/apples.png";
  static inline const QColor HELP_TINT{"#ffe69a"};
  static inline const QColor ARROW_COLOR{"#f1c754"};
  static constexpr double COMPLETION_PAUSE = 0.9;
  static constexpr double POP_SCALE = 1.17;
  static constexpr double POP_SECONDS = 0.34;
  static constexpr double SETTLE_SCALE = 1.08;
  static constexpr double SETTLE_SECONDS = 0.18;
  static constexpr double FLASH_FADE_SECONDS = 0.35;
  static constexpr double SHAKE_DISTANCE = 10;
  static constexpr double SHAKE_STEP_SECONDS = 0.08;
  static constexpr double SWAY_RADIANS = 0.012;
  static constexpr double SWAY_UPDATES_PER_SECOND = 12;
  // The learning help's halo breathes between these strengths, one breath a period.
  static constexpr double HALO_LOW = 0.45;
  static constexpr double HALO_HIGH = 1.0;
  static constexpr double HALO_PERIOD = 1.3;
  static constexpr double ARROW_SECONDS = 3.0;
  static constexpr double ARROW_RISE = 60;
  static constexpr double ARROW_FONT_SIZE = 120;
  static constexpr double PICNIC_SCALE = 0.65;
  static constexpr QPointF PICNIC_POSITION{720, 740};
  static constexpr QRectF APPLES_RECT{800, 720, 90, 90};

  explicit SearchScreen(App& app);
  ~SearchScreen() override;

  QObject* animals_layer() const;
  QObject* target_portraits() const;
  QVariantMap found() const;
  int target_total() const { return rules.target_total(); }
  SearchAnimalButton* animal_button(const QString& id) const;
  QString task_text() const;
  QString progress_text() const;

  bool show_learning_help(bool demonstrate) override;
  void process(double dt) override;

  // The still-searching line of the current level.
  QString still_searching_line() const;

 protected:
  QJsonArray playable_levels(const QJsonObject& file) override;
  void build_layers(StageItem* stage) override;
  void build_hud(QGraphicsObject* hud) override;
  void clear_level() override;
  void build_level(const QJsonObject& level) override;
  void on_started() override;
  IntroTexts intro_texts(const QJsonObject& level) const override;
  CompletionTexts completion_texts(bool last_level) const override;

 private:
  void tapped(const QString& id);
  void found_target(SearchAnimalButton* button);
  void wrong_animal(SearchAnimalButton* button);
  void after_found(bool last_target);
  void finish_level();
  void add_decoration(const QJsonObject& record);
  void add_animal(const QJsonObject& record, const QRectF& box);
  void end_help(SearchAnimalButton* button);

  SearchRules rules;
  std::unique_ptr<SearchHud> search_hud;
  QPointer<StageItem> environment;
  QPointer<StageItem> animals;
  QPointer<StageItem> foreground;
  QHash<QString, QPointer<SearchAnimalButton>> buttons;
  QList<QPointer<SearchAnimalButton>> swaying;
  QPointer<Label> arrow;
  double clock = 0.0;
  double next_sway = 0.0;
};
