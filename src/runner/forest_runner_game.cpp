/*
 * Registers the runner through a constant built at static initialisation, so nothing has to call
 * this code. The id "runner" is also the key under which the screen asks for its level and begins
 * its rounds.
 */
#include "engine/game_registry.h"
#include "runner/forest_runner_screen.h"

namespace {
const GameRegistry::Registration registration({
    .id = "runner",
    .title = QT_TRANSLATE_NOOP("GameInfo", "Лесная тропа"),
    .subtitle = QT_TRANSLATE_NOOP("GameInfo", "Беги с лисёнком, прыгай через ручей и собирай листочки"),
    .data_path = "data/runner_levels.json",
    .scene_path = "scenes/forest_runner",
    .voice_key = "forest_runner",
    .direct_start = "runner",
    .icon_path = "assets/animal_library/mammals/fox.png",
    .card_path = "assets/hub_cards/wide/runner-wide.png",
    .accent = "#edc064",
    .hub_card = 1,
    .title_start = true,
    .handles_keys = true,
    .factory = make_screen<ForestRunnerScreen>,
});
}  // namespace
