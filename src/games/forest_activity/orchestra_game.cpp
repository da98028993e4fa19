/*
 * Describes the orchestra game to the registry; the constant has internal linkage and does its
 * work by being constructed during static initialisation.
 */
#include "engine/game_registry.h"
#include "games/forest_activity/forest_activity_screen.h"

namespace {
const GameRegistry::Registration registration({
    .id = "orchestra",
    .title = QT_TRANSLATE_NOOP("GameInfo", "Лесной оркестр"),
    .subtitle = QT_TRANSLATE_NOOP("GameInfo", "Повтори мелодию и сочини свою"),
    .data_path = "data/orchestra_levels.json",
    .scene_path = "scenes/forest_orchestra",
    .voice_key = "forest_orchestra",
    .direct_start = "orchestra",
    .icon_path = "assets/animal_library/birds/owl.png",
    .card_path = "assets/backgrounds/spring-flower-meadow.png",
    .accent = "#bd88bc",
    .hub_card = 13,
    .factory = [](App& app) -> std::unique_ptr<Screen> {
      // The same screen class serves the other forest games, and this path alone makes it the
      // orchestra.
      return std::make_unique<ForestActivityScreen>(app, "scenes/forest_orchestra");
    },
});
}  // namespace
