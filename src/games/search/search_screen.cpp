/*
 * Plays the search on a stage of three layers, with SearchRules deciding and the buttons and
 * SearchHud showing the result. build_level() fills the rules, the panels and the layers from one
 * level record; a tap then travels by the animal's id to the rules, whose answer selects the
 * reaction. The layers and the HUD have to exist before a level is cleared or built. Each find
 * starts its own pause, and the pause after the last target completes the level. Between taps
 * process() sways the animals not yet found, and the learning help points out the first missing
 * target.
 */
#include "games/search/search_screen.h"

#include <QtMath>

#include "engine/app.h"
#include "engine/data_text.h"
#include "engine/frame_loop.h"
#include "engine/tween.h"
#include "games/level_factory.h"
#include "games/search/search_animal_button.h"
#include "games/search/search_hud.h"
#include "kit/forest_props.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/modal_overlay.h"
#include "kit/picture.h"
#include "kit/stage_item.h"
#include "kit/tween_recipes.h"

namespace {

MiniGameScreen::Setup search_setup() {
  MiniGameScreen::Setup setup;
  setup.game_id = "search";
  setup.level_file = SearchScreen::LEVEL_FILE;
  setup.level_rules = SearchScreen::LEVEL_RULES;
  // One frame and the next drawn one.
  setup.capture_wait = FrameLoop::STEP;
  return setup;
}

// Fewer than four entries give an empty rectangle, and an entry that is not a number counts as 0.
// Only decorations are read this way; animals go through the stricter
// SearchRules::readable_rect().
QRectF rect_of(const QJsonValue& value) {
  const QJsonArray r = value.toArray();
  if (r.size() < 4) return {};
  return QRectF(r.at(0).toDouble(), r.at(1).toDouble(), r.at(2).toDouble(), r.at(3).toDouble());
}

// Even one after the other the three durations make 0.34 + 0.18 + 0.35 = 0.87 s, just under
// COMPLETION_PAUSE (0.9 s). Lengthening one of them calls for a look at that pause too.
const TweenRecipes::Pop FOUND_POP{SearchScreen::POP_SCALE, SearchScreen::POP_SECONDS,
                                  SearchScreen::SETTLE_SCALE, SearchScreen::SETTLE_SECONDS,
                                  SearchScreen::FLASH_FADE_SECONDS};

// Found animals are drawn above the others.
constexpr double FOUND_Z = 100;
// The help arrow lies above everything but the cards.
constexpr double ARROW_Z = ModalOverlay::Z - 1;

}  // namespace

SearchScreen::SearchScreen(App& app) : MiniGameScreen(app, "scenes/main", search_setup()) {}

// Defined here because the header only declares SearchHud, and the unique_ptr needs the complete
// type to delete it.
SearchScreen::~SearchScreen() = default;

QObject* SearchScreen::animals_layer() const { return animals.data(); }
QObject* SearchScreen::target_portraits() const { return search_hud ? search_hud->portraits() : nullptr; }

// Holds only the ids already found; an animal still hidden has no entry rather than a false one.
QVariantMap SearchScreen::found() const {
  QVariantMap map;
  for (const SearchRules::Animal& animal : rules.animals())
    if (rules.is_found(animal.id)) map.insert(animal.id, true);
  return map;
}

SearchAnimalButton* SearchScreen::animal_button(const QString& id) const { return buttons.value(id); }
QString SearchScreen::task_text() const { return search_hud ? search_hud->task() : QString(); }
QString SearchScreen::progress_text() const { return search_hud ? search_hud->progress_text() : QString(); }

QJsonArray SearchScreen::playable_levels(const QJsonObject& file) {
  return LevelFactory::expand_search(file.value("levels").toArray(), LevelFactory::target_count_of(file));
}

