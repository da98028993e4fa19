/*
 * Turns a list of level states into pages, tile positions and a featured level. Both factories
 * work out the completed count and the featured level once, and the other methods only calculate
 * from these. Levels count from 1, pages and the state list from 0.
 */
#include "screens/level_select_plan.h"

#include <algorithm>

LevelSelectPlan::LevelSelectPlan(std::vector<LevelTileState> level_states, int completed_levels,
                                 int featured_level)
    : states(std::move(level_states)), completed(completed_levels), featured(featured_level) {}

LevelSelectPlan LevelSelectPlan::from_progress(std::vector<LevelTileState> states, int completed_count) {
  const int count = static_cast<int>(states.size());
  int featured = count;
  const auto open = std::find(states.begin(), states.end(), LevelTileState::open);
  // The index is turned into a level number: completed, completed, open, locked gives 2 + 1 = 3.
  if (open != states.end()) featured = static_cast<int>(open - states.begin()) + 1;
  const int completed = std::clamp(completed_count, 0, count);
  return LevelSelectPlan(std::move(states), completed, featured);
}

LevelSelectPlan LevelSelectPlan::preview(int level_count, int n) {
  const int count = std::max(0, level_count);
  const int done = std::clamp(n, 0, count);
  std::vector<LevelTileState> states(static_cast<std::size_t>(count), LevelTileState::locked);
  for (int i = 0; i < done; ++i) states[i] = LevelTileState::completed;
  if (done < count) states[done] = LevelTileState::open;
  // preview(12, 3) features level 4, which is open. preview(12, 12) features 12, which is
  // completed, so is_featured(12) is false.
  const int featured = count == 0 ? 0 : std::clamp(done + 1, 1, count);
  return LevelSelectPlan(std::move(states), done, featured);
}

LevelTileState LevelSelectPlan::state(int level) const {
  if (level < 1 || level > level_count()) return LevelTileState::locked;
  return states[level - 1];
}

bool LevelSelectPlan::is_featured(int level) const {
  return level == featured && state(level) == LevelTileState::open;
}

// Rounds up: 23 levels give (23 + 9) / 10 = 3 pages, none give 0.
int LevelSelectPlan::page_count() const { return (level_count() + LEVELS_PER_PAGE - 1) / LEVELS_PER_PAGE; }

int LevelSelectPlan::clamp_page(int page) const { return std::clamp(page, 0, std::max(0, page_count() - 1)); }

int LevelSelectPlan::opening_page() const {
  if (level_count() == 0) return 0;
  // With 20 of 20 completed, level 21 is held to 20, so page 1 opens and not an empty page 2.
  const int level = std::clamp(completed + 1, 1, level_count());
  return (level - 1) / LEVELS_PER_PAGE;
}

int LevelSelectPlan::first_level(int page) const { return clamp_page(page) * LEVELS_PER_PAGE + 1; }

int LevelSelectPlan::last_level(int page) const {
  return std::min(level_count(), first_level(page) + LEVELS_PER_PAGE - 1);
}

std::vector<LevelSelectPlan::Slot> LevelSelectPlan::tiles_of_page(int page) const {
  std::vector<Slot> result;
  if (level_count() == 0) return result;
  const int first = first_level(page);
  const int on_page = last_level(page) - first + 1;
  // A page with three tiles is centred as three: 732 wide, starting at 470. With seven, the first
  // row fills five columns and the other two stand under its left end.
  const int columns = std::min(COLUMNS, on_page);
  const double width = columns * TILE_WIDTH + (columns - 1) * GAP_ACROSS;
  const double left = (STAGE_WIDTH - width) / 2.0;
  for (int i = 0; i < on_page; ++i) {
    const int row = i / COLUMNS;
    const int column = i % COLUMNS;
    result.push_back(
        {first + i, left + column * (TILE_WIDTH + GAP_ACROSS), GRID_TOP + row * (TILE_HEIGHT + GAP_DOWN)});
  }
  return result;
}
