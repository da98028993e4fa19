/*
 * Runs the treat game: reads foods and animals, shows a guest with shuffled food cards, and judges
 * the card that is pressed. playable_levels fills the tables that build_level later looks things
 * up in. A press locks the cards and then goes one of two ways: a wrong choice shakes the card and
 * unlocks after a delay, a right one saves progress, waits for the praise and moves on. `locked`,
 * `answered` and `level_has_animal` belong to one level and are reset by clear_level.
 */
#include "games/treat/treat_screen.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QRandomGenerator>
#include <algorithm>
#include <random>

#include "engine/app.h"
#include "engine/data_text.h"
#include "engine/frame_loop.h"
#include "engine/json_file.h"
#include "engine/resources.h"
#include "engine/screen_host.h"
#include "engine/tween.h"
#include "games/level_factory.h"
#include "games/treat/treat_food_card.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/modal_overlay.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "kit/picture_flight.h"
#include "kit/pixmap_cache.h"
#include "kit/round_chain.h"
#include "kit/stage_item.h"
#include "kit/tween_recipes.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"

namespace {

// The base class needs its settings before this object has any members of its own, so they are put
// together in a free function.
MiniGameScreen::Setup treat_setup() {
  MiniGameScreen::Setup setup;
  setup.game_id = "treat";
  setup.level_file = TreatScreen::LEVEL_FILE;
  setup.level_rules = TreatScreen::LEVEL_RULES;
  setup.has_intro = false;
  setup.shade_opacity = TreatScreen::SHADE_OPACITY;
  setup.capture_wait = TreatScreen::CAPTURE_WAIT;
  return setup;
}

const QRectF TASK_PANEL(136, 14, 1000, 102);
const QRectF LEVEL_LINE(160, 20, 952, 28);
const QRectF TASK_LINE(160, 46, 952, 64);
const QRectF PROGRESS_PANEL(1156, 14, 372, 102);
const QRectF PROGRESS_LINE(1170, 24, 344, 82);
const QRectF ANIMAL_PANEL(56, 140, 520, 720);
const QRectF ANIMAL_HEADING(76, 160, 480, 40);
const QRectF ANIMAL_PICTURE(100, 222, 400, 400);
const QRectF ANIMAL_NAME(76, 636, 480, 64);
const QRectF ANIMAL_LINE(86, 712, 460, 110);
const QColor MUTED_INK("#6f8a6a");
constexpr double TASK_FONT = 32;
constexpr double SMALLEST_TASK_FONT = 21;
const QColor HEART_INK("#b4542f");
// Cards above the animal panel, the flying treat above everything but the cards.
constexpr double CARDS_Z = 20;
constexpr double FLIGHT_Z = ModalOverlay::Z - 1;

}  // namespace

TreatScreen::TreatScreen(App& app) : MiniGameScreen(app, "scenes/treat_choice", treat_setup()) {}

TreatScreen::~TreatScreen() = default;

// The list holds guarded pointers, which turn null when a card is destroyed; such entries are left
// out, so callers can use the result without checks.
QList<TreatFoodCard*> TreatScreen::cards() const {
  QList<TreatFoodCard*> list;
  for (const QPointer<TreatFoodCard>& card : card_list)
    if (card) list.append(card);
  return list;
}

QObjectList TreatScreen::option_buttons() const {
  QObjectList list;
  for (TreatFoodCard* card : cards()) list.append(card);
  return list;
}

// Gives the first card with this food, or null when the level has not dealt it; callers have to
// check.
TreatFoodCard* TreatScreen::card(const QString& food_id) const {
  for (TreatFoodCard* card : cards())
    if (card->food_id() == food_id) return card;
  return nullptr;
}

QObject* TreatScreen::options_layer() const { return cards_layer.data(); }

QVariantMap TreatScreen::foods() const {
  QVariantMap map;
  for (const TreatRules::Food& food : food_table)
    map.insert(food.id, QVariantMap{{"path", food.path}, {"name_ru", food.name}});
  return map;
}

