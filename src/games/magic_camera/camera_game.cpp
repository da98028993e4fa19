/*
 * Registers the camera game during static initialisation: constructing one namespace-scope
 * constant hands GameRegistry::Registration the game's id, marked-for-translation texts, asset
 * paths and hub settings, with make_screen<MagicCameraScreen> as the factory.
 */
#include "engine/game_registry.h"
#include "games/magic_camera/magic_camera_screen.h"

namespace {
const GameRegistry::Registration registration({
    .id = "camera",
    .title = QT_TRANSLATE_NOOP("GameInfo", "Волшебная камера"),
    .subtitle = QT_TRANSLATE_NOOP("GameInfo", "Примеряй маски добавляй эффекты и делай снимки"),
    .scene_path = "scenes/magic_camera",
    .voice_key = "magic_camera",
    .direct_start = "camera",
    .icon_path = "assets/magic_camera/sunset_rainbow.png",
    .card_path = "assets/magic_camera/sunset_rainbow.png",
    .accent = "#9a6fd2",
    .hub_card = 9,
    .title_start = true,
    .factory = make_screen<MagicCameraScreen>,
});
}  // namespace
