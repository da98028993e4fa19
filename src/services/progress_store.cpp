#include "services/progress_store.h"

#include <QDebug>
#include <QDir>
#include <QJsonArray>
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app.h"
#include "engine/game_registry.h"
#include "engine/json_file.h"
#include "engine/screen_host.h"
#include "engine/settings_file.h"
#include "services/forest_journey.h"

const QList<ProgressStore::Game>& ProgressStore::GAMES() {
  // Built on first use, once every game folder has registered its descriptor, and again
  // after a registration changes (tests add small games of their own).
  static QList<Game> games;
  static int built_for = -1;
  if (built_for != GameRegistry::generation()) {
    games.clear();
    for (const QString& id : GAME_ORDER)
      if (const GameInfo* info = GameRegistry::by_id(id)) games << *info;
    built_for = GameRegistry::generation();
  }
  return games;
}

namespace {
// A profile name becomes one plain folder name: nothing in it can reach outside qa/.
QString safe_profile_name(const QString& name) {
  static const QString forbidden = ":/\\?*\"|%<>";
  QString out;
  for (const QChar c : name) out += (forbidden.contains(c) || c.unicode() < 0x20) ? QChar('_') : c;
  if (out.isEmpty() || std::all_of(out.begin(), out.end(), [](QChar c) { return c == '.'; }))
    out = QString(std::max<qsizetype>(1, out.size()), '_');
  return out;
}

// Numbers beyond int saturate instead of wrapping, so a huge stored value is clamped to the
// top of its range rather than read as a negative one.
int saturated(double v) {
  if (std::isnan(v)) return 0;
  return int(std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

int whole(const QVariant& v, bool* ok = nullptr) {
  bool good = false;
  int result = 0;
  switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
      good = !std::isnan(v.toDouble());
      result = saturated(v.toDouble());
      break;
    case QMetaType::Bool:
      result = v.toBool() ? 1 : 0;
      good = true;
      break;
    default: {
      const QString text = v.toString().trimmed();
      const double number = text.toDouble(&good);
      good = good && !std::isnan(number);
      result = saturated(number);
    }
  }
  if (ok) *ok = good;
  return good ? result : 0;
}
}  // namespace

ProgressStore::ProgressStore(App& owner) : QObject(nullptr), app(owner) {
  save_path = QDir(app.user_dir()).filePath(SAVE_PATH);
  if (const auto profile = app.args().last_value("--qa-profile=")) {
    const QString folder = QDir(app.user_dir()).filePath("qa/" + safe_profile_name(*profile));
    QDir().mkpath(folder);
    save_path = folder + "/progress.cfg";
  }
  no_save = app.args().has("--qa-no-save");
  for (const Game& g : GAMES()) completed_levels.insert(g.id, {});
  load();
}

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

int ProgressStore::total_levels(const QString& game_id) {
  const Game* g = game(game_id);
  if (!g) return 0;
  if (total_cache.contains(game_id)) return total_cache.value(game_id);
  const JsonFile file = JsonFile::read(g->data_path);
  if (file.status == JsonFile::Status::CannotOpen) return 0;  // asked again next time
  int count = 0;
  const QJsonObject object = file.object();
  if (file.ok() && file.document.isObject() && object.contains("levels")) {
    count = object.contains("target_level_count") ? object.value("target_level_count").toInt()
                                                  : object.value("levels").toArray().size();
  }
  count = std::max(0, count);
  total_cache.insert(game_id, count);
  return count;
}

int ProgressStore::completed_count(const QString& game_id) {
  const int total = total_levels(game_id);
  const QList<int> list = completed_levels.value(game_id);
  return int(std::count_if(list.begin(), list.end(), [total](int l) { return l >= 1 && l <= total; }));
}

bool ProgressStore::is_level_completed(const QString& game_id, int level) const {
  return completed_levels.value(game_id).contains(level);
}

bool ProgressStore::is_level_unlocked(const QString& game_id, int level) const {
  if (level <= 1) return true;
  return is_level_completed(game_id, level) || is_level_completed(game_id, level - 1);
}

int ProgressStore::next_level_for(const QString& game_id) {
  const int total = total_levels(game_id);
  for (int level = 1; level <= total; ++level)
    if (is_level_unlocked(game_id, level) && !is_level_completed(game_id, level)) return level;
  return total;
}

SettingsDict ProgressStore::coloring_for_level(int level) const {
  return coloring_pages.value(level);  // the copy is deep: values are plain variants
}

SettingsDict::Key ProgressStore::puzzle_key(int level, int size_key) {
  if (size_key <= 0) return qint64(level);
  return QString("%1:%2").arg(level).arg(size_key);
}

QVariantList ProgressStore::puzzle_for_level(int level, int size_key) const {
  const QVariant v = puzzle_pages.value(puzzle_key(level, size_key));
  if (v.typeId() != QMetaType::QVariantList) return {};
  return v.toList();
}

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
  app.journey().finished(game_id, level);
  QList<int>& list = completed_levels[game_id];
  if (list.contains(level)) return;
  list.append(level);
  std::sort(list.begin(), list.end());
  save();
}

