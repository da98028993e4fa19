/*
 * Moves progress between memory and the sections and keys of a settings file. Reading forces
 * stored values into their allowed ranges and collects a "section/key" note for values of the
 * wrong shape; writing puts the same keys back. Several fields are left as they are when their key
 * is missing, so read() expects to start from a default state. Its order matters in one place: the
 * last game is settled before the last level, because the level is clamped against that game's
 * count.
 */
#include "services/progress_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/settings_file.h"

namespace {

// Numbers beyond int saturate instead of wrapping, so a huge stored value is clamped to the
// top of its range rather than read as a negative one.
int saturated(double v) {
  // Clamping NaN gives NaN back, and casting that to int is undefined behaviour, so it is caught
  // first.
  if (std::isnan(v)) return 0;
  return int(std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

// Reads a stored variant as an int and reports through `ok` whether it was a number at all.
// Fractions are cut toward zero, so 2.9 and the text " 2.9 " both give 2. An absent value or any
// other type gives 0 with `ok` false.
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
    case QMetaType::LongLong:
    case QMetaType::Int:
      // The clamp works in 64 bits before the narrowing cast: 5000000000 becomes 2147483647.
      result = int(std::clamp<qint64>(v.toLongLong(), std::numeric_limits<int>::min(),
                                      std::numeric_limits<int>::max()));
      good = true;
      break;
    case QMetaType::QString: {
      const QString text = v.toString().trimmed();
      const double number = text.toDouble(&good);
      good = good && !std::isnan(number);
      result = saturated(number);
      break;
    }
    default:
      break;
  }
  if (ok) *ok = good;
  return good ? result : 0;
}

bool is_dict(const QVariant& v) { return v.typeId() == qMetaTypeId<SettingsDict>(); }

}  // namespace

QStringList ProgressState::read(const SettingsFile& file, const QStringList& game_ids,
                                const LevelCount& level_count) {
  QStringList unusable;
  const auto note = [&unusable](const QString& section, const QString& key) {
    unusable << section + "/" + key;
  };

  bool ok = true;
  if (file.has("navigation", "hub_page")) {
    // Asked only when the key exists, since an absent value would fail whole() and be noted as
    // damage.
    hub_page = std::max(0, whole(file.value("navigation", "hub_page"), &ok));
    if (!ok) note("navigation", "hub_page");
  }
  const QVariant stored_game = file.value("navigation", "last_game", "search");
  // A missing key takes the default text and leaves no note. An unknown game name is still text,
  // so it falls back to "search" without a note as well.
  if (stored_game.typeId() != QMetaType::QString) note("navigation", "last_game");
  last_game = game_ids.contains(stored_game.toString()) ? stored_game.toString() : QString("search");
  if (file.has("navigation", "last_level")) {
    const int stored = whole(file.value("navigation", "last_level"), &ok);
    if (!ok) note("navigation", "last_level");
    const std::optional<int> count = level_count(last_game);
    // The inner max keeps the upper bound at 1 or more, because std::clamp needs its bounds in
    // order even when the count is 0. With 5 levels a stored 9 becomes 5; with an unknown count it
    // stays 9.
    last_level = count ? std::clamp(stored, 1, std::max(1, *count)) : std::max(1, stored);
  }
  runner_intro_seen = file.value("features", "runner_intro_seen", false).toBool();

  const QVariant best = file.value("runner", "best");
  if (is_dict(best)) {
    const SettingsDict d = best.value<SettingsDict>();
    // An entry that is missing or not a number counts as 0 and is not noted; only a "best" that is
    // no dictionary is.
    runner_best.leaves = std::clamp(whole(d.value(QString("leaves"), 0)), 0, RUNNER_MAX_LEAVES);
    runner_best.seeds = std::clamp(whole(d.value(QString("seeds"), 0)), 0, RUNNER_MAX_SEEDS);
    runner_best.runs = std::clamp(whole(d.value(QString("runs"), 0)), 0, RUNNER_MAX_RUNS);
  } else if (best.isValid()) {
    note("runner", "best");
  }

  const QVariant placed = file.value("puzzles", "placed");
  if (is_dict(placed))
    puzzle_pages = placed.value<SettingsDict>();
  else if (placed.isValid())
    note("puzzles", "placed");

  for (const QString& id : game_ids) {
    QList<int> kept;
    const QVariant stored = file.value("progress", id);
    if (stored.typeId() == QMetaType::QVariantList) {
      const std::optional<int> count = level_count(id);
      bool all_whole = true;
      for (const QVariant& entry : stored.toList()) {
        // With a count of 5, the stored list [3, "x", 3, 1, 9] ends as [1, 3]. Only "x" causes a
        // note; the repeated 3 and the 9 are dropped silently.
        const int level = whole(entry, &ok);
        all_whole = all_whole && ok;
        // Without a known count every level the child earned stays as stored.
        if (ok && level >= 1 && (!count || level <= *count) && !kept.contains(level)) kept.append(level);
      }
      if (!all_whole) note("progress", id);
      std::sort(kept.begin(), kept.end());
    } else if (stored.isValid()) {
      note("progress", id);
    }
    // Every game gets an entry, an empty one when nothing usable was stored.
    completed_levels.insert(id, kept);
  }

  // Pages stored under another data version, or with no version at all, are skipped without a
  // note.
  if (whole(file.value("meta", "coloring_data_version", 0)) == COLORING_DATA_VERSION) {
    const std::optional<int> count = level_count("coloring");
    for (const QString& key : file.keys("coloring")) {
      const int level = whole(key, &ok);
      // The number must print back as the very same key. "07" and "7.5" both read as 7 but print
      // as "7", so they are refused and cannot overwrite the page stored under "7".
      if (!ok || level < 1 || QString::number(level) != key || (count && level > *count)) continue;
      const QVariant page = file.value("coloring", key);
      if (is_dict(page))
        coloring_pages.insert(level, page.value<SettingsDict>());
      else
        note("coloring", key);
    }
  }
  return unusable;
}

// Sets keys but removes none, so the caller passes a new SettingsFile; pages left over in a filled
// one would survive.
void ProgressState::write(SettingsFile& file, const QStringList& game_ids) const {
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
  for (const QString& id : game_ids) {
    QVariantList list;
    for (int level : completed_levels.value(id)) list << level;
    file.set_value("progress", id, list);
  }
  for (auto it = coloring_pages.begin(); it != coloring_pages.end(); ++it)
    file.set_value("coloring", QString::number(it.key()), QVariant::fromValue(it.value()));
}
