#pragma once
// The treat game (screen scenes/treat_choice, voice key "treat_choice"): one visiting
// animal on the left, food cards on the right; the child picks the food that suits the
// animal. A right pick is praised and explained, the treat flies to the animal, the level
// is recorded and the next animal comes at once; a wrong pick shakes softly and gives the
// level's hint. There is no intro card, and only after the last level comes the
// completion card.
//
// The mechanics extension reads `option_buttons`, `options_layer`, `foods`, `animals`
// and `input_locked`, and calls `_load_level(index)`, `_on_food_pressed(card)` and
// `_handle_correct_choice(card, level)`.
//
// The level file must be an object with "levels" and "foods" ("Неверный формат
// data/treat_levels.json" otherwise); without the animal catalogue no level is loaded.
// A level whose animal the catalogue lacks shows no cards; food ids that "foods" lacks
// are left out. Each is logged.

#include <QHash>
#include <QList>
#include <QObjectList>
#include <QPointer>
#include <QVariantMap>

#include "games/treat/treat_rules.h"
#include "kit/mini_game_screen.h"
#include "kit/picture.h"

class Label;
class Panel;
class StageItem;
class TreatFoodCard;

class TreatScreen : public MiniGameScreen {
  Q_OBJECT
  Q_PROPERTY(QObjectList option_buttons READ option_buttons)
  Q_PROPERTY(QObject* options_layer READ options_layer)
  Q_PROPERTY(QVariantMap foods READ foods)
  Q_PROPERTY(QVariantMap animals READ animals)
  Q_PROPERTY(bool input_locked READ input_locked WRITE set_input_locked)

 public:
  static inline const QString LEVEL_FILE = "data/treat_levels.json";
  // What each level's numbers can be on this screen.
  static inline const QList<LevelChecker::Rule> LEVEL_RULES = {
      {"options", LevelChecker::Kind::List, 0, 12},
  };
  static inline const QString CATALOGUE_FILE = "data/animal_catalog.json";
  static inline const QColor WASH{"#fff6dc"};
  static constexpr double WASH_OPACITY = 0.5;
  static constexpr double SHADE_OPACITY = 0.38;
  static constexpr double QA_CHOICE_WAIT = 0.25;
  static constexpr double CAPTURE_WAIT = 0.35;
  static constexpr double WRONG_SECONDS = 0.55;
  static constexpr double SHAKE_DISTANCE = 13;
  static constexpr double SHAKE_STEP_SECONDS = 0.07;
  static constexpr double ANIMAL_POP_SCALE = 1.1;
  static constexpr double ANIMAL_POP_SECONDS = 0.22;
  static constexpr double FLIGHT_SECONDS = 0.62;
  static constexpr double FLIGHT_SCALE = 0.38;
  static constexpr double FLIGHT_FADE_DELAY = 0.35;
  static constexpr double FLIGHT_FADE_SECONDS = 0.62;
  static constexpr QPointF FLIGHT_TARGET{258, 455};
  static constexpr QPointF FLIGHT_INSET{45, 35};
  static constexpr double FLIGHT_SHRINK = 90;  // the copy is 90 smaller than the card
  static constexpr double AFTER_SPEECH_SECONDS = 0.35;
  static constexpr double HELP_PICTURE_SIDE = 100;
  static constexpr double HELP_FLIGHT_SECONDS = 0.8;
  // The middle of the journey's basket.
  static constexpr QPointF HELP_TARGET{TreatRules::BASKET.center() -
                                       QPointF(HELP_PICTURE_SIDE / 2, HELP_PICTURE_SIDE / 2)};

  explicit TreatScreen(App& app);
  ~TreatScreen() override;

  QObjectList option_buttons() const;
  QList<TreatFoodCard*> cards() const;
  TreatFoodCard* card(const QString& food_id) const;
  QObject* options_layer() const;
  QVariantMap foods() const;
  QVariantMap animals() const;
  // The ids of "foods" in the order the level file gives them.
  QStringList food_order() const { return food_ids; }
  // "Выбери подходящее угощение" under the guest's name.
  QGraphicsObject* choice_line() const;
  // The guest's panel with its heading, picture, name and line.
  QList<QGraphicsObject*> visitor_items() const;
  bool input_locked() const { return locked; }
  void set_input_locked(bool value) { locked = value; }

  // The mechanics extension's form: the treat game has no intro.
  using MiniGameScreen::_load_level;
  Q_INVOKABLE void _load_level(int index) { _load_level(index, false); }
  void _refresh_mechanics() override;
  Q_INVOKABLE void _on_food_pressed(QObject* card);
  Q_INVOKABLE void _handle_correct_choice(QObject* card, const QVariantMap& level);

  bool show_learning_help(bool demonstrate) override;
  double capture_wait() const override;
  // A task of the journey's picnic in place of the level's, shown and asked for by the
  // help button until the next level load.
  void show_task(const QString& text);
  QString current_task() const override;

  QString level_text() const;
  QString task_text() const;
  QString progress_text() const;
  QString animal_name() const;
  Picture* animal_picture() const { return animal_view; }

 protected:
  QJsonArray playable_levels(const QJsonObject& file) override;
  void build_layers(StageItem* stage) override;
  void build_hud(QGraphicsObject* hud) override;
  void clear_level() override;
  void build_level(const QJsonObject& level) override;
  CompletionTexts completion_texts(bool last_level) const override;
  void apply_test_switches() override;

 private:
  bool read_catalogue();
  void set_task(const QString& text);
  void build_cards(const QJsonObject& level);
  void handle_wrong_choice(TreatFoodCard* card);
  void after_right_choice();
  void pop_animal();
  void fly_treat(TreatFoodCard* card);
  void choose_for_qa(bool correct);

  QHash<QString, TreatRules::Food> food_table;
  QHash<QString, TreatRules::Animal> animal_table;
  QStringList food_ids;
  bool locked = false;
  bool answered = false;
  bool level_has_animal = false;
  QString task_override;

  QPointer<StageItem> cards_layer;
  QPointer<StageItem> flights;
  QPointer<Panel> animal_panel;
  QPointer<Picture> animal_view;
  QPointer<Label> animal_label;
  QPointer<Label> choose_line;
  QPointer<Label> animal_heading;
  QPointer<Label> level_label;
  QPointer<Label> task_line;
  QPointer<Label> progress_label;
  QList<QPointer<TreatFoodCard>> card_list;
};
