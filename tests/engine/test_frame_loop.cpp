#include <QSignalSpy>
#include <QTest>

#include "engine/frame_loop.h"
#include "engine/tween.h"

class TestFrameLoop : public QObject {
  Q_OBJECT

 private slots:
  void timers_fire_in_due_order_and_not_before_their_time() {
    FrameLoop loop;
    QObject owner;
    QStringList fired;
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
    QCOMPARE(order, (QStringList{"process", "deferred", "nested"}));
    loop.tick(FrameLoop::STEP);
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
    Tween* tween = loop.tween(&target);
    tween->property(&target, "value", 10.0, 1.0).callback([&] { called = true; });
    QSignalSpy finished(tween, &Tween::finished);
    loop.advance(0.5);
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
    double at = -1;
    loop.tween(&owner)->interval(0.9).callback([&] { at = loop.time(); });
    loop.advance(2.0);
    QVERIFY(qAbs(at - 0.9) < FrameLoop::STEP + 1e-9);
  }
};

QTEST_GUILESS_MAIN(TestFrameLoop)
#include "test_frame_loop.moc"
