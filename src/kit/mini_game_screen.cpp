/*
 * Carries a mini-game from its level file through play to the completion card and on to the next
 * level. ready() calls create(), which reads the levels, builds the scene and loads the first
 * level. From there _load_level() is the hub: it resets the round, has the board cleared and
 * rebuilt, and opens the intro or starts play. complete() records the result and opens the
 * completion card, whose button leads back to _load_level(). These steps share the level list and
 * current_index.
 */
#include "kit/mini_game_screen.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QPainter>
#include <QPen>
#include <memory>

#include "engine/app.h"
#include "engine/data_text.h"
#include "engine/json_file.h"
#include "engine/level_file.h"
#include "engine/window_capture.h"
#include "kit/button.h"
#include "kit/feedback_sound.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/modal_overlay.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "kit/pixmap_cache.h"
#include "kit/stage_item.h"
#include "kit/stage_surround.h"
#include "services/ad_manager.h"
#include "services/app_navigator.h"
#include "services/forest_journey.h"
#include "services/music_manager.h"
#include "services/progress_store.h"
#include "services/ui_layout.h"
#include "services/voice_manager.h"

namespace {

const QRectF BACK_RECT(28, 22, 96, 80);
const QRectF REPEAT_RECT(1548, 22, 96, 80);
const QColor HUD_BUTTON("#f4e7b8");
const QColor MUTED_INK("#6f8a6a");
const QColor ORNAMENT("#d9a441");
const QColor START_GREEN("#78a94f");
const QColor SPEAKER("#dceac6");

QPixmap tinted(const QString& path, const QColor& tint) {
  // Levels that name no tint arrive here as white, so they share the plain cached picture.
  if (!tint.isValid() || tint == QColor(Qt::white)) return PixmapCache::get(path);
  return PixmapCache::tinted(path, tint);
}

}  // namespace

MiniGameScreen::MiniGameScreen(App& app, const QString& screen_name, Setup setup)
    : Screen(app, screen_name), config(std::move(setup)) {}

MiniGameScreen::~MiniGameScreen() = default;

QGraphicsObject* MiniGameScreen::stage() const { return stage_root; }
// Null when config.has_intro is off, since build_intro() then makes nothing.
QGraphicsObject* MiniGameScreen::intro_overlay() const { return intro; }
QGraphicsObject* MiniGameScreen::complete_overlay() const { return completion; }
QGraphicsObject* MiniGameScreen::task_label() const { return task_line; }
StageItem* MiniGameScreen::stage_item() const { return stage_root; }
Button* MiniGameScreen::complete_button() const { return next_button; }
QGraphicsObject* MiniGameScreen::hud() const { return hud_layer; }
Button* MiniGameScreen::back_button() const { return back; }
Button* MiniGameScreen::repeat_button() const { return repeat; }

QJsonObject MiniGameScreen::current_level() const {
  // An index outside the list gives an empty object, so the text lookups built on this need no
  // check of their own.
  if (current_index < 0 || current_index >= level_list.size()) return {};
  return level_list.at(current_index).toObject();
}

bool MiniGameScreen::is_last_level() const { return current_index == level_list.size() - 1; }

QString MiniGameScreen::spoken_task() const {
  const QJsonObject level = current_level();
  const QString spoken = DataText::pick(level, "spoken_task");
  // The written task stands in when a level has no separate wording for the voice.
  return spoken.isEmpty() ? DataText::pick(level, "task") : spoken;
}

// Turns a level number counted from 1 into a list index. The command line wins over the requested
// level, and both are clamped: with 10 levels, "--level=3" gives 2, "--level=99" gives 9, and a
// requested level of 0 gives 0.
int MiniGameScreen::initial_index(const LaunchArgs& args, int count, int requested_level) {
  if (count <= 0) return 0;
  if (const auto value = args.first_value("--level=")) {
    // Text that is no number counts as 0 and opens the first level.
    return std::clamp(value->trimmed().toInt() - 1, 0, count - 1);
  }
  return std::clamp(requested_level - 1, 0, count - 1);
}

void MiniGameScreen::clear_children(QGraphicsItem* parent) {
  if (!parent) return;
  // A copy of the list, because each destroyed child removes itself from the parent's own list
  // during the loop.
  const QList<QGraphicsItem*> children = parent->childItems();
  // An item leaves its parent and its scene when it is destroyed.
  for (QGraphicsItem* child : children) std::unique_ptr<QGraphicsItem> gone(child);
}

