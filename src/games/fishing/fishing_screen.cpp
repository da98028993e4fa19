/*
 * Plays a fishing level on the lake: draws the rod, the pond and the header, lets the fish sway
 * and answers presses on them. A press goes from FishButton::pressed to _on_fish_pressed, which
 * passes it to wrong_fish for a shake or to catch_fish, whose tween ends in after_lift; there the
 * catch is counted and the pond reopens or the completion card follows. The busy flag ties these
 * steps together, since presses and swaying are ignored while it is set. spec and caught_count
 * decide which fish fits at the moment, and clear_level has to reset the shared state before
 * build_level fills it anew.
 */
#include "games/fishing/fishing_screen.h"

#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QPen>
#include <QtMath>
#include <algorithm>

#include "engine/app.h"
#include "engine/json_file.h"
#include "engine/screen_host.h"
#include "engine/tween.h"
#include "games/fishing/fish_button.h"
#include "kit/button.h"
#include "kit/feedback_sound.h"
#include "kit/forest_props.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/modal_overlay.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "kit/stage_item.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"

namespace {

MiniGameScreen::Setup fishing_setup() {
  MiniGameScreen::Setup setup;
  setup.game_id = "fishing";
  setup.level_file = FishingScreen::LEVEL_FILE;
  setup.has_intro = false;
  setup.level_backgrounds = false;
  setup.fixed_background = FishingScreen::LAKE;
  setup.capture_wait = FishingScreen::CAPTURE_WAIT;
  setup.back_text = FishingScreen::tr("‹  Назад");
  setup.repeat_text = FishingScreen::tr("🔊  Повторить");
  // Differs from "CompleteOverlay", the name that build_completion_card gives to this screen's own
  // card.
  setup.complete_name = "FrameComplete";
  return setup;
}

const QColor HEADER_PAPER("#fff8dd");
const QColor HEADER_BUTTON("#f4e7b8");
const QColor MUTED_INK("#4f6f5f");
const QColor ROD_COLOR("#7a4b2a");
const QColor LINE_COLOR("#3b3b3b");
const QColor NEXT_GREEN("#78a94f");
const QColor HUB_CREAM("#f4e7b8");
const QRectF HEADER_RECT(18, 12, 1636, 124);
const QRectF BACK_RECT(34, 30, 200, 88);
const QRectF BADGE_RECT(246, 30, 220, 88);
const QRectF TASK_RECT(474, 20, 772, 64);
const QRectF PROGRESS_RECT(474, 82, 772, 40);
const QRectF REPEAT_RECT(1256, 30, 272, 88);
const QRectF HOME_RECT(1540, 30, 100, 88);
const QRectF STATUS_PANEL(336, 846, 1000, 76);
const QRectF BEAVER_RECT(30, 214, 220, 220);
constexpr double HEADER_OPACITY = 0.92;
constexpr double ROD_WIDTH = 9;
constexpr double LINE_WIDTH = 2.5;
constexpr double HOOK_SIZE = 44;
// A task of up to 36 characters starts at 32, a longer one at 25. set_task_line then shrinks it
// until it fits 0.92 of the 772 wide field, about 710, but not below 18.
constexpr double TASK_FONT = 32;
constexpr double TASK_FONT_LONG = 25;
constexpr double TASK_FONT_LEAST = 18;
constexpr double TASK_FILL = 0.92;
constexpr int TASK_SHORT = 36;
// The rod, line and hook are drawn above the fish; the lifted fish above the beaver.
constexpr double FISH_Z = 10;
constexpr double TACKLE_Z = 20;

// k is not clamped, because the OutBack easing runs past 1 before it settles: from 520 to 350, a k
// of 1.1 gives 333, a little beyond the end.
QPointF lerp(const QPointF& from, const QPointF& to, double k) { return from + (to - from) * k; }

}  // namespace

FishingScreen::FishingScreen(App& app) : MiniGameScreen(app, "scenes/fishing", fishing_setup()) {}

FishingScreen::~FishingScreen() = default;

