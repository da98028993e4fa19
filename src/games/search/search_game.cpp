/*
 * Enters the animal search in the game registry through a namespace-scope object, which also names
 * the factory for its screen.
 */
#include <QCoreApplication>

#include "engine/game_registry.h"
#include "games/search/search_screen.h"

namespace {
// The marked texts stay untranslated here; whoever shows them has to look them up in the GameInfo
// context.
const GameRegistry::Registration registration({
    .id = "search",
    .title = QT_TRANSLATE_NOOP("GameInfo", "Кто спрятался?"),
    .subtitle = QT_TRANSLATE_NOOP("GameInfo", "Ищи зверят на лесной поляне"),
    .data_path = "data/levels.json",
    .scene_path = "scenes/main",
    .voice_key = "main",
    .direct_start = "search",
    .icon_path = "assets/hub_cards/search.png",
    .card_path = "assets/hub_cards/wide/search-wide.png",
    .accent = "#78a94f",
    .hub_card = 2,
    .title_start = true,
    .factory = make_screen<SearchScreen>,
});
}  // namespace
