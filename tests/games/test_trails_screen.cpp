#include <QtTest>

#include "engine/pointer_event.h"
#include "engine/pointer_router.h"
#include "engine/resources.h"
#include "engine/screen_host.h"
#include "games/trails/trails_screen.h"
#include "kit/button.h"
#include "kit/label.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"
#include "support/fake_speech_engine.h"
#include "speech_platform.h"
#include "test_app.h"

namespace {

// Two trails: a straight one from (200, 500) to (1200, 500), 1000 units long with the apples
// at 250, 500 and 750; and a hairpin 100 wide whose legs run 220 apart.
struct Fixture {
  FakeSpeechEngine* speech = nullptr;
  TestApp app;
  TrailsScreen* screen = nullptr;

  explicit Fixture(const QStringList& arguments = {})
      : app(QStringList{"--window-size=800x450"} + arguments, with_speech(&speech)) {
    // The trail's own corridor: easy play would widen it.
    app->journey().mode = ForestJourney::INDEPENDENT;
    app.show("scenes/forest_trails");
    screen = qobject_cast<TrailsScreen*>(app->host().current());
  }
  QPointF feet() const { return screen->_point_at(screen->travelled_distance()); }
  // Holds the rabbit by its feet and leads the finger to a stage point.
  void lead_to(const QPointF& point) {
    if (!screen->is_dragging()) QVERIFY(screen->_grab(feet()));
    screen->_move(point);
  }
  void finger(PointerEvent::Kind kind, int id, const QPointF& stage_point) {
    PointerEvent event;
    event.kind = kind;
    event.id = id;
    event.pos = app.to_window(stage_point);
    app->pointer().offer(event);
  }
  // Everything said so far, each sentence spoken to its end.
  QStringList spoken() {
    for (int k = 0; k < 12; ++k) {
      speech->finish();
      app.advance(VoiceManager::TTS_START_GRACE + 0.05);
    }
    return speech->texts();
  }
  // Whether a line was said (the engine gets it without punctuation).
  bool said(const QString& line) { return spoken().contains(VoiceManager::clean(line)); }
};

}  // namespace

