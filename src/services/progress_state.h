#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "engine/settings_dict.h"

class SettingsFile;

// What the progress file holds, with the rules for reading and writing it. ProgressStore is
// this state plus the service around it; the rules stand apart so they can be tested and
// fuzzed without an app.
//
// Reading never throws a child's levels away because of our data: a game whose level count
// cannot be known (its level file is missing or damaged) keeps its stored levels as they
// are; only a readable level file drops levels beyond its count.
struct ProgressState {
  struct RunnerBest {
    int leaves = 0, seeds = 0, runs = 0;
  };
  static constexpr int COLORING_DATA_VERSION = 3;
  static constexpr int RUNNER_MAX_LEAVES = 1000;
  static constexpr int RUNNER_MAX_SEEDS = 3;
  static constexpr int RUNNER_MAX_RUNS = 1000000;

  // A game's level count; std::nullopt when its level file cannot tell.
  using LevelCount = std::function<std::optional<int>(const QString& game_id)>;

  // Applies the load rules to `file` for the catalogue's games, in order. Returns what was
  // stored but could not be used (values of the wrong shape), one note per key.
  QStringList read(const SettingsFile& file, const QStringList& game_ids, const LevelCount& level_count);
  // The whole file: sections in their fixed order, a "progress" key for every game.
  void write(SettingsFile& file, const QStringList& game_ids) const;

  int hub_page = 0;
  QString last_game = "search";
  int last_level = 1;
  QHash<QString, QList<int>> completed_levels;
  QMap<int, SettingsDict> coloring_pages;
  SettingsDict puzzle_pages;
  RunnerBest runner_best;
  bool runner_intro_seen = false;
};
