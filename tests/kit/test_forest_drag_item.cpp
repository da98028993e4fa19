/*
 * Sends presses, moves and releases to a draggable card and checks whether they end as a tap, a
 * drop or a cancelled drag. Events go mostly straight to the app's pointer router, whose answer
 * tells if the item took them; the last test sends real touch events through the window instead.
 * What happens after a drop depends on origin: left alone, the card glides back to it, and a drop
 * action that sets it to the card's present position makes the card stay.
 */
#include <QtTest>

#include "engine/pointer_router.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "kit/forest_drag_item.h"
#include "kit/forest_ui.h"
#include "kit/modal_overlay.h"
#include "kit/panel.h"
#include "kit/stage_item.h"
#include "test_app.h"

namespace {

// A stage with one 100 x 100 card in a container at (300, 200) of the stage.
class DragScreen : public Screen {
 public:
  explicit DragScreen(App& app) : Screen(app, "test/drag") {}
  // The container is set away from the stage's corner, so the card's own position (0, 0) differs
  // from its place on the stage and mistakes in converting between the two show up.
  void ready() override {
    stage_item = ForestUI::stage(this, QString());
    container = ForestUI::panel(stage_item, QRectF(0, 0, 10, 10));
    container->setPos(300, 200);
    card = ForestUI::panel(container, QRectF(0, 0, 100, 100));
    card->setObjectName("Card");
  }
  QGraphicsObject* stage() const override { return stage_item; }
  StageItem* stage_item = nullptr;
  Panel* container = nullptr;
  Panel* card = nullptr;
};

struct Fixture {
  TestApp app;
  DragScreen* screen = nullptr;
  ForestDragItem* drag = nullptr;
  int taps = 0;
  QList<QPointF> drops;

  // The callbacks capture this fixture's address, so it must stay where it was built while the
  // drag item can still call them.
  explicit Fixture(bool with_tap = true) {
    app->host().register_screen("test/drag", [](App& a) { return std::make_unique<DragScreen>(a); });
    app.show("test/drag");
    // A static_cast because DragScreen has no Q_OBJECT, which qobject_cast requires.
    screen = static_cast<DragScreen*>(app->host().current());
    drag = ForestDragItem::setup(
        app.app(), screen->card, [this](const QPointF& centre) { drops.append(centre); }, {},
        with_tap ? ForestDragItem::TapAction([this] { ++taps; }) : ForestDragItem::TapAction());
  }
  // The card's centre in window units.
  QPointF centre() const { return screen->card->mapToScene(QPointF(50, 50)); }
  // The result is true when something took the event and false when it is left to others. The
  // default id 0 stands for the first finger.
  bool send(PointerEvent::Kind kind, const QPointF& window, int id = 0) {
    PointerEvent event;
    event.kind = kind;
    event.pos = window;
    event.id = id;
    return app->pointer().offer(event);
  }
};

}  // namespace

class TestForestDragItem : public QObject {
  Q_OBJECT
 private slots:
  void a_press_and_release_within_fourteen_units_is_a_tap_data() {
    QTest::addColumn<bool>("with_tap");
    QTest::addColumn<double>("wobble");
    // Exactly 14 still counts as a tap; the next test shows that 15 does not.
    QTest::newRow("tap action runs") << true << 14.0;
    QTest::newRow("no tap action: a drop where it lies") << false << 9.0;
  }
  void a_press_and_release_within_fourteen_units_is_a_tap() {
    QFETCH(bool, with_tap);
    QFETCH(double, wobble);
    Fixture f(with_tap);
    const QPointF start = f.screen->card->pos();
    const QPointF centre = f.centre();
    QVERIFY(f.send(PointerEvent::Kind::Press, centre));
    QVERIFY(f.send(PointerEvent::Kind::Move, centre + QPointF(wobble, 0)));
    // The release lies about 19.8 from the move but 14 from the press, so the distance has to be
    // measured from the press.
    QVERIFY(f.send(PointerEvent::Kind::Release, centre + QPointF(0, wobble)));
    QCOMPARE(f.screen->card->pos(), start);
    QCOMPARE(f.taps, with_tap ? 1 : 0);
    // Without a tap action the drop reports the card's unmoved centre, not the wobbled finger
    // position.
    QCOMPARE(f.drops, with_tap ? QList<QPointF>{} : QList<QPointF>{centre});
  }

  void a_release_beyond_fourteen_units_is_a_drop_even_without_moves_in_between() {
    Fixture f;
    const QPointF centre = f.centre();
    f.send(PointerEvent::Kind::Press, centre);
    // No move event comes first, so the release itself has to compare its position with the press.
    f.send(PointerEvent::Kind::Release, centre + QPointF(15, 0));
    QCOMPARE(f.taps, 0);
    QCOMPARE(f.drops.size(), 1);
  }

  void a_drop_that_keeps_origin_glides_back_in_a_fifth_of_a_second() {
    Fixture f;
    const QPointF start = f.screen->card->pos();
    const QPointF centre = f.centre();
    f.send(PointerEvent::Kind::Press, centre);
    f.send(PointerEvent::Kind::Move, centre + QPointF(100, 50));
    QVERIFY(f.drag->moved);
    // The card follows the finger at the point where it was grabbed.
    QVERIFY(QLineF(f.centre(), centre + QPointF(100, 50)).length() < 0.01);
    f.send(PointerEvent::Kind::Release, centre + QPointF(120, 60));
    QCOMPARE(f.drops.size(), 1);
    // The card is brought to the release point, 120 by 60 away, before the drop is reported, and
    // not left at the last move's 100 by 50.
    QVERIFY(QLineF(f.drops.first(), centre + QPointF(120, 60)).length() < 0.01);
    f.app.advance(0.1);
    QVERIFY(f.screen->card->pos() != start);
    // 0.25 s in all, past the 0.2 s glide, so the card must be back exactly.
    f.app.advance(0.15);
    QCOMPARE(f.screen->card->pos(), start);
  }

