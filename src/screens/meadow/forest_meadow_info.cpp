#include "engine/game_registry.h"
#include "screens/meadow/forest_meadow_screen.h"

// The child's meadow, opened from the hub's "Моя поляна" and by `--game=meadow`.
namespace {
const GameRegistry::Registration meadow({
    .id = "meadow",
    .scene_path = "scenes/forest_meadow",
    .voice_key = "forest_meadow",
    .direct_start = "meadow",
    .factory = make_screen<ForestMeadowScreen>,
});
}  // namespace
