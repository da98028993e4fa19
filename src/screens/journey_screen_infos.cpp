#include "engine/game_registry.h"
#include "games/coloring/coloring_album_screen.h"

// The journey's screens that the hub can open directly (`--game=adventure`, `--game=album`).
namespace {
const GameRegistry::Registration adventure({
    .id = "adventure",
    .scene_path = "scenes/forest_adventure",
    .voice_key = "forest_adventure",
    .direct_start = "adventure",
});
const GameRegistry::Registration album({
    .id = "album",
    .scene_path = "scenes/coloring_album",
    .voice_key = "coloring_album",
    .direct_start = "album",
    .factory = make_screen<ColoringAlbumScreen>,
});
}  // namespace
