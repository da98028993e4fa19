/*
 * Runs memory pairs on top of MiniGameScreen: a mode is chosen, a deck is dealt face up, a
 * countdown hides it, and the players turn cards until all pairs are found. build_level() and
 * start_preview_countdown() lead to close_preview(), which opens play; tap_card(), card_turned()
 * and end_turn() then form the turn loop. `previewing` and `turning` lock out taps, and an empty
 * `mode` means that nobody has chosen yet. Waiting steps run as chains tied to `rounds`, and
 * MemoryRules keeps the score that the labels and card backs are refreshed from.
 */
#include "games/memory/memory_screen.h"

#include <QFile>
#include <QGraphicsRectItem>
#include <QRandomGenerator>
#include <algorithm>

#include "engine/app.h"
#include "engine/data_text.h"
#include "engine/frame_loop.h"
#include "engine/json_file.h"
#include "engine/resources.h"
#include "engine/tween.h"
#include "games/level_factory.h"
#include "games/memory/memory_card.h"
#include "kit/button.h"
#include "kit/card_flip.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/modal_overlay.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "kit/round_chain.h"
#include "kit/stage_item.h"
#include "services/forest_journey.h"
#include "services/voice_manager.h"

// Indexed by player from 0, so it needs as many colours as MemoryRules::reset() allows players,
// which is three.
const QList<QColor> MemoryScreen::PLAYER_COLORS{QColor("#78a94f"), QColor("#e6b84e"), QColor("#6ba7cf")};

namespace {

const QRectF TASK_PANEL(136, 14, 820, 102);
const QRectF LEVEL_LINE(156, 20, 780, 28);
const QRectF TASK_LINE(156, 46, 780, 62);
const QRectF MODE_BUTTON(968, 22, 356, 80);
const QRectF PROGRESS_PANEL(1336, 14, 198, 102);
const QRectF PROGRESS_LABEL(1344, 26, 182, 76);
const QRectF PREVIEW_PANEL(386, 126, 900, 68);
constexpr double PLAYER_PANEL_WIDTH = 300;
constexpr double PLAYER_PANEL_HEIGHT = 64;
constexpr double PLAYER_PANEL_GAP = 20;
constexpr double PLAYER_BAR_TOP = 128;
constexpr double PLAYER_BAR_CENTRE = 836;
const QColor MUTED_INK("#6f8a6a");
const QColor PALE_PLAYER("#f7f0d2");
const QColor PREVIEW_PAPER("#fff3c4");
const QColor MODE_BUTTON_COLOR("#f4e7b8");
const QColor REPLAY_COLOR("#f4e7b8");
constexpr double PLAYER_LIGHTEN = 0.26;
constexpr double CLOSED_DARKEN = 0.2;
constexpr double WASH_Z = 1;
constexpr double CARDS_Z = 2;
constexpr double TASK_FONT = 32;
// Mode overlay.
constexpr QSizeF MODE_CARD{1180, 600};
constexpr double CHOICE_WIDTH = 340;
constexpr double CHOICE_HEIGHT = 336;
constexpr double CHOICE_GAP = 40;
// One whole turn of a card, both halves; capture_wait() reckons with it.
constexpr double FLIP_SECONDS = CardFlip::SQUEEZE_SECONDS + CardFlip::GROW_SECONDS;

struct ModeChoice {
  const char* mode;
  const char* title;
  const char* first_line;
  QColor color;
  QStringList faces;
};

// The texts are stored untranslated and go through tr() when the overlay is built, so the list
// itself doesn't depend on the language.
const QList<ModeChoice>& mode_choices() {
  static const QList<ModeChoice> choices{
      {"solo",
       QT_TRANSLATE_NOOP("MemoryScreen", "Играть в одиночку"),
       QT_TRANSLATE_NOOP("MemoryScreen", "Все карточки твои"),
       QColor("#d6eab4"),
       {"assets/animal_library/mammals/fox.png"}},
      {"duo",
       QT_TRANSLATE_NOOP("MemoryScreen", "Играть вдвоём"),
       QT_TRANSLATE_NOOP("MemoryScreen", "Ходите по очереди"),
       QColor("#f5dfa0"),
       {"assets/animal_library/mammals/fox.png", "assets/animal_library/mammals/rabbit.png"}},
      {"trio",
       QT_TRANSLATE_NOOP("MemoryScreen", "Играть втроём"),
       QT_TRANSLATE_NOOP("MemoryScreen", "Ходите по очереди"),
       QColor("#cfe4f2"),
       {"assets/animal_library/mammals/fox.png", "assets/animal_library/mammals/rabbit.png",
        "assets/animal_library/mammals/bear.png"}},
  };
  return choices;
}

// A mode not yet chosen counts as one player, which lets the rules be reset for the deck that lies
// under the mode choice.
int players_for(const QString& mode) {
  if (mode == "duo") return 2;
  if (mode == "trio") return 3;
  return 1;
}

MiniGameScreen::Setup memory_setup() {
  MiniGameScreen::Setup setup;
  setup.game_id = "memory";
  setup.level_file = MemoryScreen::LEVEL_FILE;
  setup.level_rules = MemoryScreen::LEVEL_RULES;
  setup.has_intro = false;
  setup.carries_mechanics = false;
  // Play begins later, when close_preview() has hidden the cards and calls set_started(true).
  setup.starts_at_load = false;
  setup.shade_opacity = MemoryScreen::SHADE_OPACITY;
  return setup;
}

}  // namespace

