#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "engine/frame_loop.h"
#include "engine/pointer_event.h"
#include "engine/screen.h"
#include "screens/hub_swipe.h"
#include "screens/level_select_plan.h"

class Button;
class Label;
class LevelTile;
class Picture;
class QGraphicsRectItem;
class StageItem;

// The levels of one game as numbered tiles, ten to a page: completed, open or locked, with
// the next level to play stressed. An open tile starts its level; pages turn with the
// arrows, arrow keys and swipes and do not wrap.
class LevelSelectScreen : public Screen {
  Q_OBJECT
  Q_PROPERTY(QString game_id MEMBER game_id CONSTANT)
  Q_PROPERTY(int level_page READ page)
  Q_PROPERTY(int featured_level READ featured)

 public:
  static constexpr int LEVELS_PER_PAGE = LevelSelectPlan::LEVELS_PER_PAGE;
  static inline const QPointF HELP_POSITION{30, 850};

  explicit LevelSelectScreen(App& app);
  ~LevelSelectScreen() override;

  void ready() override;
  // Nothing here moves but by tweens, which keep the frames coming by themselves.
  bool wants_frames() const override { return false; }
  void resized(const QSizeF& window) override;
  bool key_pressed(QKeyEvent* event) override;
  QGraphicsObject* stage() const override;

  int page() const { return level_page; }
  int featured() const { return featured_level; }
  const LevelSelectPlan& plan() const { return *level_plan; }
  QList<LevelTile*> tiles() const;

  void _show_page(int page);
  // The game's pictures for the tiles of the page (the coloring book's painted pages), one
  // tile a frame, so opening the page does not wait for them.
  void show_tile_pictures();

  // State, as the screen shows it.
  QString game_id;
  int qa_completed = -1;  // -1 when not previewing
  int level_total = 0;
  int level_completed = 0;
  QColor level_accent;
  int featured_level = 0;
  int level_page = 0;

 private:
  void choose_game();
  void build_backdrop();
  void build_header();
  void build_pager();
  Button* select_button(const QString& name, const QString& text, const QRectF& rect, const QColor& color,
                        std::function<void()> action, double font_size);
  void breathe(LevelTile* tile);
  void start_from_tile(int level);
  // The screenshot waits a frame, so that the tiles have been laid out and drawn once.
  double capture_wait() const override { return FrameLoop::STEP; }
  bool on_pointer(const PointerEvent& event);

  std::optional<LevelSelectPlan> level_plan;
  void fit_breathing_cache();

  QGraphicsRectItem* backdrop = nullptr;  // dark green, where the picture is missing
  QPointer<Picture> cover;                // the clearing, covering the whole window
  QGraphicsRectItem* wash = nullptr;      // cream over the picture, window wide
  QPointer<StageItem> stage_item;
  QPointer<StageItem> grid;
  QList<QPointer<LevelTile>> shown_tiles;
  QPointer<Button> previous_button;
  QPointer<Button> next_button;
  QPointer<Label> range_label;
  QPointer<Label> dots_label;
  HubSwipe swipe;
};