QVariantMap TreatScreen::animals() const {
  QVariantMap map;
  for (const TreatRules::Animal& animal : animal_table)
    map.insert(animal.id, QVariantMap{{"id", animal.id}, {"path", animal.path}, {"name_ru", animal.name}});
  return map;
}

QGraphicsObject* TreatScreen::choice_line() const { return choose_line.data(); }

QList<QGraphicsObject*> TreatScreen::visitor_items() const {
  QList<QGraphicsObject*> items;
  for (QGraphicsObject* item :
       std::initializer_list<QGraphicsObject*>{animal_panel.data(), animal_heading.data(), animal_view.data(),
                                               animal_label.data(), choose_line.data()})
    if (item) items.append(item);
  return items;
}

QString TreatScreen::level_text() const { return level_label ? level_label->text() : QString(); }
QString TreatScreen::task_text() const { return task_line ? task_line->text() : QString(); }
QString TreatScreen::progress_text() const { return progress_label ? progress_label->text() : QString(); }
QString TreatScreen::animal_name() const { return animal_label ? animal_label->text() : QString(); }

// Besides returning the levels it fills food_table, food_ids and animal_table, so it has to run
// before a level is built. An empty array means that the foods or the animals could not be read.
QJsonArray TreatScreen::playable_levels(const QJsonObject& file) {
  if (!file.value("foods").isObject()) {
    qWarning().noquote() << "Неверный формат" << LEVEL_FILE;
    return {};
  }
  food_table = TreatRules::read_foods(file.value("foods").toObject());
  // QJsonObject sorts its keys, so the order in which the file lists the foods is lost in `file`.
  // The raw text is read once more to get it back.
  QFile raw(Resources::path(LEVEL_FILE));
  food_ids = raw.open(QIODevice::ReadOnly) ? LevelFactory::keys_in_file_order(raw.readAll(), "foods")
                                           : QStringList();
  // If the raw read gives nothing, the sorted keys still name every food, just not in the file's
  // order.
  if (food_ids.isEmpty()) food_ids = file.value("foods").toObject().keys();
  // Without animals there is nobody to feed: no level is loaded.
  if (!read_catalogue()) return {};
  return file.value("levels").toArray();
}

// True means at least one animal was read. A well-formed catalogue that holds no animal with an id
// also gives false, without a warning. On the two earlier failures animal_table is left as it was.
bool TreatScreen::read_catalogue() {
  const JsonFile file = JsonFile::read(CATALOGUE_FILE);
  if (file.status == JsonFile::Status::CannotOpen) {
    qWarning().noquote() << "Не удалось открыть" << CATALOGUE_FILE;
    return false;
  }
  if (!file.ok() || !file.object().value("categories").isObject()) {
    qWarning().noquote() << "Неверный формат" << CATALOGUE_FILE;
    return false;
  }
  animal_table = TreatRules::read_animals(file.object());
  return !animal_table.isEmpty();
}