// A seed that isn't a number reads as 0, which still gives a repeatable deck; without the switch
// the body replaces the seed with a random one.
MemoryScreen::MemoryScreen(App& app)
    : MiniGameScreen(app, "scenes/memory_pairs", memory_setup()),
      shuffler(app.args().first_value("--qa-seed=").value_or(QString()).toUInt()) {
  // A QA script that presses cards by name needs the same deck every run.
  if (!app.args().first_value("--qa-seed=")) shuffler.seed(QRandomGenerator::global()->generate());
}

MemoryScreen::~MemoryScreen() = default;

// The deck holds guarded pointers, so cards deleted in the meantime are left out and callers
// needn't test for null.
QList<MemoryCard*> MemoryScreen::cards() const {
  QList<MemoryCard*> list;
  for (const QPointer<MemoryCard>& card : deck)
    if (card) list.append(card);
  return list;
}

MemoryCard* MemoryScreen::first_card() const { return waiting; }
// These getters answer with empty text or false until the head-up display has been built.
QString MemoryScreen::task_text() const { return task_line ? task_line->text() : QString(); }
QString MemoryScreen::progress_text() const { return progress ? progress->text() : QString(); }
QString MemoryScreen::preview_text() const { return preview_label ? preview_label->text() : QString(); }
bool MemoryScreen::preview_panel_visible() const { return preview_panel && preview_panel->isVisible(); }
bool MemoryScreen::player_bar_visible() const { return player_bar && player_bar->isVisible(); }
QString MemoryScreen::mode_button_text() const { return mode_button ? mode_button->text() : QString(); }
ModalOverlay* MemoryScreen::mode_overlay() const { return modes; }

QStringList MemoryScreen::player_bar_texts() const {
  QStringList texts;
  for (const QPointer<Label>& label : player_labels)
    if (label && label->isVisible()) texts.append(label->text());
  return texts;
}

double MemoryScreen::capture_wait() const {
  const LaunchArgs& args = app().args();
  double wait = 2 * FrameLoop::STEP + CAPTURE_PAUSE;
  if (args.has("--skip-preview")) wait += CLOSE_SECONDS;
  // The switch for two pairs wins when both are given.
  const int matches = args.has("--qa-match-twice") ? 2 : args.has("--qa-match") ? 1 : 0;
  // Long enough for the played pairs to turn, be found and hand the turn on.
  if (matches > 0)
    wait += QA_WAIT + CLOSE_SECONDS + matches * (2 * FLIP_SECONDS + PAIR_PAUSE + PAIR_SHOWN + 0.2);
  return wait;
}

// ---- data ------------------------------------------------------------------------------

void MemoryScreen::read_catalog() {
  // Both containers start empty, so a failed read leaves no animals from an earlier one and
  // playable_levels() then answers with no levels.
  catalog.clear();
  animals.clear();
  const JsonFile file = JsonFile::read(CATALOG_FILE);
  if (file.status == JsonFile::Status::CannotOpen) {
    qWarning().noquote() << "Не удалось открыть" << CATALOG_FILE;
    return;
  }
  if (!file.ok() || !file.object().value("categories").isObject()) {
    qWarning().noquote() << "Неверный формат" << CATALOG_FILE;
    return;
  }
  // The file is read a second time as raw bytes, because characters_from_catalog() takes the text,
  // not the parsed object.
  QFile raw(Resources::path(CATALOG_FILE));
  if (!raw.open(QIODevice::ReadOnly)) return;
  // Every category, the water animals too, in the file's order: it decides the fill-up.
  for (const QJsonValue& value : LevelFactory::characters_from_catalog(raw.readAll(), true)) {
    const QJsonObject record = value.toObject();
    Animal animal{record.value("id").toString(), DataText::pick(record, "name_ru"),
                  record.value("path").toString()};
    // The first record of an id wins. `catalog` keeps the order and `animals` finds a record by
    // id; they are filled together, so an id taken from one can be looked up in the other in
    // deal().
    if (animal.id.isEmpty() || animals.contains(animal.id)) continue;
    catalog.append(animal);
    animals.insert(animal.id, animal);
  }
}

