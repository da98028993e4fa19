/*
 * Keeps the playing child's progress in memory, answers questions about it and writes it back when
 * it changes. Level counts come from each game's level file, are cached, and bound what can be
 * completed, saved or counted. Most changes save at once; a coloring change waits for a timer, and
 * whichever save comes first takes it along. To open a game, start_level() leaves the wanted level
 * in `requested_levels` before changing scene, and take_requested_level() hands it out once.
 */
#include "services/progress_store.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app.h"
#include "engine/game_registry.h"
#include "engine/json_file.h"
#include "engine/level_file.h"
#include "engine/screen_host.h"
#include "engine/settings_file.h"
#include "services/forest_journey.h"
#include "services/profile_store.h"

// The returned reference is to one shared list that is refilled in place, so a Game pointer or
// reference taken from it must not be kept across a new registration.
const QList<ProgressStore::Game>& ProgressStore::GAMES() {
  // Built on first use, once every game folder has registered its descriptor, and again
  // after a registration changes (tests add small games of their own).
  static QList<Game> games;
  static int built_for = -1;
  if (built_for != GameRegistry::generation()) {
    games.clear();
    // An id without a registered descriptor is skipped, so the list can be shorter than
    // GAME_ORDER.
    for (const QString& id : GAME_ORDER)
      if (const GameInfo* info = GameRegistry::by_id(id)) games << *info;
    built_for = GameRegistry::generation();
  }
  return games;
}

ProgressStore::ProgressStore(App& owner) : QObject(nullptr), app(owner) {
  const ProfileStore& profiles = app.profiles();
  // The path is settled once, for the child who is current now; reload() reads this same path
  // again.
  save_path = profiles.progress_path(profiles.current_id());
  QDir().mkpath(QFileInfo(save_path).absolutePath());
  no_save = app.args().has("--qa-no-save");
  // Every game has an empty list before loading, because load() returns early when the file cannot
  // be loaded.
  for (const Game& g : GAMES()) completed_levels.insert(g.id, {});
  load();
}

// Writes a coloring change whose timer has not fired yet. The app's loop must still exist here,
// since save() cancels the timer through it.
ProgressStore::~ProgressStore() { flush_pending_save(); }

const ProgressStore::Game* ProgressStore::game(const QString& game_id) const {
  for (const Game& g : GAMES())
    if (g.id == game_id) return &g;
  return nullptr;
}

QVariantMap ProgressStore::game_info(const QString& game_id) const {
  const Game* g = game(game_id);
  if (!g) return {};
  return {{"title", g->title},           {"subtitle", g->subtitle},   {"data_path", g->data_path},
          {"scene_path", g->scene_path}, {"icon_path", g->icon_path}, {"card_path", g->card_path},
          {"accent", g->accent}};
}

QStringList ProgressStore::game_ids() const {
  QStringList ids;
  for (const Game& g : GAMES()) ids << g.id;
  return ids;
}

// Reads the level file on the first request and answers from the cache afterwards. A good
// "target_level_count" decides the number; otherwise the length of the "levels" array does, capped
// at MAX_LEVEL_COUNT. An unknown game gives 0.
int ProgressStore::total_levels(const QString& game_id) {
  const Game* g = game(game_id);
  if (!g) return 0;
  if (total_cache.contains(game_id)) return total_cache.value(game_id);
  const JsonFile file = JsonFile::read(g->data_path);
  // Nothing is cached here, and known_level_count() takes the missing cache entry to mean that the
  // count is unknown.
  if (file.status == JsonFile::Status::CannotOpen) return 0;  // asked again next time
  int count = 0;
  bool known = false;
  const QJsonObject object = file.object();
  if (file.ok() && file.document.isObject() && object.value("levels").isArray()) {
    const LevelFile::TargetCount target = LevelFile::target_level_count(object, g->data_path);
    // A bad target still lets the array length serve as the count for playing, but the count is
    // marked uncertain so that loading does not drop stored levels because of it.
    known = target.status != LevelFile::TargetCount::Status::Bad;
    count = target.status == LevelFile::TargetCount::Status::Ok
                ? target.value
                : std::min<int>(int(object.value("levels").toArray().size()), LevelFile::MAX_LEVEL_COUNT);
  }
  if (!known) uncertain_counts.insert(game_id);
  total_cache.insert(game_id, count);
  return count;
}

