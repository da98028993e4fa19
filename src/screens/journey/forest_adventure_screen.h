#pragma once
// The adventure (screen scenes/forest_adventure, voice key "forest_adventure"): the three
// stories of the journey as cards to start, or, while a story is under way, its current
// task with the button that opens the step's game. Right after the last step of a story it
// passes straight on to the celebration. Built from the journey on every visit and again
// in place after every choice.

#include <QPointer>
#include <QString>
#include <QStringList>

#include "screens/journey/journey_screen.h"
#include "services/world_state.h"

class Button;

class ForestAdventureScreen : public JourneyScreen {
  Q_OBJECT

 public:
  static inline const QString SCENE = "scenes/forest_adventure";
  static inline const QString CELEBRATION_SCENE = "scenes/forest_celebration";
  static inline const QString MEADOW_SCENE = "scenes/forest_meadow";
  static inline const QString OPTIONS_SCENE = "scenes/forest_options";
  static inline const QString TITLE = QT_TR_NOOP("ЛЕСНЫЕ ПРИКЛЮЧЕНИЯ");
  static inline const QString STORY_DONE = QT_TR_NOOP("✓ История пройдена");
  static inline const QString START_STORY = QT_TR_NOOP("Начать историю");
  static inline const QString HELP_FRIENDS = QT_TR_NOOP("Помочь друзьям ›");
  static inline const QString OTHER_STORY = QT_TR_NOOP("Выбрать другую историю");
  static inline const QString TRY_INDEPENDENT = QT_TR_NOOP("Попробовать режим «Умею сам»");
  static inline const QString PARTY_SPOKEN =
      QT_TR_NOOP("Друзья собрались на праздник! Выбери украшение для своей поляны.");
  // One picture per story, in story order.
  static inline const QStringList STORY_PICTURES = {"assets/puzzles/beaver-dam.png",
                                                    "assets/backgrounds/spring-birch-glade.png",
                                                    "assets/animal_library/birds/owl.png"};

  explicit ForestAdventureScreen(App& app);

  void ready() override;
  QString _direct_game_scene() const override;
  QString current_task() const override;
  HelpTarget highlight_target() const override;

  // The line under a story's title on its card.
  static QString story_line(int story, const QList<int>& completed_stories);
  // "6 добрых дел": the number of good deeds with its word.
  static QString good_deeds(int count);

 protected:
  void build() override;

 private:
  void build_top_bar();
  void build_story_cards();
  void build_active_story();
  void build_step_trail(QGraphicsItem* parent, const WorldState::Story& story, int step, const QRectF& row);
  void build_independent_offer();

  bool passing_on = false;
  QPointer<Button> target_button;
};
