#pragma once
// The rules of the picture puzzle, apart from its drawing: which grid a level is played
// with, the shape of every piece (a parity rule on the inner edges, so a level and grid
// always give the same pieces), the outline of a piece with its rounded tabs, where the
// pieces wait in the trays, when a dropped piece fits and which saved pieces come back.

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QVariantList>

namespace PuzzleRules {

inline constexpr QRectF BOARD_RECT{354, 151, 964, 578};
inline constexpr QRectF LEFT_TRAY{30, 151, 270, 578};
inline constexpr QRectF RIGHT_TRAY{1372, 151, 270, 578};
inline constexpr QRectF BOTTOM_TRAY{324, 775, 1024, 142};
inline constexpr double TAB_SIZE = 0.16;
inline constexpr double SNAP_DISTANCE = 58;
inline constexpr double EASY_SNAP_DISTANCE = 90;
inline constexpr double HELP_SNAP_DISTANCE = 105;
inline constexpr double HIT_MARGIN = 18;
inline constexpr double MIN_TRAY_SCALE = 0.25;
inline constexpr double MAX_TRAY_SCALE = 0.68;
// The side trays hold six pieces each, one above the other; more would shrink the pieces
// below what a finger can pick, so the rest wait in the bottom tray.
inline constexpr int MAX_SIDE_SLOTS = 12;
// Sorting lays the pieces of a side tray in two columns of six.
inline constexpr int SORT_PER_TRAY = 12;
inline constexpr double SORT_MAX_SCALE = 0.55;
inline constexpr double SORT_WIDTH = 115;
// Rows of sorted pieces lie 85 apart; a piece kept below this height never covers the next.
inline constexpr double SORT_HEIGHT = 80;

// Each side of a piece: flat, a tab that bulges outward, or a hollow that bulges inward.
enum Shape { HOLLOW = -1, FLAT = 0, TAB = 1 };

struct Sides {
  int top = FLAT, right = FLAT, bottom = FLAT, left = FLAT;
  bool operator==(const Sides&) const = default;
};

struct Grid {
  int columns = 1, rows = 1;
  int count() const { return columns * rows; }
  QSizeF cell() const { return {BOARD_RECT.width() / columns, BOARD_RECT.height() / rows}; }
  bool operator==(const Grid&) const = default;
};

struct Slot {
  QPointF centre;  // board coordinates
  QSizeF size;
};

// The grid a level is played with: the options' choice (0, 4, 6, 9 or 16 pieces); with 0
// in easy mode 4 pieces up to level 10, 6 up to level 30, 9 after; else the level's own.
Grid grid_for(int puzzle_choice, bool easy, int level_number, const Grid& own);
// 0 when the grid played is the level's own grid, else its number of pieces.
int save_key(const Grid& played, const Grid& own);

// The edge between rows r and r+1 in column c, and between columns c and c+1 in row r.
int row_edge(int r, int c, int level_index);
int column_edge(int r, int c, int level_index);
// The four sides of piece (row, column): outer sides flat, inner ones by the edges above,
// the piece above or left of an edge taking its value and the other the negated value.
Sides sides_of(int row, int column, const Grid& grid, int level_index);

// The outline in the piece's own coordinates, clockwise on screen from (0, 0) back to it.
QList<QPointF> _piece_polygon(const QSizeF& cell, const Sides& sides);
// The nine points of one shaped side from `from` to `to`, `shape` along its outward normal.
void _append_edge(QList<QPointF>& points, QPointF from, QPointF to, int shape, double tab);
QRectF bounds_of(const QList<QPointF>& points);
bool polygon_contains(const QList<QPointF>& points, const QPointF& p);
// The picture pixel an outline point of piece (row, column) shows.
QPointF picture_point(const QPointF& p, int row, int column, const Grid& grid, const QSizeF& picture);

// Tray slots of `count` pieces in picture order: left top to bottom, right, then bottom.
QList<Slot> _tray_slots(int count);
int bottom_slot_count(int count);
// The scale at which a piece of outline bounds `bounds` fits its slot.
double tray_scale(const QSizeF& slot, const QSizeF& bounds);
// The position that puts the centre of `bounds` (scaled by `scale`) on `centre`.
QPointF position_for(const QPointF& centre, const QRectF& bounds, double scale);

bool is_edge_piece(int index, const Grid& grid);
// Where sorting puts the middle of a loose piece: edge pieces left, the others right, two
// columns of six in each; `k` counts the pieces of that tray. A piece beyond a tray's
// twelve returns false and waits in the bottom tray (bottom_sort_slots) instead.
bool sort_position(bool edge, int k, QPointF* centre);
QList<Slot> bottom_sort_slots(int count);
// The scale of a sorted piece whose touch box (the outline's bounds grown) is `hit`.
double sort_scale(const QSizeF& hit);

// A drop at `distance` from the place fits when it is at most `snap_distance`.
inline bool snaps(double distance, double snap_distance) { return distance <= snap_distance; }

// The saved pieces to place again: whole numbers within the grid, each once, ascending;
// empty when they make the whole picture (a puzzle finished before starts afresh).
QList<int> to_restore(const QVariantList& saved, int piece_count);

}  // namespace PuzzleRules
