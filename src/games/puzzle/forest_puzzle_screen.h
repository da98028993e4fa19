#pragma once
// The picture puzzle (screen scenes/forest_puzzle, voice key "forest_puzzle"): a forest
// picture cut into pieces with rounded tabs waits in three trays around the board, where a
// faint copy of the picture and the outline of every place guide the child. A piece
// dropped near its place glides in and stays; one dropped elsewhere glides back and counts
// as a mistake. Every placed piece is saved at once, so an unfinished puzzle goes on where
// it was left; the last piece completes the level and shows the whole picture.

#include <QList>
#include <QObjectList>
#include <QPointer>
#include <QSize>

#include "engine/pointer_event.h"
#include "games/puzzle/puzzle_rules.h"
#include "kit/mini_game_screen.h"

class Button;
class ForestPuzzlePiece;
class Label;
class Panel;
class Picture;
class PuzzleCompleteOverlay;
class StageItem;

class ForestPuzzleScreen : public MiniGameScreen {
  Q_OBJECT
  Q_PROPERTY(QObjectList pieces READ piece_objects)
  Q_PROPERTY(int placed_count READ placed_count)
  Q_PROPERTY(bool input_locked READ is_input_locked)
  Q_PROPERTY(double base_hint_alpha READ hint_alpha)
  Q_PROPERTY(int puzzle_save_key READ save_key)
  Q_PROPERTY(QSize current_grid READ grid_size)
  Q_PROPERTY(QObject* active_piece READ active)
  Q_PROPERTY(int active_touch_id READ touch_id)

 public:
  static inline const QString LEVEL_FILE = "data/puzzle_levels.json";
  // What each level's numbers can be on this screen.
  static inline const QList<LevelChecker::Rule> LEVEL_RULES = {
      {"columns", LevelChecker::Kind::Whole, 1, 6},
      {"rows", LevelChecker::Kind::Whole, 1, 4},
      {"hint_alpha", LevelChecker::Kind::Number, 0, 1},
  };
  static inline const QString BACKGROUND = "assets/backgrounds/pine-meadow.png";
  static constexpr const char* TASK_TEXT = QT_TR_NOOP("Перенеси деталь на её место");
  static constexpr const char* FITS_TEXT = QT_TR_NOOP("Подходит!");
  static constexpr const char* MISSED_TEXT = QT_TR_NOOP("Попробуй другое место");
  static constexpr double TAP_TRAVEL = 24;  // scene units a finger may wobble in a tap
  static constexpr const char* DONE_TEXT = QT_TR_NOOP("Готово! Рассмотри свою лесную картинку.");
  static constexpr const char* HELP_TEXT =
      QT_TR_NOOP("Перенеси подсвеченную деталь на такое же место в картинке.");
  static constexpr const char* SORT_TEXT =
      QT_TR_NOOP("Детали по краям лежат слева. Детали для середины лежат справа.");
  static constexpr const char* REPLAY_TEXT = QT_TR_NOOP("Собрать сначала  ↻");
  static constexpr double DEFAULT_HINT_ALPHA = 0.16;
  static constexpr double EASY_HINT_ALPHA = 0.28;
  static constexpr double SHOWN_HINT_ALPHA = 0.72;
  static constexpr double HINT_RISE_SECONDS = 0.18;
  static constexpr double HINT_HOLD_SECONDS = 1.3;
  static constexpr double HINT_FALL_SECONDS = 0.35;
  static constexpr double DEMONSTRATE_SECONDS = 0.7;
  static constexpr QPointF DEMONSTRATE_OFFSET{30, 0};
  static constexpr double QA_RESULT_WAIT = 0.5;
  static constexpr double QA_SOLVE_WAIT = 2.2;

  explicit ForestPuzzleScreen(App& app);
  ~ForestPuzzleScreen() override;

  const QList<QPointer<ForestPuzzlePiece>>& piece_list() const { return pieces; }
  QObjectList piece_objects() const;
  ForestPuzzlePiece* piece(int index) const;
  int placed_count() const { return placed; }
  bool is_input_locked() const { return input_locked; }
  double hint_alpha() const { return base_hint_alpha; }
  int save_key() const { return puzzle_save_key; }
  QSize grid_size() const { return {current_grid.columns, current_grid.rows}; }
  PuzzleRules::Grid grid() const { return current_grid; }
  QObject* active() const;
  int touch_id() const { return active_touch_id; }
  QString progress_text() const;
  QString header_text() const;
  Picture* hint_picture() const;
  QGraphicsObject* board_item() const;
  bool bottom_tray_shown() const;

  QGraphicsObject* complete_overlay() const override;
  HelpTarget highlight_target() const override;
  bool show_learning_help(bool demonstrate) override;
  // By keys: the loose pieces are picked up and put on any cell of the board.
  QList<QGraphicsObject*> drag_items() const override;
  QList<DropPlace> drop_places(QGraphicsObject* item) const override;

  // The pointer as the screen watches it, before the controls (tests feed it directly).
  bool watch(const PointerEvent& event);
  void show_hint();
  void sort_pieces();
  void _finish_puzzle();

 protected:
  void build_layers(StageItem* stage) override;
  void build_hud(QGraphicsObject* hud) override;
  void clear_level() override;
  void build_level(const QJsonObject& level) override;
  void apply_test_switches() override;

 private:
  ForestPuzzlePiece* pick_at(const QPointF& point) const;
  bool press(const QPointF& point);
  void release();
  void cancel();
  void build_pieces(const QPixmap& picture);
  void restore();
  void on_snapped(ForestPuzzlePiece* piece);
  // A piece carried and let go away from its place: a mistake, and the child hears it.
  void missed_place(ForestPuzzlePiece* piece);
  void save_placed();
  void refresh_progress();
  void set_bottom_tray(bool shown);
  void qa_drag_one();
  void go_to_next_level();

  QList<QPointer<ForestPuzzlePiece>> pieces;
  PuzzleRules::Grid current_grid;
  PuzzleRules::Grid own_grid;
  int placed = 0;
  bool input_locked = false;
  double base_hint_alpha = DEFAULT_HINT_ALPHA;
  int puzzle_save_key = 0;
  QPointer<ForestPuzzlePiece> active_piece;
  int active_touch_id = -1;
  bool touch_tracked = false;

  QPointer<StageItem> board;
  QPointer<Picture> faint_picture;
  QPointer<QGraphicsObject> places;
  QPointer<Panel> bottom_tray;
  QPointer<Label> bottom_title;
  QPointer<Label> level_label;
  QPointer<Label> task_line;
  QPointer<Label> progress_label;
  QPointer<Button> hint_button;
  QPointer<Button> sort_button;
  QPointer<PuzzleCompleteOverlay> finish_overlay;
};