void TreatScreen::build_layers(StageItem* stage) {
  // The wash reaches past the stage's edges, so the background a wider window shows beside
  // the stage is washed as the stage is, with no brighter bands at the sides.
  const QSizeF base = ForestUI::BASE;
  auto* wash = new QGraphicsRectItem(
      QRectF(-base.width(), -base.height(), 3 * base.width(), 3 * base.height()), stage);
  wash->setPen(Qt::NoPen);
  wash->setBrush(WASH);
  wash->setOpacity(WASH_OPACITY);

  animal_panel = ForestUI::panel(stage, ANIMAL_PANEL);
  animal_panel->setObjectName("AnimalPanel");
  auto* heading = ForestUI::label(stage, tr("КТО ПРИШЁЛ В ГОСТИ?"), ANIMAL_HEADING, 24, MUTED_INK);
  heading->set_font(GameFont::standard(24, true));
  animal_heading = heading;
  animal_view = new Picture(stage, QString(), ANIMAL_PICTURE);
  animal_view->setObjectName("AnimalPicture");
  // pop_animal scales this item, and the scaling has to grow from the middle of the picture; from
  // the default origin the animal would slide sideways and down as it grew.
  animal_view->setTransformOriginPoint(ANIMAL_PICTURE.center());
  animal_label = ForestUI::label(stage, tr("Белый зайчик"), ANIMAL_NAME, 42);
  animal_label->set_font(GameFont::standard(42, true));
  animal_label->setObjectName("AnimalName");
  choose_line = ForestUI::label(stage, tr("Выбери подходящее угощение"), ANIMAL_LINE, 28, MUTED_INK);
  choose_line->setObjectName("ChoiceLine");

  // Cards and flying pictures get separate layers, so that each can be stacked and emptied on its
  // own, and hiding the cards does not hide a treat in flight. Both layers are given the stage's
  // size, and the card positions are used in both as they are.
  cards_layer = new StageItem(ForestUI::BASE, stage);
  cards_layer->setObjectName("OptionsLayer");
  cards_layer->setZValue(CARDS_Z);
  flights = new StageItem(ForestUI::BASE, stage);
  flights->setObjectName("Flights");
  flights->setZValue(FLIGHT_Z);
}

void TreatScreen::build_hud(QGraphicsObject* hud) {
  ForestUI::panel(hud, TASK_PANEL)->setObjectName("TaskPanel");
  level_label = ForestUI::label(hud, tr("УРОВЕНЬ %1").arg(1), LEVEL_LINE, 20, MUTED_INK);
  level_label->set_font(GameFont::standard(20, true));
  level_label->setObjectName("LevelLine");
  task_line = ForestUI::label(hud, QString(), TASK_LINE, TASK_FONT);
  task_line->setObjectName("TaskLine");
  // set_task writes to task_line at once, so the label has to exist by now. This text, like the
  // level and progress lines, stands until build_level replaces it.
  set_task(tr("Чем угостить зайчика?"));
  set_task_label(task_line);
  ForestUI::panel(hud, PROGRESS_PANEL)->setObjectName("ProgressPanel");
  progress_label = ForestUI::label(hud, "1/10", PROGRESS_LINE, 38, HEART_INK);
  progress_label->set_font(GameFont::standard(38, true));
  progress_label->setObjectName("ProgressLine");
}

// Replaces the task itself, not just the line on screen: current_task gives this text until
// clear_level drops it. Hints and explanations go through set_task alone, so the task to be
// repeated stays the same.
void TreatScreen::show_task(const QString& text) {
  task_override = text;
  set_task(text);
}

QString TreatScreen::current_task() const {
  return task_override.isEmpty() ? MiniGameScreen::current_task() : task_override;
}

// Takes the screen back to a state without a level. Both locks are opened here; after a right
// choice this is what lets the next level's cards be pressed. The animal's scale is put back to 1
// in case a pop left it between sizes.
void TreatScreen::clear_level() {
  task_override.clear();
  clear_children(cards_layer);
  clear_children(flights);
  card_list.clear();
  locked = false;
  answered = false;
  level_has_animal = false;
  if (animal_view) animal_view->setScale(1.0);
}

// Tries sizes from 32 downwards in steps of 1 until the text fits in 936, the line's 952 less 16.
// A text 1040 wide at size 32 would be about 943 at 29 and 910 at 28, so it gets 28. At 21 the
// search stops whether or not the text fits.
void TreatScreen::set_task(const QString& text) {
  // One line while it fits at a readable size; a long hint gets two smaller ones.
  double size = TASK_FONT;
  while (size > SMALLEST_TASK_FONT &&
         QFontMetricsF(GameFont::standard(size, true)).horizontalAdvance(text) > TASK_LINE.width() - 16)
    size -= 1;
  task_line->set_font(GameFont::standard(size, true));
  task_line->set_text(text);
}

