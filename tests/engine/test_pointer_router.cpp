/*
 * Sends touch and mouse events to the viewport of a running test app and counts how often a button
 * reports a press. A screen with one button is registered and shown anew for each test, so
 * watchers and half-finished gestures do not carry over. Watchers added to the pointer router see
 * the events too and can take a gesture by returning true, which must keep it from the button. The
 * remaining tests cover a second finger, a cancelled touch and mouse events synthesized from
 * touch.
 */
#include <QPointingDevice>
#include <QSignalSpy>
#include <QTest>

#include "engine/pointer_router.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "kit/button.h"
#include "test_app.h"

namespace {
// A screen with one button at (100, 100, 200, 100) in window units.
class ButtonScreen : public Screen {
 public:
  explicit ButtonScreen(App& app) : Screen(app, "scenes/router_test") {
    button = new Button(nullptr, "ok", QRectF(100, 100, 200, 100));
    button->setObjectName("Ok");
    scene()->addItem(button);
  }
  // The scene owns the button through addItem, so this pointer is good only while the screen
  // lives.
  Button* button;
};

// Takes every gesture once the pointer has moved more than 50 units, like a swipe.
struct SwipeWatcher {
  QPointF start;
  bool taken = false;
  // A press is never taken, so the button sees the gesture begin. Once taken, the gesture stays
  // taken until the next press: from 150 to 260 is 110 units, past 50, and coming back to 160 does
  // not undo it.
  bool operator()(const PointerEvent& e) {
    if (e.kind == PointerEvent::Kind::Press) {
      start = e.pos;
      taken = false;
      return false;
    }
    // Sideways distance alone counts, in either direction; a vertical drag is not a swipe.
    if (std::abs(e.pos.x() - start.x()) > 50) taken = true;
    return taken;
  }
};
}  // namespace

class TestPointerRouter : public QObject {
  Q_OBJECT

