#include <QFile>
#include <QLineF>
#include <QtTest>
#include <cmath>

#include "engine/pointer_event.h"
#include "engine/pointer_router.h"
#include "engine/screen_host.h"
#include "extras/fishing_mechanics.h"
#include "extras/forest_activity_extras.h"
#include "games/fishing/fish_button.h"
#include "games/fishing/fishing_screen.h"
#include "kit/button.h"
#include "kit/label.h"
#include "services/forest_journey.h"
#include "test_app.h"

namespace {

// Level 16 asks for any one fish, so whichever fish the hook takes is caught; which one it
// took shows in its state.
struct Fixture {
  TestApp app;
  FishingScreen* screen = nullptr;

  explicit Fixture(bool hook_mode, int level = 16)
      : app(QStringList{"--window-size=800x450", QString("--level=%1").arg(level)}) {
    app->journey().fishing_drag = hook_mode;
    app.show("scenes/fishing");
    screen = qobject_cast<FishingScreen*>(app->host().current());
  }
  ForestActivityExtras* extension() const {
    return screen->findChild<ForestActivityExtras*>(ForestActivityExtras::NAME, Qt::FindDirectChildrenOnly);
  }
  FishButton* fish(int index) const { return screen->fish_entries().value(index).node; }
  QPointF centre(int index) const { return fish(index)->pos() + fish(index)->rect().center(); }
  // Puts the fish in a row along the top of the water, 180 units apart, the right end free.
  void spread_fish() {
    for (int k = 0; k < screen->fish_entries().size(); ++k) fish(k)->setPos(60 + 180 * k, 380);
  }
  void move_fish_centre(int index, const QPointF& centre) {
    fish(index)->setPos(centre - fish(index)->rect().center());
  }
  bool offer(PointerEvent::Kind kind, int id, const QPointF& stage_point) {
    PointerEvent event;
    event.kind = kind;
    event.id = id;
    event.pos = app.to_window(stage_point);
    return app->pointer().offer(event);
  }
  QStringList caught() const {
    QStringList names;
    for (const FishingScreen::FishEntry& entry : screen->fish_entries())
      if (entry.node->property("state").toString() == "caught") names << entry.node->objectName();
    return names;
  }
};

}  // namespace

class TestFishingMechanics : public QObject {
  Q_OBJECT
 private slots:
  // The button names the way of catching now; a press keeps the other way in the world
  // file and opens the same level again in it, with the same fish.
  void the_switch_keeps_the_other_way_of_catching_and_reopens_the_level() {
    Fixture f(false, 3);
    auto* button = qobject_cast<Button*>(f.app.control("HookModeButton"));
    QVERIFY(button);
    QCOMPARE(button->text(), QString(FishingMechanics::TAP_TEXT));
    QCOMPARE(f.screen->status_label()->text(), QString("Коснись подходящей рыбки"));
    const QString first_fish = f.fish(0)->property("text").toString();
    const QPointer<ForestActivityExtras> before = f.extension();
    QVERIFY(f.app.press("HookModeButton"));
    f.app.advance(0.1);
    QVERIFY(f.app->journey().fishing_drag);
    QFile world(f.app->journey().save_path);
    QVERIFY(world.open(QIODevice::ReadOnly));
    QVERIFY(world.readAll().contains("fishing_drag=true"));
    QVERIFY(!before);  // the reload replaced it
    QVERIFY(f.extension());
    QCOMPARE(f.screen->level_index(), 2);
    QCOMPARE(f.fish(0)->property("text").toString(), first_fish);
    button = qobject_cast<Button*>(f.app.control("HookModeButton"));
    QCOMPARE(button->text(), QString(FishingMechanics::HOOK_TEXT));
    QCOMPARE(button->property("state").toString(), QString("hook"));
    // The line under the water says how to catch now.
    QCOMPARE(f.screen->status_label()->text(), QString(FishingMechanics::HOOK_STATUS));

    QVERIFY(f.app.press("HookModeButton"));
    f.app.advance(0.1);
    QVERIFY(!f.app->journey().fishing_drag);
    QCOMPARE(qobject_cast<Button*>(f.app.control("HookModeButton"))->text(),
             QString(FishingMechanics::TAP_TEXT));
  }

