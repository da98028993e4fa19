/*
 * Registers the trails game, its texts, data, pictures and screen factory, through a constant
 * built during static initialization.
 */
#include <QCoreApplication>

#include "engine/game_registry.h"
#include "games/trails/trails_screen.h"

namespace {
// QT_TRANSLATE_NOOP only marks the texts for translation; the lookup has to happen where they are
// shown.
const GameRegistry::Registration registration({
    .id = "trails",
    .title = QT_TRANSLATE_NOOP("GameInfo", "Лесные тропинки"),
    .subtitle = QT_TRANSLATE_NOOP("GameInfo", "Проведи зайчика домой и собери яблоки"),
    .data_path = "data/trail_levels.json",
    .scene_path = "scenes/forest_trails",
    .voice_key = "forest_trails",
    .direct_start = "trails",
    .icon_path = "assets/animal_library/mammals/rabbit.png",
    .card_path = "assets/backgrounds/mossy-forest-trail.png",
    .accent = "#94b65e",
    .hub_card = 11,
    .factory = make_screen<TrailsScreen>,
});
}  // namespace