QJsonArray MemoryScreen::playable_levels(const QJsonObject& file) {
  // The catalogue has to be read before any level is built, since build_level() and deal() draw
  // their animals from it.
  read_catalog();
  if (catalog.isEmpty()) return {};
  QJsonArray characters;
  for (const Animal& animal : catalog)
    characters.append(QJsonObject{{"id", animal.id}, {"name_ru", animal.name}, {"path", animal.path}});
  return LevelFactory::expand_memory(file.value("levels").toArray(), LevelFactory::target_count_of(file),
                                     characters);
}

// ---- building --------------------------------------------------------------------------

void MemoryScreen::build_layers(StageItem* stage) {
  auto* wash = new QGraphicsRectItem(QRectF(QPointF(0, 0), ForestUI::BASE), stage);
  wash->setPen(Qt::NoPen);
  wash->setBrush(WASH);
  wash->setOpacity(WASH_OPACITY);
  // The wash lies below the cards, so it softens the scene behind them and not the cards
  // themselves.
  wash->setZValue(WASH_Z);
  cards_layer = new StageItem(ForestUI::BASE, stage);
  cards_layer->setObjectName("CardsLayer");
  cards_layer->setZValue(CARDS_Z);
}

void MemoryScreen::build_hud(QGraphicsObject* hud) {
  ForestUI::panel(hud, TASK_PANEL)->setObjectName("TaskPanel");
  level_line = ForestUI::label(hud, tr("УРОВЕНЬ %1").arg(1), LEVEL_LINE, 19, MUTED_INK);
  level_line->set_font(GameFont::standard(19, true));
  level_line->setObjectName("LevelLine");
  task_line = ForestUI::label(hud, tr("Найди одинаковые пары"), TASK_LINE, TASK_FONT);
  task_line->set_font(GameFont::standard(TASK_FONT, true));
  task_line->setObjectName("TaskLine");
  set_task_label(task_line);

  mode_button = ForestUI::button(
      hud, tr("Выбрать режим"), MODE_BUTTON, [this] { _show_mode_selection(); }, MODE_BUTTON_COLOR, 24);
  mode_button->setObjectName("ModeButton");

  ForestUI::panel(hud, PROGRESS_PANEL)->setObjectName("ProgressPanel");
  // A placeholder until build_level() calls update_progress().
  progress = ForestUI::label(hud, "0/2", PROGRESS_LABEL, 32);
  progress->set_font(GameFont::standard(32, true));
  progress->setObjectName("ProgressLabel");

  preview_panel = ForestUI::panel(hud, PREVIEW_PANEL, PREVIEW_PAPER);
  preview_panel->setObjectName("PreviewPanel");
  // The label is a child of the panel, so showing or hiding the panel takes it along.
  preview_label = ForestUI::label(preview_panel, QString(), PREVIEW_PANEL.adjusted(16, 4, -16, -4), 28);
  preview_label->set_font(GameFont::standard(28, true));
  preview_label->setObjectName("PreviewLabel");
  preview_panel->hide();

  player_bar = new StageItem(ForestUI::BASE, hud);
  player_bar->setObjectName("PlayerBar");
  // Three panels are made whatever the mode. They start at x 0 with their height on the stage
  // already in the rectangle; update_player_bar() later moves them sideways and hides those not
  // needed.
  for (int k = 0; k < 3; ++k) {
    auto* panel =
        ForestUI::panel(player_bar, QRectF(0, PLAYER_BAR_TOP, PLAYER_PANEL_WIDTH, PLAYER_PANEL_HEIGHT));
    panel->setObjectName(QString("Player_%1").arg(k + 1));
    auto* label =
        ForestUI::label(panel, QString(),
                        QRectF(10, PLAYER_BAR_TOP + 4, PLAYER_PANEL_WIDTH - 20, PLAYER_PANEL_HEIGHT - 8), 24);
    label->set_font(GameFont::standard(24, true));
    label->setObjectName(QString("PlayerLabel_%1").arg(k + 1));
    player_panels.append(panel);
    player_labels.append(label);
  }
  player_bar->hide();

  // The overlay is built before the back button is raised above it.
  build_mode_overlay();
  // The mode choice cannot be closed without choosing, so the way back stays over it: a
  // child who opened the game by mistake can leave. The top bar and the stage share units.
  if (Button* back = back_button()) {
    back->setParentItem(stage_item());
    back->setZValue(ModalOverlay::Z + 1);
  }
}