  // Only the water band y 365..790 belongs to the hook; a press there leads the line's end,
  // anywhere else it is left to the controls and the line stays.
  void the_hook_band_takes_only_its_own_events_data() {
    QTest::addColumn<int>("pointer");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("taken");
    QTest::newRow("finger above the band") << 2 << 364.0 << false;
    QTest::newRow("finger on its top edge") << 2 << 365.0 << true;
    QTest::newRow("finger on its bottom edge") << 2 << 790.0 << true;
    QTest::newRow("finger below the band") << 2 << 791.0 << false;
    QTest::newRow("mouse in the band") << int(PointerEvent::MOUSE) << 600.0 << true;
    QTest::newRow("mouse on the status line") << int(PointerEvent::MOUSE) << 880.0 << false;
  }
  void the_hook_band_takes_only_its_own_events() {
    QFETCH(int, pointer);
    QFETCH(double, y);
    QFETCH(bool, taken);
    Fixture f(true);
    f.spread_fish();
    const QPointF rest = f.screen->line_end();
    const QPointF point(1450, y);
    QCOMPARE(f.offer(PointerEvent::Kind::Press, pointer, point), taken);
    QCOMPARE(f.screen->line_end(), taken ? point : rest);
    QCOMPARE(f.offer(PointerEvent::Kind::Release, pointer, point), taken);
    QVERIFY(f.caught().isEmpty());
  }

  // One finger leads; another finger is ignored, though the band still keeps it from the
  // fish; a release outside the band ends the drag without a catch.
  void one_finger_leads_the_hook_until_it_lifts() {
    Fixture f(true);
    f.spread_fish();
    QVERIFY(f.offer(PointerEvent::Kind::Press, 1, {1450, 600}));
    QVERIFY(f.offer(PointerEvent::Kind::Press, 2, f.centre(3)));
    QVERIFY(f.offer(PointerEvent::Kind::Release, 2, f.centre(3)));
    QVERIFY(f.offer(PointerEvent::Kind::Move, PointerEvent::MOUSE, {700, 500}));
    QCOMPARE(f.screen->line_end(), QPointF(1450, 600));
    QVERIFY(f.offer(PointerEvent::Kind::Move, 1, {1400, 620}));
    QCOMPARE(f.screen->line_end(), QPointF(1400, 620));
    // Out of the water the hook stays where it was; lifting there catches nothing.
    QVERIFY(!f.offer(PointerEvent::Kind::Move, 1, {900, 300}));
    QCOMPARE(f.screen->line_end(), QPointF(1400, 620));
    QVERIFY(!f.offer(PointerEvent::Kind::Release, 1, f.centre(3) - QPointF(0, 200)));
    QVERIFY(f.caught().isEmpty());
    // The drag is over: a new finger leads now.
    QVERIFY(f.offer(PointerEvent::Kind::Press, 5, f.centre(2)));
    QVERIFY(f.offer(PointerEvent::Kind::Release, 5, f.centre(2)));
    QCOMPARE(f.caught(), QStringList{f.fish(2)->objectName()});
  }

  // The release catches the first fish in the host's order whose centre is within 95 units,
  // even when a later one is nearer.
  void a_release_catches_the_first_fish_within_reach_data() {
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<int>("expected");  // entry index, -1 for none
    QTest::newRow("94 from the first") << 94.0 << 400.0 << 1;
    QTest::newRow("96 from the first") << 96.0 << 400.0 << -1;
    QTest::newRow("both near, the later nearer") << 90.0 << 10.0 << 1;
    QTest::newRow("only the later near") << 96.0 << 94.0 << 4;
  }
  void a_release_catches_the_first_fish_within_reach() {
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(int, expected);
    Fixture f(true);
    f.spread_fish();
    const QPointF point(800, 600);
    f.move_fish_centre(1, point + QPointF(0, -first));
    f.move_fish_centre(4, point + QPointF(second, 0));
    const int errors = f.app->journey().round_errors;
    QVERIFY(f.offer(PointerEvent::Kind::Press, 1, {300, 700}));
    QVERIFY(f.offer(PointerEvent::Kind::Move, 1, point));
    QVERIFY(f.offer(PointerEvent::Kind::Release, 1, point));
    QCOMPARE(f.caught(), expected < 0 ? QStringList() : QStringList{f.fish(expected)->objectName()});
    QCOMPARE(f.screen->is_busy(), expected >= 0);
    QCOMPARE(f.app->journey().round_errors, errors);
  }

