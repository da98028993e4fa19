/*
 * Runs three small games on one screen, with the path given to the constructor deciding which one.
 * The frame (status line, header, completion card) is built apart from the level, whose items live
 * in world_layer and are thrown away by clear_level. A level builder fills lists that share one
 * index per place, note or bed, and the input handlers ask ForestActivityRules for a verdict
 * before they change those lists. The finished flag locks most input once the last step succeeds.
 * Melody playback is guarded by busy and by a run number that makes outdated callbacks do nothing.
 */
#include "games/forest_activity/forest_activity_screen.h"

#include <QCoreApplication>
#include <QVariantList>

#include "engine/app.h"
#include "engine/frame_loop.h"
#include "engine/game_registry.h"
#include "engine/screen_host.h"
#include "engine/tween.h"
#include "games/forest_activity/workshop_bar.h"
#include "kit/button.h"
#include "kit/feedback_sound.h"
#include "kit/forest_drag_item.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/modal_overlay.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "kit/stage_item.h"
#include "platform/audio/audio_stream_player.h"
#include "platform/audio/generated_sound.h"
#include "services/forest_journey.h"
#include "services/music_manager.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"

namespace R = ForestActivityRules;

namespace {

const QString FOREST_STREAM = "assets/backgrounds/forest-stream.png";
const QString FLOWER_MEADOW = "assets/backgrounds/spring-flower-meadow.png";
const QString BEAVER = "assets/animal_library/mammals/beaver.png";
const QString RABBIT = "assets/animal_library/mammals/rabbit.png";
const QString BRIDGE_PICTURE = "assets/meadow/paper-bridge-v1.png";
const QString COTTAGE_PICTURE = "assets/meadow/paper-cottage-v1.png";
const QString CARROTS = "assets/food/carrots.png";
const QString FLOWERS = "assets/detail_library/flowers/white-daisies.png";
// Indexed by note, so the order and the number of entries must match the four notes of the rules.
const QStringList INSTRUMENT_PICTURES = {
    "assets/animal_library/mammals/fox.png", "assets/animal_library/mammals/rabbit.png",
    "assets/animal_library/mammals/squirrel.png", "assets/animal_library/birds/owl.png"};
// Translated where they are shown: these tables are built before the language is known.
const char* const TOOL_TEXTS[] = {QT_TRANSLATE_NOOP("ForestActivityScreen", "🌱 Морковка"),
                                  QT_TRANSLATE_NOOP("ForestActivityScreen", "✿ Цветок"),
                                  QT_TRANSLATE_NOOP("ForestActivityScreen", "💧 Полить"),
                                  QT_TRANSLATE_NOOP("ForestActivityScreen", "☀ Солнышко"),
                                  QT_TRANSLATE_NOOP("ForestActivityScreen", "🧺 Собрать")};
// The tool tables here are all indexed by the Tool values; a new tool or a new order has to be
// carried through every one of them.
const QStringList TOOL_NAMES = {"Tool_carrot", "Tool_flower", "Tool_water", "Tool_sun", "Tool_harvest"};
const QStringList TOOL_PICTURES = {"assets/ui/seed-carrot.png", "assets/ui/seed-flower.png",
                                   "assets/ui/water.png", "assets/ui/sun.png", "assets/ui/harvest.png"};
const QString TURN_PICTURE = "assets/ui/turn.png";
const char* const TOOL_STATUS[] = {QT_TRANSLATE_NOOP("ForestActivityScreen", "Сажаем морковку"),
                                   QT_TRANSLATE_NOOP("ForestActivityScreen", "Сажаем цветы"),
                                   QT_TRANSLATE_NOOP("ForestActivityScreen", "Поливаем грядку"),
                                   QT_TRANSLATE_NOOP("ForestActivityScreen", "Дарим грядке свет"),
                                   QT_TRANSLATE_NOOP("ForestActivityScreen", "Собираем готовый урожай")};
// Indexed by the Crop values. The names end up in the beds' \"state\" property.
const QStringList CROP_STATES = {"empty", "sown", "watered", "growing", "ripe", "harvested"};

const QString MEADOW_SCENE = "scenes/forest_meadow";

const QRectF HEADER_RECT(14, 12, 1644, 124);
const QRectF BACK_RECT(30, 30, 190, 86);
const QRectF REPEAT_RECT(1548, 30, 92, 86);
const QRectF TITLE_RECT(240, 22, 1290, 46);
const QRectF TASK_RECT(240, 68, 1290, 58);
const QRectF STATUS_RECT(270, 846, 1040, 72);
const QRectF SIDE_ANIMAL_RECT(22, 200, 236, 250);

const QRectF CONSTRUCTION_RECT(270, 156, 1380, 430);
const QRectF CONSTRUCTION_HEADING(270, 166, 1380, 52);
const QRectF TURN_BUTTON_RECT(1326, 846, 330, 72);

constexpr double INSTRUMENT_W = 270, INSTRUMENT_H = 320, INSTRUMENT_GAP = 40, INSTRUMENT_TOP = 190;
constexpr double ORCHESTRA_BUTTON_TOP = 560, ORCHESTRA_BUTTON_H = 84;

constexpr double BED_W = 270, BED_H = 230, BED_GAP = 40, BED_TOP = 260;
const QRectF ALTERNATE_RECT(270, 150, 1380, 50);
constexpr double TOOL_W = 252, TOOL_H = 84, TOOL_GAP = 22, TOOL_TOP = 610;

const QColor HEADER_PAPER("#fff8dd");
const QColor HUD_BUTTON("#f4e7b8");
const QColor CONSTRUCTION_PAPER("#f3ead0");
const QColor INSTRUMENT_CREAM("#f7efd2");
const QColor BED_BROWN("#9b6b45");
const QColor TOOL_CREAM("#f1e4bd");
const QColor TOOL_SELECTED("#9fcf78");
const QColor COMPOSE_ON("#e9b6e6");
const QColor PLAY_GREEN("#78a94f");
const QColor BED_TEXT("#fff8dd");

// The game id also names the level file, so the garden reads data/garden_levels.json. With
// starts_at_load off, build_level marks the level as started itself.
MiniGameScreen::Setup setup_for(const QString& path) {
  const R::Game game = R::game_for_path(path);
  MiniGameScreen::Setup setup;
  setup.game_id = R::game_id(game);
  setup.level_file = "data/" + setup.game_id + "_levels.json";
  setup.has_intro = false;
  setup.level_backgrounds = false;
  setup.starts_at_load = false;
  setup.fixed_background = game == R::Game::Workshop ? FOREST_STREAM : FLOWER_MEADOW;
  setup.back_text = ForestActivityScreen::tr("‹ Уровни");
  setup.repeat_text = "🔊";
  setup.complete_name = "FrameComplete";
  return setup;
}

// Gives null for an index outside the list and also for an item that has been destroyed, since
// QPointer clears itself. Callers therefore test the result and need no range check of their own.
template <typename T>
T* at(const QList<QPointer<T>>& list, int index) {
  return index >= 0 && index < list.size() ? list[index].data() : nullptr;
}

}  // namespace