  void a_drop_that_moves_origin_leaves_the_item_where_it_was_dropped() {
    Fixture f;
    f.drag->drop_action = [&f](const QPointF&) { f.drag->origin = f.screen->card->pos(); };
    const QPointF centre = f.centre();
    f.send(PointerEvent::Kind::Press, centre);
    f.send(PointerEvent::Kind::Move, centre + QPointF(200, 0));
    f.send(PointerEvent::Kind::Release, centre + QPointF(200, 0));
    const QPointF dropped = f.screen->card->pos();
    // Longer than a glide takes, so a card that was still going to return would have done so.
    f.app.advance(0.5);
    QCOMPARE(f.screen->card->pos(), dropped);
    QVERIFY(QLineF(f.centre(), centre + QPointF(200, 0)).length() < 0.01);
  }

  void a_second_finger_and_the_mouse_are_ignored_during_a_finger_drag() {
    Fixture f;
    const QPointF centre = f.centre();
    QVERIFY(f.send(PointerEvent::Kind::Press, centre, 0));
    QVERIFY(!f.send(PointerEvent::Kind::Press, centre, 1));
    QVERIFY(!f.send(PointerEvent::Kind::Move, centre + QPointF(80, 0), 1));
    // The mouse has an id of its own and is refused just like another finger while finger 0 holds
    // the card.
    QVERIFY(!f.send(PointerEvent::Kind::Move, centre + QPointF(0, 80), PointerEvent::MOUSE));
    QVERIFY(!f.send(PointerEvent::Kind::Release, centre + QPointF(80, 0), 1));
    QVERIFY(f.drag->dragging);
    QVERIFY(!f.drag->moved);
    QVERIFY(f.send(PointerEvent::Kind::Release, centre, 0));
    // The stray moves of 80 have not turned finger 0's press into a drag, so it still ends as a
    // tap.
    QCOMPARE(f.taps, 1);
  }

  void presses_outside_the_item_or_on_a_hidden_one_are_left_to_others() {
    Fixture f;
    QVERIFY(!f.send(PointerEvent::Kind::Press, f.centre() + QPointF(60, 0)));
    // The container is hidden, not the card itself: an item inside a hidden parent must not take
    // presses either.
    f.screen->container->hide();
    QVERIFY(!f.send(PointerEvent::Kind::Press, f.centre()));
    f.screen->container->show();
    // Asked at the time of the press, so a visible card can still refuse to be picked up.
    f.drag->allowed = [] { return false; };
    QVERIFY(!f.send(PointerEvent::Kind::Press, f.centre()));
    QCOMPARE(f.taps, 0);
  }

  void an_open_card_over_the_item_keeps_it_still() {
    Fixture f;
    auto* card = new ModalOverlay(f.screen->stage_item);
    // The overlay covers the stage while open; once it is closed, the same press reaches the card
    // again.
    card->open();
    QVERIFY(!f.send(PointerEvent::Kind::Press, f.centre()));
    card->close();
    QVERIFY(f.send(PointerEvent::Kind::Press, f.centre()));
  }

  void losing_focus_or_going_to_the_background_puts_the_item_back_at_once() {
    for (int way = 0; way < 2; ++way) {
      Fixture f;
      const QPointF start = f.screen->card->pos();
      const QPointF centre = f.centre();
      f.send(PointerEvent::Kind::Press, centre);
      f.send(PointerEvent::Kind::Move, centre + QPointF(150, 0));
      if (way == 0)
        f.app->pointer().cancel_all();
      else
        f.app->send_to_background();
      // No clock step comes before this check: a cancelled drag returns at once, without the
      // glide, and reports no drop.
      QCOMPARE(f.screen->card->pos(), start);
      QVERIFY(!f.drag->dragging);
      QCOMPARE(f.drops.size(), 0);
    }
  }

  void a_real_touch_drag_through_the_window_moves_the_item() {
    Fixture f;
    f.drag->drop_action = [&f](const QPointF&) { f.drag->origin = f.screen->card->pos(); };
    const QPointF start = f.screen->card->pos();
    QWidget* viewport = f.app->view()->viewport();
    // Static, so the touch device is registered once and stays alive for the rest of the run.
    static QPointingDevice* device = QTest::createTouchDevice();
    const QPoint from = f.app->view()->mapFromScene(f.centre());
    // Each statement sends one event: the temporary sequence is delivered when it is destroyed at
    // the end of its line.
    QTest::touchEvent(viewport, device).press(0, from, viewport);
    QTest::touchEvent(viewport, device).move(0, from + QPoint(60, 0), viewport);
    QTest::touchEvent(viewport, device).release(0, from + QPoint(60, 0), viewport);
    QVERIFY(f.screen->card->pos().x() > start.x() + 60);  // window units are smaller than stage units
  }
};

QTEST_MAIN(TestForestDragItem)
#include "test_forest_drag_item.moc"
