#pragma once
// The celebration (screen scenes/forest_celebration, voice key "forest_celebration"): shown
// once after the last step of a story, with a large picnic and six friends swaying around
// it; its one button leads to the meadow, where the gift is chosen. Opening it ends the
// story's follow-up, so the adventure shows the story cards again next time.

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "screens/journey/journey_screen.h"

class Button;
class Picture;

class ForestCelebrationScreen : public JourneyScreen {
  Q_OBJECT
  Q_PROPERTY(double time READ time)

 public:
  static inline const QString SCENE = "scenes/forest_celebration";
  static inline const QString MEADOW_SCENE = "scenes/forest_meadow";
  static inline const QString LINE = QT_TR_NOOP("С твоей помощью всё получилось! Пора праздновать!");
  static inline const QString CHOOSE_GIFT = QT_TR_NOOP("Выбрать подарок для поляны");
  static inline const QString THANKS =
      QT_TR_NOOP("Спасибо! Все друзья собрались вместе. Выбери подарок для своей поляны.");
  static inline const QStringList FRIENDS = {
      "assets/animal_library/mammals/rabbit.png",   "assets/animal_library/mammals/fox.png",
      "assets/animal_library/mammals/hedgehog.png", "assets/animal_library/mammals/squirrel.png",
      "assets/animal_library/mammals/beaver.png",   "assets/animal_library/birds/owl.png"};
  static constexpr int FRIENDS_PER_ROW = 3;
  static constexpr double PICNIC_SCALE = 1.3;
  // Friend i turns SWAY_ANGLE * sin(SWAY_SPEED * t + i) radians about its middle.
  static constexpr double SWAY_ANGLE = 0.055;
  static constexpr double SWAY_SPEED = 2.0;

  explicit ForestCelebrationScreen(App& app);

  void ready() override;
  void process(double dt) override;
  bool wants_frames() const override { return true; }
  QString current_task() const override { return tr(qUtf8Printable(THANKS)); }
  HelpTarget highlight_target() const override;

  double time() const { return elapsed; }
  // The finished story's title with "— готово!" after it.
  QString title_text() const;

 protected:
  void build() override;

 private:
  void sway();

  double elapsed = 0.0;
  QList<QPointer<Picture>> friends;
  QPointer<Button> gift_button;
};
