/*
 * Describes the garden game to the registry through one constant built during static
 * initialisation. Titles are only marked for translation here and stay in Russian.
 */
#include "engine/game_registry.h"
#include "games/forest_activity/forest_activity_screen.h"

namespace {
const GameRegistry::Registration registration({
    .id = "garden",
    .title = QT_TRANSLATE_NOOP("GameInfo", "Сад зайчика"),
    .subtitle = QT_TRANSLATE_NOOP("GameInfo", "Посади, полей и собери урожай"),
    .data_path = "data/garden_levels.json",
    .scene_path = "scenes/forest_garden",
    .voice_key = "forest_garden",
    .direct_start = "garden",
    .icon_path = "assets/animal_library/mammals/rabbit.png",
    .card_path = "assets/backgrounds/spring-birch-glade.png",
    .accent = "#74ad64",
    .hub_card = 14,
    .factory = [](App& app) -> std::unique_ptr<Screen> {
      // The screen picks its game by this path, so it must stay equal to scene_path above.
      return std::make_unique<ForestActivityScreen>(app, "scenes/forest_garden");
    },
});
}  // namespace