QGraphicsObject* FishingScreen::complete_overlay() const { return complete_card; }

// Gives nullptr for an index outside the list and also for a fish that has been deleted, as the
// entry holds a QPointer.
FishButton* FishingScreen::fish(int index) const {
  return index >= 0 && index < entries.size() ? entries[index].node.data() : nullptr;
}

// Runs after the base has loaded the levels and reads the file again only to name the reason for
// an empty list. A readable file whose levels array is empty logs nothing here.
void FishingScreen::ready() {
  MiniGameScreen::ready();
  if (!levels().isEmpty()) return;
  // The frame has logged the file in its words; fishing says it in its own as well.
  const JsonFile file = JsonFile::read(LEVEL_FILE);
  if (file.status == JsonFile::Status::CannotOpen)
    qWarning().noquote() << "Cannot open fishing level data";
  else if (!file.ok() || !file.object().value("levels").isArray())
    qWarning().noquote() << "Invalid fishing level data";
}

// Cuts the list from its end down to the total known to the progress store: 50 entries with a
// total of 40 lose the last 10. A total of 0 or less keeps them all. Only the number of entries
// matters to this screen, since build_level ignores their content.
QJsonArray FishingScreen::playable_levels(const QJsonObject& file) {
  QJsonArray list = file.value("levels").toArray();
  const int total = app().progress().total_levels(game_id());
  while (total > 0 && list.size() > total) list.removeLast();
  return list;
}

void FishingScreen::build_layers(StageItem* stage) {
  stage->setObjectName("FishingStage");
  auto* dock = new ForestProps("bridge", stage);
  dock->setObjectName("Dock");
  dock->setPos(DOCK_POSITION);
  dock->setTransform(QTransform::fromScale(DOCK_SCALE_X, DOCK_SCALE_Y));
  // The beaver faces the lake and its rod.
  auto* beaver = ForestUI::picture(stage, BEAVER, BEAVER_RECT);
  beaver->set_mirrored(true);
  beaver->setObjectName("Beaver");

  // Fish positions are in this layer's coordinates, while the line and hook use the stage's.
  // catch_fish mixes the two, so the layer has to stay at the stage's origin, unscaled.
  fish_layer = new StageItem(ForestUI::BASE, stage);
  fish_layer->setObjectName("FishLayer");
  fish_layer->setZValue(FISH_Z);

  auto* rod = new QGraphicsLineItem(QLineF(ROD_BASE, ROD_TIP), stage);
  rod->setPen(QPen(ROD_COLOR, ROD_WIDTH, Qt::SolidLine, Qt::RoundCap));
  rod->setZValue(TACKLE_Z);
  fishing_line = new QGraphicsLineItem(QLineF(ROD_TIP, line_point), stage);
  fishing_line->setPen(QPen(LINE_COLOR, LINE_WIDTH, Qt::SolidLine, Qt::RoundCap));
  fishing_line->setZValue(TACKLE_Z);
  // The rect is centred on zero, from -22 to 22 both ways, and place_hook then moves the label to
  // the end of the line.
  hook = ForestUI::label(stage, "○", QRectF(-HOOK_SIZE / 2, -HOOK_SIZE / 2, HOOK_SIZE, HOOK_SIZE), 30,
                         LINE_COLOR);
  hook->set_font(GameFont::standard(30, true));
  hook->setObjectName("Hook");
  hook->setZValue(TACKLE_Z);
  place_hook();

  auto* status_panel = ForestUI::panel(stage, STATUS_PANEL, HEADER_PAPER);
  status_panel->setOpacity(HEADER_OPACITY);
  status_panel->setZValue(TACKLE_Z);
  // A child of the stage and not of the panel, because a child would inherit the panel's opacity.
  // With equal Z the later sibling is drawn on top, so the label has to be made after the panel.
  status_line = ForestUI::label(stage, QString(), STATUS_PANEL.adjusted(20, 0, -20, 0), 28);
  status_line->setObjectName("StatusLine");
  status_line->setZValue(TACKLE_Z);
}