std::optional<int> ProgressStore::known_level_count(const QString& game_id) {
  // This call must come first: it fills both the cache and the uncertain set that the next line
  // looks at.
  const int count = total_levels(game_id);
  if (!total_cache.contains(game_id) || uncertain_counts.contains(game_id)) return std::nullopt;
  return count;
}

// Levels beyond the total can be held when the count was uncertain at loading, so they are
// filtered out here: with [1, 2, 9] and a total of 5 the result is 2.
int ProgressStore::completed_count(const QString& game_id) {
  const int total = total_levels(game_id);
  const QList<int> list = completed_levels.value(game_id);
  return int(std::count_if(list.begin(), list.end(), [total](int l) { return l >= 1 && l <= total; }));
}

bool ProgressStore::is_level_completed(const QString& game_id, int level) const {
  return completed_levels.value(game_id).contains(level);
}

// A level is open when it or the one before it is completed. With [1, 2] done, level 3 is open and
// level 4 is not. A completed level stays open even if its predecessor is not done.
bool ProgressStore::is_level_unlocked(const QString& game_id, int level) const {
  if (level <= 1) return true;
  return is_level_completed(game_id, level) || is_level_completed(game_id, level - 1);
}

// Finds the first gap: with [1, 2, 4] done out of 5 it returns 3. When all are done it returns the
// last level, and 0 for a game without levels.
int ProgressStore::next_level_for(const QString& game_id) {
  const int total = total_levels(game_id);
  for (int level = 1; level <= total; ++level)
    if (is_level_unlocked(game_id, level) && !is_level_completed(game_id, level)) return level;
  return total;
}

SettingsDict ProgressStore::coloring_for_level(int level) const {
  return coloring_pages.value(level);  // the copy is deep: values are plain variants
}

// Without a size the key is the bare number, with one it is text: level 4 gives 4, and level 4
// with size 6 gives "4:6". Both kinds live side by side in `puzzle_pages`.
SettingsDict::Key ProgressStore::puzzle_key(int level, int size_key) {
  if (size_key <= 0) return qint64(level);
  return QString("%1:%2").arg(level).arg(size_key);
}

QVariantList ProgressStore::puzzle_for_level(int level, int size_key) const {
  const QVariant v = puzzle_pages.value(puzzle_key(level, size_key));
  if (v.typeId() != QMetaType::QVariantList) return {};
  return v.toList();
}

// Rewards are worked out from the current progress on each call, not stored. One runner level and
// two puzzle levels give a total of 3 and 2 varieties: flowers, bridge and friends are reached,
// the picnic is not.
QVariantMap ProgressStore::meadow_rewards() {
  int total = 0, varieties = 0;
  for (const Game& g : GAMES()) {
    const int count = completed_count(g.id);
    total += count;
    if (count > 0) ++varieties;
  }
  const bool album = std::any_of(coloring_pages.begin(), coloring_pages.end(),
                                 [](const SettingsDict& page) { return !page.empty(); });
  return {{"flowers", total >= 1},     {"bridge", completed_count("puzzle") >= 1},
          {"friends", varieties >= 2}, {"album", album},
          {"picnic", varieties >= 4},  {"total", total},
          {"varieties", varieties}};
}

void ProgressStore::complete_level(const QString& game_id, int level) {
  if (!game(game_id) || level < 1 || level > total_levels(game_id)) return;
  // The level is written before the journey writes its world file: a kill between the two
  // then costs a learning count, never the completed level.
  QList<int>& list = completed_levels[game_id];
  const bool first_time = !list.contains(level);
  if (first_time) {
    list.append(level);
    std::sort(list.begin(), list.end());
    save();
  }
  // Replays are reported too; only a first completion changes the list and saves.
  app.journey().finished(game_id, level);
}

void ProgressStore::start_level(const QString& game_id, int level) {
  const Game* g = game(game_id);
  if (!g || !is_level_unlocked(game_id, level)) return;
  remember_activity(game_id, level);
  // Set before the scene change, so that the request is already there when the new screen asks for
  // it.
  requested_levels.insert(game_id, level);
  app.host().change_to(g->scene_path);
}

