/*
 * Checks the puzzle's rule functions by value, with no screen and no application object: the shape
 * of each side, the outline, the choice of grid and save key, tray slots, sorting, snapping and
 * the restoring of saved pieces. A test with a twin ending in _data is table driven: Qt Test runs
 * the twin first, then the test once per row, and QFETCH reads the columns by name. The tests
 * share no state. Slots and sorted positions are relative to the board's top left corner while the
 * tray rectangles are in stage units, so the tests shift by BOARD_RECT before comparing the two.
 */
#include <QtTest>
#include <cmath>

#include "games/puzzle/puzzle_rules.h"

using namespace PuzzleRules;

namespace {

// Twice the signed area; positive is clockwise on screen (y grows downwards).
double signed_area(const QList<QPointF>& points) {
  // Sums consecutive pairs without a closing step, so the list must end on its first point again.
  // For (0,0), (2,0), (2,1), (0,1), (0,0) the terms are 0, 2, 2 and 0: 4, twice the area of 2.
  // Fewer than two points give 0.
  double sum = 0;
  for (qsizetype i = 0; i + 1 < points.size(); ++i)
    sum += points[i].x() * points[i + 1].y() - points[i + 1].x() * points[i].y();
  return sum;
}

}  // namespace

class TestPuzzleRules : public QObject {
  Q_OBJECT
 private slots:
  void neighbouring_pieces_of_a_four_by_four_level_always_fit() {
    const Grid grid{4, 4};
    // Raising the level by one flips the parity, so levels 0 and 1 show every inner edge once as a
    // tab and once as a hollow. Level 6 has the parity of 0 again.
    for (int level_index : {0, 1, 6}) {
      for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
          const Sides s = sides_of(row, column, grid, level_index);
          // The board's edge is straight.
          if (row == 0) QCOMPARE(s.top, int(FLAT));
          if (row == 3) QCOMPARE(s.bottom, int(FLAT));
          if (column == 0) QCOMPARE(s.left, int(FLAT));
          if (column == 3) QCOMPARE(s.right, int(FLAT));
          // A tab on one side of an inner edge meets a hollow on the other.
          if (row < 3) {
            // Needed beside the next comparison: flat is 0, and two flat sides would also be each
            // other's negative.
            QVERIFY(s.bottom != FLAT);
            QCOMPARE(sides_of(row + 1, column, grid, level_index).top, -s.bottom);
          }
          if (column < 3) {
            QVERIFY(s.right != FLAT);
            QCOMPARE(sides_of(row, column + 1, grid, level_index).left, -s.right);
          }
        }
      }
    }
  }

  void the_edges_follow_the_parity_rule_and_change_with_the_level() {
    // Row edge: tab when r + c + level is even; column edge: when 3r + c + level is even.
    QCOMPARE(row_edge(0, 0, 0), int(TAB));
    // 0 + 1 + 0 is odd, hence a hollow. Two lines down the level alone turns edge (0, 0) from tab
    // to hollow.
    QCOMPARE(row_edge(0, 1, 0), int(HOLLOW));
    QCOMPARE(row_edge(1, 1, 0), int(TAB));
    QCOMPARE(row_edge(0, 0, 1), int(HOLLOW));
    QCOMPARE(column_edge(1, 0, 0), int(HOLLOW));  // 3 is odd
    QCOMPARE(column_edge(1, 1, 0), int(TAB));
    QCOMPARE(column_edge(2, 0, 0), int(TAB));
    QCOMPARE(column_edge(1, 0, 1), int(TAB));
    // Piece (1, 1) of a 4 x 4 board on level index 0.
    const Sides s = sides_of(1, 1, {4, 4}, 0);
    // An edge is stored with the sign seen by the piece above or to the left of it. The piece
    // below or to the right negates it: row_edge(0, 1, 0) is a hollow, so this piece has a tab on
    // top.
    QCOMPARE(s.top, -row_edge(0, 1, 0));
    QCOMPARE(s.bottom, row_edge(1, 1, 0));
    QCOMPARE(s.left, -column_edge(1, 0, 0));
    QCOMPARE(s.right, column_edge(1, 1, 0));
  }

  void the_outline_has_nine_points_a_shaped_side_and_runs_clockwise_data() {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("points");
    // Four corners plus the repeated start make 5 points, and a shaped side adds 9: two give 5 +
    // 18 = 23, four give 5 + 36 = 41.
    QTest::newRow("flat all round") << 0 << 0 << 0 << 0 << 5;
    QTest::newRow("corner piece") << 0 << 1 << -1 << 0 << 23;
    QTest::newRow("inner piece") << 1 << -1 << 1 << -1 << 41;
    QTest::newRow("only hollows") << -1 << -1 << -1 << -1 << 41;
  }
  void the_outline_has_nine_points_a_shaped_side_and_runs_clockwise() {
    QFETCH(int, top);
    QFETCH(int, right);
    QFETCH(int, bottom);
    QFETCH(int, left);
    QFETCH(int, points);
    // The sides differ so that a tab sized by the wrong one is noticed: 0.16 * 144.5 is 23.12,
    // while the width would give 38.56.
    const QSizeF cell(241, 144.5);
    const QList<QPointF> outline = _piece_polygon(cell, {top, right, bottom, left});
    QCOMPARE(outline.size(), points);
    QCOMPARE(outline.first(), QPointF(0, 0));
    QCOMPARE(outline.last(), QPointF(0, 0));
    QVERIFY(outline.contains(QPointF(241, 0)));
    QVERIFY(outline.contains(QPointF(241, 144.5)));
    QVERIFY(outline.contains(QPointF(0, 144.5)));
    QVERIFY2(signed_area(outline) > 0, "the outline runs clockwise on screen");
    // A tab reaches 0.16 of the shorter side beyond the cell, a hollow as far into it.
    const QRectF box = bounds_of(outline);
    const double tab = 0.16 * 144.5;
    // Flat and hollow sides share the expected 0 because a hollow bends inwards and leaves the
    // corners as the outermost points.
    QCOMPARE(box.top(), top == TAB ? -tab : 0.0);
    QCOMPARE(box.left(), left == TAB ? -tab : 0.0);
    QCOMPARE(box.right(), right == TAB ? 241 + tab : 241.0);
    QCOMPARE(box.bottom(), bottom == TAB ? 144.5 + tab : 144.5);
  }

  void a_tab_and_its_hollow_trace_the_same_curve() {
    const QSizeF cell(200, 150);
    // With only the bottom shaped, the points are three corners (0 to 2), nine of the bottom side
    // (3 to 11), the bottom left corner and the start again.
    const QList<QPointF> upper = _piece_polygon(cell, {0, 0, TAB, 0});
    const QList<QPointF> lower = _piece_polygon(cell, {HOLLOW, 0, 0, 0});
    // Upper piece's bottom side runs right to left, the lower piece's top side left to right.
    QList<QPointF> bottom_side = upper.mid(3, 9);
    std::reverse(bottom_side.begin(), bottom_side.end());
    // Here the top side is the shaped one, so its nine points follow the first corner directly.
    const QList<QPointF> top_side = lower.mid(1, 9);
    QCOMPARE(top_side.size(), 9);
    for (int k = 0; k < 9; ++k) {
      // A fixed tolerance, since QCOMPARE on doubles is relative and becomes too strict near zero.
      QVERIFY(std::abs(top_side[k].x() - bottom_side[k].x()) < 1e-9);
      // Both outlines start at their own cell's corner, and the lower cell begins 150 further
      // down.
      QVERIFY(std::abs(top_side[k].y() + 150 - bottom_side[k].y()) < 1e-9);
    }
    // The middle of the profile is the top of the bulge.
    QCOMPARE(top_side[4], QPointF(100, 0.16 * 150));
  }

  void the_grid_follows_the_choice_the_easy_rule_or_its_level_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("easy");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    // The easy rows sit on both sides of each limit: 2 x 2 up to level 10, 3 x 2 up to level 30,
    // then 3 x 3.
    QTest::newRow("easy, level 1") << 0 << true << 1 << 2 << 2;
    QTest::newRow("easy, level 10") << 0 << true << 10 << 2 << 2;
    QTest::newRow("easy, level 11") << 0 << true << 11 << 3 << 2;
    QTest::newRow("easy, level 30") << 0 << true << 30 << 3 << 2;
    QTest::newRow("easy, level 31") << 0 << true << 31 << 3 << 3;
    QTest::newRow("independent, level 1") << 0 << false << 1 << 5 << 3;
    QTest::newRow("independent, level 31") << 0 << false << 31 << 5 << 3;
    // A known choice is a number of pieces and wins over both the easy rule and the level.
    QTest::newRow("choice 4") << 4 << false << 20 << 2 << 2;
    QTest::newRow("choice 6") << 6 << true << 40 << 3 << 2;
    QTest::newRow("choice 9") << 9 << false << 1 << 3 << 3;
    QTest::newRow("choice 16, easy") << 16 << true << 1 << 4 << 4;
    // An unknown choice goes to the level's own grid even in easy mode; the easy rule would give 2
    // x 2 here.
    QTest::newRow("unknown choice") << 7 << true << 1 << 5 << 3;
  }
  void the_grid_follows_the_choice_the_easy_rule_or_its_level() {
    QFETCH(int, choice);
    QFETCH(bool, easy);
    QFETCH(int, level);
    QFETCH(int, columns);
    QFETCH(int, rows);
    const Grid grid = grid_for(choice, easy, level, {5, 3});
    QCOMPARE(grid.columns, columns);
    QCOMPARE(grid.rows, rows);
  }

  void a_chosen_grid_equal_to_the_level_grid_shares_its_saved_entry() {
    // Key 0 stands for the level's own grid, however it was arrived at; another grid is keyed by
    // its number of pieces.
    QCOMPARE(save_key(grid_for(16, false, 3, {4, 4}), {4, 4}), 0);
    QCOMPARE(save_key(grid_for(0, false, 3, {4, 4}), {4, 4}), 0);
    QCOMPARE(save_key(grid_for(9, false, 3, {4, 4}), {4, 4}), 9);
    // No choice was made, yet the easy rule gives 2 x 2, which differs from 4 x 4 and so gets key
    // 4.
    QCOMPARE(save_key(grid_for(0, true, 3, {4, 4}), {4, 4}), 4);
  }

  void the_trays_hold_the_pieces_in_picture_order_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    QTest::newRow("4") << 4 << 2 << 2 << 0;
    QTest::newRow("6") << 6 << 2 << 2 << 2;
    QTest::newRow("9") << 9 << 3 << 3 << 3;
    // Of the eleven side pieces the left tray takes the odd one.
    QTest::newRow("15") << 15 << 6 << 5 << 4;
    QTest::newRow("16") << 16 << 6 << 6 << 4;
    // Beyond twelve side pieces the rest wait in the bottom tray instead of overlapping.
    QTest::newRow("24") << 24 << 6 << 6 << 12;
  }
  void the_trays_hold_the_pieces_in_picture_order() {
    QFETCH(int, count);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, bottom);
    const QList<Slot> all = _tray_slots(count);
    QCOMPARE(all.size(), count);
    const QPointF board = BOARD_RECT.topLeft();
    int l = 0, r = 0, b = 0;
    for (const Slot& slot : all) {
      const QPointF c = slot.centre + board;
      const QRectF box(c - QPointF(slot.size.width(), slot.size.height()) / 2, slot.size);
      if (LEFT_TRAY.contains(box))
        ++l;
      else if (RIGHT_TRAY.contains(box))
        ++r;
      else if (BOTTOM_TRAY.contains(box))
        ++b;
      else
        QFAIL(qPrintable(QString("slot at (%1, %2) lies outside every tray").arg(c.x()).arg(c.y())));
    }
    QCOMPARE(l, left);
    QCOMPARE(r, right);
    QCOMPARE(b, bottom);
    // Slots of one tray never overlap.
    for (qsizetype i = 0; i < all.size(); ++i)
      for (qsizetype j = i + 1; j < all.size(); ++j) {
        // All pairs are compared, also across trays. Touching edges do not count as an overlap for
        // intersects().
        const QRectF a(all[i].centre - QPointF(all[i].size.width(), all[i].size.height()) / 2, all[i].size);
        const QRectF c(all[j].centre - QPointF(all[j].size.width(), all[j].size.height()) / 2, all[j].size);
        QVERIFY2(!a.intersects(c), qPrintable(QString("slots %1 and %2 overlap").arg(i).arg(j)));
      }
  }

  void a_piece_in_its_tray_fits_its_slot_within_the_scale_limits() {
    // The ratios are 2.2 and 1.0, so the upper limit of 0.68 applies. The next line takes the
    // smaller ratio, 72 / 190, and the third lifts 10 / 300 to the lower limit of 0.25.
    QCOMPARE(tray_scale({220, 100}, {100, 100}), 0.68);
    QCOMPARE(tray_scale({220, 72}, {287, 190}), 72.0 / 190);
    QCOMPARE(tray_scale({10, 10}, {300, 300}), 0.25);
    const QRectF bounds(-20, -10, 200, 120);
    const QPointF position = position_for({500, 300}, bounds, 0.5);
    // The bounds' centre is (80, 50), not the origin, so the position must be (500 - 40, 300 - 25)
    // = (460, 275) for the scaled piece to sit centred.
    QCOMPARE(position + bounds.center() * 0.5, QPointF(500, 300));
  }

  void sorting_puts_edge_pieces_left_and_sends_more_than_twelve_to_the_bottom() {
    // 2 x 2: every piece lies on the edge.
    for (int i = 0; i < 4; ++i) QVERIFY(is_edge_piece(i, {2, 2}));
    // Index 5 is row 1, column 1 of a 4 x 4 board; index 7 is the last column of that row.
    QVERIFY(!is_edge_piece(5, {4, 4}));
    QVERIFY(is_edge_piece(7, {4, 4}));
    QPointF p;
    QVERIFY(sort_position(true, 0, &p));
    QCOMPARE(p, QPointF(30 + 70, 151 + 65) - BOARD_RECT.topLeft());
    QVERIFY(sort_position(false, 3, &p));
    // Index 3 lies one column (130) and one row (85) on from the first place: two pieces to a row.
    QCOMPARE(p, QPointF(1372 + 70 + 130, 151 + 65 + 85) - BOARD_RECT.topLeft());
    QVERIFY(sort_position(true, 11, &p));
    QVERIFY2(p.y() + BOARD_RECT.top() < LEFT_TRAY.bottom(), "the twelfth stays inside the tray");
    QVERIFY(!sort_position(true, 12, &p));
    const QList<Slot> extra = bottom_sort_slots(4);
    QCOMPARE(extra.size(), 4);
    for (const Slot& s : extra) QVERIFY(BOTTOM_TRAY.contains(s.centre + BOARD_RECT.topLeft()));
  }

  void a_drop_fits_up_to_the_snap_distance() {
    // The limit itself still fits.
    QVERIFY(snaps(58, SNAP_DISTANCE));
    QVERIFY(!snaps(59, SNAP_DISTANCE));
    QVERIFY(snaps(90, EASY_SNAP_DISTANCE));
    QVERIFY(!snaps(91, EASY_SNAP_DISTANCE));
  }

  void saved_pieces_come_back_only_when_sound_and_unfinished_data() {
    QTest::addColumn<QVariantList>("saved");
    QTest::addColumn<QList<int>>("restored");
    QTest::newRow("nothing saved") << QVariantList{} << QList<int>{};
    QTest::newRow("two placed") << QVariantList{3, 0} << QList<int>{0, 3};
    QTest::newRow("finished before") << QVariantList{0, 1, 2, 3} << QList<int>{};
    // The entry 99 is dropped before the board is judged finished, so four entries still leave an
    // unfinished board of three pieces.
    QTest::newRow("an index beyond the grid") << QVariantList{0, 1, 2, 99} << QList<int>{0, 1, 2};
    QTest::newRow("repeated and negative") << QVariantList{1, 1, -1, 2} << QList<int>{1, 2};
    // Text, fractions and booleans are dropped, while 2.0 counts as whole.
    QTest::newRow("not whole numbers") << QVariantList{"1", 2.5, true, 2.0} << QList<int>{2};
  }
  void saved_pieces_come_back_only_when_sound_and_unfinished() {
    QFETCH(QVariantList, saved);
    QFETCH(QList<int>, restored);
    QCOMPARE(to_restore(saved, 4), restored);
  }
};

QTEST_APPLESS_MAIN(TestPuzzleRules)
#include "test_puzzle_rules.moc"