ForestActivityScreen::ForestActivityScreen(App& app, const QString& path)
    : MiniGameScreen(app, path, setup_for(path)), kind(R::game_for_path(path)) {
  // The waves are computed once, in note order, so notes[note] is the sound of that note. The
  // other two games leave notes empty and have no player, which is why the player is tested before
  // use.
  if (kind == R::Game::Orchestra) {
    for (double frequency : R::FREQUENCIES)
      notes.push_back(std::make_shared<GeneratedSound>(R::note_wave(frequency), R::SAMPLE_RATE));
    player = new AudioStreamPlayer(app.platform().audio.get(), this);
    player->setObjectName("OrchestraNotes");
  }
}

ForestActivityScreen::~ForestActivityScreen() {
  // Leaving while a melody plays gives the music its volume back.
  if (busy) app().music().set_speech_duck(false);
  if (player) player->stop();
}

// One ModalOverlay plays both parts, so complete_overlay and complete_panel return the same
// object.
QGraphicsObject* ForestActivityScreen::complete_overlay() const { return card; }
QGraphicsObject* ForestActivityScreen::complete_panel() const { return card; }
QGraphicsObject* ForestActivityScreen::world() const { return world_layer; }
// The label itself is the store of the task text. Until build_hud has made it the answer is an
// empty string.
QString ForestActivityScreen::current_task() const { return task_text ? task_text->text() : QString(); }

WorkshopBar* ForestActivityScreen::place(int index) const { return at(place_items, index); }
WorkshopBar* ForestActivityScreen::board(int index) const { return at(board_items, index); }
Button* ForestActivityScreen::instrument(int note) const { return at(instruments, note); }
Button* ForestActivityScreen::bed(int index) const { return at(soil, index); }
// -1 stands for a bed that does not exist; planted also gives -1 for a bed where nothing has been
// sown yet.
int ForestActivityScreen::crop(int bed) const { return bed >= 0 && bed < crops.size() ? crops[bed] : -1; }
int ForestActivityScreen::planted(int bed) const {
  return bed >= 0 && bed < planted_crops.size() ? planted_crops[bed] : -1;
}

// ---------------------------------------------------------------------------------------
// Frame

void ForestActivityScreen::build_layers(StageItem* stage) {
  stage->setObjectName("ActivityStage");
  // Only this layer is emptied between levels. The status panel and its line are children of the
  // stage, above the world, and stay in place.
  world_layer = new StageItem(ForestUI::BASE, stage);
  world_layer->setObjectName("World");
  world_layer->setZValue(10);
  auto* status_panel = ForestUI::panel(stage, STATUS_RECT, HEADER_PAPER);
  status_panel->setOpacity(0.92);
  status_panel->setZValue(20);
  status_line = ForestUI::label(stage, QString(), STATUS_RECT.adjusted(18, 0, -18, 0), 28);
  status_line->setObjectName("StatusLine");
  status_line->setZValue(21);
}

