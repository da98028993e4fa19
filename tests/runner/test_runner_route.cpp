/*
 * Checks the static geometry of the runner course: where a distance d along the path and a
 * sideways offset x land in the world, which way the path heads there, and what lies underfoot.
 * The expected positions, edges and heights are literals, so a change to the course has to be
 * matched here. The rows agree with one another: where water and trunk overlap, the floor rows
 * show which of the two carries the fox.
 */
#include <QtTest>

#include <cmath>

#include "runner/tinkuli_runner_route.h"

namespace {

bool near(const glm::vec3& a, const glm::vec3& b, float tolerance) { return glm::length(a - b) < tolerance; }

}  // namespace

class TestRunnerRoute : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls the slot ending in _data first, then runs the slot of the same name without that
  // ending once per row. Column names and types have to match the QFETCH lines exactly, or the run
  // stops at the fetch.
  void centreline_points_land_where_the_course_was_drawn_data() {
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("ex");
    QTest::addColumn<double>("ez");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("the first table point is the origin") << -32.0 << 0.0 << 0.0 << 0.0 << 1e-6;
    QTest::newRow("the start line") << 0.0 << 0.0 << -5.44 << -30.61 << 0.01;
    QTest::newRow("the finish line") << 200.0 << 0.0 << 13.75 << -211.19 << 0.01;
    QTest::newRow("before the table the centre stays at its first point")
        << -60.0 << 0.0 << 0.0 << 0.0 << 1e-6;
  }

  void centreline_points_land_where_the_course_was_drawn() {
    QFETCH(double, d);
    QFETCH(double, x);
    QFETCH(double, ex);
    QFETCH(double, ez);
    QFETCH(double, tolerance);
    TinkuliRunnerRoute route;
    const glm::vec3 p = route.point(d, x);
    QVERIFY2(near(p, glm::vec3(ex, 0.0, ez), float(tolerance)),
             qPrintable(QString("point(%1) = (%2, %3, %4)").arg(d).arg(p.x).arg(p.y).arg(p.z)));
  }

  void past_the_table_end_the_centre_stops_but_the_offset_still_turns() {
    TinkuliRunnerRoute route;
    // The centre has already stopped by 252, so 300 must give the same point.
    const glm::vec3 end = route.point(252.0);
    QVERIFY(near(route.point(300.0), end, 1e-4f));
    // The offset follows the formula's heading at the asked d, not the heading of the last entry.
    const double a = TinkuliRunnerRoute::heading(300.0);
    // Subtracting the centre leaves the pure sideways offset. At heading a it points along (cos a,
    // 0, sin a): with a = 0 an offset of 2 would be (2, 0, 0), to the right of a path running
    // toward -z.
    const glm::vec3 side = route.point(300.0, 2.0) - route.point(300.0);
    QVERIFY(near(side, glm::vec3(std::cos(a) * 2.0, 0.0, std::sin(a) * 2.0), 1e-4f));
    // Heights are added unchanged.
    QCOMPARE(route.point(10.0, 0.0, 3.5).y, 3.5f);
  }

  void lanes_stay_perpendicular_to_the_path_and_the_basis_turns_with_it() {
    TinkuliRunnerRoute route;
    for (double d = -20.0; d < 250.0; d += 7.3) {
      // The direction is taken from two points about 0.02 m apart. Floats near 200 are spaced
      // about 0.000015 apart, so the direction carries an error near 0.001, which is why the
      // limits below are 0.01 and not tighter.
      const glm::vec3 forward = glm::normalize(route.point(d + 0.01) - route.point(d - 0.01));
      const glm::vec3 right = glm::normalize(route.point(d, 1.0) - route.point(d));
      QVERIFY2(std::abs(glm::dot(forward, right)) < 0.01f, qPrintable(QString::number(d)));
      const glm::quat basis = TinkuliRunnerRoute::basis_at(d);
      // The basis turns a model that faces -z with its right side on +x, so both axes are checked;
      // forward alone would not reveal a roll.
      QVERIFY(near(basis * glm::vec3(0, 0, -1), forward, 0.01f));
      QVERIFY(near(basis * glm::vec3(1, 0, 0), right, 0.01f));
    }
  }

  void heading_stays_within_its_bounds_over_the_table() {
    for (double d = TinkuliRunnerRoute::START; d <= 252.5; d += 0.25) {
      const double a = TinkuliRunnerRoute::heading(d);
      // Radians. At the widest bound cos(0.91) is about 0.61, so the path never turns back toward
      // +z.
      QVERIFY(a > -0.81 && a < 0.91);
    }
  }

  void water_lies_in_the_stream_the_lake_and_the_pond_data() {
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("water");
    QTest::addColumn<bool>("log");
    QTest::newRow("middle of the stream") << 45.0 << 0.0 << true << false;
    QTest::newRow("near edge of the stream") << 43.2 << 0.0 << true << false;
    QTest::newRow("just before the stream") << 43.1 << 0.0 << false << false;
    QTest::newRow("the stream far to the side") << 46.5 << -40.0 << true << false;
    // Water and log are answered independently: over the lake both are true on the trunk, while
    // 0.95 to the side only the water remains.
    QTest::newRow("lake on the log") << 124.0 << 0.0 << true << true;
    QTest::newRow("log starts before the lake") << 109.0 << 0.0 << false << true;
    QTest::newRow("log ends after the lake") << 139.0 << 0.0 << false << true;
    QTest::newRow("past the log end") << 139.1 << 0.0 << false << false;
    QTest::newRow("off the trunk's side") << 124.0 << 0.95 << true << false;
    // The lake's edge depends on the lane, so its limits are pinned per lane and to within 0.2 m.
    QTest::newRow("left lane before the lake water") << 112.2 << -2.1 << false << false;
    QTest::newRow("left lane in the lake") << 112.4 << -2.1 << true << false;
    QTest::newRow("right lane leaves the lake") << 135.6 << 2.1 << true << false;
    QTest::newRow("right lane past the lake") << 135.8 << 2.1 << false << false;
    QTest::newRow("right lane before the pond") << 76.4 << 2.1 << false << false;
    QTest::newRow("right lane in the pond") << 76.6 << 2.1 << true << false;
    QTest::newRow("right lane leaves the pond") << 87.4 << 2.1 << true << false;
    QTest::newRow("right lane past the pond") << 87.6 << 2.1 << false << false;
    QTest::newRow("middle lane beside the pond stays dry") << 82.0 << 0.0 << false << false;
    QTest::newRow("left lane beside the pond stays dry") << 82.0 << -2.1 << false << false;
  }

  void water_lies_in_the_stream_the_lake_and_the_pond() {
    QFETCH(double, d);
    QFETCH(double, x);
    QFETCH(bool, water);
    QFETCH(bool, log);
    QCOMPARE(TinkuliRunnerRoute::water(d, x), water);
    QCOMPARE(TinkuliRunnerRoute::on_log(d, x), log);
  }

  void floor_height_follows_the_trunk_and_the_water_data() {
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("height");
    // The trunk rises and falls at its ends: 2.5 m in from either end, at 111.5 and 136.5, the
    // floor is half of the full 0.82.
    QTest::newRow("halfway up the trunk") << 111.5 << 0.0 << 0.41;
    QTest::newRow("top of the trunk over the lake") << 124.0 << 0.0 << 0.82;
    // Off the trunk the floor drops to the water's -1.7, so the trunk takes precedence over water
    // only within its own width.
    QTest::newRow("beside the trunk in the lake") << 124.0 << 0.95 << -1.7;
    QTest::newRow("on the meadow") << 30.0 << 0.0 << 0.0;
    QTest::newRow("in the stream") << 45.0 << 3.0 << -1.7;
    QTest::newRow("trunk foot") << 109.0 << 0.0 << 0.0;
    QTest::newRow("trunk coming down") << 136.5 << 0.5 << 0.41;
  }

  void floor_height_follows_the_trunk_and_the_water() {
    QFETCH(double, d);
    QFETCH(double, x);
    QFETCH(double, height);
    QVERIFY2(std::abs(TinkuliRunnerRoute::floor_height(d, x) - height) < 1e-9,
             qPrintable(QString::number(TinkuliRunnerRoute::floor_height(d, x))));
  }

  void stretch_names_change_at_their_bounds_data() {
    QTest::addColumn<double>("d");
    QTest::addColumn<QString>("name");
    QTest::newRow("before the start") << -20.0 << QString("Солнечная опушка");
    QTest::newRow("just before 31") << 30.9 << QString("Солнечная опушка");
    // A bound belongs to the stretch that begins there: 30.9 still has the old name, 31.0 the new
    // one.
    QTest::newRow("at 31") << 31.0 << QString("Через ручей");
    QTest::newRow("the pond") << 82.0 << QString("Берёзовый поворот");
    QTest::newRow("the log") << 124.0 << QString("По стволу над озером");
    QTest::newRow("the arch") << 161.0 << QString("Под корнями");
    QTest::newRow("the finish") << 200.0 << QString("Домой, на поляну");
  }

  void stretch_names_change_at_their_bounds() {
    QFETCH(double, d);
    QFETCH(QString, name);
    QCOMPARE(TinkuliRunnerRoute::section(d), name);
  }
};

QTEST_GUILESS_MAIN(TestRunnerRoute)
#include "test_runner_route.moc"
