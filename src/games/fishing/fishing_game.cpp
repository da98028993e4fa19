/*
 * Registers the fishing game through a constant built during static initialisation; its titles are
 * only marked for translation here, under the GameInfo context, and make_screen supplies the
 * factory for FishingScreen.
 */
#include <QCoreApplication>

#include "engine/game_registry.h"
#include "games/fishing/fishing_screen.h"

namespace {
const GameRegistry::Registration registration({
    .id = "fishing",
    .title = QT_TRANSLATE_NOOP("GameInfo", "Лесная рыбалка"),
    .subtitle = QT_TRANSLATE_NOOP("GameInfo", "Лови рыбок по цвету размеру и количеству"),
    .data_path = "data/fishing_levels.json",
    .scene_path = "scenes/fishing",
    .voice_key = "fishing",
    .direct_start = "fishing",
    .icon_path = "assets/fishing/fishing-wide.png",
    .card_path = "assets/fishing/fishing-wide.png",
    .accent = "#42aebd",
    .hub_card = 10,
    .factory = make_screen<FishingScreen>,
});
}  // namespace
