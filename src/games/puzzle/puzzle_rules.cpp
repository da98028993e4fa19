/*
 * Pure geometry and selection for the picture puzzle, without state: the results depend on the
 * arguments and constants alone. A grid gives the cell size, the parity of the edges gives the
 * sides, and sides and cell give the outline, whose bounds then decide scale and position in a
 * tray. Pieces are numbered row by row from 0, and tray positions are relative to the board's top
 * left corner.
 */
#include "games/puzzle/puzzle_rules.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>

namespace PuzzleRules {

namespace {

struct ProfilePoint {
  double f, h;
};
// Fraction along the side and height of the bulge; symmetric about the middle, so the two
// pieces that share an edge trace the same curve.
constexpr std::array<ProfilePoint, 9> PROFILE{{{0.28, 0},
                                               {0.36, 0},
                                               {0.40, 0.40},
                                               {0.45, 0.88},
                                               {0.50, 1.00},
                                               {0.55, 0.88},
                                               {0.60, 0.40},
                                               {0.64, 0},
                                               {0.72, 0}}};

bool even(int n) { return n % 2 == 0; }

}  // namespace

// A chosen count wins over easy mode, which decides only when the choice is 0. Any count not
// listed falls back to the level's own grid, raised to at least 1 by 1 so that cell() never
// divides by zero.
Grid grid_for(int puzzle_choice, bool easy, int level_number, const Grid& own) {
  int count = puzzle_choice;
  if (count == 0 && easy) count = level_number <= 10 ? 4 : level_number <= 30 ? 6 : 9;
  switch (count) {
    case 4:
      return {2, 2};
    case 6:
      return {3, 2};
    case 9:
      return {3, 3};
    case 16:
      return {4, 4};
    default:
      return {std::max(1, own.columns), std::max(1, own.rows)};
  }
}

// Grids are compared by columns and rows, not by count: with an own grid of 2 by 3, a choice of 6
// plays 3 by 2 and gets key 6, not 0.
int save_key(const Grid& played, const Grid& own) { return played == own ? 0 : played.count(); }

int row_edge(int r, int c, int level_index) { return even(r + c + level_index) ? TAB : HOLLOW; }

// 3r and r have the same parity, so this alternates exactly as row_edge() does.
int column_edge(int r, int c, int level_index) { return even(3 * r + c + level_index) ? TAB : HOLLOW; }

// Negating the neighbour's value makes a tab meet a hollow. In a 2 by 2 grid at level index 0,
// piece (0, 0) has tabs right and below, and piece (0, 1) has hollows left and below. Since the
// parity flips with each step, the inner sides of one piece are all tabs or all hollows.
Sides sides_of(int row, int column, const Grid& grid, int level_index) {
  Sides s;
  if (row > 0) s.top = -row_edge(row - 1, column, level_index);
  if (row < grid.rows - 1) s.bottom = row_edge(row, column, level_index);
  if (column > 0) s.left = -column_edge(row, column - 1, level_index);
  if (column < grid.columns - 1) s.right = column_edge(row, column, level_index);
  return s;
}

void _append_edge(QList<QPointF>& points, QPointF from, QPointF to, int shape, double tab) {
  const QPointF along = to - from;
  const double length = std::hypot(along.x(), along.y());
  // Coinciding ends have no direction, and the division below would fail.
  if (length <= 0) return;
  // Clockwise on screen (y down), the outward normal lies to the left of the direction.
  const QPointF normal(along.y() / length, -along.x() / length);
  // On a top side from (0, 0) to (w, 0) the normal is (0, -1), so a tab peaks at (w/2, -tab)
  // outside the cell and a hollow at (w/2, tab) inside it.
  for (const ProfilePoint& p : PROFILE) points.append(from + along * p.f + normal * (shape * tab * p.h));
}

QList<QPointF> _piece_polygon(const QSizeF& cell, const Sides& sides) {
  const double w = cell.width(), h = cell.height();
  // Taken from the shorter side, so bulges on all four sides are equally high: a 482 by 289 cell
  // gives 46.24.
  const double tab = TAB_SIZE * std::min(w, h);
  const std::array<QPointF, 4> corners{QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h)};
  const std::array<int, 4> shapes{sides.top, sides.right, sides.bottom, sides.left};
  QList<QPointF> points{corners[0]};
  for (int side = 0; side < 4; ++side) {
    const QPointF from = corners[side], to = corners[(side + 1) % 4];
    if (shapes[side] != FLAT) _append_edge(points, from, to, shapes[side], tab);
    // The end corner is added here, not by _append_edge(), so the outline closes on its first
    // point; an all flat piece has five points.
    points.append(to);
  }
  return points;
}