// The level line prefers the file's own "number" and falls back to the position, while the
// progress line counts by position. For index 2 without a number both say 3. The texts are set
// before the animal is looked up, so they are right even when the guest is unknown.
void TreatScreen::build_level(const QJsonObject& level) {
  const int count = levels().size();
  level_label->set_text(TreatRules::level_line(level.value("number").toInt(level_index() + 1), count,
                                               DataText::pick(level, "title")));
  const QString task = DataText::pick(level, "task");
  set_task(task);
  progress_label->set_text(TreatRules::progress_line(level_index() + 1, count));

  const QString animal_id = level.value("animal_id").toString();
  const auto animal = animal_table.constFind(animal_id);
  if (animal == animal_table.constEnd()) {
    qWarning().noquote() << QString("Неизвестное животное в treat_levels.json: %1").arg(animal_id);
    // Nobody to feed: no cards, and no stranger's picture from the level before.
    animal_view->set_path(QString());
    animal_label->set_text(QString());
    return;
  }
  // Set only once the animal is found; _refresh_mechanics reads it to decide whether the level
  // gets its extension.
  level_has_animal = true;
  animal_view->set_path(animal->path);
  animal_label->set_text(animal->name);
  // The picnic of the journey puts the cards away; every level brings them back.
  cards_layer->show();
  build_cards(level);
}

// Deals one card for each known option in shuffled order. If no option is known, the layout is
// empty and no card is made.
void TreatScreen::build_cards(const QJsonObject& level) {
  QStringList unknown;
  QStringList ids = TreatRules::known_options(level, food_table, &unknown);
  for (const QString& id : unknown)
    qWarning().noquote() << QString("Неизвестная еда в treat_levels.json: %1").arg(id);
  // `--qa-seed=N` lays the cards out the same every run, so a scripted child knows them.
  if (const auto seed = app().args().last_value("--qa-seed=")) {
    // The generator is made anew for each level, so a level's order depends on the seed and its
    // own options, not on the levels played before it. A seed that is not a number counts as 0.
    std::mt19937 shuffler(seed->toUInt());
    std::shuffle(ids.begin(), ids.end(), shuffler);
  } else {
    std::shuffle(ids.begin(), ids.end(), *QRandomGenerator::global());
  }

  // The layout is asked for the known foods, not for all the options, so there is exactly one
  // rectangle for each index below. Counting unknown ids would leave holes.
  const TreatRules::Layout layout = TreatRules::layout(ids.size());
  for (int k = 0; k < ids.size(); ++k) {
    const TreatRules::Food& food = food_table[ids[k]];
    auto* card = new TreatFoodCard(cards_layer, food.id, food.path, food.name, layout.cards[k]);
    // The card is the sender, so the connection ends with it and the captured pointer is not used
    // after the card is gone.
    connect(card, &Button::pressed, this, [this, card] { _on_food_pressed(card); });
    card_list.append(card);
  }
}

// With a guest the base class does its usual work. Without one, an extension left from the level
// before is deleted on the spot, when the temporary owner goes out of scope. The search covers
// direct children only, so an object of the same name deeper down is untouched.
void TreatScreen::_refresh_mechanics() {
  if (level_has_animal) {
    MiniGameScreen::_refresh_mechanics();
    return;
  }
  // A level without its animal has nothing to extend.
  if (QObject* old = findChild<QObject*>("MechanicsExtension", Qt::FindDirectChildrenOnly))
    std::unique_ptr<QObject> removed(old);
}

// The way in for a tap and for the QA choice. The lock is set before the answer is judged, so a
// second press during the shake or the praise is ignored. A card that is not in the present list
// is refused too.
void TreatScreen::_on_food_pressed(QObject* object) {
  auto* chosen = qobject_cast<TreatFoodCard*>(object);
  if (locked || !chosen || !card_list.contains(chosen)) return;
  locked = true;
  const QJsonObject level = current_level();
  if (chosen->food_id() == level.value("correct_food").toString())
    _handle_correct_choice(chosen, level.toVariantMap());
  else
    handle_wrong_choice(chosen);
}