void MemoryScreen::build_mode_overlay() {
  modes = new ModalOverlay(stage_item(), SHADE_OPACITY, MODE_CARD);
  modes->setObjectName("ModeOverlay");
  const QRectF card = modes->card_rect();
  const double x = card.left(), y = card.top(), w = card.width();
  ForestUI::label(modes, tr("ЛЕСНЫЕ ПАРОЧКИ"), QRectF(x + 40, y + 26, w - 80, 30), 20, MUTED_INK)
      ->set_font(GameFont::standard(20, true));
  Label* title = ForestUI::label(modes, tr("Как будем играть?"), QRectF(x + 30, y + 58, w - 60, 64), 44);
  title->set_font(GameFont::standard(44, true));
  ForestUI::label(modes, tr("Открывай по две карточки и находи одинаковых лесных друзей."),
                  QRectF(x + 60, y + 124, w - 120, 44), 26);

  const bool together = app().journey().cooperative;
  // Three choices take 3 * 340 + 2 * 40 = 1100 of the card's 1180, which leaves 40 on either side.
  const double row_width = 3 * CHOICE_WIDTH + 2 * CHOICE_GAP;
  double left = x + (w - row_width) / 2;
  const double top = y + 196;
  for (const ModeChoice& choice : mode_choices()) {
    const QString mode_name = choice.mode;
    const QRectF area(left, top, CHOICE_WIDTH, CHOICE_HEIGHT);
    Button* button = ForestUI::button(
        modes, QString(), area, [this, mode_name] { choose_mode(mode_name); }, choice.color);
    button->setObjectName("Mode_" + mode_name);
    // Faces a child who cannot read counts: one, two or three animals.
    const double face = 108, faces_width = choice.faces.size() * face - (choice.faces.size() - 1) * 18;
    // Neighbouring faces overlap by 18: three of them take 3 * 108 - 2 * 18 = 288 of the button's
    // 340, and the first starts 144 left of its middle.
    double face_left = area.center().x() - faces_width / 2;
    for (const QString& path : choice.faces) {
      ForestUI::picture(button, path, QRectF(face_left, top + 26, face, face));
      face_left += face - 18;
    }
    Label* name =
        ForestUI::label(button, tr(choice.title), QRectF(left + 10, top + 150, CHOICE_WIDTH - 20, 48), 30);
    name->set_font(GameFont::standard(30, true));
    QString lines = tr(choice.first_line);
    // The second line tells whether several players share a score or compete, so playing alone has
    // none.
    if (mode_name != "solo") lines += "\n" + (together ? tr("Общая команда") : tr("Кто больше найдёт"));
    ForestUI::label(button, lines, QRectF(left + 16, top + 206, CHOICE_WIDTH - 32, 96), 21, MUTED_INK);
    left += CHOICE_WIDTH + CHOICE_GAP;
  }
}

void MemoryScreen::build_completion_replay() {
  auto* overlay = qobject_cast<ModalOverlay*>(complete_overlay());
  Button* next = complete_button();
  // Without the completion card or its button there is nothing to place the replay beside, and
  // `replay` is left as it was.
  if (!overlay || !next) return;
  // The next level and a replay of this one, side by side.
  const QRectF card = overlay->card_rect();
  // The buttons run from 30 to 410 and from 426 to 660 on the card, with 16 between them.
  next->set_rect(QRectF(card.left() + 30, card.top() + 266, 380, 84));
  replay = ForestUI::button(
      overlay, tr("Сыграть ещё раз"), QRectF(card.left() + 426, card.top() + 266, 234, 84),
      [this] { _load_level(level_index(), false); }, REPLAY_COLOR, 24);
  replay->setObjectName("CompleteReplay");
}

// ---- a deal ----------------------------------------------------------------------------

