/*
 * Lets babies be paired with their mothers in one of three ways, and shows each joined pair with a
 * flying picture. build() reads the mode and prepares the baby cards for it: either faded ones
 * that call once selected, or ones with drags that end in dropped(). A drop goes through the
 * screen's own press handlers, so the game keeps its own record of pairs. The destructor uses the
 * lists of drags and changed cards to undo this work.
 */
#include "extras/mother_baby_mechanics.h"

#include <QDynamicPropertyChangeEvent>
#include <QPointer>

#include "engine/app.h"
#include "extras/forest_activity_extras.h"
#include "games/mother_baby/family_card.h"
#include "games/mother_baby/mother_baby_screen.h"
#include "kit/button.h"
#include "kit/forest_drag_item.h"
#include "kit/forest_ui.h"
#include "kit/picture.h"
#include "kit/picture_flight.h"
#include "kit/pixmap_cache.h"
#include "kit/pressable.h"
#include "kit/stage_item.h"
#include "services/forest_journey.h"
#include "services/voice_manager.h"

namespace {
const ActivityMechanics::Registration registration("mother_baby",
                                                   ActivityMechanics::make<MotherBabyMechanics>());

const QColor MODE_COLOR("#c98a3e");
constexpr double MODE_FONT = 27;
// A carried baby passes above the mothers' column.
constexpr double CARRIED_Z = 1;

// The learning help lights a family by its cards' looks; a faded baby it lights comes back
// to full view, or the light would hardly show.
class HintedBabyShows : public QObject {
 public:
  using QObject::QObject;
  // The filter only looks on: returning false lets the card handle its own state change. Nothing
  // here fades the card again once the hint is over.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "state" &&
        watched->property("state").toString() == "hint")
      if (auto* card = qobject_cast<QGraphicsObject*>(watched)) card->setOpacity(1.0);
    return false;
  }
};
}  // namespace

MotherBabyScreen* MotherBabyMechanics::screen() const {
  return qobject_cast<MotherBabyScreen*>(extras.host());
}

// Only the dropped card's centre counts, not how far the cards overlap. For a mother's card from x
// 100 to 300 the reach is 70 to 330, so a centre at 75 is home and one at 65 is not.
bool MotherBabyMechanics::reaches(const QRectF& mother, const QPointF& centre) {
  return mother.adjusted(-HOME_MARGIN, -HOME_MARGIN, HOME_MARGIN, HOME_MARGIN).contains(centre);
}

// The drags go first, as their drop callbacks hold this object. A drag or card that is already
// gone has left a null pointer, which is harmless to delete and skipped in the second loop.
MotherBabyMechanics::~MotherBabyMechanics() {
  for (const QPointer<ForestDragItem>& drag : drags) delete drag.data();
  for (const QPointer<FamilyCard>& card : changed_cards) {
    if (!card) continue;
    card->setOpacity(1.0);
    card->setZValue(0);
  }
}

void MotherBabyMechanics::build() {
  if (!screen()) return;
  mode = extras.accent_choice(ACCENT, MODE_NAMES.size());
  ForestActivityExtras* owner = &extras;
  // Goes round the modes: 0 to 1, 1 to 2, and 2 back to 0.
  const int next = (mode + 1) % MODE_NAMES.size();
  Button* button = ForestUI::button(
      extras.root(), MODE_NAMES[mode], MODE_BUTTON,
      [owner, next] { owner->switch_accent(ACCENT, next, true, MODE_NAMES[next]); }, MODE_COLOR, MODE_FONT);
  button->setObjectName("FamilyModeButton");
  button->set_picture(MODE_PICTURES.value(mode));

  if (mode == BY_VOICE) fade_babies();
  if (mode == LEAD_HOME) make_babies_draggable();
}

