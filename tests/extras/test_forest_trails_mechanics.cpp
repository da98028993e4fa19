#include <QJsonObject>
#include <QLineF>
#include <QPointingDevice>
#include <QtTest>

#include "engine/data_text.h"
#include "engine/pointer_event.h"
#include "engine/pointer_router.h"
#include "engine/resources.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "extras/forest_activity_extras.h"
#include "extras/forest_trails_mechanics.h"
#include "games/trails/trails_screen.h"
#include "kit/button.h"
#include "kit/label.h"
#include "kit/picture.h"
#include "services/forest_journey.h"
#include "services/voice_manager.h"
#include "speech_platform.h"
#include "support/fake_speech_engine.h"
#include "test_app.h"

namespace {

using Mechanics = ForestTrailsMechanics;

struct Fixture {
  FakeSpeechEngine* speech = nullptr;
  TestApp app;
  TrailsScreen* screen = nullptr;

  explicit Fixture(const QString& mode = ForestJourney::INDEPENDENT, const QStringList& arguments = {})
      : app(QStringList{"--window-size=800x450"} + arguments, with_speech(&speech)) {
    app->journey().mode = mode;
    app.show("scenes/forest_trails");
    screen = qobject_cast<TrailsScreen*>(app->host().current());
  }
  // Opens a trail and lets the extension join it.
  void load(int index) {
    screen->_load_level(index, false);
    app.advance(0.05);
  }
  QPointF feet() const { return screen->_point_at(screen->travelled_distance()); }
  Mechanics* mechanics() const {
    auto* extras = screen->findChild<ForestActivityExtras*>(ForestActivityExtras::NAME);
    return extras ? dynamic_cast<Mechanics*>(extras->active_mechanics()) : nullptr;
  }
  // The walker's picture on the stage with its feet at a path distance.
  QRectF walker_at(double distance) {
    screen->set_travelled(distance);
    return screen->stage()->mapRectFromItem(screen->actor(), screen->actor()->rect());
  }
  double travelled() const { return screen->travelled_distance(); }
  bool blocks(double candidate) {
    bool answer = false;
    QMetaObject::invokeMethod(screen->findChild<ForestActivityExtras*>(ForestActivityExtras::NAME),
                              "blocks_route", Q_RETURN_ARG(bool, answer), Q_ARG(double, candidate));
    return answer;
  }
  // Holds the walker by its feet (again, if it was let go) and leads the finger along
  // `points`, 8 units at a time, as a child's finger would.
  void walk(const QList<QPointF>& points) {
    if (!screen->is_dragging() && !screen->_grab(feet())) return;
    QPointF at = points.first();
    for (const QPointF& next : points.mid(1)) {
      const int steps = std::max(1, int(QLineF(at, next).length() / 8));
      for (int k = 1; k <= steps; ++k) screen->_move(at + (next - at) * (double(k) / steps));
      at = next;
    }
  }
  // Leads the walker along the path up to a distance.
  void lead_to(double distance) {
    if (!screen->is_dragging() && !screen->_grab(feet())) return;
    for (double d = travelled() + 8; d < distance; d += 8) screen->_move(screen->_point_at(d));
    screen->_move(screen->_point_at(distance));
  }
  void finger(PointerEvent::Kind kind, int id, const QPointF& stage_point) {
    PointerEvent event;
    event.kind = kind;
    event.id = id;
    event.pos = app.to_window(stage_point);
    app->pointer().offer(event);
  }
  void carry(QGraphicsObject* item, const QPointF& to) {
    const QPointF from = item->mapToItem(screen->stage(), item->boundingRect().center());
    finger(PointerEvent::Kind::Press, 3, from);
    for (int k = 1; k <= 10; ++k) finger(PointerEvent::Kind::Move, 3, from + (to - from) * (k / 10.0));
    finger(PointerEvent::Kind::Release, 3, to);
  }
  QRectF stage_rect(QGraphicsObject* item) const {
    return screen->stage()->mapRectFromItem(item, qobject_cast<Button*>(item)->rect());
  }
  // A real finger on the window, so the controls under it see it too.
  void touch(PointerEvent::Kind kind, const QPointF& stage_point) {
    QPointingDevice* device = TestApp::finger();
    QWidget* viewport = app->view()->viewport();
    const QPoint p = app->view()->mapFromScene(app.to_window(stage_point));
    if (kind == PointerEvent::Kind::Press) QTest::touchEvent(viewport, device).press(0, p, viewport);
    if (kind == PointerEvent::Kind::Move) QTest::touchEvent(viewport, device).move(0, p, viewport);
    if (kind == PointerEvent::Kind::Release) QTest::touchEvent(viewport, device).release(0, p, viewport);
  }
  QStringList spoken() {
    for (int k = 0; k < 12; ++k) {
      speech->finish();
      app.advance(VoiceManager::TTS_START_GRACE + 0.05);
    }
    return speech->texts();
  }
  bool said(const QString& line) { return spoken().contains(VoiceManager::clean(line)); }
  QString card_title() const {
    for (QGraphicsItem* item : screen->complete_panel()->childItems())
      if (auto* label = qobject_cast<Label*>(item->toGraphicsObject());
          label && (label->text().endsWith("дома!") || label->text().endsWith("is home!")))
        return label->text();
    return {};
  }
};

}  // namespace

