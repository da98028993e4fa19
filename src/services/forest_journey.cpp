/*
 * Keeps the meadow's state and moves it on as the child plays. begin_round resets the round,
 * mistake counts errors and offers help, and finished updates the learning record and advances the
 * running story if this game is its next step. That raises story_advanced, on which
 * process_story_button puts a button over the completion card, until start_story or continue_story
 * lowers it. Rewards have no stored balance: the budget is worked out from stories and levels and
 * compared with the decorations already claimed. Changes are written through save, which stores
 * the whole world state.
 */
#include "services/forest_journey.h"

#include "engine/app.h"
#include "engine/frame_loop.h"
#include "engine/screen.h"
#include "engine/screen_host.h"
#include "engine/settings_dict.h"
#include "engine/settings_file.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsObject>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace {

// Where the story button sits: on the shade under the 690 x 380 completion card.
constexpr QRectF STORY_BUTTON_RECT(626, 720, 420, 86);

}  // namespace

ForestJourney::ForestJourney(App& app, QObject* parent) : QObject(parent), app(app) {
  save_path = world_path_for(app.progress().save_path);
  load();
  // Only a story step just done has a button to show, so only then is the check needed.
  app.loop().on_process(
      this, [this](double) { process_story_button(); }, [this] { return story_advanced; });
  // Dropped at each change so that the next screen gets a button of its own, even while the old
  // one still exists.
  connect(&app.host(), &ScreenHost::screen_changed, this, [this] { story_button_handle = nullptr; });
}

// "a/progress.cfg" gives "a/progress-world.cfg". A dot in a folder name, as in "v1.2/progress", or
// at the start of the file name is not taken for an extension, and the suffix is then added to the
// whole path.
QString ForestJourney::world_path_for(const QString& progress_path) {
  const int slash = int(progress_path.lastIndexOf('/'));
  const int dot = int(progress_path.lastIndexOf('.'));
  const QString base = dot > slash + 1 ? progress_path.left(dot) : progress_path;
  return base + "-world.cfg";
}

// Rounds and help ------------------------------------------------------------------------

void ForestJourney::begin_round(const QString& game) {
  round_game = game;
  round_errors = 0;
  round_success = false;
}

void ForestJourney::begin_round(const Screen* screen) { begin_round(game_for_screen(screen)); }

QString ForestJourney::game_for_screen(const Screen* screen) const {
  if (!screen) return {};
  ProgressStore& progress = app.progress();
  for (const QString& game : progress.game_ids()) {
    if (progress.game(game)->scene_path == screen->name()) return game;
  }
  return {};
}

bool ForestJourney::easy() const { return mode == EASY || round_errors >= ERRORS_FOR_EASY; }

// The first error of a round only counts. The second and third ask the screen for help, and from
// the fourth on it is asked for the demonstration; easy() turns true at the third. An error
// without an owner still counts towards these limits.
void ForestJourney::mistake(QObject* owner) {
  ++round_errors;
  if (round_errors < ERRORS_FOR_HELP || !owner) return;
  auto* screen = qobject_cast<Screen*>(owner);
  if (screen && screen->show_learning_help(round_errors >= ERRORS_FOR_DEMONSTRATION)) return;
  // A screen without a help of its own gets the spoken hint and the glow on its target.
  app.voice().hint(owner, tr(HELP_HINT));
  app.voice()._highlight(owner);
}

void ForestJourney::finished(const QString& game, int level) {
  Q_UNUSED(level);  // a story step is done by its game at any level
  // The record changes once per round and only for the round's own game, so a repeated report
  // can't add a second win. The story step below is checked separately and doesn't depend on the
  // round.
  if (!round_success && game == round_game) {
    round_success = true;
    LearningRecord record = learning.value(game);
    // Counts stop at their cap; other parts may have set them directly.
    record.wins = std::clamp(record.wins, 0, MAX_LEARNING_COUNT - 1) + 1;
    record.streak = round_errors == 0 ? std::clamp(record.streak, 0, MAX_LEARNING_COUNT - 1) + 1 : 0;
    learning.insert(game, record);
    if (record.streak >= FLAWLESS_WINS_FOR_HARDER && mode == EASY) suggest_harder = true;
  }
  const Story* current = current_story();
  if (active && current && step >= 0 && step < current->games.size() && current->games[step] == game) {
    ++step;
    story_advanced = true;
    // process_story_button runs in the frame loop, so the loop has to be awake for the button to
    // appear.
    app.loop().wake();
    if (step == current->games.size()) {
      // story_advanced stays true after the last step, so the button appears there too.
      // continue_story does nothing from then on, because the story is no longer active.
      active = false;
      // A story finished again isn't listed twice, so replaying it doesn't raise the reward
      // budget.
      if (!completed_stories.contains(story)) completed_stories << story;
    }
  }
  save();
}

// Stories --------------------------------------------------------------------------------

void ForestJourney::start_story(int index) {
  story = std::clamp(index, 0, int(STORIES.size()) - 1);
  step = 0;
  active = true;
  story_advanced = false;
  save();
}

void ForestJourney::continue_story() {
  if (!active || step < 0 || step >= story_step_count()) return;
  // Lowered before the next game starts, otherwise its completion card could get the button before
  // its step is done.
  story_advanced = false;
  const QString game = current_story()->games[step];
  ProgressStore& progress = app.progress();
  progress.start_level(game, progress.next_level_for(game));
}

// Rewards --------------------------------------------------------------------------------

