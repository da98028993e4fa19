/*
 * Adds swimming and a hook that can be led to the fishing screen. build() notes where each fish
 * stands and reads the mode from the journey, step() moves the fish around those homes, and
 * pointer() follows one finger at a time until its release hands over to catch_near(). The mode
 * stays fixed for the life of the object: the switch changes only the journey and asks for a
 * reload, which reads it anew.
 */
#include "extras/fishing_mechanics.h"

#include <QGraphicsObject>
#include <QLineF>
#include <cmath>

#include "engine/app.h"
#include "engine/screen.h"
#include "extras/forest_activity_extras.h"
#include "games/fishing/fish_button.h"
#include "games/fishing/fishing_screen.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/label.h"
#include "kit/stage_item.h"
#include "services/forest_journey.h"

namespace {

const ActivityMechanics::Registration registration("fishing", ActivityMechanics::make<FishingMechanics>());

const QColor SWITCH_COLOR("#f4e7b8");
// Above the game's own layers inside the extension's layer.
constexpr double SWITCH_Z = 10;

bool in_band(const QPointF& stage_point) {
  return stage_point.y() >= FishingMechanics::BAND_TOP && stage_point.y() <= FishingMechanics::BAND_BOTTOM;
}

}  // namespace

FishingMechanics::FishingMechanics(ForestActivityExtras& owner)
    : ActivityMechanics(owner), host(qobject_cast<FishingScreen*>(owner.host())) {}

void FishingMechanics::build() {
  StageItem* root = extras.root();
  if (!host || !root) return;
  for (const FishingScreen::FishEntry& entry : host->fish_entries())
    swim.append(entry.node ? entry.node->pos() : QPointF());

  hook_mode = extras.journey().fishing_drag;
  if (hook_mode && host->status_label()) host->status_label()->set_text(tr(HOOK_STATUS));
  switch_button = ForestUI::button(
      root, tr(hook_mode ? HOOK_TEXT : TAP_TEXT), SWITCH_RECT,
      [this] {
        ForestJourney& journey = extras.journey();
        // Taken from hook_mode, not from the stored flag, so a second press before the reload
        // stores the same value again instead of switching back.
        journey.fishing_drag = !hook_mode;
        journey.save();
        extras.reload_after_saying(tr(hook_mode ? TAP_TEXT : HOOK_TEXT), true);
      },
      SWITCH_COLOR, SWITCH_FONT);
  switch_button->setObjectName("HookModeButton");
  switch_button->set_picture(hook_mode ? HOOK_PICTURE : TAP_PICTURE);
  switch_button->setProperty("state", hook_mode ? "hook" : "tap");
  switch_button->setZValue(SWITCH_Z);
}

void FishingMechanics::step(double) {
  if (!host || host->is_busy()) return;
  const double t = extras.elapsed();
  const QList<FishingScreen::FishEntry>& entries = host->fish_entries();
  for (int k = 0; k < entries.size() && k < swim.size(); ++k) {
    FishButton* fish = entries[k].node;
    if (!fish || !fish->isVisible() || !fish->isEnabled()) continue;
    const QPointF home = swim[k];
    // Computed from the home and the elapsed time, not from the last position, so errors do not
    // add up. The home's coordinates shift the phase, which keeps fish in different places out of
    // step.
    fish->setPos(home + QPointF(SWIM_X * std::sin(SWIM_X_RATE * t + home.x()),
                                SWIM_Y * std::sin(SWIM_Y_RATE * t + home.y())));
  }
}

bool FishingMechanics::pointer(const PointerEvent& event) {
  if (!host || !hook_mode) return false;
  const bool followed = hook_drag && event.id == hook_id;
  if (event.kind == PointerEvent::Kind::Cancel) {
    // A cancel from any pointer ends the drag, and it is passed on so others see it too.
    end_drag();
    return false;
  }
  // While the host is busy only the end of a drag is noted, so the next one can start.
  if (host->is_busy()) {
    if (followed && event.kind == PointerEvent::Kind::Release) end_drag();
    return false;
  }
  QGraphicsObject* stage = host->stage();
  if (!stage) return false;
  const QPointF point = stage->mapFromScene(event.pos);
  const bool inside = in_band(point);

  switch (event.kind) {
    case PointerEvent::Kind::Press:
      if (hook_drag) return inside;  // another finger or the mouse: ignored, but no fish is tapped
      if (!inside) return false;
      hook_drag = true;
      hook_id = event.id;
      host->set_line_end(point);
      return true;
    case PointerEvent::Kind::Move:
      if (!followed) return inside;
      // Outside the band the line's end stays where it was, but the drag goes on: the same finger
      // coming back leads it again.
      if (!inside) return false;
      host->set_line_end(point);
      return true;
    case PointerEvent::Kind::Release:
      if (!followed) return inside;
      // Ended before the band is checked, so a release outside catches nothing yet still frees the
      // hook for the next press.
      end_drag();
      if (!inside) return false;
      host->set_line_end(point);
      catch_near(point);
      return true;
    case PointerEvent::Kind::Cancel:
      break;
  }
  return false;
}

void FishingMechanics::end_drag() {
  hook_drag = false;
  hook_id = -1;
}

void FishingMechanics::catch_near(const QPointF& point) {
  QGraphicsObject* stage = host->stage();
  for (const FishingScreen::FishEntry& entry : host->fish_entries()) {
    FishButton* fish = entry.node;
    if (!fish || !fish->isVisible() || !fish->isEnabled()) continue;
    // The centre is brought into stage coordinates, the ones `point` is in, before the distance is
    // measured; a fish exactly at the radius still counts.
    const QPointF centre = stage->mapFromItem(fish, fish->rect().center());
    if (QLineF(centre, point).length() > CATCH_RADIUS) continue;
    host->_on_fish_pressed(fish, entry.spec);
    return;
  }
}