// May be called without going through _on_food_pressed, so it sets the lock itself. `object` need
// not be a card: with null or another object the answer still counts, and just the green look and
// the flight are left out.
void TreatScreen::_handle_correct_choice(QObject* object, const QVariantMap& level) {
  locked = true;
  // One right choice a level: a second call (a tap and the picnic at once) changes nothing.
  if (answered) return;
  answered = true;
  for (TreatFoodCard* card : cards()) card->setEnabled(false);
  // Only a step this very choice completes leads to the adventure screen.
  ForestJourney& journey = app().journey();
  // Copied before complete_level, which can move the journey; `journey` is a reference and shows
  // the new values afterwards. If the step goes from 2 to 3 and story_advanced is set, the step is
  // done. If neither number changes, it is not, whatever the flag says.
  const int story_before = journey.story, step_before = journey.step;
  // Progress counts levels from 1, the index from 0. It is saved before the praise, so leaving
  // during the speech does not lose the level.
  app().progress().complete_level(game_id(), level_index() + 1);
  const bool story_step_done =
      journey.story_advanced && (journey.story != story_before || journey.step != step_before);

  auto* chosen = qobject_cast<TreatFoodCard*>(object);
  if (chosen) chosen->set_look(TreatFoodCard::Look::Chosen);
  const QString explanation = DataText::pick(QJsonObject::fromVariantMap(level), "explanation");
  set_task(explanation);
  right_answer();
  // Has to come before the chain below is started, which waits for this speech to end; the other
  // way round it could find the voice already quiet.
  say(TreatRules::right_spoken(explanation));
  pop_animal();
  if (chosen) fly_treat(chosen);

  // The next guest comes once the praise has been said, and a moment later.
  RoundChain(app().loop(), this, rounds)
      .await([this](RoundChain::Done done) { app().voice().wait_until_quiet(this, this, done); })
      .wait(AFTER_SPEECH_SECONDS)
      .then([this, story_step_done] {
        // This runs after the function has returned, so the result was captured by value. The
        // adventure screen takes the place of both the next level and the completion card.
        if (story_step_done)
          app().host().change_to(ForestJourney::ADVENTURE_SCENE);
        else
          after_right_choice();
      })
      .start();
}

void TreatScreen::after_right_choice() {
  if (is_last_level())
    complete();
  else
    _load_level(level_index() + 1);
}

// OutBack runs a little past its end value and then settles, so the animal swells slightly beyond
// ANIMAL_POP_SCALE and dips slightly below 1 on its way back.
void TreatScreen::pop_animal() {
  app()
      .loop()
      .tween(animal_view)
      ->property(animal_view, "scale", ANIMAL_POP_SCALE, ANIMAL_POP_SECONDS, QEasingCurve::OutBack)
      .property(animal_view, "scale", 1.0, ANIMAL_POP_SECONDS, QEasingCurve::OutBack);
}

// Sends a copy of the picture to the animal while the card stays where it is. The start is taken
// from the card's home, not its current position, so a shake would not shift it.
void TreatScreen::fly_treat(TreatFoodCard* card) {
  const double side = card->side() - FLIGHT_SHRINK;
  PictureFlight::Flight flight;
  flight.seconds = FLIGHT_SECONDS;
  flight.end_scale = FLIGHT_SCALE;
  flight.curve = QEasingCurve::InOutQuad;
  flight.fade_delay = FLIGHT_FADE_DELAY;
  flight.fade_seconds = FLIGHT_FADE_SECONDS;
  PictureFlight::launch(app().loop(), flights, PixmapCache::get(card->picture_path()),
                        QRectF(card->home() + FLIGHT_INSET, QSizeF(side, side)), FLIGHT_TARGET, flight);
}

