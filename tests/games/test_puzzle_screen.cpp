#include <QtTest>
#include <cmath>

#include "engine/pointer_event.h"
#include "engine/pointer_router.h"
#include "engine/screen_host.h"
#include "games/puzzle/forest_puzzle_piece.h"
#include "games/puzzle/forest_puzzle_screen.h"
#include "kit/button.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"
#include "support/heard_recorder.h"
#include "test_app.h"

using namespace PuzzleRules;

namespace {

// The puzzle screen on a window of the stage's own size, so window and stage units agree.
struct Fixture {
  TestApp app;
  ForestPuzzleScreen* screen = nullptr;

  explicit Fixture(const QStringList& arguments = {}, const QString& mode = "easy", int choice = 0,
                   const QVariantList& saved = {}, int saved_key = 0)
      : app(QStringList{"--window-size=1672x941"} + arguments) {
    app->journey().mode = mode;
    app->journey().puzzle_choice = choice;
    if (!saved.isEmpty()) app->progress().save_puzzle(1, saved, saved_key);
    app.show("scenes/forest_puzzle");
    screen = qobject_cast<ForestPuzzleScreen*>(app->host().current());
    app.advance(0.1);
  }
  ForestPuzzlePiece* piece(int index) const { return screen->piece(index); }
  void pointer(PointerEvent::Kind kind, const QPointF& window, int id = PointerEvent::MOUSE) {
    PointerEvent event;
    event.kind = kind;
    event.id = id;
    event.pos = window;
    app->pointer().offer(event);
  }
  // A board point in window units.
  QPointF window_of_board(const QPointF& board_point) const {
    return screen->board_item()->mapToScene(board_point);
  }
  // Picks a piece at its centre and drops it so that it lies `offset` from its place.
  void drag_to_offset(ForestPuzzlePiece* p, const QPointF& offset) {
    pointer(PointerEvent::Kind::Press, p->pick_point_viewport());
    QVERIFY(p->dragging);
    const double scale = screen->board_item()->sceneTransform().m11();
    pointer(PointerEvent::Kind::Move, p->drop_point_viewport() + offset * scale);
    pointer(PointerEvent::Kind::Release, p->drop_point_viewport() + offset * scale);
    app.advance(0.5);
  }
};

}  // namespace