void FishingScreen::build_hud(QGraphicsObject* hud) {
  auto* header = ForestUI::panel(hud, HEADER_RECT, HEADER_PAPER);
  header->setOpacity(HEADER_OPACITY);
  // Puts the paper below the other items of the hud, including those made before it.
  header->setZValue(-1);
  Button* back = back_button();
  back->set_rect(BACK_RECT);
  back->set_font(GameFont::standard(30));
  back->set_text(tr("‹  Назад"));
  back->set_action([this] { go_to_hub(); });
  Button* repeat = repeat_button();
  repeat->set_rect(REPEAT_RECT);
  repeat->set_font(GameFont::standard(27));
  repeat->set_text(tr("🔊  Повторить"));
  home_button = ForestUI::button(
      hud, "⌂", HOME_RECT, [this] { go_to_hub(); }, HEADER_BUTTON, 40);
  home_button->setObjectName("HomeButton");

  level_badge = ForestUI::label(hud, QString(), BADGE_RECT, 28);
  level_badge->set_font(GameFont::standard(28, true));
  level_badge->setObjectName("LevelBadge");
  task_line_label = ForestUI::label(hud, QString(), TASK_RECT, 32);
  task_line_label->set_font(GameFont::standard(32, true));
  task_line_label->setObjectName("TaskLine");
  progress_line = ForestUI::label(hud, QString(), PROGRESS_RECT, 24, MUTED_INK);
  progress_line->setObjectName("ProgressLine");
  set_task_label(task_line_label);
  build_completion_card();
}

// Builds the card once, together with the hud; _show_complete fills in the texts that depend on
// the level.
void FishingScreen::build_completion_card() {
  complete_card = new ModalOverlay(stage_item(), setup().shade_opacity);
  complete_card->setObjectName("CompleteOverlay");
  const QRectF card = complete_card->card_rect();
  const double x = card.left(), y = card.top(), w = card.width();
  complete_title = ForestUI::label(complete_card, QString(), QRectF(x + 30, y + 40, w - 60, 70), 42);
  complete_title->set_font(GameFont::standard(42, true));
  complete_title->setObjectName("CompleteTitle");
  complete_body = ForestUI::label(complete_card, QString(), QRectF(x + 50, y + 124, w - 100, 120), 28);
  complete_body->setObjectName("CompleteBody");
  // Two buttons of one width with a finger's gap between them.
  const double button_width = (w - 90) / 2;
  // Margins and gap take 30 each, hence the 90: a card 690 wide gives two buttons of 300, starting
  // at 30 and 360. Whether this is the last level is asked at the press, so the one button leads
  // on to the next level or back to the first.
  replay_button = ForestUI::button(
      complete_card, QString(), QRectF(x + 30, y + 270, button_width, 80),
      [this] { _load_level(is_last_level() ? 0 : level_index() + 1, true); }, NEXT_GREEN, 27);
  replay_button->setObjectName("ReplayButton");
  choose_game_button = ForestUI::button(
      complete_card, tr("Выбрать игру"), QRectF(x + w - 30 - button_width, y + 270, button_width, 80),
      [this] { go_to_hub(); }, HUB_CREAM, 27);
  choose_game_button->setObjectName("ChooseGameButton");
}

// Speech is stopped first, so the task is not still being read out over the hub.
void FishingScreen::go_to_hub() {
  app().voice().stop();
  app().host().change_to("scenes/game_hub");
}

void FishingScreen::_load_level(int index, bool speak_task) {
  // An empty list would give std::clamp an upper bound of -1, below its lower bound, which is
  // undefined.
  if (levels().isEmpty()) return;
  // The frame opens the first level without an intro, which reads here as "not spoken";
  // the first task is always spoken.
  speak_on_load = speak_task || !opened_once;
  opened_once = true;
  // speak_on_load has to be set before this call, because on_started reads it. The frame itself
  // gets false, so the speaking is left to on_started. With 40 levels an index of 60 opens the
  // last one, 39.
  MiniGameScreen::_load_level(std::clamp(index, 0, int(levels().size()) - 1), false);
}

