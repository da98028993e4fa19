/*
 * Builds one registration during static initialisation, handing the game registry the disco's
 * texts, scene path, start settings and DiscoScreen factory.
 */
#include "engine/game_registry.h"
#include "games/disco/disco_screen.h"

namespace {
const GameRegistry::Registration registration({
    .id = "disco",
    .title = QT_TRANSLATE_NOOP("GameInfo", "Дискотека"),
    .subtitle = QT_TRANSLATE_NOOP("GameInfo", "Танцуй со зверятами под весёлые песни"),
    .scene_path = "scenes/disco",
    .voice_key = "disco",
    .direct_start = "disco",
    .title_start = true,
    .factory = make_screen<DiscoScreen>,
});
}  // namespace