class TestPuzzleScreen : public QObject {
  Q_OBJECT
 private slots:
  void a_dropped_piece_snaps_within_its_distance_and_glides_back_beyond_it_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<double>("distance");
    QTest::addColumn<bool>("placed");
    QTest::newRow("58 units") << "independent" << 58.0 << true;
    QTest::newRow("59 units") << "independent" << 59.0 << false;
    QTest::newRow("90 units, easy") << "easy" << 90.0 << true;
    QTest::newRow("91 units, easy") << "easy" << 91.0 << false;
  }
  void a_dropped_piece_snaps_within_its_distance_and_glides_back_beyond_it() {
    QFETCH(QString, mode);
    QFETCH(double, distance);
    QFETCH(bool, placed);
    Fixture f({}, mode);
    ForestPuzzlePiece* p = f.piece(1);
    QVERIFY(p);
    const QPointF rest = p->resting_position;
    const double rest_scale = p->resting_scale;
    // Diagonally, so that the distance is measured as a distance and not along one axis.
    const double d = distance / std::sqrt(2.0);
    f.drag_to_offset(p, QPointF(d, d));
    QCOMPARE(p->locked, placed);
    QCOMPARE(f.screen->placed_count(), placed ? 1 : 0);
    if (placed) {
      QCOMPARE(p->pos(), p->target_position);
      QCOMPARE(p->scale(), 1.0);
      QCOMPARE(f.app->progress().puzzle_for_level(1), QVariantList{1});
      QCOMPARE(f.screen->progress_text(), QString("◆  1/4"));
      QCOMPARE(f.app->journey().round_errors, 0);
    } else {
      QCOMPARE(p->pos(), rest);
      QCOMPARE(p->scale(), rest_scale);
      QCOMPARE(f.app->journey().round_errors, 1);
      QVERIFY(f.app->progress().puzzle_for_level(1).isEmpty());
    }
  }

  // A piece let go away from its place is a try: the child hears it missed. A tap on a piece
  // in the tray is only a look at it: no mistake, nothing heard.
  void a_carried_piece_that_misses_is_heard_and_a_tap_is_not_a_try() {
    Fixture f({}, "independent");
    ForestPuzzlePiece* p = f.piece(1);
    f.app.advance(1);
    f.app.heard().clear();
    f.pointer(PointerEvent::Kind::Press, p->pick_point_viewport());
    f.pointer(PointerEvent::Kind::Release, p->pick_point_viewport());
    f.app.advance(0.5);
    QCOMPARE(f.app->journey().round_errors, 0);
    QVERIFY2(f.app.heard().events().isEmpty(), qPrintable(f.app.heard().events().join('\n')));

    f.drag_to_offset(p, QPointF(300, 0));
    QCOMPARE(f.app->journey().round_errors, 1);
    QCOMPARE(f.app.heard().sounds(), QStringList{"wrong"});
    QCOMPARE(f.app.heard().voices(), QStringList{ForestPuzzleScreen::MISSED_TEXT});
  }

  void a_press_in_the_gap_beside_a_tab_reaches_the_piece_underneath() {
    Fixture f({}, "independent");
    ForestPuzzlePiece* left = f.piece(0);   // its right side carries a tab on level 1
    ForestPuzzlePiece* right = f.piece(1);  // its left side the hollow
    QVERIFY(left && right);
    QVERIFY(left->_hit_bounds.right() > 482 + 40);
    // Both loose and full size on their places, the left one drawn above the right one.
    const auto lay_out = [&] {
      for (ForestPuzzlePiece* p : {left, right}) {
        p->setPos(p->target_position);
        p->setScale(1);
      }
      left->setZValue(60);
      right->setZValue(40);
    };
    // The piece a press takes; it is then carried away and let go, so that it stays loose.
    const auto picked_at = [&](const QPointF& board_point) {
      lay_out();
      const QPointF w = f.window_of_board(board_point);
      f.pointer(PointerEvent::Kind::Press, w);
      QObject* picked = f.screen->active();
      f.pointer(PointerEvent::Kind::Move, QPointF(5, 5));
      f.pointer(PointerEvent::Kind::Release, QPointF(5, 5));
      f.app.advance(0.5);
      return picked;
    };
    // Beside the tab, inside the left piece's box but on the right piece's picture.
    lay_out();
    const QPointF gap = f.window_of_board({482 + 12, 24});
    QVERIFY(left->contains_viewport_point(gap));
    QVERIFY(!left->outline_contains_viewport_point(gap));
    QCOMPARE(picked_at({482 + 12, 24}), right);
    // On the tab itself the upper piece is taken, and beside the board's edge the grown box
    // still gives a small finger the piece.
    QCOMPARE(picked_at({482 + 20, 144.5}), left);
    QCOMPARE(picked_at({-12, 100}), left);
    QVERIFY(!left->locked && !right->locked);
  }

  void a_saved_partial_board_comes_back_placed_data() {
    QTest::addColumn<QVariantList>("saved");
    QTest::addColumn<QList<int>>("placed");
    QTest::newRow("two pieces") << QVariantList{2, 0} << QList<int>{0, 2};
    QTest::newRow("finished before") << QVariantList{0, 1, 2, 3} << QList<int>{};
    QTest::newRow("an index beyond the grid") << QVariantList{0, 1, 3, 7} << QList<int>{0, 1, 3};
  }
  void a_saved_partial_board_comes_back_placed() {
    QFETCH(QVariantList, saved);
    QFETCH(QList<int>, placed);
    Fixture f({}, "easy", 0, saved);
    QCOMPARE(f.screen->piece_list().size(), 4);
    for (int i = 0; i < 4; ++i) {
      ForestPuzzlePiece* p = f.piece(i);
      QCOMPARE(p->locked, placed.contains(i));
      if (p->locked) QCOMPARE(p->pos(), p->target_position);
    }
    QCOMPARE(f.screen->placed_count(), int(placed.size()));
    QCOMPARE(f.screen->progress_text(), QString("◆  %1/4").arg(placed.size()));
    // The next piece adds itself to the list, which stays in ascending order.
    ForestPuzzlePiece* next = f.piece(2);
    if (!next->locked) {
      f.drag_to_offset(next, {0, 0});
      QVERIFY(next->locked);
      QVariantList expected;
      for (int i = 0; i < 4; ++i)
        if (f.piece(i)->locked) expected.append(i);
      QCOMPARE(f.app->progress().puzzle_for_level(1), expected);
    }
  }

  void a_chosen_grid_keeps_its_own_saved_entry() {
    Fixture f({}, "easy", 16);
    QCOMPARE(f.screen->grid_size(), QSize(4, 4));
    QCOMPARE(f.screen->save_key(), 16);
    QVERIFY(f.screen->bottom_tray_shown());
    f.drag_to_offset(f.piece(5), {0, 0});
    QCOMPARE(f.app->progress().puzzle_for_level(1, 16), QVariantList{5});
    QVERIFY(f.app->progress().puzzle_for_level(1).isEmpty());
    // Every piece rests inside the stage, where a finger reaches it.
    for (ForestPuzzlePiece* p : {f.piece(0), f.piece(15)}) {
      const QRectF shown = p->mapRectToItem(f.screen->stage(), p->boundingRect());
      QVERIFY(QRectF(QPointF(0, 0), QSizeF(1672, 941)).contains(shown));
    }
  }

  void only_the_first_finger_holds_a_piece_until_it_lifts() {
    Fixture f;
    ForestPuzzlePiece* first = f.piece(0);
    ForestPuzzlePiece* second = f.piece(3);
    f.pointer(PointerEvent::Kind::Press, first->pick_point_viewport(), 1);
    QVERIFY(first->dragging);
    const QPointF held_at = first->pos();
    f.pointer(PointerEvent::Kind::Press, second->pick_point_viewport(), 2);
    f.pointer(PointerEvent::Kind::Move, second->pick_point_viewport() + QPointF(50, 50), 2);
    QVERIFY(!second->dragging);
    QCOMPARE(first->pos(), held_at);
    f.pointer(PointerEvent::Kind::Release, QPointF(), 2);
    QVERIFY(first->dragging);
    f.pointer(PointerEvent::Kind::Release, QPointF(), 1);
    QVERIFY(!first->dragging);
  }

  void a_piece_held_when_the_app_is_paused_goes_back_without_a_mistake() {
    Fixture f({}, "independent");
    ForestPuzzlePiece* p = f.piece(0);
    const QPointF rest = p->resting_position;
    f.pointer(PointerEvent::Kind::Press, p->pick_point_viewport(), 1);
    // Held right over its place: a release there would snap it.
    f.pointer(PointerEvent::Kind::Move, p->drop_point_viewport(), 1);
    f.app->send_to_background();
    f.app.advance(0.5);
    QVERIFY(!p->dragging);
    QVERIFY(!p->locked);
    QCOMPARE(p->pos(), rest);
    QCOMPARE(f.app->journey().round_errors, 0);
    QCOMPARE(f.screen->touch_id(), -1);
  }

  void the_last_piece_completes_the_level_and_shows_the_whole_picture() {
    Fixture f;
    for (int i = 0; i < 4; ++i) f.drag_to_offset(f.piece(i), {0, 0});
    f.app.advance(0.2);
    QVERIFY(f.screen->is_input_locked());
    QVERIFY(f.app->progress().is_level_completed("puzzle", 1));
    QVERIFY(f.screen->complete_overlay()->isVisible());
    for (int i = 0; i < 4; ++i) QVERIFY(!f.piece(i)->isVisible());
    Button* next = nullptr;
    for (QGraphicsItem* item : f.screen->complete_overlay()->childItems())
      if (auto* b = dynamic_cast<Button*>(item); b && b->objectName() == "CompleteNext") next = b;
    QVERIFY(next);
    QCOMPARE(next->text(), QString("Следующий уровень  ›"));
    // A press no longer takes a piece.
    QVERIFY(!f.screen->watch({PointerEvent::MOUSE, PointerEvent::Kind::Press, QPointF(100, 300)}));
  }

  void the_help_lights_the_first_loose_piece_and_widens_its_snap() {
    Fixture f({}, "independent", 0, {0});
    const Screen::HelpTarget target = f.screen->highlight_target();
    QCOMPARE(target.item, f.piece(1));
    QCOMPARE(target.rect, f.piece(1)->_hit_bounds);
    QVERIFY(f.screen->show_learning_help(true));
    QCOMPARE(f.piece(1)->snap_distance, 105.0);
    f.app.advance(1.0);
    QCOMPARE(f.piece(1)->pos(), f.piece(1)->target_position + QPointF(30, 0));
    QCOMPARE(f.piece(2)->snap_distance, 58.0);
  }

  void sorting_puts_every_piece_of_a_small_board_in_the_left_tray() {
    Fixture f;
    f.screen->sort_pieces();
    for (int i = 0; i < 4; ++i) {
      const QPointF at = f.piece(i)->mapToItem(f.screen->stage(), QPointF(0, 0));
      QVERIFY2(at.x() < 300, qPrintable(QString("piece %1 at x %2").arg(i).arg(at.x())));
    }
  }

  void sorting_a_wide_board_keeps_every_piece_in_its_tray_apart_from_the_others() {
    Fixture f({"--level=25"}, "independent");
    QCOMPARE(f.screen->grid_size(), QSize(5, 3));
    f.screen->sort_pieces();
    QList<QRectF> shown;
    for (const auto& p : f.screen->piece_list()) {
      const QRectF box = p->mapRectToItem(f.screen->stage(), bounds_of(p->_hit_polygon));
      const bool edge = is_edge_piece(p->piece_index, f.screen->grid());
      QVERIFY2((edge ? LEFT_TRAY : RIGHT_TRAY).contains(box),
               qPrintable(QString("piece %1 leaves its tray").arg(p->piece_index)));
      for (const QRectF& other : shown) QVERIFY2(!box.intersects(other), "two sorted pieces overlap");
      shown.append(box);
    }
  }
};

QTEST_MAIN(TestPuzzleScreen)
#include "test_puzzle_screen.moc"