// The pointer owns the item only for this one statement, so the item is destroyed at once; null
// does nothing.
void MiniGameScreen::remove_item(QGraphicsItem* item) { std::unique_ptr<QGraphicsItem> gone(item); }

void MiniGameScreen::ready() { create(); }

// The order matters: build_backgrounds() makes the stage that the layers, HUD and both cards hang
// on, build_frame_hud() makes the layer that build_hud() fills, and the level loads only when all
// of them exist.
void MiniGameScreen::create() {
  app().music().play_game_playlist();
  load_level_file();
  build_backgrounds();
  build_layers(stage_root);
  build_frame_hud();
  build_hud(hud_layer);
  build_intro();
  build_completion();
  // The stage is fitted to the window before the first level is built on it.
  resized(window_size());

  if (!level_list.isEmpty()) {
    const int requested = app().progress().take_requested_level(config.game_id);
    const int first = initial_index(app().args(), level_list.size(), requested);
    _load_level(first, config.has_intro && !app().args().has("--skip-intro"));
  }
  apply_test_switches();
}

// Plays the checked levels just as the file lists them.
QJsonArray MiniGameScreen::playable_levels(const QJsonObject& file) { return file.value("levels").toArray(); }

// On a failure level_list stays empty; create() then loads no level, but the background, the HUD
// and its back button are still there.
void MiniGameScreen::load_level_file() {
  const JsonFile file = JsonFile::read(config.level_file);
  if (file.status == JsonFile::Status::CannotOpen) {
    qWarning().noquote() << "Не удалось открыть" << config.level_file;
    return;
  }
  QJsonObject object = file.object();
  if (!file.ok() || !object.value("levels").isArray()) {
    qWarning().noquote() << "Неверный формат" << config.level_file;
    return;
  }
  // Generated levels grow from the file's own, so those are checked first. Every game shows
  // its level's "number".
  const QList<LevelChecker::Rule> rules =
      QList<LevelChecker::Rule>{{"number", LevelChecker::Kind::Whole, 1, LevelFile::MAX_LEVEL_COUNT}} +
      config.level_rules;
  object["levels"] = LevelChecker::checked_levels(object.value("levels").toArray(), rules, config.level_file);
  level_list = playable_levels(object);
}

void MiniGameScreen::build_backgrounds() {
  // With level_backgrounds on, no fixed picture is given here, because _load_level() sets the one
  // each level names.
  const QString background = config.level_backgrounds ? QString() : config.fixed_background;
  // Siblings with equal Z are drawn in the order they are added: the plain colour, then the window
  // picture, then the stage.
  backdrop = scene()->addRect(QRectF(QPointF(0, 0), window_size()), Qt::NoPen, QBrush(BACKDROP));
  window_background =
      new Picture(nullptr, background, QRectF(QPointF(0, 0), window_size()), Picture::Mode::Cover);
  window_background->setObjectName("Backdrop");
  scene()->addItem(window_background);
  stage_root = new StageItem(ForestUI::BASE);
  stage_root->setObjectName("Stage");
  scene()->addItem(stage_root);
  stage_background =
      new Picture(stage_root, background, QRectF(QPointF(0, 0), ForestUI::BASE), Picture::Mode::Stretch);
  stage_background->setObjectName("StageBackground");
  // A window of another shape than the stage sees the background go on past the stage's
  // edges instead of the larger window picture behind it, so the two never show a seam.
  new StageSurround(stage_background);
}

// Both pictures change together, so the window around the stage matches the stage itself.
void MiniGameScreen::set_backgrounds(const QString& path, const QColor& tint) {
  const QPixmap picture = tinted(path, tint);
  if (window_background) window_background->set_pixmap(picture);
  if (stage_background) stage_background->set_pixmap(picture);
}

void MiniGameScreen::build_frame_hud() {
  hud_layer = new StageItem(ForestUI::BASE, stage_root);
  hud_layer->setObjectName("Hud");
  hud_layer->setZValue(HUD_Z);
  back = ForestUI::button(
      hud_layer, config.back_text, BACK_RECT, [this] { app().navigator()._go_back(); }, HUD_BUTTON, 44);
  back->setObjectName("BackButton");
  repeat = ForestUI::button(
      hud_layer, config.repeat_text, REPEAT_RECT, [this] { repeat_help(); }, HUD_BUTTON, 40);
  repeat->setObjectName("RepeatButton");
}