void ProgressStore::start_level(const QString& game_id, int level) {
  const Game* g = game(game_id);
  if (!g || !is_level_unlocked(game_id, level)) return;
  remember_activity(game_id, level);
  requested_levels.insert(game_id, level);
  app.host().change_to(g->scene_path);
}

int ProgressStore::take_requested_level(const QString& game_id) {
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
  runner_best.leaves = std::max(runner_best.leaves, std::clamp(leaves, 0, RUNNER_MAX_LEAVES));
  runner_best.seeds = std::max(runner_best.seeds, std::clamp(seeds, 0, RUNNER_MAX_SEEDS));
  runner_best.runs = std::min(RUNNER_MAX_RUNS, runner_best.runs + 1);
  complete_level("runner", 1);
  save();
}

void ProgressStore::save_coloring(int level, const SettingsDict& region_colors) {
  if (level < 1 || level > total_levels("coloring")) return;
  coloring_pages.insert(level, region_colors);
  pending_coloring = true;
  if (coloring_timer) app.loop().cancel(coloring_timer);
  // The timer belongs to the app, not a screen: it fires even after the page is closed.
  coloring_timer = app.loop().after(COLORING_SAVE_DELAY, this, [this] {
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
  pending_coloring = false;
  if (coloring_timer) {
    app.loop().cancel(coloring_timer);
    coloring_timer = 0;
  }
  if (no_save) return;

  SettingsFile file;
  file.set_value("meta", "coloring_data_version", COLORING_DATA_VERSION);
  file.set_value("navigation", "hub_page", hub_page);
  file.set_value("navigation", "last_game", last_game);
  file.set_value("navigation", "last_level", last_level);
  file.set_value("features", "runner_intro_seen", runner_intro_seen);
  SettingsDict best;
  best.insert(QString("leaves"), runner_best.leaves);
  best.insert(QString("seeds"), runner_best.seeds);
  best.insert(QString("runs"), runner_best.runs);
  file.set_value("runner", "best", QVariant::fromValue(best));
  file.set_value("puzzles", "placed", QVariant::fromValue(puzzle_pages));
  for (const Game& g : GAMES()) {
    QVariantList list;
    for (int level : completed_levels.value(g.id)) list << level;
    file.set_value("progress", g.id, list);
  }
  for (auto it = coloring_pages.begin(); it != coloring_pages.end(); ++it)
    file.set_value("coloring", QString::number(it.key()), QVariant::fromValue(it.value()));

  QString error;
  if (!file.save(save_path, &error))
    qWarning().noquote() << QString("Не удалось сохранить прогресс: %1").arg(error);
}

void ProgressStore::load() {
  SettingsFile file;
  if (!file.load(save_path)) return;

  hub_page = std::max(0, whole(file.value("navigation", "hub_page", 0)));
  const QString stored_game = file.value("navigation", "last_game", "search").toString();
  last_game = game(stored_game) ? stored_game : "search";
  last_level =
      std::clamp(whole(file.value("navigation", "last_level", 1)), 1, std::max(1, total_levels(last_game)));
  runner_intro_seen = file.value("features", "runner_intro_seen", false).toBool();

  const QVariant best = file.value("runner", "best");
  if (best.typeId() == qMetaTypeId<SettingsDict>()) {
    const SettingsDict d = best.value<SettingsDict>();
    runner_best.leaves = std::clamp(whole(d.value(QString("leaves"), 0)), 0, RUNNER_MAX_LEAVES);
    runner_best.seeds = std::clamp(whole(d.value(QString("seeds"), 0)), 0, RUNNER_MAX_SEEDS);
    runner_best.runs = std::clamp(whole(d.value(QString("runs"), 0)), 0, RUNNER_MAX_RUNS);
  }

  const QVariant placed = file.value("puzzles", "placed");
  if (placed.typeId() == qMetaTypeId<SettingsDict>()) puzzle_pages = placed.value<SettingsDict>();

  for (const Game& g : GAMES()) {
    QList<int> kept;
    const QVariant stored = file.value("progress", g.id);
    if (stored.typeId() == QMetaType::QVariantList) {
      const int total = total_levels(g.id);
      for (const QVariant& entry : stored.toList()) {
        bool ok = false;
        const int level = whole(entry, &ok);
        if (ok && level >= 1 && level <= total && !kept.contains(level)) kept.append(level);
      }
      std::sort(kept.begin(), kept.end());
    }
    completed_levels.insert(g.id, kept);
  }

  if (whole(file.value("meta", "coloring_data_version", 0)) == COLORING_DATA_VERSION) {
    const int total = total_levels("coloring");
    for (int level = 1; level <= total; ++level) {
      const QVariant page = file.value("coloring", QString::number(level));
      if (page.typeId() == qMetaTypeId<SettingsDict>())
        coloring_pages.insert(level, page.value<SettingsDict>());
    }
  }
}
