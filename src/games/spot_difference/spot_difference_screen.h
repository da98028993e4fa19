#pragma once
// Spot the difference (screen scenes/spot_difference, voice key "spot_difference"): two
// pictures side by side, made from the same background and objects; the right one differs
// in a few places. A tap on a difference in either picture rings it in both, sets the
// right picture back to match the left there and fills a progress leaf; a tap elsewhere
// ripples softly and counts a mistake. The "✦" button lights the next difference, free
// and as often as asked. 0.85 s after the last difference the completion card comes.

#include <QPointer>
#include <QVariantList>

#include "games/spot_difference/spot_difference_rules.h"
#include "kit/mini_game_screen.h"

class Button;
class Label;
class QGraphicsRectItem;
class SpotPicture;
class StageItem;

class SpotDifferenceScreen : public MiniGameScreen {
  Q_OBJECT
  Q_PROPERTY(QVariantList found READ found)
  Q_PROPERTY(int target_total READ target_total)

 public:
  static inline const QString LEVEL_FILE = "data/spot_difference_levels.json";
  // What each level's numbers can be on this screen.
  static inline const QList<LevelChecker::Rule> LEVEL_RULES = {
      {"objects", LevelChecker::Kind::List, 0, 40},
      {"objects[].rect", LevelChecker::Kind::Rect},
      {"objects[].rotation", LevelChecker::Kind::Number, -180, 180},
      {"objects[].z", LevelChecker::Kind::Whole, -100, 100},
      {"differences", LevelChecker::Kind::List, 0, 12},
      {"differences[].rect_a", LevelChecker::Kind::Rect},
      {"differences[].rect_b", LevelChecker::Kind::Rect},
  };
  static inline const QColor PAPER{"#e9dfbd"};
  static inline const QColor LEAF_MUTED{"#d6cfac"};
  static inline const QColor LEAF_FOUND{"#d88742"};
  static inline const QColor FOUND_RING{"#6ca947"};
  static inline const QColor FOUND_CHECK{"#477b32"};
  static inline const QColor CHECK_OUTLINE{"#fff8dd"};
  static inline const QColor RIPPLE_RING{"#f0c86c"};
  static inline const QColor GLOW_RING{"#f0c652"};
  static inline const QColor GLOW_LIGHT{"#ffe58a"};
  static constexpr QPointF LEFT_PICTURE{44, 138};
  static constexpr QPointF RIGHT_PICTURE{850, 138};
  static constexpr double SHADE_OPACITY = 0.36;
  static constexpr double COMPLETION_PAUSE = 0.85;
  static constexpr double FOUND_RING_WIDTH = 8;
  static constexpr double FOUND_POP_FROM = 0.25;
  static constexpr double FOUND_POP_SECONDS = 0.34;
  static constexpr double CHECK_FONT_SHARE = 0.32;
  static constexpr double RIPPLE_SIZE = 64;
  static constexpr double RIPPLE_WIDTH = 6;
  static constexpr double RIPPLE_SCALE = 1.5;
  static constexpr double RIPPLE_SECONDS = 0.45;
  static constexpr double TASK_BACK_SECONDS = 0.7;
  static constexpr double GLOW_WIDTH = 8;
  static constexpr double GLOW_REACH = 14;
  static constexpr const char* ALL_FOUND = QT_TR_NOOP("Все отличия найдены!");
  static constexpr const char* LOOK_AGAIN = QT_TR_NOOP("Посмотри ещё раз");
  static constexpr const char* FOUND_SPOKEN = QT_TR_NOOP("Нашлось!");
  static constexpr const char* HINT_TASK = QT_TR_NOOP("Посмотри, где светится");
  static constexpr const char* HINT_SPOKEN = QT_TR_NOOP("Посмотри в светящуюся область.");

  explicit SpotDifferenceScreen(App& app);
  ~SpotDifferenceScreen() override;

  QVariantList found() const;
  int target_total() const { return rules.total(); }
  const SpotDifferenceRules& level_rules() const { return rules; }
  SpotPicture* picture(SpotDifferenceRules::Side side) const;
  QString task_text() const;
  QString progress_text() const;
  QString level_text() const;

  // A tap on a picture, `point` in picture units.
  void picture_tapped(SpotDifferenceRules::Side side, QPointF point);
  // The "✦" button: lights the first difference not found yet on both pictures.
  void hint();
  bool show_learning_help(bool demonstrate) override;
  // By keys: every object drawn on the pictures is a place to tap, the same ones as not.
  QList<DropPlace> key_places() const override;
  void resized(const QSizeF& window) override;

 protected:
  void build_layers(StageItem* stage) override;
  void build_hud(QGraphicsObject* hud) override;
  void clear_level() override;
  void build_level(const QJsonObject& level) override;
  void on_started() override;
  IntroTexts intro_texts(const QJsonObject& level) const override;
  CompletionTexts completion_texts(bool last_level) const override;
  void apply_test_switches() override;

 private:
  void found_difference(int index);
  void wrong_tap(SpotDifferenceRules::Side side, QPointF point);
  void set_progress(int found, int total);
  void set_task(const QString& text);
  void add_found_marker(SpotPicture* on, const SpotDifferenceRules::Difference& difference);
  void add_glow(SpotPicture* on, const QRectF& rect);

  SpotDifferenceRules rules;
  QGraphicsRectItem* paper = nullptr;
  QPointer<SpotPicture> left;
  QPointer<SpotPicture> right;
  QPointer<Label> level_label;
  QPointer<Label> task_line;
  QPointer<Label> count_label;
  QPointer<StageItem> leaves;
  QPointer<Button> hint_button;
};
