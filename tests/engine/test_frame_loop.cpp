/*
 * Checks the frame loop's timers, deferred calls, per-frame work and tweens, and the rule for when
 * its clock may sleep. Most tests build a fresh loop and move its time by hand with advance() or
 * tick(), so their results do not depend on the machine's speed. Only the last test starts the
 * real clock, and it waits with generous timeouts. Callbacks capture local variables by reference,
 * so these must outlive the calls that run them.
 */
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <memory>

#include "engine/frame_loop.h"
#include "engine/tween.h"

class TestFrameLoop : public QObject {
  Q_OBJECT

 private slots:
  void timers_fire_in_due_order_and_not_before_their_time() {
    FrameLoop loop;
    QObject owner;
    QStringList fired;
    // The later timer is registered first, so the result shows that due time decides the order.
    // The clock passes 0.19, 0.21 and then 0.51 s.
    loop.after(0.5, &owner, [&] { fired << "late"; });
    loop.after(0.2, &owner, [&] { fired << "early"; });
    loop.advance(0.19);
    QVERIFY(fired.isEmpty());
    loop.advance(0.02);
    QCOMPARE(fired, QStringList{"early"});
    loop.advance(0.3);
    QCOMPARE(fired, (QStringList{"early", "late"}));
  }

  void a_timer_dies_with_its_context_and_can_be_cancelled() {
    FrameLoop loop;
    int calls = 0;
    auto owner = std::make_unique<QObject>();
    loop.after(0.1, owner.get(), [&] { ++calls; });
    // A null context ties the timer to no object, so only cancel() can stop it. It adds 10 where
    // the other adds 1, so a wrong total tells which one fired.
    const auto id = loop.after(0.1, nullptr, [&] { calls += 10; });
    owner.reset();
    loop.cancel(id);
    loop.advance(1.0);
    QCOMPARE(calls, 0);
  }

  void deferred_calls_run_after_the_frame_and_only_once() {
    FrameLoop loop;
    QObject owner;
    QStringList order;
    loop.on_process(&owner, [&](double) { order << "process"; });
    loop.defer(&owner, [&] {
      order << "deferred";
      loop.defer(&owner, [&] { order << "nested"; });
    });
    loop.tick(FrameLoop::STEP);
    // The nested call, queued while deferred calls are already running, still runs within the same
    // tick.
    QCOMPARE(order, (QStringList{"process", "deferred", "nested"}));
    loop.tick(FrameLoop::STEP);
    // The second tick adds only "process". If the deferred calls ran again, there would be six
    // entries.
    QCOMPARE(order.size(), 4);
  }

  void a_long_stall_counts_as_one_short_frame() {
    FrameLoop loop;
    loop.tick(3.0);
    QCOMPARE(loop.time(), FrameLoop::MAX_FRAME);
  }

  void a_tween_eases_a_property_then_runs_its_chain() {
    FrameLoop loop;
    QObject target;
    target.setProperty("value", 0.0);
    bool called = false;
    // The loop hands out a plain pointer and the test never deletes it. The spy is attached before
    // time moves, so it cannot miss the signal.
    Tween* tween = loop.tween(&target);
    tween->property(&target, "value", 10.0, 1.0).callback([&] { called = true; });
    QSignalSpy finished(tween, &Tween::finished);
    loop.advance(0.5);
    // Halfway through one second the value should be near 5; the margin of 0.2 leaves room for
    // whole frame steps.
    QVERIFY(qAbs(target.property("value").toDouble() - 5.0) < 0.2);
    QVERIFY(!called);
    loop.advance(0.55);
    QCOMPARE(target.property("value").toDouble(), 10.0);
    QVERIFY(called);
    QCOMPARE(finished.count(), 1);
  }

  void parallel_steps_run_together_and_chain_waits_for_them() {
    FrameLoop loop;
    QObject target;
    target.setProperty("a", 0.0);
    target.setProperty("b", 0.0);
    target.setProperty("c", 0.0);
    loop.tween(&target)
        ->set_parallel()
        .property(&target, "a", 1.0, 0.5)
        .property(&target, "b", 1.0, 1.0)
        .chain()
        .property(&target, "c", 1.0, 0.5);
    // At 0.6 s a has ended, b is still moving and c has not started. At 1.05 s c is just under
    // way, because it waits for b, the longer of the two. At 1.55 s c has passed its end at 1.5.
    loop.advance(0.6);
    QCOMPARE(target.property("a").toDouble(), 1.0);
    QVERIFY(target.property("b").toDouble() < 1.0);
    QCOMPARE(target.property("c").toDouble(), 0.0);
    loop.advance(0.45);
    QVERIFY(target.property("c").toDouble() > 0.0);
    loop.advance(0.5);
    QCOMPARE(target.property("c").toDouble(), 1.0);
  }

  void an_interval_delays_the_steps_after_it() {
    FrameLoop loop;
    QObject owner;
    // Stays at -1 if the callback never runs, which fails the check below.
    double at = -1;
    loop.tween(&owner)->interval(0.9).callback([&] { at = loop.time(); });
    loop.advance(2.0);
    QVERIFY(qAbs(at - 0.9) < FrameLoop::STEP + 1e-9);
  }