class TestTrailsScreen : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { Resources::set_root(QString(ZELVORY_FIXTURES_DIR) + "/games/trails"); }

  void the_level_opens_with_its_task_apples_and_rabbit_at_the_start() {
    Fixture f;
    QVERIFY(f.screen);
    QCOMPARE(f.screen->voice_key(), QString("forest_trails"));
    QCOMPARE(f.screen->current_task(), QString("Проведи зайчика по прямой тропинке"));
    QCOMPARE(f.screen->highlight_target().item, f.screen->actor());
    QVERIFY(f.screen->idle_hints());
    QCOMPARE(f.screen->status()->text(), QString("1 · Прямая"));
    QCOMPARE(f.screen->counter()->text(), QString("Яблоки 0/3 · Возьми зайчика и веди к домику"));
    QVERIFY(qAbs(f.screen->path_length() - 1000) < 1e-6);
    QCOMPARE(f.screen->berries().size(), 3);
    QCOMPARE(f.screen->berries()[1]->pos(), QPointF(700 - 32, 500 - 42));
    // The rabbit's feet stand on the first point of the path.
    QCOMPARE(f.screen->actor()->pos() + TrailsScreen::RABBIT_FEET, QPointF(200, 500));
    QVERIFY(f.said("Проведи зайчика по прямой тропинке"));
  }

  void only_a_touch_near_the_rabbit_grabs_it_data() {
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<bool>("grabs");
    // Measured from the feet; the grab circle has its centre 35 units above them.
    QTest::newRow("on the feet") << QPointF(0, 0) << true;
    QTest::newRow("99 above the centre") << QPointF(0, -35 - 99) << true;
    QTest::newRow("101 above the centre") << QPointF(0, -35 - 101) << false;
    QTest::newRow("101 to the right of the centre") << QPointF(101, -35) << false;
    QTest::newRow("66 below the feet") << QPointF(0, 64) << true;
  }
  void only_a_touch_near_the_rabbit_grabs_it() {
    QFETCH(QPointF, offset);
    QFETCH(bool, grabs);
    Fixture f;
    f.finger(PointerEvent::Kind::Press, 3, f.feet() + offset);
    QCOMPARE(f.screen->is_dragging(), grabs);
  }

  // The rabbit walks only forward and only while the finger stays on the light path.
  void the_rabbit_never_walks_back_and_stays_in_the_corridor() {
    Fixture f;
    f.lead_to({500, 500});
    QVERIFY(qAbs(f.screen->travelled_distance() - 300) < 0.5);
    QCOMPARE(f.screen->counter()->text(), QString("Яблоки 1/3 · Веди зайчика по светлой дорожке"));
    f.lead_to({300, 500});
    QVERIFY2(qAbs(f.screen->travelled_distance() - 300) < 0.5,
             "moving the finger back moves the rabbit back");
    QCOMPARE(f.screen->actor()->pos() + TrailsScreen::RABBIT_FEET, QPointF(500, 500));
    // Back at 500 the finger slides 77 units off the middle: still on the path (56 + 22).
    f.lead_to({500, 500});
    f.lead_to({520, 577});
    QVERIFY(f.screen->is_dragging());
    // 79 off: the rabbit waits where it stands and the child is told so.
    f.lead_to({560, 579});
    QVERIFY(!f.screen->is_dragging());
    QCOMPARE(f.screen->counter()->text(), QString(TrailsScreen::WAIT_TEXT));
    const double stopped = f.screen->travelled_distance();
    QVERIFY(stopped < 360);
    QVERIFY(f.said(TrailsScreen::WAIT_TEXT));
    // Grabbed again, it goes on from there.
    f.lead_to({700, 500});
    QVERIFY(f.screen->travelled_distance() > stopped);
    QVERIFY(qAbs(f.screen->travelled_distance() - 500) < 0.5);
  }

  void a_shortcut_across_a_bend_is_not_followed() {
    Fixture f;
    f.screen->_load_level(1, false);
    QCOMPARE(f.screen->width(), 100.0);
    f.lead_to({400, 300});
    const double on_top = f.screen->travelled_distance();
    // Straight down onto the lower leg, which lies far ahead along the path.
    f.screen->_move({400, 520});
    QVERIFY(!f.screen->is_dragging());
    QVERIFY(f.screen->travelled_distance() < on_top + 60);
  }

  // Apples are taken within 20 units; the house within 32 units of the end completes the
  // level once.
  void apples_are_taken_on_the_way_and_the_house_completes_once() {
    Fixture f;
    f.lead_to({429, 500});
    QCOMPARE(f.screen->collected_count(), 0);
    QVERIFY(f.screen->berries()[0]->isVisible());
    f.lead_to({431, 500});
    QCOMPARE(f.screen->collected_count(), 1);
    QVERIFY(!f.screen->berries()[0]->isVisible());
    f.lead_to({1167, 500});
    QVERIFY(!f.screen->is_finished());
    QCOMPARE(f.screen->collected_count(), 3);
    f.lead_to({1169, 500});
    QVERIFY(f.screen->is_finished());
    QVERIFY(!f.screen->is_dragging());
    QVERIFY(f.screen->complete_panel()->isVisible());
    QVERIFY(f.app->progress().is_level_completed("trails", 1));
    QCOMPARE(f.app->progress().completed_count("trails"), 1);
    QVERIFY(!f.screen->_grab(f.feet()));
    QVERIFY(f.said(TrailsScreen::HOME_TEXT));

    // "Ещё тропинка" opens the next trail; after the last comes the first.
    QVERIFY(f.app.press("NextTrailButton"));
    QCOMPARE(f.screen->level_index(), 1);
    QVERIFY(!f.screen->complete_panel()->isVisible());
    QCOMPARE(f.screen->travelled_distance(), 0.0);
    QCOMPARE(f.screen->collected_count(), 0);
    f.screen->_load_level(1, false);
    f.lead_to(f.screen->_point_at(0) + QPointF(60, 0));
    for (double d = 60; d <= f.screen->path_length() + 8; d += 40) f.screen->_move(f.screen->_point_at(d));
    QVERIFY(f.screen->is_finished());
    QVERIFY(f.app.press("NextTrailButton"));
    QCOMPARE(f.screen->level_index(), 0);
  }

  // A finger that holds the rabbit keeps it: another finger and the mouse do nothing, and
  // the rabbit is let go when the window loses focus.
  void one_finger_holds_the_rabbit_until_it_lifts_or_focus_is_lost() {
    Fixture f;
    f.finger(PointerEvent::Kind::Press, 1, f.feet());
    QVERIFY(f.screen->is_dragging());
    f.finger(PointerEvent::Kind::Move, 2, {600, 500});
    f.finger(PointerEvent::Kind::Move, PointerEvent::MOUSE, {600, 500});
    QCOMPARE(f.screen->travelled_distance(), 0.0);
    f.finger(PointerEvent::Kind::Move, 1, {400, 500});
    QVERIFY(qAbs(f.screen->travelled_distance() - 200) < 0.5);
    f.finger(PointerEvent::Kind::Release, 1, {400, 500});
    QVERIFY(!f.screen->is_dragging());

    f.finger(PointerEvent::Kind::Press, PointerEvent::MOUSE, f.feet());
    QVERIFY(f.screen->is_dragging());
    f.finger(PointerEvent::Kind::Move, PointerEvent::MOUSE, {450, 500});
    QVERIFY(qAbs(f.screen->travelled_distance() - 250) < 0.5);
    f.app->pointer().cancel_all();
    QVERIFY(!f.screen->is_dragging());
    f.finger(PointerEvent::Kind::Press, 4, f.feet());
    f.app->send_to_background();
    QVERIFY(!f.screen->is_dragging());
  }

  void the_butterfly_shows_the_way_when_the_child_waits() {
    Fixture f;
    f.app.advance(1.0);
    QVERIFY(f.screen->guide()->opacity() < 0.01);
    f.app.advance(3.8);
    QVERIFY(f.screen->guide()->opacity() > 0.9);
    // It hovers 120 units ahead of the rabbit.
    const QPointF centre = f.screen->guide()->pos() + QPointF(40, 0);
    QVERIFY(qAbs(centre.x() - 320) < 1);
    QVERIFY(centre.y() < 500 - 70 && centre.y() > 500 - 110);
    f.lead_to({260, 500});
    f.app.advance(0.6);
    QVERIFY(f.screen->guide()->opacity() < 0.01);
    // The repeat button brings it back at once.
    QVERIFY(f.app.press("RepeatButton"));
    f.app.advance(0.6);
    QVERIFY(f.screen->guide()->opacity() > 0.9);
  }

  // A point a billion units away once made the trail sample itself until memory ran out.
  // The far points are dropped and the too wide trail is narrowed, each with a log line.
  void a_level_with_points_far_off_the_stage_keeps_its_sound_points() {
    Resources::set_root(QString(ZELVORY_FIXTURES_DIR) + "/games/trails_damaged");
    const QString prefix = "Неверное значение в data/trail_levels.json, уровень 1, ";
    QTest::ignoreMessage(QtWarningMsg, qPrintable(prefix + "width: 1000000 вне 48 … 200, взято 200"));
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(prefix + "points[1]: точка (1000000000, 500) вне сцены, пропущена"));
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(prefix + "branches[0][1]: точка (500, 1000000000) вне сцены, пропущена"));
    Fixture f;
    Resources::set_root(QString(ZELVORY_FIXTURES_DIR) + "/games/trails");
    QVERIFY(f.screen);
    QVERIFY(qAbs(f.screen->path_length() - 1000) < 1e-6);
    QCOMPARE(f.screen->points().first(), QPointF(200, 500));
    QCOMPARE(f.screen->points().last(), QPointF(1200, 500));
    const QJsonArray branch = f.screen->levels().at(0).toObject().value("branches").toArray().at(0).toArray();
    QCOMPARE(branch, (QJsonArray{QJsonArray{500, 500}, QJsonArray{640, 150}}));
  }
};

QTEST_MAIN(TestTrailsScreen)
#include "test_trails_screen.moc"
