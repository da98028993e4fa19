/*
 * Gives the screen host a factory for each screen, first three fixed ones, then those from the
 * game registry. A registry entry without a factory is skipped, so its path is not registered
 * here.
 */
#include "app/screen_registry.h"

#include "engine/game_registry.h"
#include "engine/screen_host.h"
#include "screens/game_hub_screen.h"
#include "screens/level_select_screen.h"
#include "screens/title_screen.h"

void register_screens(ScreenHost& host) {
  host.register_screen("scenes/title_screen", make_screen<TitleScreen>);
  host.register_screen("scenes/game_hub", make_screen<GameHubScreen>);
  host.register_screen("scenes/level_select", make_screen<LevelSelectScreen>);
  // Every game and free-play screen whose folder has built its screen.
  for (const GameInfo& info : GameRegistry::all())
    if (info.factory) host.register_screen(info.scene_path, info.factory);
}
