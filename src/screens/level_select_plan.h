#pragma once

#include <vector>

#include "screens/level_tile_state.h"

// What the level select shows for one game: the state of every level, the level to play
// next, the page to open on and where each tile of a page stands on the stage.
// Plain rules without Qt, so that the opening page and the featured level can be checked
// for any progress without a window.
class LevelSelectPlan {
 public:
  static constexpr int LEVELS_PER_PAGE = 10;
  static constexpr int COLUMNS = 5;
  static constexpr double TILE_WIDTH = 224.0;
  static constexpr double TILE_HEIGHT = 170.0;
  static constexpr double GAP_ACROSS = 30.0;
  static constexpr double GAP_DOWN = 22.0;
  static constexpr double GRID_TOP = 284.0;
  static constexpr double STAGE_WIDTH = 1672.0;

  struct Slot {
    int level = 0;
    double x = 0.0;  // top-left corner on the stage
    double y = 0.0;
  };

  // From the stored progress: states[i] is level i + 1; the featured level is the first open
  // one, or the last level when none is open. `completed_count` is capped at the level count.
  static LevelSelectPlan from_progress(std::vector<LevelTileState> states, int completed_count);

  // The preview of "the first n levels completed" (n below 0 counts as 0).
  static LevelSelectPlan preview(int level_count, int n);

  int level_count() const { return static_cast<int>(states.size()); }
  int completed_count() const { return completed; }
  int featured_level() const { return featured; }  // 0 only for a game without levels
  LevelTileState state(int level) const;           // levels outside 1..count are locked
  bool is_featured(int level) const;               // the featured level, when it is open

  int page_count() const;
  int clamp_page(int page) const;  // no wrapping: 0..page_count - 1 (0 without levels)
  int opening_page() const;        // the page of the level after the completed ones
  int first_level(int page) const;
  int last_level(int page) const;

  // The tiles of a page in reading order, in rows of five, centred across the stage.
  std::vector<Slot> tiles_of_page(int page) const;

 private:
  LevelSelectPlan(std::vector<LevelTileState> states, int completed, int featured);

  std::vector<LevelTileState> states;
  int completed = 0;
  int featured = 0;
};