void MotherBabyMechanics::fade_babies() {
  MotherBabyScreen* host = screen();
  auto* hint_watch = new HintedBabyShows(&extras);
  for (const QPointer<FamilyCard>& card : host->baby_buttons()) {
    if (!card) continue;
    card->setOpacity(FADED_OPACITY);
    card->installEventFilter(hint_watch);
    changed_cards.append(card);
    const QString id = card->family_id();
    const QPointer<FamilyCard> baby(card);
    // Connected after the screen's own handler, so the baby calls once it is selected.
    QObject::connect(card.data(), &Button::pressed, &extras, [this, host, baby, id] {
      // If the screen did not take the press as a selection, the baby stays faded and silent.
      if (!baby || host->selected_id() != id) return;
      baby->setOpacity(1.0);
      extras.app().voice().say(host, host->families().value(id).baby_name + CALL_SUFFIX);
    });
  }
}

void MotherBabyMechanics::make_babies_draggable() {
  MotherBabyScreen* host = screen();
  for (const QPointer<FamilyCard>& card : host->baby_buttons()) {
    if (!card) continue;
    const QString id = card->family_id();
    card->setZValue(CARRIED_Z);
    changed_cards.append(card);
    drags << ForestDragItem::setup(
        extras.app(), card, [this, id](const QPointF& centre) { dropped(id, centre); },
        [host, id] { return host->started() && !host->play().is_matched(id); },
        [host, id] { host->_on_baby_pressed(id); });
    // The card itself, not its shadow: close cards of a long column would overlap.
    drags.last()->grab_area = card->rect();
  }
}

QList<QGraphicsObject*> MotherBabyMechanics::drag_items() const {
  QList<QGraphicsObject*> out;
  MotherBabyScreen* host = screen();
  // Empty outside the carrying mode and before the start; drop_places() is then empty too, as it
  // accepts only items from this list.
  if (mode != LEAD_HOME || !host || !host->started()) return out;
  for (const QString& id : host->play().babies())
    if (FamilyCard* baby = host->baby_card(id); baby && !host->play().is_matched(id)) out.append(baby);
  return out;
}

QList<Screen::DropPlace> MotherBabyMechanics::drop_places(QGraphicsObject* item) const {
  QList<Screen::DropPlace> out;
  MotherBabyScreen* host = screen();
  if (!host || !drag_items().contains(item)) return out;
  // Every mother still waiting, not only the right one: the child chooses, and the game's own
  // rule judges the drop as it judges a finger's.
  for (const QString& id : host->play().mothers())
    if (FamilyCard* mother = host->parent_card(id); mother && !host->play().is_matched(id))
      out.append({mother->objectName(), Pressable::scene_rect(mother), {}, {}});
  return out;
}

// Selecting the baby first gives the mother's press a baby to be paired with. The drop comes in
// scene coordinates and is mapped to the stage, where the reach is measured. Only the baby's own
// mother is tested, so landing on another one is a mistake just like landing on empty ground.
void MotherBabyMechanics::dropped(const QString& family_id, const QPointF& window_centre) {
  MotherBabyScreen* host = screen();
  host->_on_baby_pressed(family_id);
  FamilyCard* mother = host->parent_card(family_id);
  const QPointF centre = host->stage()->mapFromScene(window_centre);
  if (mother && reaches(mother->stage_rect(), centre))
    host->_on_parent_pressed(family_id);
  else
    extras.journey().mistake(host);
}

// The cards stay where they are; a separate picture on the extension's root makes the flight. From
// a baby card at (100, 200) it sets off at (105, 205). If either card is missing there is no
// flight.
void MotherBabyMechanics::family_reunion(const QString& family_id) {
  MotherBabyScreen* host = screen();
  if (!host) return;
  FamilyCard* baby = host->baby_card(family_id);
  FamilyCard* mother = host->parent_card(family_id);
  if (!baby || !mother) return;
  PictureFlight::Flight flight;
  flight.seconds = REUNION_SECONDS;
  Picture* picture = PictureFlight::launch(extras.app().loop(), extras.root(),
                                           PixmapCache::get(host->families().value(family_id).baby_texture),
                                           QRectF(baby->stage_rect().topLeft() + REUNION_START, REUNION_SIZE),
                                           mother->stage_rect().topLeft() + REUNION_END, flight);
  picture->setObjectName("Reunion_" + family_id);
}