// Also has to work before the first level, when there are no fish yet; complete_card and the
// line's items are tested for null for the same reason.
void FishingScreen::clear_level() {
  for (const FishEntry& entry : entries) remove_item(entry.node);
  entries.clear();
  if (complete_card) complete_card->close();
  caught_count = 0;
  // After a won level nothing else releases busy, as after_lift and _show_complete leave it set.
  busy = false;
  // A round can end in the middle of a cast, so the line is put back at once.
  set_line_end(LINE_REST);
}

// The spec must come first, as the task line, the progress line and the fish are all made from it.
// Level numbers start at 1 and indexes at 0, hence the added 1. caught_count has to be 0 by now,
// because refresh_progress shows it.
void FishingScreen::build_level(const QJsonObject&) {
  const ForestJourney& journey = app().journey();
  spec = FishingRules::make_level_spec(level_index() + 1,
                                       journey.active && journey.story == FishingRules::CONCERT_STORY);
  level_badge->set_text(tr("УРОВЕНЬ %1").arg(level_index() + 1));
  set_task_line(task_text());
  // A shake cut short by a new level may have left the line in ALERT_INK.
  task_line_label->set_color(ForestUI::INK);
  set_status(tr("Коснись подходящей рыбки"));
  refresh_progress();
  spawn_fish();
}

void FishingScreen::on_started() {
  if (speak_on_load) say(task_text());
}

QString FishingScreen::task_text() const { return FishingRules::task_text(spec); }

// Reads the label and not the spec: after a catch in a sequence it holds the line for the next
// fish, while task_text() still gives the whole order.
QString FishingScreen::current_task() const { return task_line_label ? task_line_label->text() : QString(); }

void FishingScreen::spawn_fish() {
  const QList<FishingRules::Fish> drawn = FishingRules::spawn_fish(spec, level_index() + 1);
  for (const FishingRules::Fish& one : drawn) {
    const QSizeF box = FishingRules::box_of(one.spec.size);
    auto* button = new FishButton(fish_layer, FishingRules::picture_of(one.spec.color), box, one.mirrored);
    button->setObjectName(QString("Fish_%1").arg(one.place + 1, 2, 10, QChar('0')));
    button->setProperty("text", one.spec.color + " " + one.spec.size);
    button->setProperty("state", "swimming");
    // The places are centres, but an item's position is its top-left corner: a large fish at (500,
    // 505) with its 205 by 135 box rests at (397.5, 437.5).
    const QPointF base = FishingRules::FISH_PLACES[one.place] - QPointF(box.width() / 2, box.height() / 2);
    button->setPos(base);
    // Copied for the lambda, which outlives the local list of drawn fish.
    const FishingRules::FishSpec fish_spec = one.spec;
    connect(button, &FishButton::pressed, this,
            [this, button, fish_spec] { _on_fish_pressed(button, fish_spec); });
    entries.append({button, one.spec, base, one.phase, one.speed});
  }
}

void FishingScreen::refresh_progress() {
  progress_line->set_text(tr("Поймано и отпущено %1 из %2").arg(caught_count).arg(spec.count));
}

void FishingScreen::set_status(const QString& text) { status_line->set_text(text); }

void FishingScreen::set_task_line(const QString& text) {
  // The ordered tasks are long: they take a smaller letter so they stay on one line, with
  // room to spare for the rounding of a small window; a second line would run onto the
  // progress line.
  double size = text.size() > TASK_SHORT ? TASK_FONT_LONG : TASK_FONT;
  // Stops at TASK_FONT_LEAST even if the text is still too wide. The row "оранжевую, синюю,
  // красную" makes a task of 50 characters, so it starts at 25 and goes down by 1 at a time.
  while (size > TASK_FONT_LEAST &&
         QFontMetricsF(GameFont::standard(size, true)).horizontalAdvance(text) > TASK_RECT.width() * TASK_FILL)
    size -= 1;
  task_line_label->set_font(GameFont::standard(size, true));
  task_line_label->set_text(text);
}