void MiniGameScreen::build_intro() {
  // Without an intro the pointer stays unset, which is why the code that uses the card checks it
  // first.
  if (!config.has_intro) return;
  intro = new ModalOverlay(stage_root, config.shade_opacity);
  intro->setObjectName(config.intro_name);
  const QRectF card = intro->card_rect();
  const double x = card.left(), y = card.top(), w = card.width();
  intro_small = ForestUI::label(intro, QString(), QRectF(x + 40, y + 28, w - 80, 30), 20, MUTED_INK);
  intro_title = ForestUI::label(intro, QString(), QRectF(x + 30, y + 62, w - 60, 64), 44);
  intro_title->set_font(GameFont::standard(44, true));
  intro_body = ForestUI::label(intro, QString(), QRectF(x + 50, y + 132, w - 100, 120), 27);
  auto* speaker = ForestUI::button(
      intro, "🔊", QRectF(x + 40, y + 276, 86, 72), [this] { repeat_help(); }, SPEAKER, 28);
  speaker->setObjectName("IntroRepeat");
  // Half the button's width is taken from the card's middle to centre it: on a card 800 wide, it
  // runs from x + 250 to x + 550.
  start_button = ForestUI::button(
      intro, tr(qUtf8Printable(START_TEXT)), QRectF(x + w / 2 - 150, y + 272, 300, 80),
      [this] { start_from_intro(); }, START_GREEN, 32);
  start_button->setObjectName("IntroStart");
  // What the card says before any level is loaded.
  fill_intro(QJsonObject());
}

void MiniGameScreen::build_completion() {
  completion = new ModalOverlay(stage_root, config.shade_opacity);
  completion->setObjectName(config.complete_name);
  const QRectF card = completion->card_rect();
  const double x = card.left(), y = card.top(), w = card.width();
  completion_ornament =
      ForestUI::label(completion, QString(), QRectF(x + 40, y + 26, w - 80, 44), 30, ORNAMENT);
  completion_title = ForestUI::label(completion, QString(), QRectF(x + 30, y + 76, w - 60, 64), 44);
  completion_title->set_font(GameFont::standard(44, true));
  completion_body = ForestUI::label(completion, QString(), QRectF(x + 50, y + 146, w - 100, 96), 27);
  next_button = ForestUI::button(
      completion, tr(qUtf8Printable(NEXT_LEVEL_TEXT)), QRectF(x + w / 2 - 200, y + 266, 400, 84),
      [this] { go_to_next_level(); }, START_GREEN, 30);
  next_button->setObjectName("CompleteNext");
}

// Items that do not exist yet are skipped. The two backgrounds follow the window's size, while the
// stage keeps its base size and is fitted into the window.
void MiniGameScreen::resized(const QSizeF& window) {
  const QRectF area(QPointF(0, 0), window);
  if (backdrop) backdrop->setRect(area);
  if (window_background) window_background->set_rect(area);
  if (stage_root) app().layout().fit_stage(stage_root, ForestUI::BASE, window);
}

// Starts a round on the given level. The old board goes before the new one is built, and play
// begins here only when no intro is shown and config.starts_at_load is set.
void MiniGameScreen::_load_level(int index, bool show_intro) {
  if (level_list.isEmpty()) return;
  app().voice().new_round(this);
  app().journey().begin_round(config.game_id);
  const int count = level_list.size();
  // Wraps in both directions: with 5 levels, index 5 gives 0 and index -1 gives 4. The step past
  // the last level relies on this to start the game over.
  current_index = ((index % count) + count) % count;
  app().progress().remember_activity(config.game_id, current_index + 1);

  // Comes before clear_level() and build_level(), so whatever they schedule through later() or
  // after_frame() is guarded as part of the new round.
  rounds.next();
  is_started = false;
  clear_level();
  if (completion) completion->close();
  // The level as it is played (easy play may cut it) stands in the list, so the texts and
  // counts that others read from the list agree with the board.
  const QJsonObject level = prepare_level(current_level());
  // Replaces the entry for as long as this screen lives, so a replay hands the already prepared
  // level to prepare_level() again.
  level_list[current_index] = level;
  if (config.level_backgrounds)
    set_backgrounds(level.value("background").toString(),
                    QColor(level.value("background_tint").toString("#ffffff")));

  build_level(level);
  fill_intro(level);

  // go_to_next_level() always asks for the intro; a game without one takes the other branch.
  if (show_intro && intro) {
    intro->open();
    repeat_help();
  } else {
    if (intro) intro->close();
    if (config.starts_at_load) {
      // Set before on_started(), so the game's own start code already sees a running level.
      is_started = true;
      on_started();
      say(spoken_task());
    }
  }
  // Waits for the frame loop, so the extension is made after this function has finished setting up
  // the level.
  if (config.carries_mechanics) after_frame([this] { _refresh_mechanics(); });
}