// Siblings of equal z are drawn in the order they were added, so this order puts the scenery
// behind the animals and the covers in front of them. Swapping two of these blocks would change
// who hides whom.
void SearchScreen::build_layers(StageItem* stage) {
  environment = new StageItem(ForestUI::BASE, stage);
  environment->setObjectName("EnvironmentLayer");
  animals = new StageItem(ForestUI::BASE, stage);
  animals->setObjectName("AnimalsLayer");
  foreground = new StageItem(ForestUI::BASE, stage);
  foreground->setObjectName("ForegroundLayer");
}

void SearchScreen::build_hud(QGraphicsObject* hud) {
  search_hud = std::make_unique<SearchHud>(hud);
  set_task_label(search_hud->task_label());
}

void SearchScreen::clear_level() {
  clear_children(environment);
  clear_children(animals);
  clear_children(foreground);
  search_hud->clear_targets();
  buttons.clear();
  swaying.clear();
  // The arrow hangs on the stage item itself and not on one of the layers, so clearing the layers
  // does not reach it.
  remove_item(arrow);
}

void SearchScreen::build_level(const QJsonObject& level) {
  const QJsonArray animal_records = level.value("animals").toArray();
  rules.reset(animal_records);
  // A level without its own number shows its position counted from one: index 4 reads as 5.
  search_hud->set_level_number(level.value("number").toInt(level_index() + 1));
  const QString task = DataText::pick(level, "task");
  search_hud->set_task(task);

  QList<int> repaired;
  // boxes has one entry per record in the same order, which the loop that adds the animals relies
  // on.
  const QList<QRectF> boxes =
      SearchRules::animal_boxes(animal_records, QRectF(QPointF(), ForestUI::BASE), &repaired);
  for (int k : repaired)
    qWarning().noquote()
        << QString("Неверный формат %1: место зверя %2 на уровне %3 не прочитать, он сидит в укрытии")
               .arg(LEVEL_FILE, animal_records.at(k).toObject().value("id").toString())
               .arg(level_index() + 1);
  for (int k = 0; k < animal_records.size(); ++k) add_animal(animal_records.at(k).toObject(), boxes.at(k));
  for (const QJsonValue& record : level.value("decorations").toArray()) add_decoration(record.toObject());

  if (level_index() == 0) {
    auto* picnic = new ForestProps("picnic", environment);
    picnic->setObjectName("Picnic");
    picnic->setScale(PICNIC_SCALE);
    picnic->setPos(PICNIC_POSITION);
    ForestUI::picture(environment, APPLES, APPLES_RECT)->setObjectName("Apples");
  }
  // The total comes from the rules, so reset() must have run for this level by now.
  search_hud->set_progress(0, rules.target_total());
}

void SearchScreen::add_animal(const QJsonObject& record, const QRectF& box) {
  const QString id = record.value("id").toString();
  auto* button = new SearchAnimalButton(animals, id, record.value("texture").toString(), box,
                                        record.value("flip_h").toBool(), record.value("rotation").toDouble());
  button->setToolTip(DataText::pick(record, "name"));
  // The id is captured by value because the record is gone by the time of a tap.
  connect(button, &SearchAnimalButton::pressed, this, [this, id] { tapped(id); });
  // A missing "target" means true here just as in SearchRules::reset(); if the two defaults
  // differed, the portraits would not match the count.
  if (record.value("target").toBool(true)) search_hud->add_target(id, record.value("texture").toString());
  buttons.insert(id, button);
  // The position in this list sets the phase of the sway in process().
  swaying.append(button);
}

void SearchScreen::add_decoration(const QJsonObject& record) {
  // Any layer name other than "back", a missing one included, puts the picture in front of the
  // animals.
  StageItem* layer = record.value("layer").toString() == "back" ? environment.data() : foreground.data();
  const QRectF rect = rect_of(record.value("rect"));
  // Centred on its box, so that it turns about its middle.
  auto* picture =
      ForestUI::picture(layer, record.value("texture").toString(),
                        QRectF(-rect.width() / 2, -rect.height() / 2, rect.width(), rect.height()));
  picture->set_mirrored(record.value("flip_h").toBool());
  // A box of 100, 200, 80, 60 is drawn from -40, -30 around its own origin, which is then set at
  // 140, 230.
  picture->setPos(rect.center());
  picture->setRotation(record.value("rotation").toDouble());
  picture->setZValue(record.value("z").toInt());
}

