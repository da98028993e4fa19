/*
 * Adds a basket to the treat game, either as a place to carry food cards to or as the middle stage
 * of a picnic for three guests. Build reads the mode once and sets up one of the two. In the
 * picnic a dropped supply becomes a serving in the basket, and a full basket frees the servings to
 * be carried to guests. The lists of collected foods and served guests are the shared state that
 * decides what can be dragged, where it may go and when the level ends. Both modes finish through
 * the host screen's own answer handlers.
 */
#include "extras/treat_choice_mechanics.h"

#include <QJsonArray>
#include <QJsonObject>

#include "engine/app.h"
#include "engine/pcg32_random.h"
#include "extras/forest_activity_extras.h"
#include "games/treat/treat_food_card.h"
#include "games/treat/treat_screen.h"
#include "kit/button.h"
#include "kit/forest_drag_item.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "kit/pressable.h"
#include "kit/stage_item.h"
#include "services/forest_journey.h"
#include "services/voice_manager.h"

namespace {
const ActivityMechanics::Registration registration("treat_choice",
                                                   ActivityMechanics::make<TreatChoiceMechanics>());

const QColor SWITCH_COLOR("#c98a3e");
const QColor BASKET_INK("#fff8dd");
constexpr QRectF BASKET_LABEL{10, 25, 335, 65};  // inside the basket
constexpr double BASKET_FONT = 27;
// Inside a guest's panel: the animal, and beside it what it wants on a round of its own.
constexpr QRectF GUEST_PICTURE{12, 15, 170, 165};
constexpr QRectF GUEST_BUBBLE{188, 38, 120, 120};
// The wish sits 10 in from every side of its bubble: 188 + 10 = 198, and 100 + 2 * 10 = 120.
constexpr QRectF GUEST_WISH{198, 48, 100, 100};
const QColor BUBBLE_COLOR("#fffaf0");
// Three servings fit the picnic basket: 25 + 2 * 105 + 95 = 330 of its 355 width, and 10 + 95 =
// 105 of its 115 height.
constexpr double SERVING_SIDE = 95;
constexpr double SERVING_STEP = 105;
constexpr QPointF SERVING_INSET{25, 10};

// Moves a rectangle given from the panel's corner into the coordinates the panel itself was placed
// in; the panels' children here are placed in those same coordinates.
QRectF inside(const QRectF& outer, const QRectF& local) { return local.translated(outer.topLeft()); }
}  // namespace

TreatChoiceMechanics::~TreatChoiceMechanics() {
  // The drop callbacks of these drags use this object, while the cards belong to the host's
  // screen, so the drags must go first. A drag that is already gone reads as null, which delete
  // accepts.
  for (const QPointer<ForestDragItem>& drag : card_drags) delete drag.data();
  for (const QPointer<QGraphicsObject>& item : hidden)
    if (item) item->show();
}

void TreatChoiceMechanics::put_away(QGraphicsObject* item) {
  // Only an item that was showing is remembered, so the destructor does not reveal something the
  // game had hidden itself, and a second call adds no duplicate.
  if (!item || !item->isVisible()) return;
  item->hide();
  hidden.append(item);
}

Panel* TreatChoiceMechanics::basket() const { return basket_panel.data(); }

// Null when the host is another kind of screen. Build then makes nothing, so the drop handlers can
// use the result unchecked.
TreatScreen* TreatChoiceMechanics::screen() const { return qobject_cast<TreatScreen*>(extras.host()); }

QPointF TreatChoiceMechanics::on_stage(const QPointF& window_point) const {
  return screen()->stage()->mapFromScene(window_point);
}

// With five levels and index 4 the guests come from levels 4, 0 and 1. A list shorter than three
// repeats levels, and an empty one gives no guests.
QStringList TreatChoiceMechanics::party_foods_for(const QJsonArray& levels, int index) {
  QStringList foods;
  if (levels.isEmpty()) return foods;
  for (int i = 0; i < GUEST_COUNT; ++i)
    foods.append(levels.at((index + i) % levels.size()).toObject().value("correct_food").toString());
  return foods;
}