void MemoryScreen::clear_level() {
  // Cards go before the bookkeeping that refers to them; whatever still holds a guarded pointer to
  // a deleted card then finds null.
  clear_children(cards_layer);
  deck.clear();
  waiting = nullptr;
  // Set from the start, so that the cards of the next deal can't be tapped until close_preview()
  // has turned them down.
  previewing = true;
  turning = false;
  pair_ids.clear();
}

void MemoryScreen::build_level(const QJsonObject& level) {
  ForestJourney& journey = app().journey();
  const bool easy = journey.easy();
  QStringList level_pairs;
  for (const QJsonValue& id : level.value("pairs").toArray()) level_pairs.append(id.toString());
  QStringList catalog_ids;
  for (const Animal& animal : catalog) catalog_ids.append(animal.id);
  // A number of pairs set by the player overrides the level's own, and choose_pairs() then cuts or
  // fills the level's list to match it.
  const MemoryRules::Choice choice = MemoryRules::choose_pairs(
      level_pairs, catalog_ids, MemoryRules::target_pairs(level_index(), easy, journey.memory_choice));
  // Each unknown id is reported once for the life of the screen, however often its level is dealt
  // again.
  for (const QString& id : choice.unknown) {
    if (unknown_logged.contains(id)) continue;
    unknown_logged.insert(id);
    qWarning().noquote() << QString("Неизвестное животное в memory_levels.json: %1").arg(id);
  }
  pair_ids = choice.ids;
  // The rules are reset before deal(), because closed_color() asks them how many players there are
  // and whose turn it is.
  rules.reset(players_for(mode), journey.cooperative, pair_ids.size());

  level_line->set_text(tr("УРОВЕНЬ %1 ИЗ %2  •  %3")
                           .arg(level.value("number").toInt(level_index() + 1))
                           .arg(levels().size())
                           .arg(DataText::pick(level, "title")));
  set_task(tr("Посмотри и запомни карточки"));
  preview_label->set_text(MemoryRules::preview_panel_text(pair_ids.size()));
  preview_panel->show();
  player_bar->hide();
  deal();
  update_progress();
  update_mode_button();

  // With no mode the deck just lies face up behind the choice; choose_mode() loads the level
  // again, and that deal gets the countdown.
  if (mode.isEmpty()) return;
  say(MemoryRules::preview_line(pair_ids.size()));
  start_preview_countdown();
}

void MemoryScreen::deal() {
  QStringList ids;
  // Every animal goes in twice, so 6 pairs make 12 cards. card_rects() gives one place per card,
  // which keeps `ids` and `places` equally long in the loop below.
  for (const QString& id : pair_ids) ids << id << id;
  // Shuffling goes on from where the generator stands, so a fixed seed repeats the same run of
  // decks and not one deck over and over.
  std::shuffle(ids.begin(), ids.end(), shuffler);
  const QList<QRectF> places = MemoryRules::card_rects(ids.size(), MemoryRules::columns(pair_ids.size()));
  for (int k = 0; k < ids.size(); ++k) {
    const Animal& animal = animals[ids[k]];
    // A new card is face up by default, which is what the preview needs; numbers in the object
    // names start at 1.
    auto* card = new MemoryCard(cards_layer, k + 1, animal.id, animal.path, animal.name, places[k]);
    card->set_back_color(closed_color());
    // The guard turns a tap on a deleted card into a null, which tap_card() refuses.
    const QPointer<MemoryCard> tapped(card);
    connect(card, &Button::pressed, this, [this, tapped] { tap_card(tapped); });
    deck.append(card);
  }
}

void MemoryScreen::start_preview_countdown() {
  const int seconds = MemoryRules::preview_seconds(deck.size(), app().journey().easy());
  RoundChain chain(app().loop(), this, rounds);
  // The seconds begin after the voice has finished, so a long sentence doesn't eat into the time
  // for looking.
  chain.then([this, seconds] { say(MemoryRules::countdown_line(seconds)); })
      .await([this](RoundChain::Done done) { app().voice().wait_until_quiet(this, this, done); });
  // One step a second: 12 cards in normal play show 7, 6, down to 1, and the cards close a second
  // after the 1.
  for (int k = seconds; k >= 1; --k) {
    chain
        .then([this, k] {
          // The preview may have been closed early by --skip-preview while this countdown runs on;
          // its late numbers then leave the label alone, and the last step returns at the first
          // check of close_preview().
          if (previewing && !turning) preview_label->set_text(MemoryRules::countdown_panel_text(k));
        })
        .wait(1.0);
  }
  chain.then([this] { close_preview(); }).start();
}