void ForestActivityScreen::build_hud(QGraphicsObject* hud) {
  auto* header = ForestUI::panel(hud, HEADER_RECT, HEADER_PAPER);
  header->setOpacity(0.93);
  // Behind its siblings in the HUD, so the panel does not cover the buttons and the two text
  // lines.
  header->setZValue(-1);
  Button* back = back_button();
  back->set_rect(BACK_RECT);
  back->set_font(GameFont::standard(30, true));
  Button* repeat = repeat_button();
  repeat->set_rect(REPEAT_RECT);
  const GameInfo* info = GameRegistry::by_id(game());
  // The title is translated here, when the HUD is built; an unregistered game simply gets an empty
  // title.
  const QString title =
      info ? QCoreApplication::translate("GameInfo", qUtf8Printable(info->title)) : QString();
  title_line = ForestUI::label(hud, title, TITLE_RECT, 30);
  title_line->set_font(GameFont::standard(30, true));
  title_line->setObjectName("TitleLine");
  task_text = ForestUI::label(hud, QString(), TASK_RECT, 25);
  task_text->setObjectName("TaskLine");
  set_task_label(task_text);
  build_completion_card();
}

// Built once with an empty picture and line. finish fills both in and opens the card, and
// clear_level closes it again.
void ForestActivityScreen::build_completion_card() {
  card = new ModalOverlay(stage_item(), setup().shade_opacity);
  card->setObjectName("CompletePanel");
  const QRectF box = card->card_rect();
  const double x = box.left(), y = box.top(), w = box.width();
  auto* title = ForestUI::label(card, tr("У тебя получилось!"), QRectF(x + 30, y + 34, w - 60, 64), 42);
  title->set_font(GameFont::standard(42, true));
  title->setObjectName("CompleteTitle");
  card_picture = ForestUI::picture(card, QString(), QRectF(x + 70, y + 112, 150, 130));
  card_picture->setObjectName("CompletePicture");
  card_line = ForestUI::label(card, QString(), QRectF(x + 60, y + 130, w - 120, 90), 32);
  card_line->setObjectName("CompleteLine");
  auto* meadow = ForestUI::button(
      card, tr("На поляну"), QRectF(x + 36, y + 270, 290, 80),
      [this] { app().host().change_to(MEADOW_SCENE); }, HUD_BUTTON, 28);
  meadow->setObjectName("MeadowButton");
  auto* next = ForestUI::button(
      card, tr("Ещё задание"), QRectF(x + w - 336, y + 270, 300, 80),
      [this] { _load_level(level_index() + 1, false); }, PLAY_GREEN, 28);
  next->setObjectName("NextTaskButton");
}

void ForestActivityScreen::clear_level() {
  // Comes first so that callbacks still waiting belong to an old run before the instruments and
  // the melody disappear.
  stop_melody();
  clear_children(world_layer);
  if (card) card->close();
  // Without this reset the new level would ignore boards, notes and beds, as their handlers return
  // while finished is set. The child's own melody is not cleared here; build_orchestra reads it
  // again from the journey.
  finished = false;
  slot_specs.clear();
  done.clear();
  place_items.clear();
  board_items.clear();
  selected = nullptr;
  melody.clear();
  repeated = 0;
  instruments.clear();
  compose_button = nullptr;
  compose = false;
  crops.clear();
  planted_crops.clear();
  growth.clear();
  targets.clear();
  soil.clear();
  plants.clear();
  tools.clear();
  tool = R::CarrotSeeds;
  set_status(QString());
}

// The level's JSON is not used: content follows from the level index and the journey's easy
// setting. The builder has to run before the task is spoken, since current_task reads the label
// that the builder fills.
void ForestActivityScreen::build_level(const QJsonObject&) {
  switch (kind) {
    case R::Game::Workshop:
      build_workshop();
      break;
    case R::Game::Orchestra:
      build_orchestra();
      break;
    case R::Game::Garden:
      build_garden();
      break;
  }
  set_started(true);
  say(current_task());
}

void ForestActivityScreen::set_status(const QString& text) {
  if (status_line) status_line->set_text(text);
}

void ForestActivityScreen::tell(const QString& text) {
  set_status(text);
  say(text);
}

void ForestActivityScreen::mistake() { wrong_answer(); }

// Safe to reach twice: the flag is set before anything else happens, so progress, sound and speech
// come once per completion. Level indices count from 0 while the progress store is given numbers
// from 1, so index 0 is recorded as level 1.
void ForestActivityScreen::finish() {
  if (finished) return;
  finished = true;
  set_started(false);
  app().progress().complete_level(game(), level_index() + 1);
  FeedbackSound::play(app(), FeedbackSound::Won);
  say(tr(FINISH_SAY));
  QString line;
  QString picture;
  if (kind == R::Game::Workshop) {
    const bool bridge = R::builds_bridge(level_index());
    line = bridge ? tr("Мост готов") : tr("Домик готов");
    picture = bridge ? BRIDGE_PICTURE : COTTAGE_PICTURE;
  } else {
    // These two games leave the picture path empty, and the picture on the card is hidden for
    // them.
    line = kind == R::Game::Orchestra ? tr("Мелодия сыграна") : tr("Урожай собран");
  }
  card_line->set_text(line);
  card_picture->set_path(picture);
  card_picture->setVisible(!picture.isEmpty());
  card->open();
}