// Gives the hint on screen and aloud, and keeps the cards locked for WRONG_SECONDS. The shake is
// told the card's home, the place it swings about.
void TreatScreen::handle_wrong_choice(TreatFoodCard* card) {
  wrong_answer();
  card->set_look(TreatFoodCard::Look::Wrong);
  TweenRecipes::shake(app().loop(), card, card->home(), {SHAKE_DISTANCE, SHAKE_STEP_SECONDS});
  const QString hint = DataText::pick(current_level(), "hint");
  set_task(TreatRules::wrong_task(hint));
  say(TreatRules::wrong_spoken(hint));
  // The level may be replaced before the delay ends and its cards destroyed. The guarded pointer
  // is then null and the look is skipped.
  const QPointer<TreatFoodCard> shaken(card);
  later(WRONG_SECONDS, [this, shaken] {
    if (shaken) shaken->set_look(TreatFoodCard::Look::Normal);
    locked = false;
  });
}

// Lights the right card and names the move; the tint stays until the cards are replaced. With
// `demonstrate` a picture also flies to where the treat belongs, but it is just a picture and
// gives no answer. When the right food has no card on show, nothing is done and the result is true
// as well.
bool TreatScreen::show_learning_help(bool demonstrate) {
  TreatFoodCard* right = card(current_level().value("correct_food").toString());
  // With the cards put away (the journey's picnic) there is no card to light or carry.
  if (!right || !cards_layer->isVisible()) return true;
  right->set_hinted(true);
  // The basket belongs to the mechanics extension; without it the right move is a tap,
  // and the picture shows where the treat goes: to the animal.
  const bool basket = findChild<QObject*>("MechanicsExtension", Qt::FindDirectChildrenOnly) != nullptr;
  if (demonstrate) {
    PictureFlight::Flight flight;
    flight.seconds = HELP_FLIGHT_SECONDS;
    PictureFlight::launch(app().loop(), flights, PixmapCache::get(right->picture_path()),
                          QRectF(right->home(), QSizeF(HELP_PICTURE_SIDE, HELP_PICTURE_SIDE)),
                          basket ? HELP_TARGET : FLIGHT_TARGET, flight);
  }
  app().voice().hint(this, basket ? tr("Перенеси подсвеченное угощение в корзинку.")
                                  : tr("Нажми на подсвеченное угощение."));
  return true;
}

MiniGameScreen::CompletionTexts TreatScreen::completion_texts(bool) const {
  return {"✦   ♥   ✦", tr("Все друзья сыты!"), TreatRules::completion_body(levels().size())};
}

// Adds up the same delays the QA choice runs through, so a change to the delay in
// apply_test_switches or to the timing of either answer has to be made here too. If both switches
// are given, the right choice wins here and there.
double TreatScreen::capture_wait() const {
  // With a QA choice the capture waits until the choice has run to its end.
  const double choice = QA_CHOICE_WAIT + 2 * FrameLoop::STEP;
  if (app().args().has("--qa-correct"))
    return CAPTURE_WAIT + choice + AFTER_SPEECH_SECONDS + 6 * FrameLoop::STEP;
  if (app().args().has("--qa-wrong")) return CAPTURE_WAIT + choice + WRONG_SECONDS + 2 * FrameLoop::STEP;
  return CAPTURE_WAIT;
}

void TreatScreen::apply_test_switches() {
  const bool correct = app().args().has("--qa-correct");
  if (!correct && !app().args().has("--qa-wrong")) return;
  later(QA_CHOICE_WAIT + 2 * FrameLoop::STEP, [this, correct] { choose_for_qa(correct); });
}

// Presses the first card whose rightness equals the request: for a wrong choice, a card with
// another food gives false == false and is taken. Going through _on_food_pressed keeps the locks
// and judging of a real tap. If no card fits, nothing happens.
void TreatScreen::choose_for_qa(bool correct) {
  const QString right = current_level().value("correct_food").toString();
  for (TreatFoodCard* card : cards()) {
    if ((card->food_id() == right) == correct) {
      _on_food_pressed(card);
      return;
    }
  }
}