int ProgressStore::take_requested_level(const QString& game_id) {
  // Taking removes the request, so a game opened later without one starts at level 1. An absent
  // request reads as 0.
  const int level = requested_levels.take(game_id);
  return std::clamp(level == 0 ? 1 : level, 1, std::max(1, total_levels(game_id)));
}

void ProgressStore::open_level_selector(const QString& game_id) {
  if (!game(game_id)) return;
  selected_game_id = game_id;
  app.host().change_to(LEVEL_SELECT_SCENE);
}

void ProgressStore::remember_activity(const QString& game_id, int level) {
  if (!game(game_id)) return;
  last_game = game_id;
  last_level = std::clamp(level, 1, std::max(1, total_levels(game_id)));
  save();
}

void ProgressStore::remember_hub_page(int page) {
  if (page == hub_page) return;
  hub_page = std::max(0, page);
  save();
}

void ProgressStore::resume_last() {
  int level = last_level;
  // An open, unfinished level is resumed as it is; a finished or locked one gives way to the first
  // unfinished level.
  if (is_level_completed(last_game, level) || !is_level_unlocked(last_game, level))
    level = next_level_for(last_game);
  start_level(last_game, level);
}

void ProgressStore::discover_runner() {
  if (runner_intro_seen) return;
  runner_intro_seen = true;
  save();
}

void ProgressStore::record_runner_result(int leaves, int seeds) {
  // Leaves and seeds improve separately, so the stored best may combine two different runs.
  runner_best.leaves = std::max(runner_best.leaves, std::clamp(leaves, 0, RUNNER_MAX_LEAVES));
  runner_best.seeds = std::max(runner_best.seeds, std::clamp(seeds, 0, RUNNER_MAX_SEEDS));
  runner_best.runs = std::min(RUNNER_MAX_RUNS, runner_best.runs + 1);
  complete_level("runner", 1);
  // complete_level() saves only the first time, so the new best needs a save of its own.
  save();
}

// Memory is updated at once, while the file waits until COLORING_SAVE_DELAY has passed without
// another change: each call cancels the running timer and starts a new one.
void ProgressStore::save_coloring(int level, const SettingsDict& region_colors) {
  if (level < 1 || level > total_levels("coloring")) return;
  coloring_pages.insert(level, region_colors);
  pending_coloring = true;
  if (coloring_timer) app.loop().cancel(coloring_timer);
  // The timer belongs to the app, not a screen: it fires even after the page is closed.
  coloring_timer = app.loop().after(COLORING_SAVE_DELAY, this, [this] {
    // The id is cleared first, so that save() does not cancel a timer that has already fired.
    coloring_timer = 0;
    if (pending_coloring) save();
  });
}

void ProgressStore::flush_pending_save() {
  if (pending_coloring) save();
}

void ProgressStore::save_puzzle(int level, const QVariantList& placed, int size_key) {
  if (level < 1 || level > total_levels("puzzle")) return;
  puzzle_pages.insert(puzzle_key(level, size_key), placed);
  save();
}

void ProgressStore::save() {
  // Cleared before the `no_save` check, so that a run without saving does not keep a change
  // pending forever.
  pending_coloring = false;
  if (coloring_timer) {
    app.loop().cancel(coloring_timer);
    coloring_timer = 0;
  }
  if (no_save) return;

  // Each save builds the whole file anew from memory, so pages no longer held disappear from it.
  SettingsFile file;
  write(file, game_ids());

  QString error;
  if (!file.save(save_path, &error))
    qWarning().noquote() << tr("Не удалось сохранить прогресс: %1").arg(error);
}

void ProgressStore::reload() {
  pending_coloring = false;
  if (coloring_timer) {
    app.loop().cancel(coloring_timer);
    coloring_timer = 0;
  }
  // Resets only the stored part. The path, the cached level counts and the selected game belong to
  // the store and stay. The timer has to be cancelled before this, or it would later write the
  // file again.
  static_cast<ProgressState&>(*this) = ProgressState{};
  for (const Game& g : GAMES()) completed_levels.insert(g.id, {});
  requested_levels.clear();
  load();
}

void ProgressStore::load() {
  SettingsFile file;
  if (!file.load(save_path)) return;
  const QStringList unusable =
      read(file, game_ids(), [this](const QString& game_id) { return known_level_count(game_id); });
  if (!unusable.isEmpty()) SettingsFile::report_damage(save_path, unusable);
}