// Returns true when there was something to help with. It looks for the first unfinished step, so
// repeated calls keep pointing at the same place, note or bed until the child gets past it.
bool ForestActivityScreen::show_learning_help(bool demonstrate) {
  if (finished) return false;
  switch (kind) {
    case R::Game::Workshop:
      for (int i = 0; i < int(done.size()); ++i) {
        if (done[i]) continue;
        if (WorkshopBar* bar = place(i)) {
          bar->set_color(PLACE_HELP);
          bar->setProperty("state", "hinted");
        }
        app().voice().hint(this, tr("Сравни длину доски и поверни её в нужную сторону."));
        return true;
      }
      return false;
    case R::Game::Orchestra:
      // A demonstration plays the whole melody, but not over a running one and not while
      // composing. In those cases, or without demonstrate, the next expected instrument is tinted
      // instead.
      if (demonstrate && !busy && !compose) {
        play_level_melody();
        return true;
      }
      // With nothing left to repeat, value gives -1, instrument gives null and no help is
      // reported.
      if (Button* button = instrument(melody.value(repeated, -1))) {
        ForestUI::apply_button_looks(button, NOTE_HELP);
        button->setProperty("state", "hinted");
        return true;
      }
      return false;
    case R::Game::Garden:
      for (int i = 0; i < crops.size(); ++i) {
        if (crops[i] == R::Harvested) continue;
        if (Button* button = bed(i)) {
          ForestUI::apply_button_looks(button, BED_HELP);
          button->setProperty("hinted", true);
        }
        // Takes the needed tool into the child's hand and speaks its status line. For a growing
        // bed that is already Harvest, which the bed accepts once it is ripe.
        select_tool(R::needed_tool(crops[i], targets[i]));
        return true;
      }
      return false;
  }
  return false;
}

// ---------------------------------------------------------------------------------------
// Workshop

void ForestActivityScreen::build_workshop() {
  const int index = level_index();
  const bool bridge = R::builds_bridge(index);
  task_text->set_text(
      bridge ? tr("Возьми подходящую доску. Нажми на неё, чтобы повернуть, и перетащи на мост.")
             : tr("Возьми подходящую доску. Нажми на неё, чтобы повернуть, и перетащи на домик."));
  auto* beaver = ForestUI::picture(world_layer, BEAVER, SIDE_ANIMAL_RECT);
  beaver->setObjectName("Beaver");
  auto* construction = ForestUI::panel(world_layer, CONSTRUCTION_RECT, CONSTRUCTION_PAPER);
  construction->setOpacity(0.9);
  construction->setObjectName("Construction");
  auto* heading = ForestUI::label(world_layer, bridge ? tr("МОСТ") : tr("ДОМИК"), CONSTRUCTION_HEADING, 34);
  heading->set_font(GameFont::standard(34, true));
  heading->setObjectName("ConstructionHeading");

  // slot_specs, done and place_items share one index per place. judge_drop returns that index and
  // drop_board uses it on all three.
  slot_specs = R::workshop_slots(index, app().journey().easy());
  done.assign(slot_specs.size(), false);
  for (int i = 0; i < int(slot_specs.size()); ++i) {
    auto* bar = new WorkshopBar(world_layer, slot_specs[i].length, PLACE_GREEN);
    bar->setObjectName(QString("Place_%1").arg(i + 1));
    bar->set_centre(slot_specs[i].centre);
    bar->set_quarter(slot_specs[i].quarter);
    bar->setProperty("state", "open");
    place_items.append(bar);
  }
  // Made from the same slots, so every place has a board of its length. Easy mode has two places
  // and therefore three boards, counting the spare.
  const std::vector<R::Board> boards = R::workshop_boards(slot_specs);
  for (int i = 0; i < int(boards.size()); ++i) {
    auto* bar = new WorkshopBar(world_layer, boards[i].length, BOARD_BROWN, "●  ●");
    bar->setObjectName(QString("Board_%1").arg(i + 1));
    bar->set_centre(boards[i].centre);
    // Every board starts lying, whatever its place needs, so a standing place always asks for a
    // turn.
    bar->set_quarter(0);
    bar->setProperty("state", "lying");
    bar->setZValue(5);
    // The callbacks hold a QPointer, which becomes null when clear_level destroys the bar, instead
    // of a raw pointer that would dangle.
    const QPointer<WorkshopBar> handle(bar);
    ForestDragItem::setup(
        app(), bar,
        [this, handle](const QPointF& window_centre) {
          // The drop point arrives in scene coordinates, whereas the slot centres are laid out in
          // the stage's coordinates, so it is mapped before the distance is measured.
          if (handle) drop_board(handle, stage_item()->mapFromScene(window_centre));
        },
        [this, handle] { return !finished && handle && !handle->property("placed").toBool(); },
        [this, handle] {
          if (handle) turn_board(handle);
        });
    board_items.append(bar);
  }
  // The callback reads selected at the moment of the press. Before a board has been turned or
  // dropped it is null, and turn_board ignores that.
  auto* turn = ForestUI::button(
      world_layer, tr("↻ Повернуть выбранную"), TURN_BUTTON_RECT, [this] { turn_board(selected); },
      HUD_BUTTON, 23);
  turn->setObjectName("TurnButton");
  turn->set_picture(TURN_PICTURE);
}