void MemoryScreen::close_preview() {
  // Not while the players are being asked again: their choice deals anew.
  if (!previewing || turning || mode.isEmpty() || (modes && modes->is_open())) return;
  // Stops a second call from starting the flips again while `previewing` is still true.
  turning = true;
  preview_label->set_text(tr("Карточки прячутся…"));
  // All cards turn at once, and the one delay below stands for the whole deck instead of a
  // callback from each card.
  for (MemoryCard* card : cards()) {
    const QPointer<MemoryCard> c(card);
    CardFlip::flip(
        app().loop(), card,
        [c](double f) {
          if (c) c->set_width_factor(f);
        },
        [c] {
          if (c) c->set_revealed(false);
        },
        {}, 0.0, CLOSE_GROW_SECONDS);
  }
  later(CLOSE_SECONDS, [this] {
    preview_panel->hide();
    // Has to come before update_player_bar(), which keeps the bar hidden for as long as the
    // preview lasts.
    previewing = false;
    set_started(true);
    turning = false;
    set_task(rules.turn_instruction());
    update_mode_button();
    update_player_bar();
    // The backs get the current player's colour again, since the deck was coloured when it was
    // dealt.
    recolour_closed_cards();
    say(tr("Карточки спрятались. %1").arg(rules.turn_instruction()));
  });
}

// ---- turns -----------------------------------------------------------------------------

void MemoryScreen::flip(MemoryCard* card, bool face_up, std::function<void()> done) {
  const QPointer<MemoryCard> c(card);
  // `done` isn't called for a card that is gone, so a chain awaiting this flip goes no further.
  if (!c) return;
  // The first callback sets the width throughout the flip, the second swaps the side shown, and
  // `done` tells the caller that the card stands still.
  CardFlip::flip(
      app().loop(), card,
      [c](double f) {
        if (c) c->set_width_factor(f);
      },
      [c, face_up] {
        if (c) c->set_revealed(face_up);
      },
      std::move(done));
}

void MemoryScreen::tap_card(MemoryCard* card) {
  if (!card || !started() || previewing || turning) return;
  // The first card of a pair is already face up, so tapping it again can't match it with itself.
  if (card->matched() || card->revealed()) return;
  // Held until card_turned() frees it after a first card, or end_turn() after a second, so no
  // third card can be opened in between.
  turning = true;
  const QPointer<MemoryCard> c(card);
  // The card is spoken and compared once it has fully turned, not at the tap.
  RoundChain(app().loop(), this, rounds)
      .await([this, c](RoundChain::Done done) { flip(c, true, done); })
      .then([this, c] { card_turned(c); })
      .start();
}

void MemoryScreen::card_turned(MemoryCard* card) {
  if (!card) return;
  say(card->name());
  // A first card ends here: it waits face up and the next tap is let through.
  if (!waiting) {
    waiting = card;
    turning = false;
    return;
  }
  // Guarded copies, because the steps below run after a delay and the cards may have been cleared
  // away by then.
  const QPointer<MemoryCard> first = waiting;
  const QPointer<MemoryCard> second = card;
  // Equal ids on two different cards make a pair, as each animal of the deal is there exactly
  // twice.
  if (first->animal_id() == second->animal_id()) {
    RoundChain(app().loop(), this, rounds)
        .wait(PAIR_PAUSE)
        .then([this, first, second] {
          for (MemoryCard* c : {first.data(), second.data()}) {
            if (!c) continue;
            c->set_matched();
            // The pop works on the item's `scale`, which the flip's width factor doesn't touch,
            // and runs beside the chain without holding it up.
            app()
                .loop()
                .tween(c)
                ->property(c, "scale", MemoryCard::MATCH_SCALE, MATCH_GROW_SECONDS)
                .property(c, "scale", 1.0, MATCH_SETTLE_SECONDS, CardFlip::grow_curve());
          }
          // The point is counted before the labels are refreshed, as they read it from the rules,
          // and before end_turn() hands the turn on.
          rules.pair_found();
          right_answer();
          update_progress();
          update_player_bar();
          const QString name = second ? second->name() : QString();
          set_task(tr("Пара найдена: %1").arg(name));
          say(tr("Пара! %1.").arg(name));
        })
        .wait(PAIR_SHOWN)
        .then([this] { end_turn(); })
        .start();
    return;
  }
  wrong_answer();
  set_task(tr("Запомни эти карточки"));
  say(tr("Запомни эти карточки"));
  // The cards stay open for MISS_SHOWN, then turn back one after the other, the second starting
  // when the first is done. `turning` stays set all the while.
  RoundChain(app().loop(), this, rounds)
      .wait(MISS_SHOWN)
      .await([this, first](RoundChain::Done done) { flip(first, false, done); })
      .await([this, second](RoundChain::Done done) { flip(second, false, done); })
      .then([this] { end_turn(); })
      .start();
}