  std::unique_ptr<TestApp> app;
  // Borrowed from the host and set again by init; it dangles once cleanup has destroyed the app.
  ButtonScreen* screen = nullptr;
  QPointingDevice* finger = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);

  QWidget* viewport() { return app->app().view()->viewport(); }

 private slots:
  void init() {
    app = std::make_unique<TestApp>();
    // The factory has to be known before show asks for the screen by this name.
    app->app().host().register_screen("scenes/router_test",
                                      [](App& a) { return std::make_unique<ButtonScreen>(a); });
    app->show("scenes/router_test");
    // The cast is unchecked and relies on show having already made the registered ButtonScreen the
    // current one.
    screen = static_cast<ButtonScreen*>(app->app().host().current());
  }
  void cleanup() { app.reset(); }

  void a_finger_tap_presses_the_button_once() {
    QSignalSpy pressed(screen->button, &Button::pressed);
    // The temporary sends its event when it is destroyed at the end of the statement, so press and
    // release arrive as two events. (200, 150) is the middle of the button.
    QTest::touchEvent(viewport(), finger).press(0, QPoint(200, 150), viewport());
    QTest::touchEvent(viewport(), finger).release(0, QPoint(200, 150), viewport());
    QCOMPARE(pressed.count(), 1);
  }

  void a_watcher_that_takes_the_press_keeps_it_from_the_button() {
    QSignalSpy pressed(screen->button, &Button::pressed);
    QObject owner;
    app->app().pointer().add_watcher(&owner, [](const PointerEvent&) { return true; });
    QTest::touchEvent(viewport(), finger).press(0, QPoint(200, 150), viewport());
    QTest::touchEvent(viewport(), finger).release(0, QPoint(200, 150), viewport());
    // A plain mouse click must be held back by the same watcher, not just the touch.
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    QCOMPARE(pressed.count(), 0);
  }

  void a_swipe_that_starts_on_the_button_does_not_press_it_data() {
    QTest::addColumn<bool>("touch");
    QTest::newRow("finger") << true;
    QTest::newRow("mouse") << false;
  }

  void a_swipe_that_starts_on_the_button_does_not_press_it() {
    QFETCH(bool, touch);
    QSignalSpy pressed(screen->button, &Button::pressed);
    QObject owner;
    SwipeWatcher swipe;
    // The watcher refers to the local swipe instead of a copy, so the test can read and reset its
    // state from outside.
    app->app().pointer().add_watcher(&owner, [&swipe](const PointerEvent& e) { return swipe(e); });
    // Starts on the button, moves off sideways and comes back before letting go.
    const QList<QPoint> path = {QPoint(150, 150), QPoint(260, 150), QPoint(160, 150)};
    if (touch) {
      QTest::touchEvent(viewport(), finger).press(0, path[0], viewport());
      QTest::touchEvent(viewport(), finger).move(0, path[1], viewport());
      QTest::touchEvent(viewport(), finger).move(0, path[2], viewport());
      QTest::touchEvent(viewport(), finger).release(0, path[2], viewport());
    } else {
      QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, path[0]);
      // A move changes no button, so the event's own button is NoButton, while the left one is
      // listed as held.
      QMouseEvent move(QEvent::MouseMove, path[1], viewport()->mapToGlobal(path[1]), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(viewport(), &move);
      QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, path[2]);
    }
    // The release falls at (160, 150), back on the button, so the position alone would make it a
    // press.
    QCOMPARE(pressed.count(), 0);
    // The button let go of the gesture: the next plain tap works.
    swipe.taken = false;
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    QCOMPARE(pressed.count(), 1);
  }

  void a_second_finger_never_reaches_the_controls() {
    QSignalSpy pressed(screen->button, &Button::pressed);
    // The first finger lands outside the button, which spans 100 to 300 across and 100 to 200
    // down.
    QTest::touchEvent(viewport(), finger).press(0, QPoint(500, 400), viewport());
    // A touch event lists the fingers still down, so the resting first finger is reported as
    // stationary beside the new one.
    QTest::touchEvent(viewport(), finger).stationary(0).press(1, QPoint(200, 150), viewport());
    QTest::touchEvent(viewport(), finger).stationary(0).release(1, QPoint(200, 150), viewport());
    QTest::touchEvent(viewport(), finger).release(0, QPoint(500, 400), viewport());
    QCOMPARE(pressed.count(), 0);
  }

  void a_touch_the_system_cancels_is_no_tap_and_the_next_finger_still_works() {
    QSignalSpy pressed(screen->button, &Button::pressed);
    QList<PointerEvent::Kind> seen;
    QObject owner;
    // Returns false so that it records the kinds without taking the gesture from the button.
    app->app().pointer().add_watcher(&owner, [&seen](const PointerEvent& e) {
      seen << e.kind;
      return false;
    });
    QTest::touchEvent(viewport(), finger).press(0, QPoint(200, 150), viewport());
    // What Qt sends when a system gesture takes the touch over: no points at all.
    QTouchEvent cancel(QEvent::TouchCancel, finger);
    QCoreApplication::sendEvent(viewport(), &cancel);
    QCOMPARE(pressed.count(), 0);
    // Watchers have to hear of the cancel, as no release will follow to end their gesture.
    QVERIFY(seen.contains(PointerEvent::Kind::Cancel));

    // The next touch comes with a new finger id.
    QTest::touchEvent(viewport(), finger).press(1, QPoint(200, 150), viewport());
    QTest::touchEvent(viewport(), finger).release(1, QPoint(200, 150), viewport());
    // Finger 0 was never released. Had the cancel not cleared it, finger 1 would count as a second
    // finger and be ignored, as in the test above.
    QCOMPARE(pressed.count(), 1);
  }

  void mouse_copies_the_system_makes_of_touch_are_dropped() {
    QSignalSpy pressed(screen->button, &Button::pressed);
    const QPointF p(200, 150);
    // What Qt sends when it turns a touch into mouse events for a widget.
    QMouseEvent press(QEvent::MouseButtonPress, p, p, viewport()->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier, Qt::MouseEventSynthesizedByQt);
    // On a release the list of held buttons is already empty. Apart from the synthesized mark,
    // this pair describes an ordinary click in the middle of the button.
    QMouseEvent release(QEvent::MouseButtonRelease, p, p, viewport()->mapToGlobal(p), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier, Qt::MouseEventSynthesizedByQt);
    QCoreApplication::sendEvent(viewport(), &press);
    QCoreApplication::sendEvent(viewport(), &release);
    QCOMPARE(pressed.count(), 0);
  }
};

QTEST_MAIN(TestPointerRouter)
#include "test_pointer_router.moc"