class TestForestTrailsMechanics : public QObject {
  Q_OBJECT
 private slots:
  void init() { Resources::set_root(ZELVORY_SOURCE_DIR); }

  void easy_play_widens_the_corridor_by_fifteen_each_side_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<double>("width");
    QTest::newRow("easy") << QString(ForestJourney::EASY) << 142.0;
    QTest::newRow("independent") << QString(ForestJourney::INDEPENDENT) << 112.0;
  }
  void easy_play_widens_the_corridor_by_fifteen_each_side() {
    QFETCH(QString, mode);
    QFETCH(double, width);
    Fixture f(mode);
    f.load(0);
    QCOMPARE(f.screen->width(), width);
    // 90 units off the middle of a straight stretch: only the wide corridor keeps the walker.
    f.lead_to(300);
    const QPointF on_path = f.feet();
    f.screen->_move(on_path + QPointF(0, 90));
    QCOMPARE(f.screen->is_dragging(), width > 112);
  }

  // Third trail: a drawn branch lies across the path. The walker is stopped where its picture
  // no longer touches the branch (at least 90 units of path before it) and may step 10 units
  // closer; the drag ends where it stands, `travelled` is never taken back. A tap clears it.
  void a_fallen_branch_holds_the_walker_until_it_is_tapped() {
    Fixture f;
    f.load(2);
    Mechanics* mechanics = f.mechanics();
    QVERIFY(mechanics);
    const double destination = mechanics->destination;
    const double stop = mechanics->stop_before;
    QVERIFY(stop >= 90);
    auto* branch = qobject_cast<Button*>(f.app.control("TrailBranch"));
    QVERIFY(branch);
    QCOMPARE(branch->picture_path(), Mechanics::BRANCH_PICTURE);
    QVERIFY(branch->text().isEmpty());
    QVERIFY(QLineF(f.stage_rect(branch).center(), f.screen->_point_at(destination)).length() < 0.5);
    const double held_back = destination - stop + Mechanics::BLOCK_SLACK;
    QVERIFY(!f.blocks(held_back - 0.5));
    QVERIFY(f.blocks(held_back));
    QVERIFY(f.blocks(destination + 400));

    f.lead_to(held_back - 5);
    QVERIFY(qAbs(f.travelled() - (held_back - 5)) < 0.5);
    const double stopped = f.travelled();
    f.app.advance(0.05);
    QVERIFY(!f.screen->is_dragging());
    QCOMPARE(f.travelled(), stopped);
    QCOMPARE(f.screen->actor()->pos(), f.screen->_point_at(stopped) - TrailsScreen::RABBIT_FEET);
    QCOMPARE(f.screen->counter()->text(), QString(Mechanics::GATE_LINE));
    // Grabbed again, the walker gets no closer.
    f.lead_to(destination + 40);
    QVERIFY(!f.screen->is_dragging());
    QVERIFY(f.travelled() >= stopped && f.travelled() < held_back);
    QVERIFY(f.said(Mechanics::GATE_LINE));

    QVERIFY(f.app.press("TrailBranch"));
    QVERIFY(!branch->isVisible());
    QCOMPARE(branch->property("state").toString(), QString("cleared"));
    QVERIFY(f.screen->counter()->text().startsWith("Яблоки"));
    QVERIFY(f.said(Mechanics::BRANCH_CLEARED));
    QVERIFY(!f.blocks(destination));
    f.lead_to(destination + 40);
    QVERIFY(qAbs(f.travelled() - (destination + 40)) < 0.5);
  }

  // Fifth trail: a drawn bridge with a gap that a tap does not open; the plank waits off the
  // path and only a drop onto the bridge (or within 40 units of it) mends it.
  void only_the_plank_mends_the_broken_bridge() {
    Fixture f;
    f.load(4);
    const double destination = f.mechanics()->destination;
    QVERIFY(!f.app.control("TrailBranch"));
    auto* bridge = qobject_cast<Button*>(f.app.control("TrailBridge"));
    auto* plank = qobject_cast<Button*>(f.app.control("TrailPlank"));
    QVERIFY(bridge && plank);
    QCOMPARE(bridge->picture_path(), Mechanics::BRIDGE_PICTURE);
    QCOMPARE(plank->picture_path(), Mechanics::PLANK_PICTURE);
    QCOMPARE(bridge->property("state").toString(), QString("standing"));
    QCOMPARE(plank->property("state").toString(), QString("waiting"));
    QVERIFY(QLineF(f.stage_rect(bridge).center() + QPointF(0, Mechanics::BRIDGE_LIFT),
                   f.screen->_point_at(destination))
                .length() < 0.5);
    const QRectF place = f.stage_rect(plank);
    QCOMPARE(place.size(), Mechanics::PLANK_SIZE);
    QVERIFY(QRectF(0, 130, 1672, 730).contains(place));
    for (const QPointF& p : f.screen->points())
      QVERIFY2(!place.adjusted(-56, -56, 56, 56).contains(p), "the plank lies on the sand");

    QVERIFY(f.app.press("TrailBridge"));
    QVERIFY(bridge->isVisible());
    QVERIFY(f.blocks(destination));

    const QRectF box = f.stage_rect(bridge);
    f.carry(plank, box.center() + QPointF(0, box.height() / 2 + Mechanics::BRIDGE_REACH + 5));
    QCOMPARE(f.app->journey().round_errors, 1);
    QVERIFY(bridge->isVisible());
    f.app.advance(0.3);
    QCOMPARE(f.stage_rect(plank), place);

    f.carry(plank, box.center() + QPointF(box.width() / 2 + Mechanics::BRIDGE_REACH - 2, 0));
    QCOMPARE(f.app->journey().round_errors, 1);
    QVERIFY(!bridge->isVisible());
    QVERIFY(!plank->isVisible());
    QCOMPARE(bridge->property("state").toString(), QString("cleared"));
    QCOMPARE(plank->property("state").toString(), QString("placed"));
    QVERIFY(!f.blocks(destination));
    QVERIFY(f.said(Mechanics::BRIDGE_MENDED));
  }

  // On every shipped trail: no apple lies under the branch, the bridge or the plank, and
  // nothing a child presses lies under the walker anywhere it can stand (up to where the
  // obstacle holds it, and the whole way for the plank and the side-path buttons).
  void nothing_pressable_lies_under_the_walker_and_no_apple_under_an_obstacle_data() {
    QTest::addColumn<int>("index");
    for (int k = 0; k < 14; ++k) QTest::newRow(qPrintable(QString("trail %1").arg(k + 1))) << k;
  }
  void nothing_pressable_lies_under_the_walker_and_no_apple_under_an_obstacle() {
    QFETCH(int, index);
    Fixture f;
    QCOMPARE(f.screen->levels().size(), 14);
    f.load(index);
    Mechanics* mechanics = f.mechanics();
    QVERIFY(mechanics);
    QList<QRectF> apples;
    for (Picture* apple : f.screen->berries())
      apples.append(f.screen->stage()->mapRectFromItem(apple, apple->rect()));
    const double length = f.screen->path_length();
    struct Control {
      QString name;
      QRectF rect;
      double walker_until;  // the walker stands anywhere up to here while the control is there
    };
    QList<Control> controls;
    // The obstacle and its plank stand until the walker has been held back before them; the
    // side-path buttons wait the whole way.
    const double held_back = mechanics->destination - mechanics->stop_before + Mechanics::BLOCK_SLACK;
    for (const char* name : {"TrailBranch", "TrailBridge", "TrailPlank"})
      if (auto* gate = qobject_cast<Button*>(f.app.control(name)))
        controls.append({name, f.stage_rect(gate), held_back});
    for (const char* name : {"SidePath_1", "SidePath_2"})
      if (auto* button = qobject_cast<Button*>(f.app.control(name)))
        controls.append({name, f.stage_rect(button), length});
    QCOMPARE(bool(f.app.control("TrailBranch")) || bool(f.app.control("TrailBridge")), index >= 2);
    QCOMPARE(bool(f.app.control("SidePath_1")),
             !f.screen->levels().at(index).toObject().value("branches").toArray().isEmpty());

    for (const Control& control : controls) {
      if (control.name != "SidePath_1" && control.name != "SidePath_2")
        for (int k = 0; k < apples.size(); ++k)
          QVERIFY2(!control.rect.intersects(apples[k]),
                   qPrintable(QString("apple %1 lies under %2").arg(k + 1).arg(control.name)));
      for (double d = 0; d <= control.walker_until; d += 4)
        QVERIFY2(!control.rect.intersects(f.walker_at(std::min(d, control.walker_until))),
                 qPrintable(
                     QString("%1 lies under the walker %2 units along the trail").arg(control.name).arg(d)));
      for (const Control& other : controls)
        if (&other != &control)
          QVERIFY2(!control.rect.intersects(other.rect), qPrintable(control.name + " covers " + other.name));
    }
  }

  // Rabbit, hedgehog, squirrel by turns, and every text names the one walking, the level's
  // spoken task in its own grammatical form too; in English by its English name.
  void the_walker_changes_and_every_text_says_its_name_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("waiting");
    QTest::addColumn<QString>("home");
    QTest::newRow("rabbit") << "ru" << 0 << "rabbit.png"
                            << "Проведи зайчика по тропинке к домику"
                            << "Яблоки 0/3 · Возьми зайчика и веди к домику"
                            << "Зайчик подождёт. Возьми его и продолжай по дорожке"
                            << "Зайчик дома!";
    QTest::newRow("hedgehog") << "ru" << 1 << "hedgehog.png"
                              << "Веди ёжика через холмик к домику"
                              << "Яблоки 0/3 · Возьми ёжика и веди к домику"
                              << "Ёжик подождёт. Возьми его и продолжай по дорожке"
                              << "Ёжик дома!";
    QTest::newRow("squirrel") << "ru" << 2 << "squirrel.png"
                              << "Тропинка идёт волной. Веди белочку к домику"
                              << "Яблоки 0/3 · Возьми белочку и веди к домику"
                              << "Белочка подождёт. Возьми её и продолжай по дорожке"
                              << "Белочка дома!";
    QTest::newRow("hedgehog again") << "ru" << 7 << "hedgehog.png"
                                    << "Веди ёжика по большому повороту"
                                    << "Яблоки 0/3 · Возьми ёжика и веди к домику"
                                    << "Ёжик подождёт. Возьми его и продолжай по дорожке"
                                    << "Ёжик дома!";
    QTest::newRow("the squirrel waits") << "ru" << 8 << "squirrel.png"
                                        << "Дорога длинная. Белочка ждёт твоей помощи"
                                        << "Яблоки 0/3 · Возьми белочку и веди к домику"
                                        << "Белочка подождёт. Возьми её и продолжай по дорожке"
                                        << "Белочка дома!";
    QTest::newRow("the hedgehog can do it") << "ru" << 13 << "hedgehog.png"
                                            << "Это самая длинная тропинка. Вместе с тобой ёжик справится"
                                            << "Яблоки 0/3 · Возьми ёжика и веди к домику"
                                            << "Ёжик подождёт. Возьми его и продолжай по дорожке"
                                            << "Ёжик дома!";
    QTest::newRow("rabbit in English") << "en" << 0 << "rabbit.png"
                                       << "Lead the bunny along the path to the house"
                                       << "Apples 0/3 · Pick up the bunny and head for the house"
                                       << "The bunny will wait. Pick him up and keep going along the path"
                                       << "The bunny is home!";
    QTest::newRow("hedgehog in English")
        << "en" << 1 << "hedgehog.png"
        << "Lead the hedgehog over the hill to the house"
        << "Apples 0/3 · Pick up the hedgehog and head for the house"
        << "The hedgehog will wait. Pick him up and keep going along the path"
        << "The hedgehog is home!";
    QTest::newRow("the squirrel waits, in English")
        << "en" << 8 << "squirrel.png"
        << "The road is long. The squirrel is waiting for your help"
        << "Apples 0/3 · Pick up the squirrel and head for the house"
        << "The squirrel will wait. Pick her up and keep going along the path"
        << "The squirrel is home!";
    QTest::newRow("the hedgehog can do it, in English")
        << "en" << 13 << "hedgehog.png"
        << "This is the longest path. With your help, the hedgehog can do it"
        << "Apples 0/3 · Pick up the hedgehog and head for the house"
        << "The hedgehog will wait. Pick him up and keep going along the path"
        << "The hedgehog is home!";
  }

  void the_walker_changes_and_every_text_says_its_name() {
    QFETCH(QString, language);
    QFETCH(int, index);
    QFETCH(QString, picture);
    QFETCH(QString, task);
    QFETCH(QString, counter);
    QFETCH(QString, waiting);
    QFETCH(QString, home);
    Fixture f(ForestJourney::INDEPENDENT, {"--lang=" + language});
    f.load(index);
    const QString rabbit_task = DataText::pick(f.screen->levels().at(index).toObject(), "task");
    QVERIFY(f.screen->actor()->path().endsWith("/" + picture));
    QCOMPARE(f.screen->current_task(), task);
    QCOMPARE(f.screen->counter()->text(), counter);
    QCOMPARE(f.card_title(), home);
    QCOMPARE(f.screen->home_text(),
             home + (language == "en" ? " Thank you for helping!" : " Спасибо за помощь!"));
    const QStringList spoken = f.spoken();
    QVERIFY(spoken.contains(VoiceManager::clean(task)));
    if (rabbit_task != task) QVERIFY(!spoken.contains(VoiceManager::clean(rabbit_task)));

    QVERIFY(f.screen->_grab(f.feet()));
    f.screen->_move(f.feet() + QPointF(0, 250));
    QVERIFY(!f.screen->is_dragging());
    QCOMPARE(f.screen->counter()->text(), waiting);
    QVERIFY(f.said(waiting));
  }

  // At the junction the side-path button lies beside the walker, out on the side path: a
  // touch on the walker that hardly moves leaves the detour alone, a tap on the button takes it.
  void a_touch_on_the_walker_at_the_junction_does_not_take_the_side_path() {
    Resources::set_root(QString(ZELVORY_FIXTURES_DIR) + "/games/trails");
    Fixture f;
    f.load(1);
    auto* button = qobject_cast<Button*>(f.app.control("SidePath_1"));
    QVERIFY(button);
    const QRectF box = f.stage_rect(button);
    const int junction = ForestTrailsMechanics::nearest_index(f.screen->points(), {500, 300});
    const double start = f.screen->distances()[junction];
    f.lead_to(start);
    f.screen->_release();
    QVERIFY(
        !box.intersects(f.screen->stage()->mapRectFromItem(f.screen->actor(), f.screen->actor()->rect())));
    const QList<QPointF> route = f.screen->points();
    const QPointF from = f.feet() - QPointF(0, 40);
    f.touch(PointerEvent::Kind::Press, from);
    f.touch(PointerEvent::Kind::Move, from + QPointF(4, 0));
    f.touch(PointerEvent::Kind::Release, from + QPointF(4, 0));
    QVERIFY(button->isVisible());
    QCOMPARE(f.screen->points(), route);
    QVERIFY(f.app.press("SidePath_1"));
    QVERIFY(!button->isVisible());
    QVERIFY(f.screen->points().size() > route.size());
  }

  // A side path taken: the route goes out along it to the puddle and back, the apples keep
  // their places along the longer route, and the walker must really go out and come back.
  void a_side_path_is_walked_out_to_the_puddle_and_back() {
    Resources::set_root(QString(ZELVORY_FIXTURES_DIR) + "/games/trails");
    Fixture f;
    f.load(1);  // the hairpin; its side path leaves the top leg at (500, 300)
    const QList<QPointF> side{{500, 300}, {500, 180}, {640, 150}};
    const QList<QPointF> route = f.screen->points();
    const double old_length = f.screen->path_length();
    const QList<double> old_apples = f.screen->berry_distances();
    int junction = 0;
    for (int i = 1; i < route.size(); ++i)
      if (QLineF(route[i], side[0]).length() < QLineF(route[junction], side[0]).length()) junction = i;
    QVERIFY(QLineF(route[junction], side[0]).length() <= 8);
    QVERIFY(f.app.control("SidePath_1"));
    QVERIFY(f.app.press("SidePath_1"));
    QVERIFY(!f.app.control("SidePath_1"));

    const QList<QPointF> expected =
        route.mid(0, junction + 1) +
        QList<QPointF>{side[0], side[0], side[1], side[2], side[2], side[1], side[0], side[0]} +
        route.mid(junction + 1);
    QCOMPARE(f.screen->points(), expected);
    // Distances are the lengths walked, and the turn at the puddle counts as a stretch of its
    // own, longer than the walker looks ahead or back.
    const QList<double>& distances = f.screen->distances();
    const int turn = junction + 1 + int(side.size());
    QCOMPARE(expected[turn], side[2]);
    QCOMPARE(distances.first(), 0.0);
    for (int i = 1; i < expected.size(); ++i) {
      const double gap = i == turn + 1 ? Mechanics::TURN_GAP : 0.0;
      QVERIFY(qAbs(distances[i] - distances[i - 1] - QLineF(expected[i - 1], expected[i]).length() - gap) <
              1e-9);
    }
    QVERIFY(Mechanics::TURN_GAP > 120);
    QCOMPARE(f.screen->path_length(), distances.last());
    // Out and back: twice 120 up and the 143 across, the turn, and the junction's few units.
    const double extra = f.screen->path_length() - old_length;
    QVERIFY(qAbs(extra - 2 * (120 + QLineF(side[1], side[2]).length()) - Mechanics::TURN_GAP) < 16);
    for (int k = 0; k < 3; ++k) QVERIFY(qAbs(f.screen->berry_distances()[k] - (old_apples[k] + extra)) <= 8);
    QVERIFY(f.said(Mechanics::DETOUR_LINE));

    f.lead_to(distances[junction]);
    // Straight on past the side path the walker will not go.
    f.walk({route[junction], route[junction] + QPointF(100, 0)});
    QVERIFY(!f.screen->is_dragging());
    QVERIFY(f.travelled() < distances[junction] + 20);

    f.walk({side[0], side[1], side[2]});
    QVERIFY(f.screen->is_dragging());
    QVERIFY(QLineF(f.feet(), side[2]).length() < 1);
    QCOMPARE(f.travelled(), distances[turn]);
    f.app.advance(0.05);
    QCOMPARE(f.travelled(), distances[turn + 1]);
    f.walk({side[2], side[1], side[0]});
    QVERIFY(f.screen->is_dragging());
    QVERIFY(QLineF(f.feet(), side[0]).length() < 4.5);
    QCOMPARE(f.screen->collected_count(), 0);
    f.walk(route.mid(junction));
    QVERIFY(f.screen->is_finished());
    QCOMPARE(f.screen->collected_count(), 3);
  }
};

QTEST_MAIN(TestForestTrailsMechanics)
#include "test_forest_trails_mechanics.moc"