QStringList TreatChoiceMechanics::supplies_for(const QStringList& party, const QStringList& food_order,
                                               uint64_t seed) {
  // A party of A, B, A with the order A, B, C, D, E gives A, B, A, C, D, E before shuffling: a
  // repeated wish needs its own supply, while the fillers are added once each. Too short an order
  // leaves fewer than six.
  QStringList supplies = party;
  for (const QString& id : food_order) {
    if (supplies.size() >= SUPPLY_COUNT) break;
    if (!supplies.contains(id)) supplies.append(id);
  }
  Pcg32Random random(seed);
  // Each place from the last down is swapped with one drawn from those up to and including itself.
  // The same seed gives the same layout, so reloading a level does not move its foods.
  for (qsizetype i = supplies.size() - 1; i > 0; --i) supplies.swapItemsAt(i, random.below(uint32_t(i + 1)));
  return supplies;
}

// For a party of A, B, A, one collected A leaves 1 < 2, so another is welcome; a second makes it 2
// < 2 and a third is refused. A food nobody wants fails at 0 < 0.
bool TreatChoiceMechanics::wanted(const QString& food, const QStringList& party,
                                  const QStringList& collected) {
  return collected.count(food) < party.count(food);
}

int TreatChoiceMechanics::guest_for(const QString& food, const QPointF& point, const QStringList& party,
                                    const QList<int>& served, const QList<QRectF>& panels) {
  // Neighbouring panels overlap once grown: guest 0 reaches x = 690 and guest 1 starts at 660.
  // Checking the food along with the place lets a drop between them reach the one who wants it; if
  // both do, the lower index wins.
  for (int i = 0; i < party.size() && i < panels.size(); ++i)
    if (!served.contains(i) && party[i] == food && grown(panels[i], GUEST_DROP_MARGIN).contains(point))
      return i;
  return -1;
}

QRectF TreatChoiceMechanics::guest_rect(int i) { return QRectF(330 + 370 * i, 155, 320, 195); }
QRectF TreatChoiceMechanics::supply_rect(int i) { return QRectF(230 + 215 * i, 600, 160, 160); }
QRectF TreatChoiceMechanics::serving_rect(const QRectF& basket, int n) {
  return QRectF(basket.topLeft() + SERVING_INSET + QPointF(SERVING_STEP * n, 0),
                QSizeF(SERVING_SIDE, SERVING_SIDE));
}

void TreatChoiceMechanics::build() {
  TreatScreen* host = screen();
  if (!host) return;
  // Below the food cards, so a carried card passes over the basket; the overlays and the
  // flying treat stay above it all.
  if (auto* cards = qobject_cast<QGraphicsObject*>(host->options_layer()))
    extras.root()->setZValue(cards->zValue() - 1);
  basket_mode = extras.accent_flag(ACCENT);

  // The button's callback keeps the owner and the new value rather than this object, because the
  // press reloads the level this object was built for.
  ForestActivityExtras* owner = &extras;
  const bool flipped = !basket_mode;
  Button* toggle = ForestUI::button(
      extras.root(), basket_mode ? "Угостить одного" : "Собрать корзинку", SWITCH_BUTTON,
      [owner, flipped] { owner->switch_accent(ACCENT, flipped, false); }, SWITCH_COLOR);
  toggle->setObjectName("BasketSwitch");
  // The picture shows what a press leads to, as the words do.
  toggle->set_picture(basket_mode ? ONE_TREAT_PICTURE : BASKET_PICTURE);

  if (basket_mode) {
    build_basket(PICNIC_BASKET);
    build_picnic();
    return;
  }
  build_basket(TreatRules::BASKET);
  // The basket says what the line under the name said.
  put_away(host->choice_line());
  carry_cards();
}

// These conditions match the ones handed to the drag items below, so keys and fingers can carry
// the same things; change them together. Collected supplies and served servings drop out because
// they are hidden.
QList<QGraphicsObject*> TreatChoiceMechanics::drag_items() const {
  QList<QGraphicsObject*> out;
  TreatScreen* host = screen();
  if (!host) return out;
  const auto add = [&out](QGraphicsObject* item) {
    if (item && item->isVisible()) out.append(item);
  };
  if (!basket_mode) {
    if (host->input_locked()) return out;
    for (TreatFoodCard* card : host->cards())
      if (card && card->isEnabled()) add(card);
  } else if (collected_foods.size() < GUEST_COUNT) {
    for (const QPointer<Picture>& supply : supplies) add(supply);
  } else if (!host->input_locked()) {
    for (const QPointer<Picture>& serving : servings) add(serving);
  }
  return out;
}