QRectF bounds_of(const QList<QPointF>& points) {
  if (points.isEmpty()) return {};
  double x0 = points[0].x(), x1 = x0, y0 = points[0].y(), y1 = y0;
  for (const QPointF& p : points) {
    x0 = std::min(x0, p.x());
    x1 = std::max(x1, p.x());
    y0 = std::min(y0, p.y());
    y1 = std::max(y1, p.y());
  }
  return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

// Even-odd test: each edge crossed to the right of the point flips the answer. Comparing y with >
// on both ends counts a shared corner once and skips level edges, which also keeps the divisor
// from being zero. The repeated closing point does no harm, and an empty outline contains nothing.
bool polygon_contains(const QList<QPointF>& points, const QPointF& p) {
  bool inside = false;
  for (qsizetype i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const QPointF& a = points[i];
    const QPointF& b = points[j];
    if ((a.y() > p.y()) != (b.y() > p.y()) &&
        p.x() < (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y()) + a.x())
      inside = !inside;
  }
  return inside;
}

// Width and height are scaled separately, so the picture is stretched to the board if their
// proportions differ. Points on a tab lie outside the cell and show the neighbour's part of the
// picture.
QPointF picture_point(const QPointF& p, int row, int column, const Grid& grid, const QSizeF& picture) {
  const QSizeF cell = grid.cell();
  return {(column * cell.width() + p.x()) * picture.width() / BOARD_RECT.width(),
          (row * cell.height() + p.y()) * picture.height() / BOARD_RECT.height()};
}

int bottom_slot_count(int count) {
  if (count <= 4) return 0;
  // A third of the pieces, at most four, unless the side trays overflow: 9 pieces give 3, 16 give
  // 4 and 24 give 12.
  return std::max(std::min(4, count / 3), count - MAX_SIDE_SLOTS);
}

QList<Slot> _tray_slots(int count) {
  QList<Slot> places_list;
  if (count <= 0) return places_list;
  const int bottom = bottom_slot_count(count);
  const int side = count - bottom;
  // An odd piece goes to the left tray.
  const int left = (side + 1) / 2;
  const int right = side - left;
  const QPointF board = BOARD_RECT.topLeft();
  // Centres n slots on the tray's middle line, spread evenly over 508 units; the factor 0.86
  // leaves a gap between them. With n = 0 the loop never runs, so nothing is divided by zero.
  const auto column = [&](double tray_x, int n) {
    for (int i = 0; i < n; ++i)
      places_list.append(
          {QPointF(tray_x + 135, 151 + 54 + (i + 0.5) * 508 / n) - board, QSizeF(220, 504.0 / n * 0.86)});
  };
  column(LEFT_TRAY.x(), left);
  column(RIGHT_TRAY.x(), right);
  for (int i = 0; i < bottom; ++i)
    places_list.append({QPointF(BOTTOM_TRAY.x() + (i + 0.5) * BOTTOM_TRAY.width() / bottom, 858) - board,
                        QSizeF(BOTTOM_TRAY.width() / bottom * 0.82, 92)});
  return places_list;
}

// The lower limit wins over the fit, so a very large piece may stick out of its slot rather than
// become tiny.
double tray_scale(const QSizeF& slot, const QSizeF& bounds) {
  if (bounds.width() <= 0 || bounds.height() <= 0) return MAX_TRAY_SCALE;
  return std::max(MIN_TRAY_SCALE,
                  std::min({MAX_TRAY_SCALE, slot.width() / bounds.width(), slot.height() / bounds.height()}));
}

// Holds for a piece scaled about its own (0, 0). Tabs shift the centre of the bounds away from the
// cell's centre, hence the use of the bounds.
QPointF position_for(const QPointF& centre, const QRectF& bounds, double scale) {
  return centre - bounds.center() * scale;
}

bool is_edge_piece(int index, const Grid& grid) {
  const int row = index / grid.columns, column = index % grid.columns;
  return row == 0 || column == 0 || row == grid.rows - 1 || column == grid.columns - 1;
}

// Fills row by row: k = 3 lands at (200, 150) in the tray, and k = 11 at (200, 490). On false the
// centre is left untouched.
bool sort_position(bool edge, int k, QPointF* centre) {
  if (k >= SORT_PER_TRAY) return false;
  const QRectF tray = edge ? LEFT_TRAY : RIGHT_TRAY;
  // The two columns lie about the tray's middle (70 and 200 of its 270 units).
  *centre = tray.topLeft() + QPointF(70 + (k % 2) * 130, 65 + (k / 2) * 85) - BOARD_RECT.topLeft();
  return true;
}

QList<Slot> bottom_sort_slots(int count) {
  QList<Slot> places_list;
  for (int i = 0; i < count; ++i)
    places_list.append(
        {QPointF(BOTTOM_TRAY.x() + (i + 0.5) * BOTTOM_TRAY.width() / count, 858) - BOARD_RECT.topLeft(),
         QSizeF(BOTTOM_TRAY.width() / count * 0.82, 92)});
  return places_list;
}

// Has no lower limit, unlike tray_scale(), because a sorted piece must stay within its row.
double sort_scale(const QSizeF& hit) {
  if (hit.width() <= 0 || hit.height() <= 0) return SORT_MAX_SCALE;
  return std::min({SORT_MAX_SCALE, SORT_WIDTH / hit.width(), SORT_HEIGHT / hit.height()});
}

QList<int> to_restore(const QVariantList& saved, int piece_count) {
  QSet<int> seen;
  QList<int> result;
  for (const QVariant& value : saved) {
    bool whole = false;
    const double number = value.toDouble(&whole);
    if (!whole || value.typeId() == QMetaType::Bool || value.typeId() == QMetaType::QString) continue;
    if (number != std::floor(number) || number < 0 || number >= piece_count) continue;
    const int index = int(number);
    if (seen.contains(index)) continue;
    seen.insert(index);
    result.append(index);
  }
  if (result.size() >= piece_count) return {};
  std::sort(result.begin(), result.end());
  return result;
}

}  // namespace PuzzleRules
