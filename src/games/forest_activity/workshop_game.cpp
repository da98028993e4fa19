/*
 * Describes the workshop game to the registry in a constant built during static initialisation,
 * with a factory that creates the screen on request.
 */
#include "engine/game_registry.h"
#include "games/forest_activity/forest_activity_screen.h"

namespace {
const GameRegistry::Registration registration({
    .id = "workshop",
    .title = QT_TRANSLATE_NOOP("GameInfo", "Мастерская бобра"),
    .subtitle = QT_TRANSLATE_NOOP("GameInfo", "Выбирай, поворачивай и соединяй доски"),
    .data_path = "data/workshop_levels.json",
    .scene_path = "scenes/forest_workshop",
    .voice_key = "forest_workshop",
    .direct_start = "workshop",
    .icon_path = "assets/animal_library/mammals/beaver.png",
    .card_path = "assets/puzzles/beaver-dam.png",
    .accent = "#b48b52",
    .hub_card = 12,
    .factory = [](App& app) -> std::unique_ptr<Screen> {
      // Selects the workshop among the games of the shared screen; keep it the same as scene_path.
      return std::make_unique<ForestActivityScreen>(app, "scenes/forest_workshop");
    },
});
}  // namespace
