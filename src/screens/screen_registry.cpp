#include "screens/screen_registry.h"

#include <memory>

#include "engine/screen_host.h"
#include "games/search/search_screen.h"
#include "runner/forest_runner_screen.h"
#include "screens/game_hub_screen.h"
#include "screens/level_select_screen.h"
#include "screens/title_screen.h"

// One line per screen: the name other parts switch to, and the class that builds it.
template <typename T>
static void add(ScreenHost& host, const char* name) {
  host.register_screen(name, [](App& app) { return std::make_unique<T>(app); });
}

void register_screens(ScreenHost& host) {
  add<TitleScreen>(host, "scenes/title_screen");
  add<GameHubScreen>(host, "scenes/game_hub");
  add<LevelSelectScreen>(host, "scenes/level_select");
  add<SearchScreen>(host, "scenes/main");
  add<ForestRunnerScreen>(host, "scenes/forest_runner");
}
