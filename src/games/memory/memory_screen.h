#pragma once
// Memory pairs (screen scenes/memory_pairs, voice key "memory_pairs"): a shuffled deck of
// animal cards, two of each, is first shown face up for a counted preview; then the cards
// turn over and the child turns two at a time looking for equal pairs. One, two or three
// players take turns, as one team or against each other, as the journey says. A choice of
// players takes the place of the intro; every choice starts a new deal.

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QSet>
#include <random>

#include "games/memory/memory_rules.h"
#include "kit/mini_game_screen.h"

class Button;
class Label;
class MemoryCard;
class ModalOverlay;
class Panel;
class StageItem;

class MemoryScreen : public MiniGameScreen {
  Q_OBJECT
  Q_PROPERTY(QString game_mode READ game_mode)
  Q_PROPERTY(int player_count READ player_count)
  Q_PROPERTY(int current_player READ current_player)
  Q_PROPERTY(int matched_pairs READ matched_pairs)
  Q_PROPERTY(bool preview_active READ preview_active)
  Q_PROPERTY(bool busy READ busy)
  Q_PROPERTY(QStringList active_pairs READ active_pairs)

 public:
  static inline const QString LEVEL_FILE = "data/memory_levels.json";
  // What each level's numbers can be on this screen.
  static inline const QList<LevelChecker::Rule> LEVEL_RULES = {
      {"pairs", LevelChecker::Kind::List, 0, 12},
  };
  static inline const QString CATALOG_FILE = "data/animal_catalog.json";
  static inline const QColor WASH{"#fff8dd"};
  static inline const QColor HINT_TINT{"#ffe19a"};
  static const QList<QColor> PLAYER_COLORS;
  static constexpr double WASH_OPACITY = 0.48;
  static constexpr double SHADE_OPACITY = 0.38;
  static constexpr double CLOSE_GROW_SECONDS = 0.22;
  static constexpr double CLOSE_SECONDS = 0.24;
  static constexpr double PAIR_PAUSE = 0.35;
  static constexpr double PAIR_SHOWN = 0.45;
  static constexpr double MISS_SHOWN = 0.95;
  static constexpr double MATCH_GROW_SECONDS = 0.18;
  static constexpr double MATCH_SETTLE_SECONDS = 0.2;
  static constexpr double PEEK_SECONDS = 2.0;
  static constexpr double QA_WAIT = 0.35;
  static constexpr double CAPTURE_PAUSE = 0.35;

  explicit MemoryScreen(App& app);
  ~MemoryScreen() override;

  QString game_mode() const { return mode; }
  int player_count() const { return rules.players(); }
  int current_player() const { return rules.current(); }
  int matched_pairs() const { return rules.found_pairs(); }
  bool preview_active() const { return previewing; }
  bool busy() const { return turning; }
  QStringList active_pairs() const { return pair_ids; }
  const MemoryRules& play() const { return rules; }
  QList<MemoryCard*> cards() const;
  MemoryCard* first_card() const;
  QString task_text() const;
  QString progress_text() const;
  QString preview_text() const;
  bool preview_panel_visible() const;
  bool player_bar_visible() const;
  QStringList player_bar_texts() const;
  QString mode_button_text() const;
  ModalOverlay* mode_overlay() const;

  Q_INVOKABLE QString _turn_instruction() const { return rules.turn_instruction(); }
  QString current_task() const override { return _turn_instruction(); }
  bool show_learning_help(bool demonstrate) override;
  double capture_wait() const override;

  void _show_mode_selection();
  // "solo", "duo" or "trio": a new deal of the current level for that many players.
  void choose_mode(const QString& mode);
  // Taps a card as a finger would (QA runs and tests).
  void tap_card(MemoryCard* card);
  void close_preview();

 protected:
  QJsonArray playable_levels(const QJsonObject& file) override;
  void build_layers(StageItem* stage) override;
  void build_hud(QGraphicsObject* hud) override;
  void clear_level() override;
  void build_level(const QJsonObject& level) override;
  CompletionTexts completion_texts(bool last_level) const override;
  void apply_test_switches() override;

 private:
  struct Animal {
    QString id;
    QString name;
    QString path;
  };

  void read_catalog();
  void build_mode_overlay();
  void build_completion_replay();
  void deal();
  void start_preview_countdown();
  void flip(MemoryCard* card, bool face_up, std::function<void()> done);
  void card_turned(MemoryCard* card);
  void end_turn();
  void finish();
  void recolour_closed_cards();
  void update_mode_button();
  void update_player_bar();
  void update_progress();
  void set_task(const QString& text);
  void play_first_open_pair(int times);
  void when_idle(std::function<void()> fn);
  QColor closed_color() const;

  MemoryRules rules;
  QList<Animal> catalog;
  QHash<QString, Animal> animals;
  QSet<QString> unknown_logged;
  QString mode;
  QStringList pair_ids;
  QList<QPointer<MemoryCard>> deck;
  QPointer<MemoryCard> waiting;
  bool previewing = false;
  bool turning = false;
  std::mt19937 shuffler;

  QPointer<StageItem> cards_layer;
  QPointer<Label> level_line;
  QPointer<Label> task_line;
  QPointer<Label> progress;
  QPointer<Button> mode_button;
  QPointer<Panel> preview_panel;
  QPointer<Label> preview_label;
  QPointer<StageItem> player_bar;
  QList<QPointer<Label>> player_labels;
  QList<QPointer<Panel>> player_panels;
  QPointer<ModalOverlay> modes;
  QPointer<Button> replay;
};
