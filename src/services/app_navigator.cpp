/*
 * Takes the child one screen back. _go_back offers the request to the current screen, then looks
 * up a target by screen name and asks the host to switch. is_navigating is raised here and lowered
 * by the host's screen_changed signal, so requests in between are dropped.
 */
#include "services/app_navigator.h"

#include "engine/app.h"
#include "engine/game_registry.h"
#include "engine/screen_host.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"

QString AppNavigator::game_by_scene(const QString& scene) {
  for (const ProgressStore::Game& game : ProgressStore::GAMES())
    if (game.scene_path == scene) return game.id;
  return {};
}

namespace {
const QString QUIT = "quit";
}

AppNavigator::AppNavigator(App& owner) : app(owner) {
  connect(&app.host(), &ScreenHost::screen_changed, this, [this](Screen* screen) {
    is_navigating = false;
    observed = screen;
  });
  connect(&app.host(), &ScreenHost::screen_removed, this, [this](Screen* screen) {
    // When the new screen was reported before the old one is removed, observed has already moved
    // on, and the new screen's voice must not be stopped.
    if (screen != observed) return;
    app.voice().stop();
    observed = nullptr;
  });
}

QString AppNavigator::back_target(const QString& screen) {
  // Catalogue games are tested first, so one that GameRegistry also knows still goes to the level
  // select and not the hub.
  if (!game_by_scene(screen).isEmpty()) return "scenes/level_select";
  // Free play (the camera, the disco) and the journey's screens go back to the hub.
  static const QStringList to_hub = {"scenes/level_select", "scenes/forest_options",
                                     "scenes/forest_celebration"};
  if (to_hub.contains(screen) || GameRegistry::by_scene(screen)) return "scenes/game_hub";
  if (screen == "scenes/game_hub" || screen == "scenes/parent_section") return "scenes/title_screen";
  if (screen == "scenes/title_screen") return QUIT;
  return {};
}

void AppNavigator::_go_back() {
  Screen* screen = app.host().current();
  if (is_navigating || !screen) return;
  if (screen->handle_back()) return;

  const QString name = screen->name();
  QString target = back_target(name);
  if (target == QUIT) {
    app.quit(0);
    return;
  }
  if (const QString game = game_by_scene(name); !game.isEmpty()) app.progress().selected_game_id = game;
  // A target that cannot open would leave every later back request dropped.
  if (target.isEmpty() || !app.host().has_screen(target)) return;
  // Raised before change_to: if the host reports the change inside that call, raising it
  // afterwards would leave it stuck.
  is_navigating = true;
  app.voice().stop();
  app.host().change_to(target);
}