MiniGameScreen::IntroTexts SearchScreen::intro_texts(const QJsonObject& level) const {
  IntroTexts texts = MiniGameScreen::intro_texts(level);
  if (level.isEmpty()) texts.small_line = tr("ЛЕСНАЯ ПОЛЯНА");
  texts.title = DataText::pick(level, "intro_title", tr("Кто спрятался?"));
  // Measured on the body text that the base class has just filled in, so it has to follow that
  // call.
  texts.body_font_size = SearchRules::intro_body_font_size(texts.body);
  return texts;
}

MiniGameScreen::CompletionTexts SearchScreen::completion_texts(bool last_level) const {
  if (last_level)
    return {"✦  ✦  ✦", tr("Все уровни пройдены!"), tr("Ты молодец: все лесные друзья нашлись!")};
  return {"✦  ✦  ✦", tr("Все нашлись!"), tr("Лесные друзья снова вместе")};
}

void SearchScreen::on_started() {
  const QString task = DataText::pick(current_level(), "task");
  search_hud->set_task(task);
}

QString SearchScreen::still_searching_line() const {
  return rules.still_searching_line(DataText::pick(current_level(), "task"));
}

void SearchScreen::tapped(const QString& id) {
  SearchAnimalButton* button = buttons.value(id);
  // An id without a button gives a null pointer, and the rules are then not asked at all.
  if (!button) return;
  // tap() records the find before found_target() runs, so the counts read there already include
  // it.
  switch (rules.tap(id, started())) {
    case SearchRules::Tap::IGNORED:
      return;
    case SearchRules::Tap::WRONG:
      wrong_animal(button);
      return;
    case SearchRules::Tap::FOUND:
      found_target(button);
      return;
  }
}

void SearchScreen::wrong_animal(SearchAnimalButton* button) {
  wrong_answer();
  TweenRecipes::shake(app().loop(), button, button->home(), {SHAKE_DISTANCE, SHAKE_STEP_SECONDS});
  search_hud->set_task(still_searching_line());
  // Not null: the rules answer WRONG only for an id they know.
  const SearchRules::Animal* animal = rules.animal(button->animal_id());
  // The voice corrects and repeats the whole task, while the panel lists just the animals still
  // missing.
  say(SearchRules::correction(*animal, spoken_task()));
}

void SearchScreen::found_target(SearchAnimalButton* button) {
  const SearchRules::Animal* animal = rules.animal(button->animal_id());
  search_hud->mark_found(animal->id);
  button->setEnabled(false);
  // The z value counts only among the animals, so a found one still lies under the covers of the
  // foreground layer.
  button->setZValue(FOUND_Z);
  // Has to come before set_state("found"), because end_help() empties the state.
  end_help(button);
  // process() skips found animals, so without this the animal would stay tilted wherever its sway
  // had stopped.
  button->setRotation(button->base_rotation());
  button->set_state("found");
  TweenRecipes::pop(app().loop(), button, FOUND_POP);

  const QString line = SearchRules::found_line(*animal);
  right_answer();
  search_hud->set_task(line);
  say(line);
  search_hud->set_progress(rules.found_count(), rules.target_total());
  // The pause belongs to this find: only the find of the last target completes, so quick
  // finds still leave the last one its whole pop before the card comes.
  const bool last_target = rules.all_found();
  // Suppose the second of three targets is found at 0 s and the third at 0.3 s. The first timer
  // fires at 0.9 s with false and changes nothing, as everybody is found by then; the second fires
  // at 1.2 s with true and completes the level.
  later(COMPLETION_PAUSE, [this, last_target] { after_found(last_target); });
}

