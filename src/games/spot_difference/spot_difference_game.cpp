/*
 * Describes the spot-the-difference game to GameRegistry through one namespace-scope constant,
 * built during static initialisation, with a factory for SpotDifferenceScreen.
 */
#include <QCoreApplication>

#include "engine/game_registry.h"
#include "games/spot_difference/spot_difference_screen.h"

namespace {
// QT_TRANSLATE_NOOP only marks the texts under "GameInfo"; they are stored untranslated, so
// whoever shows them must translate them in that same context.
const GameRegistry::Registration registration({
    .id = "spot_difference",
    .title = QT_TRANSLATE_NOOP("GameInfo", "Найди отличие"),
    .subtitle = QT_TRANSLATE_NOOP("GameInfo", "Сравнивай две лесные картинки"),
    .data_path = "data/spot_difference_levels.json",
    .scene_path = "scenes/spot_difference",
    .voice_key = "spot_difference",
    .direct_start = "spot-difference",
    .icon_path = "assets/hub_cards/spot-difference.png",
    .card_path = "assets/hub_cards/wide/spot-difference-wide.png",
    .accent = "#8b78ad",
    .hub_card = 6,
    .title_start = true,
    .factory = make_screen<SpotDifferenceScreen>,
});
}  // namespace
