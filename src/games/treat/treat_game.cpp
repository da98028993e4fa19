/*
 * Registers the treat game by constructing a namespace-scope object, so no other code has to call
 * in here; the titles are only marked for translation, and their context must stay "GameInfo" for
 * a lookup to find them.
 */
#include <QCoreApplication>

#include "engine/game_registry.h"
#include "games/treat/treat_screen.h"

namespace {
const GameRegistry::Registration registration({
    .id = "treat",
    .title = QT_TRANSLATE_NOOP("GameInfo", "Чем угостить?"),
    .subtitle = QT_TRANSLATE_NOOP("GameInfo", "Выбирай подходящую еду для зверят"),
    .data_path = "data/treat_levels.json",
    .scene_path = "scenes/treat_choice",
    .voice_key = "treat_choice",
    .direct_start = "treat",
    .icon_path = "assets/hub_cards/treat.png",
    .card_path = "assets/hub_cards/wide/treat-wide.png",
    .accent = "#c8833f",
    .hub_card = 5,
    .title_start = true,
    .factory = make_screen<TreatScreen>,
});
}  // namespace
