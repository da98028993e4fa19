#pragma once
// How we play (screen scenes/forest_options, voice key "forest_options"): the play mode and
// the choices the journey keeps for single games (pairs in memory, together or as a
// contest, puzzle pieces, fishing by hook or by tap). Every press stores the choice at once
// and builds the screen again, so the "✓ " mark moves to the chosen button.

#include <QList>
#include <QPointer>
#include <QString>

#include "screens/journey/journey_screen.h"

class Button;
class ForestJourney;

class ForestOptionsScreen : public JourneyScreen {
  Q_OBJECT

 public:
  static inline const QString SCENE = "scenes/forest_options";
  static inline const QString TITLE = QT_TR_NOOP("КАК БУДЕМ ИГРАТЬ?");
  static inline const QString LINE = QT_TR_NOOP("Спокойно, с подсказками и без гонки");
  static inline const QString MARK = "✓ ";
  static inline const QString BY_LEVEL = QT_TR_NOOP("По уровню");
  static inline const QString PAIRS_LABEL = QT_TR_NOOP("Парочки: сколько пар?");
  static inline const QString PIECES_LABEL = QT_TR_NOOP("Пазлы: детали для любой картинки");

  explicit ForestOptionsScreen(App& app);

  HelpTarget highlight_target() const override;

  // The text of a choice button: its name, with "✓ " in front when it is the chosen one.
  static QString choice_text(const QString& text, bool chosen);
  // The name of an option value: "По уровню" for 0, else the number.
  static QString value_text(int value);

 protected:
  void build() override;

 private:
  void build_mode_row(double top);
  // `spoken` names a value other than 0 aloud ("4 пары").
  void build_choice_row(const QString& prefix, const QList<int>& values, int chosen, double top,
                        void (*store)(ForestJourney&, int), QString (*spoken)(int));
  // `text` gives the switch's text for the journey as it is.
  Button* build_switch(const QString& name, QString (*text)(const ForestJourney&), double top, double width,
                       void (*flip)(ForestJourney&));
  // Stores a change made to the journey, shows it and says what is chosen now.
  void changed(const QString& spoken);

  QPointer<Button> mode_button;
};
