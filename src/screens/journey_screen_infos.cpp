/*
 * Makes four screens known to the game registry through constants whose constructors run at
 * program start, each handing over its names and a factory for the screen. No code here uses the
 * constants afterwards.
 */
#include "engine/game_registry.h"
#include "games/coloring/coloring_album_screen.h"
#include "screens/journey/forest_adventure_screen.h"
#include "screens/journey/forest_celebration_screen.h"
#include "screens/journey/forest_options_screen.h"

// The journey's screens; each can be opened directly (`--game=adventure`, `--game=album`,
// `--game=celebration`, `--game=options`).
namespace {
const GameRegistry::Registration adventure({
    .id = "adventure",
    .scene_path = "scenes/forest_adventure",
    .voice_key = "forest_adventure",
    .direct_start = "adventure",
    .factory = make_screen<ForestAdventureScreen>,
});
// The path spells the same string as ForestCelebrationScreen::SCENE, and the options entry does so
// for its own screen. They are written separately, so a rename has to change both.
const GameRegistry::Registration celebration({
    .id = "celebration",
    .scene_path = "scenes/forest_celebration",
    .voice_key = "forest_celebration",
    .direct_start = "celebration",
    .factory = make_screen<ForestCelebrationScreen>,
});
const GameRegistry::Registration options({
    .id = "options",
    .scene_path = "scenes/forest_options",
    .voice_key = "forest_options",
    .direct_start = "options",
    .factory = make_screen<ForestOptionsScreen>,
});
const GameRegistry::Registration album({
    .id = "album",
    .scene_path = "scenes/coloring_album",
    .voice_key = "coloring_album",
    .direct_start = "album",
    .factory = make_screen<ColoringAlbumScreen>,
});
}  // namespace