  // What keeps a real run awake. Each row gives the loop one piece of work (tweens and
  // per-frame work before two frames, so that a short tween has ended; calls and timers
  // after them) and says whether the clock may sleep.
  void the_loop_sleeps_only_when_nothing_wants_the_next_frame_data() {
    QTest::addColumn<QString>("work");
    QTest::addColumn<bool>("idle");
    QTest::newRow("nothing") << "nothing" << true;
    QTest::newRow("a running tween") << "tween" << false;
    QTest::newRow("a finished tween") << "finished tween" << true;
    QTest::newRow("a looping tween") << "looping tween" << false;
    QTest::newRow("a deferred call") << "deferred" << false;
    QTest::newRow("per-frame work") << "process" << false;
    QTest::newRow("per-frame work that wants frames") << "process wanting" << false;
    QTest::newRow("per-frame work that rests") << "process resting" << true;
    QTest::newRow("per-frame work whose owner is gone") << "process gone" << true;
    QTest::newRow("a timer due within the frame") << "timer soon" << false;
    QTest::newRow("a timer due later") << "timer later" << true;
    QTest::newRow("a timer whose owner is gone") << "timer gone" << true;
  }

  void the_loop_sleeps_only_when_nothing_wants_the_next_frame() {
    QFETCH(QString, work);
    QFETCH(bool, idle);
    FrameLoop loop;
    QObject owner;
    owner.setProperty("value", 0.0);
    // Two owners die at different moments: gone_soon before the frames run, gone only after its
    // timer has been set.
    auto gone = std::make_unique<QObject>();
    auto gone_soon = std::make_unique<QObject>();
    if (work == "tween") loop.tween(&owner)->property(&owner, "value", 1.0, 1.0);
    if (work == "finished tween") loop.tween(&owner)->property(&owner, "value", 1.0, 0.01);
    if (work == "looping tween")
      loop.tween(&owner)
          ->set_loops(0)
          .property(&owner, "value", 1.0, 0.01)
          .property(&owner, "value", 0.0, 0.01);
    if (work == "process") loop.on_process(&owner, [](double) {});
    if (work == "process wanting")
      loop.on_process(
          &owner, [](double) {}, [] { return true; });
    if (work == "process resting")
      loop.on_process(
          &owner, [](double) {}, [] { return false; });
    if (work == "process gone") loop.on_process(gone_soon.get(), [](double) {});
    gone_soon.reset();
    loop.advance(FrameLoop::STEP * 2);
    if (work == "deferred") loop.defer(&owner, [] {});
    if (work == "timer soon") loop.after(FrameLoop::STEP / 2, &owner, [] {});
    if (work == "timer later") loop.after(2.0, &owner, [] {});
    if (work == "timer gone") loop.after(FrameLoop::STEP / 2, gone.get(), [] {});
    gone.reset();
    QCOMPARE(loop.idle(), idle);
    // No frame runs between setting the timer and this check, so the full 2 s must remain.
    if (work == "timer later") QVERIFY(qAbs(loop.next_timer_in() - 2.0) < 1e-9);
  }

  // The real-time clock: asleep with nothing to do, awake for new work, and a timer set
  // after a sleep counts from the time it was set, not from the last frame before the sleep.
  void a_sleeping_loop_wakes_for_new_work_and_keeps_real_time() {
    FrameLoop loop;
    QObject owner;
    loop.start();
    QTRY_VERIFY_WITH_TIMEOUT(loop.sleeping(), 5000);
    // Comparing frame numbers proves that no frame ran during the wait, which sleeping() alone
    // could not show.
    const quint64 frames_asleep = loop.frame();
    QTest::qWait(200);
    QCOMPARE(loop.frame(), frames_asleep);  // no frames while asleep

    double set_at = -1, fired_at = -1;
    loop.defer(&owner, [&] {
      set_at = loop.time();
      loop.after(0.1, &owner, [&] { fired_at = loop.time(); });
    });
    QVERIFY(!loop.sleeping());
    QTRY_VERIFY_WITH_TIMEOUT(fired_at >= 0, 5000);
    // The 200 ms spent asleep must already be in the loop's time when the deferred call runs.
    // Otherwise the 0.1 s timer would be counted from a stale moment and fire early.
    QVERIFY2(set_at >= 0.2, "the clock did not catch up with the time slept");
    QVERIFY(fired_at - set_at >= 0.1 - 1e-9);
    // The loop must be asleep again first, or the wake-up by input below would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(loop.sleeping(), 5000);

    // Input (here a bare key event) wakes the clock for the frame that answers it.
    QObject receiver;
    QEvent key(QEvent::KeyPress);
    // The receiver has no tie to the loop, so the event must wake it without being addressed to
    // it.
    QCoreApplication::sendEvent(&receiver, &key);
    QVERIFY(!loop.sleeping());
    loop.stop();
    // A stopped loop does not count as sleeping.
    QVERIFY(!loop.sleeping());
  }
};

QTEST_GUILESS_MAIN(TestFrameLoop)
#include "test_frame_loop.moc"