QList<Screen::DropPlace> TreatChoiceMechanics::drop_places(QGraphicsObject* item) const {
  QList<Screen::DropPlace> out;
  if (!item || !drag_items().contains(item)) return out;
  // Cards and supplies both go to the basket; only a serving goes on to the guests.
  if (!servings.contains(qobject_cast<Picture*>(item))) {
    if (basket_panel) out.append({basket_panel->objectName(), Pressable::scene_rect(basket_panel), {}, {}});
    return out;
  }
  // Every guest still waiting: the child matches the serving with a wish, the rule judges.
  for (int i = 0; i < guests.size(); ++i)
    if (guests[i] && !served.contains(i))
      out.append({guests[i]->objectName(), Pressable::scene_rect(guests[i]), {}, {}});
  return out;
}

void TreatChoiceMechanics::build_basket(const QRectF& place) {
  // Drops are tested against this stored rectangle, so it must match where the panel is drawn.
  basket_place = place;
  basket_panel = ForestUI::panel(extras.root(), place, BASKET_COLOR);
  basket_panel->setObjectName("Basket");
  basket_panel->setProperty("state", basket_mode ? "picnic" : "treat");
  Label* label = ForestUI::label(basket_panel, basket_mode ? "Корзинка для гостей" : "Угости зверька",
                                 inside(place, BASKET_LABEL), BASKET_FONT, BASKET_INK);
  label->set_font(GameFont::standard(BASKET_FONT, true));
  label->setObjectName("BasketLabel");
  basket_label = label;
}

void TreatChoiceMechanics::update_basket_label() {
  bool covered = false;
  // Visibility is what counts, since a served serving is hidden but stays in the list; the words
  // return once the last one has left.
  for (const QPointer<Picture>& serving : servings) covered = covered || (serving && serving->isVisible());
  if (basket_label) basket_label->setVisible(!covered);
}

void TreatChoiceMechanics::carry_cards() {
  TreatScreen* host = screen();
  for (TreatFoodCard* card : host->cards()) {
    const QPointer<TreatFoodCard> food(card);
    card_drags << ForestDragItem::setup(
        extras.app(), card,
        [this, host, food](const QPointF& centre) {
          // The drop point arrives in scene coordinates and the basket is kept in stage ones, so
          // it is converted before the test.
          if (food && grown(basket_place, CARD_DROP_MARGIN).contains(on_stage(centre)))
            host->_on_food_pressed(food);
          else
            extras.journey().mistake(host);
        },
        [host, food] { return food && !host->input_locked() && food->isEnabled(); },
        [host, food] {
          // Takes the same path as a drop in the basket but without a test of place.
          if (food) host->_on_food_pressed(food);
        });
    card_drags.last()->grab_area = card->rect();
  }
}

// The lists are appended to and not cleared here, so this must run once on a fresh object.
void TreatChoiceMechanics::build_picnic() {
  TreatScreen* host = screen();
  // The three guests take the place of the one visitor, and the supplies that of the cards.
  // The food layer comes back with the next level; the visitor with the extension's end.
  if (auto* cards = qobject_cast<QGraphicsObject*>(host->options_layer())) cards->hide();
  for (QGraphicsObject* item : host->visitor_items()) put_away(item);
  const QJsonArray levels = host->levels();
  const int count = levels.size();
  const QVariantMap foods = host->foods();
  const QVariantMap animals = host->animals();
  party_foods = party_foods_for(levels, host->level_index());

  for (int i = 0; i < party_foods.size(); ++i) {
    // Wraps just as party_foods_for does, which keeps each animal with its own level's food. With
    // no levels the loop does not run, so there is no division by zero.
    const QJsonObject level = levels.at((host->level_index() + i) % count).toObject();
    const QRectF place = guest_rect(i);
    Panel* guest = ForestUI::panel(extras.root(), place, GUEST_COLOR);
    guest->setObjectName(QString("Guest_%1").arg(i));
    guest->setProperty("state", "waiting");
    const QString animal = level.value("animal_id").toString();
    auto* picture = ForestUI::picture(guest, animals.value(animal).toMap().value("path").toString(),
                                      inside(place, GUEST_PICTURE));
    picture->setObjectName(QString("GuestPicture_%1").arg(i));
    // What the guest wants is shown as the food's picture: a child who cannot read matches it
    // with one on the cloth.
    const QVariantMap wish = foods.value(party_foods[i]).toMap();
    ForestUI::panel(guest, inside(place, GUEST_BUBBLE), BUBBLE_COLOR)->setObjectName(QString("GuestBubble_%1").arg(i));
    auto* wanted_food = ForestUI::picture(guest, wish.value("path").toString(), inside(place, GUEST_WISH));
    wanted_food->setObjectName(QString("GuestWish_%1").arg(i));
    wanted_food->setProperty("food_id", party_foods[i]);
    wanted_food->setProperty("text", wish.value("name_ru").toString());
    guests.append(guest);
  }

  const QStringList supply_foods = supplies_for(party_foods, host->food_order(), uint64_t(host->level_index()));
  for (int i = 0; i < supply_foods.size(); ++i) {
    const QString food = supply_foods[i];
    Picture* supply =
        ForestUI::picture(extras.root(), foods.value(food).toMap().value("path").toString(), supply_rect(i));
    supply->setObjectName(QString("PicnicFood_%1").arg(i));
    supply->setProperty("food_id", food);
    supplies.append(supply);
    // The index goes along with the food because two supplies may show the same food, and only the
    // carried one must be hidden.
    ForestDragItem::setup(
        extras.app(), supply, [this, i, food](const QPointF& centre) { supply_dropped(i, food, centre); },
        [this] { return collected_foods.size() < GUEST_COUNT; });
  }
  host->show_task(PICNIC_TASK);
  extras.app().voice().say(host, PICNIC_TASK);
}

