#pragma once
// Mother and baby on the journey: three family modes, kept in the journey's accents as
// `family_mode` and switched by a button that reloads the level with its intro.
//   0 "Семьи"          - the game as it is: tap a baby, then its mother;
//   1 "По голосу"      - the babies are faded until pressed, and then call their mother (the
//                        learning help's lit baby shows too);
//   2 "Проводи домой"  - a baby is carried to its mother; a drop within 30 units of her card
//                        joins the pair, any other drop counts a mistake and keeps the baby
//                        selected. Taps keep working as in the game. The keys carry a baby
//                        too: its places are the mothers still waiting for theirs.
// In every mode a joined pair sends a picture of the baby flying to its mother.

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "extras/activity_mechanics.h"

class FamilyCard;
class ForestDragItem;
class MotherBabyScreen;

class MotherBabyMechanics : public ActivityMechanics {
 public:
  static inline const QString ACCENT = "family_mode";
  static inline const QStringList MODE_NAMES{"Семьи", "По голосу", "Проводи домой"};
  // The mode button's picture for each mode: a mother with her baby, a voice, the way home.
  static inline const QStringList MODE_PICTURES = {"assets/ui/family-pairs.png", "assets/ui/listen.png",
                                                   "assets/ui/family-home.png"};
  enum Mode { FAMILIES = 0, BY_VOICE = 1, LEAD_HOME = 2 };

  static constexpr double FADED_OPACITY = 0.25;
  // How far from its mother's card a dropped baby still finds her.
  static constexpr double HOME_MARGIN = 30;
  static constexpr QSizeF REUNION_SIZE{130, 140};
  static constexpr QPointF REUNION_START{5, 5};  // from the baby card's corner
  static constexpr QPointF REUNION_END{15, 15};  // from the mother card's corner
  static constexpr double REUNION_SECONDS = 0.7;
  static constexpr QRectF MODE_BUTTON{661, 866, 350, 62};
  static inline const QString CALL_SUFFIX = " зовёт свою маму.";

  using ActivityMechanics::ActivityMechanics;
  // The cards outlive the extension only when it is removed on its own: they are left as
  // the game made them.
  ~MotherBabyMechanics() override;

  void build() override;
  void family_reunion(const QString& family_id) override;
  QList<QGraphicsObject*> drag_items() const override;
  QList<Screen::DropPlace> drop_places(QGraphicsObject* item) const override;

  int family_mode() const { return mode; }
  // Whether a card's centre, dropped at `centre` on the stage, is within reach of a mother
  // whose card is `mother`.
  static bool reaches(const QRectF& mother, const QPointF& centre);

 private:
  MotherBabyScreen* screen() const;
  void fade_babies();
  void make_babies_draggable();
  void dropped(const QString& family_id, const QPointF& window_centre);

  int mode = FAMILIES;
  QList<QPointer<FamilyCard>> changed_cards;
  QList<QPointer<ForestDragItem>> drags;
};