// The spare board stays in this list to the end, because it fits no place and so is never marked
// as placed.
QList<QGraphicsObject*> ForestActivityScreen::drag_items() const {
  QList<QGraphicsObject*> out;
  if (finished) return out;
  for (const QPointer<WorkshopBar>& board : board_items)
    if (board && !board->property("placed").toBool()) out.append(board);
  return out;
}

// Lists every open place and not just the fitting ones, so the list does not give the answer away.
// An item that is not one of the boards gets an empty list.
QList<Screen::DropPlace> ForestActivityScreen::drop_places(QGraphicsObject* item) const {
  QList<DropPlace> out;
  if (finished || !board_items.contains(qobject_cast<WorkshopBar*>(item))) return out;
  for (int i = 0; i < place_items.size(); ++i) {
    const QPointer<WorkshopBar>& place = place_items[i];
    if (place && i < int(done.size()) && !done[i])
      out.append({place->objectName(), place->sceneBoundingRect(), {}});
  }
  return out;
}

void ForestActivityScreen::turn_board(WorkshopBar* board) {
  if (!board || finished || board->property("placed").toBool()) return;
  // Choosing and turning are one action: the touched board becomes the selected one and the mark
  // is taken off the others.
  selected = board;
  for (WorkshopBar* other : board_items)
    if (other) other->setProperty("selected", other == board);
  board->set_quarter(1 - board->quarter());
  board->setProperty("state", board->quarter() ? "standing" : "lying");
  tell(tr("Сравни длину и направление доски с местом на мосту"));
}

// A drop ends in one of three ways: outside every open place, on a place it does not fit, or on
// its own. The first two count as a mistake and change neither done nor the board's quarter.
void ForestActivityScreen::drop_board(WorkshopBar* board, const QPointF& stage_point) {
  if (!board || finished || board->property("placed").toBool()) return;
  // Set before the verdict, so after a miss the turn button acts on the board just dropped.
  selected = board;
  const R::DropResult result =
      R::judge_drop(slot_specs, done, board->length(), board->quarter(), stage_point);
  if (result.outcome == R::Drop::NoPlace) {
    mistake();
    tell(R::builds_bridge(level_index()) ? tr("Перенеси доску на светлое место моста")
                                         : tr("Перенеси доску на светлое место домика"));
    return;
  }
  if (result.outcome == R::Drop::Wrong) {
    mistake();
    tell(tr("Попробуй другую длину или поверни доску"));
    return;
  }
  done[result.slot] = true;
  if (WorkshopBar* bar = place(result.slot)) {
    bar->set_color(DONE_WOOD);
    bar->setProperty("state", "done");
  }
  // This property is what keeps the board out of later drags, turns and drops; hiding it alone
  // would not stop those checks from accepting it.
  board->setProperty("placed", true);
  board->setProperty("state", "placed");
  board->setVisible(false);
  right_answer();
  tell(tr("Подходит! Доска на месте"));
  // Only places count, so the level ends with the spare still lying in the tray.
  if (std::all_of(done.begin(), done.end(), [](bool d) { return d; })) finish();
}

// ---------------------------------------------------------------------------------------
// Orchestra