void MiniGameScreen::_refresh_mechanics() {
  if (QObject* old = findChild<QObject*>("MechanicsExtension", Qt::FindDirectChildrenOnly)) {
    // Gone at once, so the new extension is the only one with that name.
    std::unique_ptr<QObject> removed(old);
  }
  // The old extension is already gone by now, so without a factory the screen is left with none.
  if (!mechanics_factory) return;
  if (QObject* extension = mechanics_factory(*this)) {
    // The screen becomes the owner, and the name set next is how the following refresh finds this
    // extension to remove it.
    extension->setParent(this);
    extension->setObjectName("MechanicsExtension");
  }
}

MiniGameScreen::IntroTexts MiniGameScreen::intro_texts(const QJsonObject& level) const {
  IntroTexts texts;
  texts.small_line = DataText::pick(level, "title").toUpper();
  // The plain title serves when the level has no intro title of its own.
  texts.title = DataText::pick(level, "intro_title", DataText::pick(level, "title"));
  texts.body = spoken_task();
  return texts;
}

void MiniGameScreen::fill_intro(const QJsonObject& level) {
  if (!intro) return;
  const IntroTexts texts = intro_texts(level);
  intro_small->set_text(texts.small_line);
  intro_title->set_text(texts.title);
  // The size comes with the texts, so it is set again for each level and a smaller one does not
  // linger.
  intro_body->set_font(GameFont::standard(texts.body_font_size));
  intro_body->set_text(texts.body);
}

// The start button's path into play: it does what _load_level() does for games that start at load,
// but speaks through repeat_help().
void MiniGameScreen::start_from_intro() {
  if (intro) intro->close();
  is_started = true;
  on_started();
  repeat_help();
}

MiniGameScreen::CompletionTexts MiniGameScreen::completion_texts(bool last_level) const {
  if (last_level) return {"✦  ✦  ✦", tr("Все уровни пройдены!"), tr("Игра пройдена до конца. Молодец!")};
  return {"✦  ✦  ✦", tr("Молодец!"), tr("Уровень пройден")};
}

// Ends play first, then records the level by its number counted from 1, so index 0 is saved as
// level 1. The card's texts are filled in before it opens.
void MiniGameScreen::complete() {
  is_started = false;
  app().progress().complete_level(config.game_id, current_index + 1);
  const bool last = is_last_level();
  const CompletionTexts texts = completion_texts(last);
  completion_ornament->set_text(texts.ornament);
  completion_title->set_text(texts.title);
  completion_body->set_text(texts.body);
  // The button does the same in both cases; after the last level, wrapping in _load_level() makes
  // it play again from the first.
  next_button->set_text(last ? tr(qUtf8Printable(PLAY_AGAIN_TEXT)) : tr(qUtf8Printable(NEXT_LEVEL_TEXT)));
  completion->open();
  FeedbackSound::play(app(), FeedbackSound::Won);
  say(texts.title + " " + texts.body);
}

void MiniGameScreen::go_to_next_level() {
  // The next level loads in the callback, so it waits until the ad manager lets the game continue.
  app().ads().continue_after_natural_pause(this, [this] { _load_level(current_index + 1, true); });
}

void MiniGameScreen::right_answer() { FeedbackSound::play(app(), FeedbackSound::Right); }

void MiniGameScreen::wrong_answer() {
  // Only wrong answers are reported to the journey; right ones just play their sound.
  app().journey().mistake(this);
  FeedbackSound::play(app(), FeedbackSound::Wrong);
}

// Runs fn after the delay, tied to this screen and wrapped in the guard of the round that is
// current now. Game code should delay its steps through here, as a bare timer would not be tied to
// the round.
void MiniGameScreen::later(double seconds, std::function<void()> fn) {
  app().loop().after(seconds, this, rounds.guard(std::move(fn)));
}

void MiniGameScreen::after_frame(std::function<void()> fn) {
  // The same guard as in later(), but with the loop's deferral instead of a delay in seconds.
  app().loop().defer(this, rounds.guard(std::move(fn)));
}

void MiniGameScreen::say(const QString& text) { app().voice().say(this, text); }

void MiniGameScreen::repeat_help() { app().voice().repeat_help(this); }
