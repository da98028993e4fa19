#include "engine/game_registry.h"
#include "screens/parents/parent_corner_screen.h"
#include "screens/parents/parent_gate_screen.h"

// The grown-ups' gate, opened by the hub's lock, and the corner behind it (`--qa-parent`
// opens the corner directly for scripts).
namespace {
const GameRegistry::Registration gate({
    .id = "parent_gate",
    .scene_path = "scenes/parent_gate",
    .voice_key = "parent_gate",
    .factory = make_screen<ParentGateScreen>,
});
const GameRegistry::Registration corner({
    .id = "parent_corner",
    .scene_path = "scenes/parent_corner",
    .voice_key = "parent_corner",
    .factory = make_screen<ParentCornerScreen>,
});
}  // namespace