void ForestActivityScreen::build_orchestra() {
  task_text->set_text(tr("Послушай мелодию и повтори по порядку"));
  melody = R::melody(level_index(), app().journey().easy());
  repeated = 0;
  // Four instruments take 4 x 270 + 3 x 40 = 1200, so the row starts 600 left of the middle. The
  // buttons below use the same width and gap and line up under the instruments.
  const double total = R::NOTE_COUNT * INSTRUMENT_W + (R::NOTE_COUNT - 1) * INSTRUMENT_GAP;
  double x = ForestUI::BASE.width() / 2 - total / 2;
  for (int note = 0; note < R::NOTE_COUNT; ++note) {
    const QRectF rect(x, INSTRUMENT_TOP, INSTRUMENT_W, INSTRUMENT_H);
    auto* button = ForestUI::button(
        world_layer, QString(), rect, [this, note] { press_instrument(note); }, INSTRUMENT_CREAM, 30);
    button->setObjectName(QString("Instrument_%1").arg(note + 1));
    const QString note_name = R::note_name(note);
    // The button's own text is empty because the name is drawn by a separate label; the property
    // keeps the name readable on the button.
    button->setProperty("text", note_name);
    // sound_note scales the button, and with this origin it swells around its middle instead of
    // drifting away from a corner.
    button->setTransformOriginPoint(rect.center());
    ForestUI::picture(button, INSTRUMENT_PICTURES[note],
                      QRectF(x + 25, INSTRUMENT_TOP + 18, INSTRUMENT_W - 50, 210));
    auto* name = ForestUI::label(button, note_name, QRectF(x, INSTRUMENT_TOP + 236, INSTRUMENT_W, 64), 40);
    name->set_font(GameFont::standard(40, true));
    instruments.append(button);
    x += INSTRUMENT_W + INSTRUMENT_GAP;
  }
  const QStringList texts = {tr("▶ Послушать"), tr("Сочинить свою"), tr("▶ Моя мелодия"),
                             tr("Очистить мелодию")};
  const QStringList names = {"ListenButton", "ComposeButton", "OwnMelodyButton", "ClearMelodyButton"};
  const QStringList pictures = {"assets/ui/melody-listen.png", "assets/ui/melody-compose.png",
                                "assets/ui/melody-own.png", "assets/ui/melody-clear.png"};
  const std::function<void()> actions[4] = {[this] { play_level_melody(); }, [this] { toggle_compose(); },
                                            [this] { play_own_melody(); }, [this] { clear_own_melody(); }};
  x = ForestUI::BASE.width() / 2 - total / 2;
  for (int k = 0; k < 4; ++k) {
    auto* button = ForestUI::button(world_layer, texts[k],
                                    QRectF(x, ORCHESTRA_BUTTON_TOP, INSTRUMENT_W, ORCHESTRA_BUTTON_H),
                                    actions[k], k == 0 ? PLAY_GREEN : HUD_BUTTON, 26);
    button->setObjectName(names[k]);
    button->set_picture(pictures[k]);
    // Kept because refresh_compose_button has to recolour this one whenever the mode changes.
    if (k == 1) compose_button = button;
    x += INSTRUMENT_W + INSTRUMENT_GAP;
  }
  // The own melody, as the journey keeps it; anything that is no note is left out.
  own_melody.clear();
  // A stored list of 0, 7, \"x\", 3 becomes 0, 3: 7 is out of range and \"x\" does not convert.
  // Whatever remains can be used as an index into notes, and entries beyond MAX_MELODY are
  // dropped.
  for (const QVariant& value : app().journey().accents.value("melody").toList()) {
    bool ok = false;
    const int note = value.toInt(&ok);
    if (ok && note >= 0 && note < R::NOTE_COUNT && own_melody.size() < R::MAX_MELODY) own_melody.append(note);
  }
  compose = false;
  refresh_compose_button();
}

void ForestActivityScreen::refresh_compose_button() {
  if (!compose_button) return;
  ForestUI::apply_button_looks(compose_button, compose ? COMPOSE_ON : HUD_BUTTON);
  compose_button->setProperty("state", compose ? "on" : "off");
}

// Used both by the child's presses and by playback, so it only sounds and shows the note. Judging
// and recording stay in press_instrument, otherwise a played melody would count as the child's
// answer.
void ForestActivityScreen::sound_note(int note) {
  if (note < 0 || note >= R::NOTE_COUNT) return;
  // One voice: a new note cuts the one before.
  if (player) app().music().play_sound(notes[note], QStringLiteral("note_%1").arg(note + 1), player);
  if (Button* button = instrument(note)) {
    Tween* swell = app().loop().tween(button);
    swell->property(button, "scale", NOTE_SWELL, SWELL_UP_SECONDS, QEasingCurve::OutQuad)
        .property(button, "scale", 1.0, SWELL_DOWN_SECONDS, QEasingCurve::InOutQuad);
  }
  emit note_sounded(note);
}

void ForestActivityScreen::press_instrument(int note) {
  // Presses during playback are ignored, so they can neither cut a note of the example nor count
  // as an answer.
  if (busy || finished || note < 0 || note >= R::NOTE_COUNT) return;
  sound_note(note);
  if (compose) {
    // While composing no note is wrong. The melody is saved after each press, and at 32 notes the
    // instruments still sound but nothing more is added.
    own_melody = R::with_note(own_melody, note);
    store_own_melody();
    set_status(tr("Звуков в твоей мелодии: %n", nullptr, int(own_melody.size())));
    return;
  }
  // Protects melody[repeated] below, also when the melody is empty.
  if (repeated >= melody.size()) return;
  // A hint's tint is gone with the next note.
  for (Button* button : instruments)
    if (button) {
      ForestUI::apply_button_looks(button, INSTRUMENT_CREAM);
      button->setProperty("state", QVariant());
    }
  if (note != melody[repeated]) {
    // A wrong note costs the whole sequence and does not itself count as a new start. With melody
    // 0, 1, 3 and presses 0, 1, 0, the next note expected is 0 again.
    repeated = 0;
    // Said first: from the fourth mistake the help plays the melody, which the voice must not
    // talk over.
    tell(tr("Послушаем ещё раз. Начни с первого звука"));
    mistake();
    return;
  }
  ++repeated;
  set_status(tr("Повторено: %1 / %2").arg(repeated).arg(melody.size()));
  if (repeated == melody.size()) finish();
}

