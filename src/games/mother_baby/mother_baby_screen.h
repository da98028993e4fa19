#pragma once
// Mother and baby (screen scenes/mother_baby, voice key "mother_baby"): babies stand in a
// column on the left, their mothers in another order on the right. The child taps a baby,
// then its mother; a right pair is joined by a curved line in the family's colour, a wrong
// mother shakes softly and the journey hears of the mistake. The level is complete 0.9 s
// after the last pair is joined.

#include <QHash>
#include <QPointer>
#include <QVariantMap>

#include "games/mother_baby/mother_baby_rules.h"
#include "kit/mini_game_screen.h"

class ConnectionBoard;
class FamilyCard;
class Label;
class StageItem;

class MotherBabyScreen : public MiniGameScreen {
  Q_OBJECT
  Q_PROPERTY(QVariantMap families READ families_map)
  Q_PROPERTY(QStringList matched READ matched_ids)
  Q_PROPERTY(QString selected_id READ selected_id)

 public:
  static inline const QString LEVEL_FILE = "data/mother_baby_levels.json";
  // What each level's numbers can be on this screen.
  static inline const QList<LevelChecker::Rule> LEVEL_RULES = {
      {"pairs", LevelChecker::Kind::List, 0, 6},
      {"parent_order", LevelChecker::Kind::List, 0, 6},
  };
  static inline const QColor WASH{"#fff8dd"};
  static constexpr double WASH_OPACITY = 0.7;
  static constexpr double SHADE_OPACITY = 0.34;
  static constexpr double COMPLETION_PAUSE = 0.9;
  static constexpr double SHAKE_DISTANCE = 12;
  static constexpr double SHAKE_STEP_SECONDS = 0.07;
  static constexpr double POP_SCALE = 1.1;
  static constexpr double POP_GROW_SECONDS = 0.24;
  static constexpr double POP_SETTLE_SECONDS = 0.22;
  // With --qa-connect, long enough for the joined pair's pop to settle.
  static constexpr double QA_CONNECT_CAPTURE_WAIT = 0.6;

  explicit MotherBabyScreen(App& app);
  ~MotherBabyScreen() override;

  // Read by the mechanics extension.
  const QHash<QString, MotherBabyRules::Family>& families() const { return family_table; }
  QVariantMap families_map() const;
  const QHash<QString, QPointer<FamilyCard>>& baby_buttons() const { return babies; }
  const QHash<QString, QPointer<FamilyCard>>& parent_buttons() const { return parents; }
  QStringList matched_ids() const;
  QString selected_id() const { return rules.selected(); }
  const MotherBabyRules& play() const { return rules; }
  ConnectionBoard* connection_board() const;
  FamilyCard* baby_card(const QString& id) const;
  FamilyCard* parent_card(const QString& id) const;
  QString task_text() const;
  QString progress_text() const;

  Q_INVOKABLE void _on_baby_pressed(const QString& family_id);
  Q_INVOKABLE void _on_parent_pressed(const QString& family_id);
  bool show_learning_help(bool demonstrate) override;

 protected:
  QJsonArray playable_levels(const QJsonObject& file) override;
  QJsonObject prepare_level(const QJsonObject& level) override;
  void build_layers(StageItem* stage) override;
  void build_hud(QGraphicsObject* hud) override;
  void clear_level() override;
  void build_level(const QJsonObject& level) override;
  void on_started() override;
  IntroTexts intro_texts(const QJsonObject& level) const override;
  CompletionTexts completion_texts(bool last_level) const override;
  void apply_test_switches() override;

 private:
  void add_column(const QStringList& ids, bool baby);
  void set_task(const QString& text);
  void update_progress();
  void wrong_mother(FamilyCard* card, const QString& task, const QString& line);
  void join(const QString& family_id);
  void pop(FamilyCard* card);

  MotherBabyRules rules;
  QHash<QString, MotherBabyRules::Family> family_table;
  QHash<QString, QPointer<FamilyCard>> babies;
  QHash<QString, QPointer<FamilyCard>> parents;
  QPointer<ConnectionBoard> board;
  QPointer<StageItem> cards;
  QPointer<Label> level_line;
  QPointer<Label> task_line;
  QPointer<Label> progress;
};
