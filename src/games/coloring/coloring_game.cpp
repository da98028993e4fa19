/*
 * Registers the coloring game through a static object, so loading the program is enough and no
 * function here has to be called.
 */
#include <QCoreApplication>

#include "engine/game_registry.h"
#include "games/coloring/coloring_screen.h"
#include "games/coloring/coloring_thumbnail.h"

namespace {
// Static initialisation runs before a translator can be installed, so the title and subtitle are
// only marked for translation.
const GameRegistry::Registration registration({
    .id = "coloring",
    .title = QT_TRANSLATE_NOOP("GameInfo", "Ожившая раскраска"),
    .subtitle = QT_TRANSLATE_NOOP("GameInfo", "Раскрась друга — и он оживёт"),
    .data_path = "data/coloring_levels.json",
    .scene_path = "scenes/coloring_book",
    .voice_key = "coloring_book",
    .direct_start = "coloring",
    .icon_path = "assets/coloring/rabbit.png",
    .card_path = "assets/hub_cards/wide/coloring-wide.png",
    .accent = "#d7789f",
    .hub_card = 7,
    .title_start = true,
    .tile_picture = ColoringThumbnail::of_level,
    .factory = make_screen<ColoringScreen>,
});
}  // namespace