void ForestActivityScreen::play_level_melody() { play_melody(melody); }
void ForestActivityScreen::play_own_melody() { play_melody(own_melody); }

// Schedules all notes up front, 0.6 seconds apart. Three notes start at 0, 0.6 and 1.2 seconds and
// the turn passes to the child at 1.8. A note lasts 0.42 seconds, so each ends before the next
// begins. An empty melody leaves busy and the music volume untouched.
void ForestActivityScreen::play_melody(const QVector<int>& notes_to_play) {
  if (busy || notes_to_play.isEmpty()) return;
  busy = true;
  // Each callback remembers this number. stop_melody raises melody_run, so notes left over from an
  // older run find a mismatch and stay silent.
  const int run = ++melody_run;
  app().voice().stop();
  app().music().set_speech_duck(true);
  const QVector<int> copy = notes_to_play;
  for (int k = 0; k < copy.size(); ++k) {
    const int note = copy[k];
    later(k * R::NOTE_SPACING, [this, run, note] {
      if (run == melody_run) sound_note(note);
    });
  }
  later(copy.size() * R::NOTE_SPACING, [this, run] {
    // An outdated run must not clear busy or restore the volume, since a newer melody may be
    // playing by then.
    if (run != melody_run) return;
    busy = false;
    app().music().set_speech_duck(false);
    tell(tr("Теперь твоя очередь"));
  });
}

void ForestActivityScreen::stop_melody() {
  ++melody_run;
  if (player) player->stop();
  // The volume is given back only if a melody had lowered it, so stopping when nothing plays
  // leaves the music as it is.
  if (!busy) return;
  busy = false;
  app().music().set_speech_duck(false);
}

// Also works after the level is completed: the card closes and finished is cleared, so the
// instruments respond again. Repeating starts over from the first note in either direction.
void ForestActivityScreen::toggle_compose() {
  if (busy) return;
  compose = !compose;
  finished = false;
  if (card) card->close();
  set_started(true);
  repeated = 0;
  refresh_compose_button();
  tell(compose ? tr("Сочиняй! Нажимай на зверят") : tr("Повтори услышанную мелодию"));
}

// Written under the same \"melody\" key that build_orchestra reads, as a list of note indices, and
// saved at once. An emptied melody is stored as an empty list.
void ForestActivityScreen::store_own_melody() {
  QVariantList list;
  for (int note : own_melody) list.append(note);
  app().journey().accents.insert("melody", list);
  app().journey().save();
}

void ForestActivityScreen::clear_own_melody() {
  own_melody.clear();
  store_own_melody();
  tell(tr("Выбирай звуки для своей мелодии"));
}

// ---------------------------------------------------------------------------------------
// Garden

void ForestActivityScreen::build_garden() {
  task_text->set_text(tr("Посади семена, полей, согрей солнышком и собери урожай"));
  auto* rabbit = ForestUI::picture(world_layer, RABBIT, SIDE_ANIMAL_RECT);
  rabbit->setObjectName("Rabbit");
  const int index = level_index();
  const int count = R::garden_count(index, app().journey().easy());
  // Two beds take 2 x 270 + 40 = 580 and start at 960 - 290 = 670, so the row stays centred for
  // any count.
  const double total = count * BED_W + (count - 1) * BED_GAP;
  double x = 960 - total / 2;
  for (int i = 0; i < count; ++i) {
    const int target = R::target_crop(i, index);
    const QRectF rect(x, BED_TOP, BED_W, BED_H);
    auto* button = ForestUI::button(
        world_layer, "· · ·", rect, [this, i] { press_bed(i); }, BED_BROWN, 35);
    button->setObjectName(QString("Bed_%1").arg(i + 1));
    button->set_text_colors(BED_TEXT, BED_TEXT);
    button->setProperty("state", CROP_STATES[R::Empty]);
    // The sign shows from the start which crop the bed wants. The plant below uses the same
    // picture but stays hidden until the bed is growing.
    auto* sign = ForestUI::picture(button, target == 0 ? CARROTS : FLOWERS,
                                   QRectF(rect.right() - 78, rect.top() + 12, 64, 64));
    sign->setObjectName(QString("Sign_%1").arg(i + 1));
    // The plant grows from the bed's bottom centre.
    const QRectF plant_rect(rect.center().x() - 80, rect.bottom() - 190, 160, 170);
    auto* plant = ForestUI::picture(button, target == 0 ? CARROTS : FLOWERS, plant_rect);
    plant->setTransformOriginPoint(plant_rect.center().x(), plant_rect.bottom());
    plant->setVisible(false);
    plant->setObjectName(QString("Plant_%1").arg(i + 1));
    // These six lists share the bed's index and must grow together; the handlers use one index for
    // all of them.
    soil.append(button);
    plants.append(plant);
    crops.append(R::Empty);
    planted_crops.append(-1);
    growth.append(0);
    targets.append(target);
    x += BED_W + BED_GAP;
  }
  auto* alternate =
      ForestUI::label(world_layer, tr("Чередуй цветы и морковку на грядках"), ALTERNATE_RECT, 30);
  alternate->setObjectName("AlternateLine");
  const double tools_total = R::TOOL_COUNT * TOOL_W + (R::TOOL_COUNT - 1) * TOOL_GAP;
  x = 960 - tools_total / 2;
  for (int k = 0; k < R::TOOL_COUNT; ++k) {
    auto* button = ForestUI::button(
        world_layer, tr(TOOL_TEXTS[k]), QRectF(x, TOOL_TOP, TOOL_W, TOOL_H), [this, k] { select_tool(k); },
        TOOL_CREAM, 27);
    button->setObjectName(TOOL_NAMES[k]);
    button->set_picture(TOOL_PICTURES[k]);
    tools.append(button);
    x += TOOL_W + TOOL_GAP;
  }
  tool = R::CarrotSeeds;
  refresh_tools();
}

