#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "engine/frame_loop.h"
#include "engine/game_info.h"
#include "engine/settings_dict.h"
#include "services/progress_state.h"

class App;

// The game catalogue and everything the child has achieved: completed levels, the
// navigation memory, the runner's best, coloured pages and placed puzzle pieces, kept in
// the playing child's progress file (ProfileStore says which). It is also the hand-over point between the
// level pickers and the game screens (start_level / take_requested_level).
//
// Failures are quiet: a missing file gives the defaults; a damaged one keeps what is sound
// (see ProgressState and SettingsFile); a failed write is logged, leaves the old file as it
// was, and the next save tries again. Its one outgoing call is ForestJourney::finished.
class ProgressStore : public QObject, public ProgressState {
  Q_OBJECT

 public:
  // A catalogue game is its folder's descriptor.
  using Game = GameInfo;

  // The catalogue's fixed order; adding a game is its folder and one line here.
  static inline const QStringList GAME_ORDER = {
      "runner", "workshop", "orchestra",       "garden",   "trails", "search", "mother_baby",
      "memory", "treat",    "spot_difference", "coloring", "puzzle", "fishing"};
  // The catalogue: the descriptors of GAME_ORDER, in that order.
  static const QList<Game>& GAMES();
  static constexpr double COLORING_SAVE_DELAY = 0.65;
  static inline const QString LEVEL_SELECT_SCENE = "scenes/level_select";

  explicit ProgressStore(App& app);
  ~ProgressStore() override;

  // Queries.
  QVariantMap game_info(const QString& game_id) const;
  const Game* game(const QString& game_id) const;
  QStringList game_ids() const;
  int total_levels(const QString& game_id);
  int completed_count(const QString& game_id);
  bool is_level_completed(const QString& game_id, int level) const;
  bool is_level_unlocked(const QString& game_id, int level) const;
  int next_level_for(const QString& game_id);
  SettingsDict coloring_for_level(int level) const;
  QVariantList puzzle_for_level(int level, int size_key = 0) const;
  QVariantMap meadow_rewards();

  // Commands.
  void complete_level(const QString& game_id, int level);
  void start_level(const QString& game_id, int level);
  int take_requested_level(const QString& game_id);
  void open_level_selector(const QString& game_id);
  void remember_activity(const QString& game_id, int level);
  void remember_hub_page(int page);
  void resume_last();
  void discover_runner();
  void record_runner_result(int leaves, int seeds);
  void save_coloring(int level, const SettingsDict& region_colors);
  void flush_pending_save();
  void save_puzzle(int level, const QVariantList& placed, int size_key = 0);

  void save();
  // Forgets what is held and reads the progress file again (after a restored backup); a
  // coloring save still waiting is dropped, the file is what counts now.
  void reload();
  bool pending_coloring_save() const { return pending_coloring; }

  // State, read by others by name (the stored part is ProgressState's).
  QString save_path;
  QString selected_game_id = "search";
  QHash<QString, int> requested_levels;
  QHash<QString, int> total_cache;

 private:
  void load();
  // The level count when the game's level file can tell it; std::nullopt when the file is
  // missing, damaged or has a bad "target_level_count".
  std::optional<int> known_level_count(const QString& game_id);
  static SettingsDict::Key puzzle_key(int level, int size_key);

  App& app;
  bool no_save = false;
  bool pending_coloring = false;
  FrameLoop::TimerId coloring_timer = 0;
  QSet<QString> uncertain_counts;  // games whose cached count came from a level file that cannot tell
};
