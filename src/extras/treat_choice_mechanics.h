#pragma once
// The treat game on the journey: a basket beside the guest, and a picnic mode kept in the
// journey's accents as `basket` and switched by a button that reloads the level.
//   off - the food cards can be carried into the basket (a drop there chooses the food, a
//         drop elsewhere counts a mistake); taps keep choosing as in the game;
//   on  - a picnic for three guests (this level's animal and the next two): six supplies
//         lie on the cloth, the three the guests want go into the basket, and then each
//         serving is carried to its guest. Once all three are served, the level counts as
//         rightly answered through the game itself, which records it and moves on.
// The picnic starts afresh with every level load. The keys carry what a finger carries: a
// card or a supply to the basket, a serving to any guest still waiting.
//
// The basket lies in the guest's panel under the guest's name while the cards are out:
// the cards fill the right side of the stage at every count (2 to 9), and the basket
// covers none of them. At the picnic the cards and the visitor are away and the basket
// stands between the guests and the supplies.

#include <QColor>
#include <QJsonArray>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "extras/activity_mechanics.h"
#include "games/treat/treat_rules.h"

class ForestDragItem;
class Label;
class Panel;
class Picture;
class QGraphicsObject;
class TreatFoodCard;
class TreatScreen;

class TreatChoiceMechanics : public ActivityMechanics {
 public:
  static inline const QString ONE_TREAT_PICTURE = "assets/ui/treat-one.png";
  static inline const QString BASKET_PICTURE = "assets/ui/basket.png";
  static inline const QString ACCENT = "basket";
  static constexpr int GUEST_COUNT = 3;
  static constexpr int SUPPLY_COUNT = 6;
  // Midway between the guests' row and the supplies, under the middle guest.
  static constexpr QRectF PICNIC_BASKET{682.5, 417.5, 355, 115};
  static inline const QColor BASKET_COLOR{"#bb955c"};
  // How far around the basket a carried food still lands in it.
  static constexpr double CARD_DROP_MARGIN = 45;
  static constexpr double SUPPLY_DROP_MARGIN = 60;
  static constexpr double GUEST_DROP_MARGIN = 40;
  static constexpr QRectF SWITCH_BUTTON{116, 872, 400, 58};
  static inline const QColor GUEST_COLOR{"#f3e3b5"};
  static inline const QColor SERVED_COLOR{"#cbe2ac"};
  static inline const QString PICNIC_TASK = "Собери три угощения по картинкам, затем раздай их гостям.";
  static inline const QString BASKET_FULL = "Корзинка собрана. Перенеси каждому гостю его угощение.";

  using ActivityMechanics::ActivityMechanics;
  ~TreatChoiceMechanics() override;

  void build() override;
  QList<QGraphicsObject*> drag_items() const override;
  QList<Screen::DropPlace> drop_places(QGraphicsObject* item) const override;

  // The picnic's rules, apart from the scene.
  // Guest i's food: the right food of level (index + i) of the list, around its end.
  static QStringList party_foods_for(const QJsonArray& levels, int index);
  // Six supplies on the cloth: the party foods (repeats kept) and the other foods in the
  // file's order up to six, laid out in an order drawn from `seed` (the level), so what the
  // guests want lies anywhere among them, not always at the left.
  static QStringList supplies_for(const QStringList& party_foods, const QStringList& food_order,
                                  uint64_t seed);
  // Whether `food` still belongs in the basket: a party food not yet collected as often as
  // the guests want it.
  static bool wanted(const QString& food, const QStringList& party_foods, const QStringList& collected);
  // The first guest not yet served who wants `food` and whose panel (grown by the margin)
  // holds `point`; -1 for none.
  static int guest_for(const QString& food, const QPointF& point, const QStringList& party_foods,
                       const QList<int>& served, const QList<QRectF>& guest_panels);
  static QRectF guest_rect(int i);
  static QRectF supply_rect(int i);
  static QRectF serving_rect(const QRectF& basket, int n);
  static QRectF grown(const QRectF& rect, double margin) {
    return rect.adjusted(-margin, -margin, margin, margin);
  }

  // State, read by tests.
  bool picnic() const { return basket_mode; }
  Panel* basket() const;
  QStringList party_foods;
  QStringList collected_foods;
  QList<int> served;
  QList<QPointer<Panel>> guests;

 private:
  TreatScreen* screen() const;
  QPointF on_stage(const QPointF& window_point) const;
  void build_basket(const QRectF& place);
  void put_away(QGraphicsObject* item);
  // The basket's words show while no serving lies over them.
  void update_basket_label();
  void carry_cards();
  void build_picnic();
  void supply_dropped(int index, const QString& food, const QPointF& window_centre);
  void serving_dropped(int n, const QString& food, const QPointF& window_centre);

  bool basket_mode = false;
  QRectF basket_place;
  QPointer<Panel> basket_panel;
  QPointer<Label> basket_label;
  QList<QPointer<Picture>> supplies;
  QList<QPointer<Picture>> servings;
  QList<QPointer<ForestDragItem>> card_drags;
  // What the basket or the picnic stands in for, shown again when the extension goes.
  QList<QPointer<QGraphicsObject>> hidden;
};
