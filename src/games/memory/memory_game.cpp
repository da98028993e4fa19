/*
 * Registers the memory game with GameRegistry during static initialisation, with its texts, asset
 * paths and the factory for MemoryScreen; the title and subtitle are only marked for translation
 * here, not yet translated.
 */
#include <QCoreApplication>

#include "engine/game_registry.h"
#include "games/memory/memory_screen.h"

namespace {
const GameRegistry::Registration registration({
    .id = "memory",
    .title = QT_TRANSLATE_NOOP("GameInfo", "Лесные парочки"),
    .subtitle = QT_TRANSLATE_NOOP("GameInfo", "Играй в одиночку, вдвоём или втроём"),
    .data_path = "data/memory_levels.json",
    .scene_path = "scenes/memory_pairs",
    .voice_key = "memory_pairs",
    .direct_start = "memory",
    .icon_path = "assets/hub_cards/memory.png",
    .card_path = "assets/hub_cards/wide/memory-wide.png",
    .accent = "#5d9e91",
    .hub_card = 4,
    .title_start = true,
    .factory = make_screen<MemoryScreen>,
});
}  // namespace