// Moves the line and its hook together; the tweens call it for each step. It may run before
// build_layers, and then only the point is stored, from which build_layers draws the line.
void FishingScreen::set_line_end(const QPointF& point) {
  line_point = point;
  if (fishing_line) fishing_line->setLine(QLineF(ROD_TIP, line_point));
  place_hook();
}

void FishingScreen::place_hook() {
  if (hook) hook->setPos(line_point);
}

// Drops presses during an animation, on a caught fish and under the open card. The fish is judged
// against caught_count, so in a sequence the same fish can be wrong now and right after the next
// catch.
void FishingScreen::_on_fish_pressed(FishButton* fish, const FishingRules::FishSpec& fish_spec) {
  if (busy || !fish || !fish->isEnabled() || levels().isEmpty()) return;
  if (complete_card && complete_card->is_open()) return;
  if (FishingRules::matches_target(spec, fish_spec, caught_count))
    catch_fish(fish, fish_spec);
  else
    wrong_fish(fish);
}

// Leaves caught_count alone, so a mistake in a sequence does not send the child back to its start.
void FishingScreen::wrong_fish(FishButton* fish) {
  wrong_answer();
  // Also halts process(), which would otherwise overwrite the position that the tween is moving.
  busy = true;
  const QString status = tr("Эта рыбка не подходит, попробуй ещё");
  set_status(status);
  say(status);
  task_line_label->set_color(ALERT_INK);
  // The swaying position at the press, not the resting place, so the shake begins without a jump.
  // It goes 25 to the right, 25 to the left and back in 0.09 + 0.12 + 0.09 = 0.3 seconds.
  const QPointF start = fish->pos();
  app()
      .loop()
      .tween(fish)
      ->property(fish, "pos", start + QPointF(SHAKE_DISTANCE, 0), SHAKE_OUT_SECONDS)
      .property(fish, "pos", start - QPointF(SHAKE_DISTANCE, 0), SHAKE_ACROSS_SECONDS)
      .property(fish, "pos", start, SHAKE_OUT_SECONDS)
      .callback(rounds.guard([this] {
        task_line_label->set_color(ForestUI::INK);
        busy = false;
      }));
}

void FishingScreen::catch_fish(FishButton* fish, const FishingRules::FishSpec& fish_spec) {
  busy = true;
  right_answer();
  // A disabled fish takes no more presses and is passed over by process() and
  // show_learning_help().
  fish->setEnabled(false);
  fish->setProperty("state", "caught");
  set_status(tr("Попалась! Удочка поднимает рыбку"));
  // Taken from the current point, since the line may still be on its way back from the last catch.
  const QPointF from = line_point;
  // The fish turns about its centre, so this sum is right at any rotation. The line is cast to
  // this point, and its second move starts from the same one.
  const QPointF centre = fish->pos() + fish->rect().center();
  // Qt rotates in degrees: 0.28 radians are about 16, negated for a mirrored fish.
  const double turn = qRadiansToDegrees(fish->is_mirrored() ? -LIFT_TURN : LIFT_TURN);
  // Above the other fish of the layer only; the rod and line stay in front through the layer's own
  // lower Z.
  fish->setZValue(1);
  app()
      .loop()
      .tween(fish)
      ->method([this, from, centre](double k) { set_line_end(lerp(from, centre, k)); }, 0, 1, CAST_SECONDS,
               QEasingCurve::OutCubic)
      .set_parallel()
      .property(fish, "pos", LIFTED_FISH, LIFT_SECONDS, QEasingCurve::OutBack)
      .property(fish, "rotation", turn, LIFT_SECONDS, QEasingCurve::OutBack)
      .method([this, centre](double k) { set_line_end(lerp(centre, LIFTED_LINE, k)); }, 0, 1, LIFT_SECONDS,
              QEasingCurve::OutBack)
      .set_parallel(false)
      .callback(rounds.guard([this, fish, fish_spec] { after_lift(fish, fish_spec); }));
}