void ForestActivityScreen::refresh_tools() {
  for (int k = 0; k < tools.size(); ++k) {
    if (!tools[k]) continue;
    ForestUI::apply_button_looks(tools[k], k == tool ? TOOL_SELECTED : TOOL_CREAM);
    // An invalid QVariant removes the dynamic property, so only the chosen tool carries a state.
    tools[k]->setProperty("state", k == tool ? "selected" : QVariant());
  }
}

void ForestActivityScreen::select_tool(int value) {
  if (value < 0 || value >= R::TOOL_COUNT) return;
  tool = value;
  refresh_tools();
  tell(tr(TOOL_STATUS[value]));
}

void ForestActivityScreen::show_bed(int index, const QString& text) {
  Button* button = bed(index);
  if (!button) return;
  button->set_text(text);
  // Reads the state from crops, so the caller has to store the new state before calling this.
  button->setProperty("state", CROP_STATES[crops[index]]);
  // A hint lasts until the bed's next successful step; a refused tool does not come through here
  // and leaves the tint on.
  if (button->property("hinted").toBool()) {
    ForestUI::apply_button_looks(button, BED_BROWN);
    button->setProperty("hinted", false);
  }
}

void ForestActivityScreen::press_bed(int index) {
  if (finished || index < 0 || index >= crops.size()) return;
  Button* button = bed(index);
  // The dots mark a bed nobody has touched yet. They go at the first press, even if the tool turns
  // out to be wrong.
  if (button && button->text() == "· · ·") button->set_text(QString());
  // A refused tool leaves the bed as it was. Watering an empty bed, for example, gives -1, counts
  // as a mistake and the bed still waits for its seeds.
  const int next = R::apply_tool(crops[index], tool, targets[index]);
  if (next < 0) {
    mistake();
    tell(tr("Сначала семена, потом вода, свет и урожай"));
    return;
  }
  crops[index] = next;
  switch (next) {
    case R::Sown:
      planted_crops[index] = tool;
      show_bed(index, "🌱");
      break;
    case R::Watered:
      show_bed(index, "🌱 💧");
      break;
    case R::Growing:
      // Starts the clock that process advances; from here to Ripe the bed needs time and no tool.
      growth[index] = 0;
      show_bed(index, "☀");
      break;
    case R::Harvested:
      if (Picture* plant = at(plants, index)) plant->setVisible(false);
      show_bed(index, "✓");
      break;
    default:
      break;
  }
  right_answer();
  tell(tr("Растение радуется твоей заботе"));
  // Checked only after a harvest, the one step that can complete the garden.
  if (next == R::Harvested &&
      std::all_of(crops.begin(), crops.end(), [](int c) { return c == R::Harvested; }))
    finish();
}

// Only the garden needs work on each frame. Every growing bed has its own clock, so several can
// ripen side by side after being started at different moments.
void ForestActivityScreen::process(double dt) {
  MiniGameScreen::process(dt);
  if (kind != R::Game::Garden || finished) return;
  for (int i = 0; i < crops.size(); ++i) {
    if (crops[i] != R::Growing) continue;
    growth[i] += dt;
    Button* button = bed(i);
    Picture* plant = at(plants, i);
    if (button) {
      // Clears the sun that press_bed has just shown, so the growing plant is not drawn together
      // with the symbol.
      button->set_text(QString());
      button->set_font(GameFont::standard(R::bed_font_size(growth[i])));
    }
    if (plant) {
      plant->set_path(planted_crops[i] == R::FlowerSeeds ? FLOWERS : CARROTS);
      plant->setScale(R::plant_scale(growth[i]));
      plant->setVisible(true);
    }
    if (growth[i] >= R::RIPE_SECONDS) {
      // Leaving Growing makes the loop skip this bed from the next frame on, so the announcement
      // is made once and the plant keeps its full size.
      crops[i] = R::Ripe;
      // Set directly and not through show_bed, which would also take away a hint's tint; a hinted
      // bed therefore stays marked until it is harvested.
      if (button) button->setProperty("state", CROP_STATES[R::Ripe]);
      tell(tr("Урожай готов! Выбери корзинку и собери"));
    }
  }
}