void SearchScreen::after_found(bool last_target) {
  if (last_target) {
    finish_level();
  } else if (started() && !rules.all_found()) {
    // Once everybody is found, the last find's line stays until the card.
    search_hud->set_task(still_searching_line());
  }
}

void SearchScreen::finish_level() {
  // Play may have ended during the pause, and then the level must not be completed.
  if (!started()) return;
  search_hud->set_task(rules.completion_line());
  complete();
}

bool SearchScreen::show_learning_help(bool demonstrate) {
  const SearchRules::Animal* animal = rules.first_missing_target();
  // The answer is true on every path, also when nobody is left to point at.
  if (!animal) return true;
  SearchAnimalButton* button = buttons.value(animal->id);
  if (!button) return true;
  // An optional child object is told which button is being shown. Its method is looked up by name
  // at run time, so the compiler does not notice a renamed `_reveal`.
  if (QObject* extension = findChild<QObject*>("MechanicsExtension", Qt::FindDirectChildrenOnly))
    QMetaObject::invokeMethod(extension, "_reveal", Q_ARG(QObject*, button));
  button->set_tint(HELP_TINT);
  button->set_state("hinted");
  // The tint alone hardly shows on an orange or brown animal: a soft halo breathes around it.
  if (!TweenRecipes::running(button, "pulse")) {
    // Reached only when no pulse is running, so asking for help again does not throw the halo back
    // to its low strength in mid-breath.
    button->set_halo(HALO_LOW);
    TweenRecipes::pulse(app().loop(), button, "halo", HALO_LOW, HALO_HIGH, HALO_PERIOD);
  }
  if (demonstrate) {
    remove_item(arrow);
    // Over the animal's box, its tip a few units above the animal's top.
    const QRectF box = button->box();
    // For a box whose top is at 350 the area runs from 350 - 60 - 80 = 210 down to 210 + 136 =
    // 346, four units short of the animal.
    const QRectF area(box.left(), box.top() - ARROW_RISE - 80, box.width(), ARROW_RISE + 76);
    arrow = ForestUI::label(stage_item(), "↓", area, ARROW_FONT_SIZE, ARROW_COLOR);
    arrow->set_font(GameFont::standard(ARROW_FONT_SIZE, true));
    arrow->set_outline(QColor("#8a6a1c"), 1.5);
    arrow->setObjectName("HelpArrow");
    arrow->setZValue(ARROW_Z);
    // The timer holds this very arrow and not the member; otherwise the timer of an earlier arrow
    // would take down a newer one before its three seconds are over.
    const QPointer<Label> shown = arrow;
    later(ARROW_SECONDS, [shown] { remove_item(shown); });
  }
  return true;
}

// Also called for a find without any help showing, so each step just returns the button to its
// plain look; an invalid QColor stands for no tint.
void SearchScreen::end_help(SearchAnimalButton* button) {
  TweenRecipes::stop(button, "pulse");
  button->set_halo(0.0);
  button->set_tint(QColor());
  button->set_state(QString());
}

void SearchScreen::process(double dt) {
  clock += dt;
  // The sway is slow and small: turning the animals a dozen times a second looks the same
  // as every frame and leaves most frames with nothing to redraw.
  if (clock < next_sway) return;
  // Counted from the present clock and not from the last due time, so a long frame is followed by
  // one update and not by a burst of late ones.
  next_sway = clock + 1.0 / SWAY_UPDATES_PER_SECOND;
  // k is the animal's place in the level's list, so neighbours never sway in step.
  for (int k = 0; k < swaying.size(); ++k) {
    SearchAnimalButton* button = swaying[k];
    // The pointer turns null once its button is deleted, and a found animal keeps its base
    // rotation.
    if (!button || rules.is_found(button->animal_id())) continue;
    // 0.012 radians is about 0.7 degrees to either side, and one full sway takes 2π / 1.2, about
    // 5.2 s.
    const double sway = SWAY_RADIANS * std::sin(1.2 * clock + 1.7 * k);
    button->setRotation(button->base_rotation() + qRadiansToDegrees(sway));
  }
}