// Runs at the end of the lift with busy still set, and decides whether the round goes on.
void FishingScreen::after_lift(FishButton* fish, const FishingRules::FishSpec& fish_spec) {
  // Counted before anything below reads it: after the first of orange, blue, red it is 1, which is
  // the index of blue, the next colour.
  ++caught_count;
  QString next_line;
  if (spec.skill == "sequence" && caught_count < spec.count) {
    const QString next = spec.sequence.value(caught_count);
    next_line = FishingRules::next_in_sequence(next);
    set_task_line(next_line);
  }
  refresh_progress();
  const QString status = FishingRules::released_line(fish_spec.color);
  set_status(status);
  say(status);
  // A child who cannot read hears which fish comes next in the row.
  if (!next_line.isEmpty()) say(next_line);
  // The line goes back to rest while the fish fades. The fish is hidden but not deleted, and stays
  // in entries until clear_level.
  const QPointF from = line_point;
  app()
      .loop()
      .tween(fish)
      ->set_parallel()
      .property(fish, "opacity", 0.0, FADE_SECONDS)
      .method([this, from](double k) { set_line_end(lerp(from, LINE_REST, k)); }, 0, 1, LINE_BACK_SECONDS)
      .set_parallel(false)
      .callback([fish] { fish->hide(); });
  // The pause of 0.38 is longer than the fade of 0.24, so the fish is gone before the card opens.
  // With fish still to catch, the pond takes presses again at once.
  if (caught_count >= spec.count)
    later(COMPLETE_PAUSE, [this] { _show_complete(); });
  else
    busy = false;
}

// busy stays set under the card until the next level clears it. A preview shows and speaks the
// same texts but stores no progress and plays no winning sound.
void FishingScreen::_show_complete(bool preview) {
  busy = true;
  if (!preview) app().progress().complete_level(game_id(), level_index() + 1);
  const bool last = is_last_level();
  complete_title->set_text(tr("РЫБАЛКА УДАЛАСЬ"));
  complete_body->set_text(last ? tr("Все рыбки познакомились с тобой и вернулись в пруд")
                               : tr("Рыбки ждут тебя на следующем уровне"));
  replay_button->set_text(last ? tr("Играть снова") : tr("Следующий уровень"));
  complete_card->open();
  if (!preview) FeedbackSound::play(app(), FeedbackSound::Won);
  say(complete_title->text() + " " + complete_body->text());
}

// Lights the first fish in place order that fits now and can still be caught. In a sequence that
// is a fish of the colour due next, as caught_count takes part in the test. The result is true
// even when no fish was found.
bool FishingScreen::show_learning_help(bool) {
  for (const FishEntry& entry : entries) {
    FishButton* button = entry.node;
    if (!button || !button->isVisible() || !button->isEnabled()) continue;
    if (!FishingRules::matches_target(spec, entry.spec, caught_count)) continue;
    button->set_tint(HELP_TINT);
    button->setProperty("state", "hinted");
    app().voice().hint(this, tr("Посмотри на подсвеченную рыбку. Она подходит к заданию."));
    break;
  }
  return true;
}

// Opens the card as a preview, so a test run leaves the stored progress as it was.
void FishingScreen::apply_test_switches() {
  if (app().args().has("--qa-complete") && !levels().isEmpty()) _show_complete(true);
}

// Positions are computed from the loop's time and the resting place, not added up, so no error
// gathers and the fish do not drift away. The sway reaches 22 sideways and 8 up and down; speed
// changes only the sideways part, while the phase shifts all three movements.
void FishingScreen::process(double) {
  if (busy) return;
  const double time = app().loop().time();
  for (const FishEntry& entry : entries) {
    FishButton* button = entry.node;
    if (!button || !button->isEnabled() || !button->isVisible()) continue;
    button->setPos(entry.base + QPointF(std::sin(time * entry.speed + entry.phase) * SWIM_X,
                                        std::sin(time * 1.7 + entry.phase * 0.7) * SWIM_Y));
    // 0.025 radians are about 1.4 degrees to either side.
    button->setRotation(qRadiansToDegrees(std::sin(time * 1.3 + entry.phase) * SWIM_TURN));
  }
}