int ForestJourney::reward_budget() const {
  int levels = 0;
  for (const QString& game : app.progress().game_ids()) levels += app.progress().completed_count(game);
  // One story and 12 completed levels give 1 + 12 / 5 = 3 rewards; the division drops the
  // remainder. Two stories and 40 levels would give 10 and are held at 9.
  return std::min<int>(MAX_REWARDS, int(completed_stories.size()) + levels / LEVELS_PER_REWARD);
}

// Offers the first three unclaimed kinds in DECOR order, or nothing once the claimed decorations
// use up the budget. claim_reward relies on this list, so it refuses unknown kinds, repeats and
// claims beyond the budget.
QStringList ForestJourney::reward_choices() const {
  QStringList choices;
  if (decorations.size() >= reward_budget()) return choices;
  for (const QString& kind : DECOR) {
    if (decorations.contains(kind)) continue;
    choices << kind;
    if (choices.size() == REWARD_CHOICES) break;
  }
  return choices;
}

bool ForestJourney::claim_reward(const QString& kind) {
  if (!reward_choices().contains(kind)) return false;
  const int n = int(decorations.size());
  // The position follows from the number already claimed: for the sixth reward n is 5, so it lands
  // in column 1 of row 1, 240 right of and 85 below the first position.
  const QPointF position(FIRST_REWARD_POSITION.x() + (n % REWARDS_PER_ROW) * REWARD_SPACING.x(),
                         FIRST_REWARD_POSITION.y() + (n / REWARDS_PER_ROW) * REWARD_SPACING.y());
  decorations.insert(kind, {position, QColor(REWARD_COLOR)});
  save();
  return true;
}

void ForestJourney::place_decoration(const QString& kind, QPointF point) {
  auto it = decorations.find(kind);
  if (it == decorations.end()) return;
  // Must come before the clamp: comparisons with NaN are false, so std::clamp would pass it
  // through into the saved position.
  if (!std::isfinite(point.x()) || !std::isfinite(point.y())) return;  // a drag that went nowhere
  it->position = QPointF(std::clamp(point.x(), DECORATION_MIN_X, DECORATION_MAX_X),
                         std::clamp(point.y(), DECORATION_MIN_Y, DECORATION_MAX_Y));
  save();
}

bool ForestJourney::add_resident(int level) {
  if (app.progress().coloring_for_level(level).empty()) return false;
  // Adding a resident twice keeps one entry and still returns true; false means the level has no
  // colouring.
  if (!residents.contains(level)) residents << level;
  save();
  return true;
}

// The story button -----------------------------------------------------------------------

void ForestJourney::process_story_button() {
  if (!story_advanced) return;
  Screen* screen = app.host().current();
  if (!screen) return;

  QGraphicsObject* shown = nullptr;
  const auto consider = [&shown](QGraphicsObject* item) {
    if (item && item->isVisible()) shown = item;
  };
  // The last visible item wins, so the puppet view takes precedence over the panel and the panel
  // over the overlay. This decides whose property places the button.
  consider(screen->complete_overlay());
  consider(screen->complete_panel());
  consider(screen->puppet_view());
  // The button shows only while its card does: left standing, it would cover the next
  // level's play.
  if (story_button_handle) {
    story_button_handle->setVisible(shown != nullptr);
    return;
  }
  if (!shown) return;

  Screen::ServiceControl story_button;
  story_button.name = QString::fromUtf8(STORY_BUTTON_NAME);
  story_button.text = tr(STORY_BUTTON_TEXT);
  // A card that fills the stage with its picture says where the button may stand on it.
  const QVariant place = shown->property(STORY_BUTTON_PLACE);
  // A missing property yields an invalid QVariant, which falls back to the default rectangle just
  // as a value of another type does.
  story_button.rect = place.typeId() == QMetaType::QRectF ? place.toRectF() : STORY_BUTTON_RECT;
  story_button.on_top = true;
  story_button.pressed = [this] { app.host().change_to(QString::fromUtf8(ADVENTURE_SCENE)); };
  QGraphicsObject* button = screen->add_service_control(story_button);
  // The handle stays null here, so the next frame tries again.
  if (!button) return;
  story_button_handle = button;
}

// Persistence ----------------------------------------------------------------------------

bool ForestJourney::no_save() const { return app.args().has(QString::fromUtf8(NO_SAVE_ARGUMENT)); }

void ForestJourney::save() {
  if (no_save()) return;
  SettingsFile file;
  write(file);
  QDir().mkpath(QFileInfo(save_path).absolutePath());
  // The state stays for this run whatever happens; a failed write leaves the old file.
  QString error;
  if (!file.save(save_path, &error))
    qWarning().noquote() << tr("Не удалось сохранить мир леса: %1").arg(error);
}

void ForestJourney::reload() {
  // Assigns the WorldState base alone, since a QObject can't be copied; the unsaved round fields
  // are reset one by one. This has to come before load, which returns early without a file and
  // would otherwise leave the old state in place.
  static_cast<WorldState&>(*this) = WorldState{};
  round_game.clear();
  round_errors = 0;
  round_success = false;
  story_advanced = false;
  load();
}

void ForestJourney::load() {
  SettingsFile file;
  if (!file.load(save_path)) return;
  // read returns what it couldn't use, which is reported while the rest of the state is kept.
  const QStringList unusable = read(file);
  if (!unusable.isEmpty()) SettingsFile::report_damage(save_path, unusable);
}