void MemoryScreen::end_turn() {
  waiting = nullptr;
  // The turn passes before the backs, the mode button and the player bar are redrawn, because all
  // three show the current player.
  rules.pass_turn();
  recolour_closed_cards();
  update_mode_button();
  update_player_bar();
  // Released before the check for the end, where no closed card is left to tap.
  turning = false;
  if (rules.all_found()) {
    finish();
    return;
  }
  set_task(rules.turn_instruction());
  // Alone the instruction is the same every turn, so it is only written; with several players it
  // names whose turn it is and is spoken too.
  if (rules.players() > 1) say(rules.turn_instruction());
}

void MemoryScreen::finish() {
  // The bar would otherwise still mark a next player, since end_turn() has already passed the turn
  // on.
  player_bar->hide();
  complete();
}

MiniGameScreen::CompletionTexts MemoryScreen::completion_texts(bool last_level) const {
  // The score text comes from the rules, which keep the finished deal's result until the next
  // reset().
  return {"✦   ✦   ✦", last_level ? MemoryRules::all_levels_title(levels().size()) : tr("Все пары найдены!"),
          rules.completion_body()};
}

// ---- modes -----------------------------------------------------------------------------

void MemoryScreen::_show_mode_selection() {
  // Taps are refused from here on, because tap_card() asks started(); close_preview() sets it
  // again after the new deal.
  set_started(false);
  // Nothing of the deal under the card goes on: a choice deals anew.
  rounds.next();
  modes->open();
  say(tr("Как будем играть? В одиночку, вдвоём или втроём?"));
}

void MemoryScreen::choose_mode(const QString& chosen) {
  // An unknown name changes nothing and leaves the overlay as it is.
  if (chosen != "solo" && chosen != "duo" && chosen != "trio") return;
  // The mode is set before the level is loaded, because build_level() starts the countdown only
  // when it isn't empty.
  mode = chosen;
  // Closed before dealing, as close_preview() refuses to act while the overlay is open.
  modes->close();
  // build_level() resets the rules again; this call makes the mode button right when there are no
  // levels to load.
  rules.reset(players_for(mode), app().journey().cooperative, pair_ids.size());
  if (!levels().isEmpty()) _load_level(level_index(), false);
  update_mode_button();
}

// ---- looks -----------------------------------------------------------------------------

QColor MemoryScreen::closed_color() const {
  if (mode.isEmpty() || rules.players() <= 1) return MemoryCard::SOLO_BACK;
  // Darkened so that the cream star and border stand out from the player's colour. The index fits,
  // as the rules hold at most three players.
  return BoxStyle::mixed(PLAYER_COLORS[rules.current()], Qt::black, CLOSED_DARKEN);
}

void MemoryScreen::recolour_closed_cards() {
  const QColor color = closed_color();
  for (MemoryCard* card : cards()) card->set_back_color(color);
}

void MemoryScreen::update_mode_button() { mode_button->set_text(rules.mode_button_text(mode)); }

void MemoryScreen::update_progress() { progress->set_text(rules.progress_text()); }

void MemoryScreen::set_task(const QString& text) { task_line->set_text(text); }

void MemoryScreen::update_player_bar() {
  const int count = rules.players();
  // Hidden before a mode is chosen, for a single player and during the preview, whose panel takes
  // up the same part of the screen.
  const bool shown = !mode.isEmpty() && count > 1 && !previewing;
  player_bar->setVisible(shown);
  if (!shown) return;
  // Two players need 2 * 300 + 20 = 620, so the panels start at 526 and 846; three start at 366,
  // 686 and 1006.
  const double width = count * PLAYER_PANEL_WIDTH + (count - 1) * PLAYER_PANEL_GAP;
  double left = PLAYER_BAR_CENTRE - width / 2;
  for (int k = 0; k < player_panels.size(); ++k) {
    Panel* panel = player_panels[k];
    panel->setVisible(k < count);
    if (k >= count) continue;
    // Only x changes: the panel's rectangle already holds its height on the stage, and the label
    // moves along as its child.
    panel->setPos(left, 0);
    left += PLAYER_PANEL_WIDTH + PLAYER_PANEL_GAP;
    const QColor color = PLAYER_COLORS[k];
    // The current player's panel is a lightened form of their own colour with a border of 6; the
    // others are pale with a border of 3.
    BoxStyle style = ForestUI::style(
        k == rules.current() ? BoxStyle::mixed(color, Qt::white, PLAYER_LIGHTEN) : PALE_PLAYER, 22);
    style.border = color;
    style.border_width = k == rules.current() ? 6 : 3;
    panel->set_style(style);
    panel->setProperty("state", k == rules.current() ? "current" : "waiting");
    player_labels[k]->set_text(rules.player_entry(k));
  }
}