void TreatChoiceMechanics::supply_dropped(int index, const QString& food, const QPointF& window_centre) {
  TreatScreen* host = screen();
  // Both the place and the food must be right; a failed drop counts as a mistake and changes none
  // of the lists.
  if (!grown(basket_place, SUPPLY_DROP_MARGIN).contains(on_stage(window_centre)) ||
      !wanted(food, party_foods, collected_foods)) {
    extras.journey().mistake(host);
    return;
  }
  // Taken before the append, so it is both the serving's slot in the basket and its index in the
  // servings list: the first gets 0, the third 2.
  const int n = collected_foods.size();
  collected_foods.append(food);
  if (Picture* supply = supplies.value(index)) {
    supply->hide();
    supply->setProperty("state", "collected");
  }
  Picture* serving =
      ForestUI::picture(extras.root(), host->foods().value(food).toMap().value("path").toString(),
                        serving_rect(basket_place, n));
  serving->setObjectName(QString("Serving_%1").arg(n));
  serving->setProperty("food_id", food);
  servings.append(serving);
  // The condition is checked against the live lists, so the first two servings stay put until the
  // third supply is in.
  ForestDragItem::setup(
      extras.app(), serving, [this, n, food](const QPointF& centre) { serving_dropped(n, food, centre); },
      [this, host] { return collected_foods.size() >= GUEST_COUNT && !host->input_locked(); });
  update_basket_label();
  // Reached once: wanted() refuses anything beyond the three party foods, so the count cannot pass
  // this value.
  if (collected_foods.size() == GUEST_COUNT) {
    host->show_task(BASKET_FULL);
    extras.app().voice().say(host, BASKET_FULL);
  }
}

void TreatChoiceMechanics::serving_dropped(int n, const QString& food, const QPointF& window_centre) {
  TreatScreen* host = screen();
  QList<QRectF> panels;
  for (int i = 0; i < party_foods.size(); ++i) panels.append(guest_rect(i));
  // The collected foods equal the party's wishes, repeats included, so each serving still in the
  // basket has a waiting guest who wants it, and the picnic can be finished in whatever order they
  // are carried.
  const int guest = guest_for(food, on_stage(window_centre), party_foods, served, panels);
  if (guest < 0) {
    extras.journey().mistake(host);
    return;
  }
  // Holds guest indexes in the order they were served, such as 2, 0, 1, so it is searched by value
  // and not by position.
  served.append(guest);
  if (Picture* serving = servings.value(n)) {
    serving->hide();
    serving->setProperty("state", "served");
  }
  if (Panel* panel = guests.value(guest)) {
    panel->set_style(ForestUI::style(SERVED_COLOR));
    panel->setProperty("state", "served");
  }
  update_basket_label();
  if (served.size() < party_foods.size()) return;
  // No card was chosen: the cards are put away, so no treat flies from one of them to a
  // visitor who is not there. The green guests are the picnic's praise.
  host->_handle_correct_choice(nullptr, host->current_level().toVariantMap());
}
