/*
 * Enters the picture puzzle in the game registry through a namespace-scope object, with its texts,
 * paths and screen factory.
 */
#include <QCoreApplication>

#include "engine/game_registry.h"
#include "games/puzzle/forest_puzzle_screen.h"

namespace {
// QT_TRANSLATE_NOOP only marks the texts; they stay untranslated here and need a lookup in the
// GameInfo context.
const GameRegistry::Registration registration({
    .id = "puzzle",
    .title = QT_TRANSLATE_NOOP("GameInfo", "Собери картинку"),
    .subtitle = QT_TRANSLATE_NOOP("GameInfo", "Сложи лесную историю по кусочкам"),
    .data_path = "data/puzzle_levels.json",
    .scene_path = "scenes/forest_puzzle",
    .voice_key = "forest_puzzle",
    .direct_start = "puzzle",
    .icon_path = "assets/puzzles/beaver-dam.png",
    .card_path = "assets/hub_cards/wide/puzzle-wide.png",
    .accent = "#698fbd",
    .hub_card = 8,
    .title_start = true,
    .factory = make_screen<ForestPuzzleScreen>,
});
}  // namespace