  // A wrong fish under the hook shakes and counts as a mistake, as a tapped one does; a
  // catch in progress lets no second one start.
  void the_hook_takes_the_host_s_answer_for_a_wrong_fish() {
    Fixture f(true, 1);  // one orange fish
    int wrong = -1, right = -1;
    for (int k = 0; k < f.screen->fish_entries().size(); ++k)
      (f.screen->fish_entries()[k].spec.color == "orange" ? right : wrong) = k;
    f.spread_fish();
    QVERIFY(f.offer(PointerEvent::Kind::Press, 1, f.centre(wrong)));
    QVERIFY(f.offer(PointerEvent::Kind::Release, 1, f.centre(wrong)));
    QCOMPARE(f.app->journey().round_errors, 1);
    QVERIFY(f.screen->is_busy());
    // While the fish shakes nothing is caught, and the band does not take the touch.
    QVERIFY(!f.offer(PointerEvent::Kind::Press, 2, f.centre(right)));
    QVERIFY(!f.offer(PointerEvent::Kind::Release, 2, f.centre(right)));
    QVERIFY(f.caught().isEmpty());
    f.app.advance(0.5);
    QVERIFY(!f.screen->is_busy());
    QVERIFY(f.offer(PointerEvent::Kind::Press, 3, f.centre(right)));
    QVERIFY(f.offer(PointerEvent::Kind::Release, 3, f.centre(right)));
    QCOMPARE(f.caught(), QStringList{f.fish(right)->objectName()});
  }

  // In the tapping way the band is the fish's: nothing is taken and a tap catches.
  void in_the_tapping_way_the_fish_are_tapped() {
    Fixture f(false);
    QVERIFY(!f.offer(PointerEvent::Kind::Press, 1, {1000, 600}));
    QVERIFY(!f.offer(PointerEvent::Kind::Release, 1, {1000, 600}));
    f.app.tap(f.centre(2));
    QCOMPARE(f.caught(), QStringList{f.fish(2)->objectName()});
  }

  // The extension's frame step comes after the host's, so the wide swim around each fish's
  // home is where the fish are seen; while the host is busy no fish moves.
  void the_wide_swim_runs_after_the_host_s_and_rests_while_busy() {
    Fixture f(false);
    QVERIFY(f.extension());
    QList<QPointF> homes;
    for (const FishingScreen::FishEntry& entry : f.screen->fish_entries()) homes << entry.node->pos();
    f.app.advance(0.7);
    const double t = f.extension()->elapsed();
    QVERIFY(t > 0.6);
    for (int k = 0; k < homes.size(); ++k) {
      const QPointF expected =
          homes[k] + QPointF(FishingMechanics::SWIM_X * std::sin(0.45 * t + homes[k].x()),
                             FishingMechanics::SWIM_Y * std::sin(0.8 * t + homes[k].y()));
      QVERIFY2(QLineF(f.fish(k)->pos(), expected).length() < 1e-6, qPrintable(f.fish(k)->objectName()));
    }

    f.app.tap(f.centre(0));
    QVERIFY(f.screen->is_busy());
    const QPointF resting = f.fish(3)->pos();
    f.app.advance(0.3);
    QCOMPARE(f.fish(3)->pos(), resting);
  }
};

QTEST_MAIN(TestFishingMechanics)
#include "test_fishing_mechanics.moc"
