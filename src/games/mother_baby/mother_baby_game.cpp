/*
 * Puts the mother and baby game into the game registry through one constant at namespace scope,
 * built while the program loads, with no function here to call.
 */
#include <QCoreApplication>

#include "engine/game_registry.h"
#include "games/mother_baby/mother_baby_screen.h"

namespace {
// QT_TRANSLATE_NOOP only marks the two texts for translation; they are stored here in Russian.
const GameRegistry::Registration registration({
    .id = "mother_baby",
    .title = QT_TRANSLATE_NOOP("GameInfo", "Мама и малыш"),
    .subtitle = QT_TRANSLATE_NOOP("GameInfo", "Соединяй малышей с их мамами"),
    .data_path = "data/mother_baby_levels.json",
    .scene_path = "scenes/mother_baby",
    .voice_key = "mother_baby",
    .direct_start = "mother-baby",
    .icon_path = "assets/hub_cards/mother-baby.png",
    .card_path = "assets/hub_cards/wide/mother-baby-wide.png",
    .accent = "#e49a4f",
    .hub_card = 3,
    .title_start = true,
    .factory = make_screen<MotherBabyScreen>,
});
}  // namespace