// ---- help and QA -----------------------------------------------------------------------

bool MemoryScreen::show_learning_help(bool demonstrate) {
  // Takes the first animal in deal order that is still to be found, so asking again points to the
  // same pair until it is matched.
  QString animal;
  for (MemoryCard* card : cards())
    if (!card->matched()) {
      animal = card->animal_id();
      break;
    }
  if (animal.isEmpty()) return true;
  QList<QPointer<MemoryCard>> marked;
  for (MemoryCard* card : cards()) {
    if (card->matched() || card->animal_id() != animal) continue;
    // The tint has no timer: it lasts until the pair is found or the deck is dealt anew, while a
    // peek ends after PEEK_SECONDS.
    card->set_hint(true);
    // A card lying open already shows its picture and needs no peek.
    if (demonstrate && !card->revealed()) {
      card->set_peek(true);
      marked.append(card);
    }
  }
  if (!marked.isEmpty())
    later(PEEK_SECONDS, [marked] {
      for (const QPointer<MemoryCard>& card : marked)
        if (card) card->set_peek(false);
    });
  app().voice().hint(this, tr("Посмотри на две подсвеченные карточки. Они одинаковые."));
  return true;
}

void MemoryScreen::apply_test_switches() {
  // The frame builds its completion card after the head-up display; the replay joins it here.
  build_completion_replay();
  const LaunchArgs& args = app().args();
  const QString chosen = args.first_value("--mode=").value_or(QString());
  // Without a valid mode from the command line the game opens with the choice.
  if (chosen == "solo" || chosen == "duo" || chosen == "trio")
    choose_mode(chosen);
  else
    _show_mode_selection();
  // The switches act two frame steps later, once the deal has been made, and do nothing if no mode
  // was given.
  app().loop().after(2 * FrameLoop::STEP, this, [this] {
    const LaunchArgs& a = app().args();
    if (mode.isEmpty()) return;
    if (a.has("--skip-preview")) close_preview();
    const int times = a.has("--qa-match-twice") ? 2 : a.has("--qa-match") ? 1 : 0;
    if (times > 0) later(QA_WAIT, [this, times] { play_first_open_pair(times); });
  });
}

void MemoryScreen::when_idle(std::function<void()> fn) {
  // Once the level is complete no idle moment will come, so the polling stops here and `fn` is
  // dropped.
  if (complete_overlay() && complete_overlay()->isVisible()) return;
  if (started() && !previewing && !turning) {
    fn();
    return;
  }
  // Looks again after one frame step until no preview or turn is under way.
  later(FrameLoop::STEP, [this, fn] { when_idle(fn); });
}

void MemoryScreen::play_first_open_pair(int times) {
  if (times <= 0) return;
  // For a preview that still runs; once it is closed, the call returns at its first check.
  close_preview();
  when_idle([this, times] {
    // Remembers the first unmatched card of each animal; the first repeat gives the pair. In the
    // order fox, bear, owl, bear it plays the second and fourth cards.
    QHash<QString, QPointer<MemoryCard>> seen;
    QPointer<MemoryCard> first, second;
    for (MemoryCard* card : cards()) {
      if (card->matched()) continue;
      if (seen.contains(card->animal_id())) {
        first = seen.value(card->animal_id());
        second = card;
        break;
      }
      seen.insert(card->animal_id(), card);
    }
    if (!first || !second) return;
    tap_card(first);
    // tap_card() sets `turning` at once, so this waits until the first card has turned; tapped
    // straight away, the second would be refused.
    when_idle([this, second, times] {
      tap_card(second);
      // The next pair waits for end_turn() to free the board, and the count falls by one each time
      // until it reaches 0.
      if (times > 1) when_idle([this, times] { play_first_open_pair(times - 1); });
    });
  });
}
