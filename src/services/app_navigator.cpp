#include "services/app_navigator.h"

#include "engine/app.h"
#include "engine/screen_host.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"

const QHash<QString, QString> AppNavigator::GAME_BY_SCENE = {
    {"scenes/forest_runner", "runner"},
    {"scenes/forest_workshop", "workshop"},
    {"scenes/forest_orchestra", "orchestra"},
    {"scenes/forest_garden", "garden"},
    {"scenes/main", "search"},
    {"scenes/mother_baby", "mother_baby"},
    {"scenes/memory_pairs", "memory"},
    {"scenes/treat_choice", "treat"},
    {"scenes/spot_difference", "spot_difference"},
    {"scenes/coloring_book", "coloring"},
    {"scenes/forest_puzzle", "puzzle"},
    {"scenes/fishing", "fishing"},
    {"scenes/forest_trails", "trails"},
};

namespace {
const QString QUIT = "quit";
}

AppNavigator::AppNavigator(App& owner) : app(owner) {
  connect(&app.host(), &ScreenHost::screen_changed, this, [this](Screen* screen) {
    is_navigating = false;
    observed = screen;
  });
  connect(&app.host(), &ScreenHost::screen_removed, this, [this](Screen* screen) {
    if (screen != observed) return;
    app.voice().stop();
    observed = nullptr;
  });
}

QString AppNavigator::back_target(const QString& screen) {
  if (GAME_BY_SCENE.contains(screen)) return "scenes/level_select";
  static const QStringList to_hub = {
      "scenes/level_select",     "scenes/magic_camera",      "scenes/disco",
      "scenes/forest_meadow",    "scenes/coloring_album",    "scenes/forest_options",
      "scenes/forest_adventure", "scenes/forest_celebration"};
  if (to_hub.contains(screen)) return "scenes/game_hub";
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
  if (GAME_BY_SCENE.contains(name)) {
    const QString game = GAME_BY_SCENE.value(name);
    if (app.progress().game_info(game).isEmpty())
      target = "scenes/game_hub";
    else
      app.progress().selected_game_id = game;
  }
  // A target that cannot open would leave every later back request dropped.
  if (target.isEmpty() || !app.host().has_screen(target)) return;
  is_navigating = true;
  app.voice().stop();
  app.host().change_to(target);
}
