/*
 * Joins a screen with the mechanics registered for its key. install() sets the factory that
 * creates the extension; setup() makes it a child of the screen, and build() adds a layer, looks
 * up the mechanics and feeds them pointer events and frames. The remaining calls pass on to the
 * mechanics or give a neutral answer when there are none. Once `reloading` is set, further
 * switches are ignored and nothing is offered for dragging.
 */
#include "extras/forest_activity_extras.h"

#include <QGraphicsScene>

#include "engine/app.h"
#include "engine/pointer_router.h"
#include "engine/screen.h"
#include "extras/activity_mechanics.h"
#include "kit/stage_item.h"
#include "services/forest_journey.h"
#include "services/voice_manager.h"

void ForestActivityExtras::install() {
  Screen::mechanics_factory = [](Screen& screen) -> QObject* {
    auto* extension = new ForestActivityExtras;
    extension->setup(screen);
    return extension;
  };
}

ForestActivityExtras::ForestActivityExtras() { setObjectName(NAME); }

ForestActivityExtras::~ForestActivityExtras() {
  // The mechanics go before the layer their controls stand in.
  mechanics.reset();
  delete layer.data();
}

StageItem* ForestActivityExtras::root() const { return layer.data(); }

App& ForestActivityExtras::app() const { return host_screen->app(); }

ForestJourney& ForestActivityExtras::journey() const { return app().journey(); }

void ForestActivityExtras::setup(Screen& owner) {
  host_screen = &owner;
  // The host and its key must be in place before build(), which uses both.
  host_key = owner.voice_key();
  setParent(&owner);
  build();
}

void ForestActivityExtras::build() {
  QGraphicsObject* stage = host_screen->stage();
  const QSizeF size = stage ? stage->boundingRect().size() : host_screen->window_size();
  layer = new StageItem(size);
  layer->setObjectName(LAYER_NAME);
  layer->setZValue(LAYER_Z);
  if (stage)
    layer->setParentItem(stage);
  else
    host_screen->scene()->addItem(layer);

  const ActivityMechanics::Factory factory = ActivityMechanics::for_key(host_key);
  // A screen without mechanics keeps its empty layer but gets no pointer watcher and no frame
  // callback.
  if (!factory) return;
  mechanics = factory(*this);
  App& owner_app = app();
  owner_app.pointer().add_watcher(
      this, [this](const PointerEvent& event) { return mechanics && mechanics->pointer(event); });
  owner_app.loop().on_process(
      this,
      [this](double dt) {
        seconds += dt;
        if (mechanics) mechanics->step(dt);
      },
      [this] { return mechanics && mechanics->wants_frames(); });
  // Called last, when `mechanics` is already assigned and the extension's layer, app and journey
  // can be reached from it.
  mechanics->build();
}

int ForestActivityExtras::accent_choice(const QString& name, int count) const {
  bool ok = false;
  const int value = journey().accents.value(name).toInt(&ok);
  // With `count` 3, a stored 2 gives 2, while 3, -1, text that is no number or a missing entry all
  // give 0.
  return ok && value >= 0 && value < count ? value : 0;
}

bool ForestActivityExtras::accent_flag(const QString& name) const {
  return journey().accents.value(name).toBool();
}

void ForestActivityExtras::switch_accent(const QString& name, const QVariant& value, bool show_intro,
                                         const QString& spoken) {
  // Checked before the insert, so a press during a pending reload does not change the journey
  // either.
  if (reloading) return;
  ForestJourney& world = journey();
  world.accents.insert(name, value);
  world.save();
  reload_after_saying(spoken, show_intro);
}

void ForestActivityExtras::reload_after_saying(const QString& spoken, bool show_intro) {
  if (reloading || !host_screen) return;
  // Not cleared in this class, since the reload replaces the extension along with the level.
  reloading = true;
  Screen* screen = host_screen.data();
  // The screen, not this extension, carries the steps: the reload takes the extension away.
  const auto reload = [screen, show_intro] { screen->_load_level(screen->level_index(), show_intro); };
  if (spoken.isEmpty()) {
    // Deferred even with nothing to say: the request can come from a button in this very layer,
    // which must not vanish while its callback is running.
    app().loop().defer(screen, reload);
    return;
  }
  // The new way to play is named while the level stays (a reload at once would cut it off);
  // what was being said goes, as the reload would take it anyway.
  app().voice().stop();
  app().voice().say(screen, spoken);
  app().loop().defer(screen,
                     [screen, reload] { screen->app().voice().wait_until_quiet(screen, screen, reload); });
}

void ForestActivityExtras::family_reunion(const QString& family_id) {
  if (mechanics) mechanics->family_reunion(family_id);
}

void ForestActivityExtras::_reveal(QObject* animal_button) {
  if (mechanics) mechanics->reveal(animal_button);
}

bool ForestActivityExtras::blocks_route(double candidate) {
  return mechanics && mechanics->blocks_route(candidate);
}

QList<QGraphicsObject*> ForestActivityExtras::drag_items() const {
  // While a reload is pending the keys are offered nothing, since the items are about to go.
  return mechanics && !reloading ? mechanics->drag_items() : QList<QGraphicsObject*>();
}

QList<Screen::DropPlace> ForestActivityExtras::drop_places(QGraphicsObject* item) const {
  return mechanics && !reloading ? mechanics->drop_places(item) : QList<Screen::DropPlace>();
}
