/*
 * Checks TrailPath first on small shapes whose answers can be worked out by hand, then on the
 * packaged trails. A straight line gives exact sample counts and distances, while a hairpin shows
 * that two legs lying close together are told apart by their distance along the path. The last
 * test builds a path from each packaged level and measures the sampled curve.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <cmath>

#include "games/trails/trail_path.h"

namespace {

// A value that is not an array gives no points, which the caller's check for at least two control
// points then catches.
QList<QPointF> points_of(const QJsonValue& value) {
  QList<QPointF> points;
  for (const QJsonValue& pair : value.toArray())
    points.append(QPointF(pair.toArray().at(0).toDouble(), pair.toArray().at(1).toDouble()));
  return points;
}

QJsonArray shipped_trails() {
  QFile file(QString(ZELVORY_SOURCE_DIR) + "/data/trail_levels.json");
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object().value("levels").toArray();
}

double gap(const QPointF& a, const QPointF& b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// The legs run at y 300 and y 520, so they are 220 apart on the stage but far apart along the
// path.
const QList<QPointF> HAIRPIN{{200, 300}, {900, 300}, {900, 520}, {200, 520}};

}  // namespace

class TestTrailsPath : public QObject {
  Q_OBJECT
 private slots:
  void the_curve_is_sampled_every_eight_units_from_end_to_end() {
    const TrailPath straight({{0, 0}, {100, 0}});
    QCOMPARE(straight.points().first(), QPointF(0, 0));
    QCOMPARE(straight.points().last(), QPointF(100, 0));
    // 96 / 8 + 1 makes 13 samples, and the end point is the 14th. The last piece is only 4 units
    // long.
    QCOMPARE(straight.points().size(), 14);  // 0, 8, ... 96 and the end
    QVERIFY(qAbs(straight.path_length() - 100) < 1e-9);

    const TrailPath curve(HAIRPIN);
    QCOMPARE(curve.points().first(), HAIRPIN.first());
    QCOMPARE(curve.points().last(), HAIRPIN.last());
    QCOMPARE(curve.distances().size(), curve.points().size());
    QCOMPARE(curve.distances().first(), 0.0);
    // Only the last piece may be 7.5 units or shorter, since it takes whatever length is left
    // over. Even that one must be longer than 2, so the path never ends in a piece of almost no
    // length. The 0.0001 above 8 leaves room for rounding.
    for (int i = 1; i < curve.points().size(); ++i) {
      const double step = curve.distances()[i] - curve.distances()[i - 1];
      QVERIFY2(step > 2 && step <= 8.0001, qPrintable(QString("piece %1 is %2 long").arg(i).arg(step)));
      if (i < curve.points().size() - 1) QVERIFY(step > 7.5);
    }
    QVERIFY(TrailPath({{5, 5}}).is_empty());
  }

  // Qt Test runs the slot of the same name once for each row here. Distance 12 falls between the
  // samples at 8 and 16, and 98 falls in the last piece from 96 to 100, which is not 8 long. A
  // distance past the end gives the end point.
  void a_path_distance_gives_the_point_on_the_path_data() {
    QTest::addColumn<double>("distance");
    QTest::addColumn<QPointF>("expected");
    QTest::newRow("start") << 0.0 << QPointF(0, 0);
    QTest::newRow("inside a piece") << 12.0 << QPointF(12, 0);
    QTest::newRow("the last short piece") << 98.0 << QPointF(98, 0);
    QTest::newRow("the end") << 100.0 << QPointF(100, 0);
    QTest::newRow("beyond the end") << 250.0 << QPointF(100, 0);
  }
  void a_path_distance_gives_the_point_on_the_path() {
    QFETCH(double, distance);
    QFETCH(QPointF, expected);
    const QPointF point = TrailPath({{0, 0}, {100, 0}})._point_at(distance);
    QVERIFY2(gap(point, expected) < 1e-6, qPrintable(QString("%1, %2").arg(point.x()).arg(point.y())));
  }

  // The straight path starts at x 200, so a finger at x 400 is 200 along it. With 150 already
  // travelled, 260 lies 90 behind and 460 lies 110 ahead, and both count; 560 lies 210 ahead and
  // does not. In rows that find nothing, the distance 0 is a filler that is not compared.
  void the_finger_counts_only_inside_the_corridor_and_the_window_data() {
    QTest::addColumn<QPointF>("finger");
    QTest::addColumn<double>("travelled");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("distance");
    // Width 112: the finger may be 56 + 22 = 78 units from the middle of the path.
    QTest::addColumn<bool>("hairpin");
    QTest::newRow("on the path") << QPointF(400, 300) << 150.0 << true << 200.0 << false;
    QTest::newRow("77 beside it") << QPointF(400, 377) << 150.0 << true << 200.0 << false;
    QTest::newRow("79 beside it") << QPointF(400, 221) << 150.0 << false << 0.0 << false;
    QTest::newRow("behind within the window") << QPointF(260, 300) << 150.0 << true << 60.0 << false;
    QTest::newRow("ahead within the window") << QPointF(460, 300) << 150.0 << true << 260.0 << false;
    QTest::newRow("ahead beyond the window") << QPointF(560, 300) << 150.0 << false << 0.0 << false;
    // Straight down from the top leg to the bottom leg of the hairpin: that part lies far
    // ahead along the path, so it is not followed.
    QTest::newRow("across the bend") << QPointF(400, 520) << 150.0 << false << 0.0 << true;
  }
  void the_finger_counts_only_inside_the_corridor_and_the_window() {
    QFETCH(QPointF, finger);
    QFETCH(double, travelled);
    QFETCH(bool, found);
    QFETCH(double, distance);
    QFETCH(bool, hairpin);
    const TrailPath path(hairpin ? HAIRPIN : QList<QPointF>{{200, 300}, {1400, 300}});
    const TrailPath::Nearest nearest = path.nearest(finger, travelled, 112);
    QCOMPARE(nearest.found, found);
    if (found)
      QVERIFY2(qAbs(nearest.distance - distance) < 0.5, qPrintable(QString::number(nearest.distance)));
  }

  // The shipped trails: a dozen or more, each longer than the one before, inside the stage
  // between the header and the counter, and no bend comes back within 120 units of an
  // earlier part (the corridors of two parts more than 400 units apart along the path keep
  // 120 units of meadow between them).
  void every_shipped_trail_is_playable_and_never_crosses_itself() {
    const QJsonArray trails = shipped_trails();
    QVERIFY2(trails.size() >= 12, "a dozen trails");
    double previous_length = 0;
    for (int k = 0; k < trails.size(); ++k) {
      const QJsonObject level = trails.at(k).toObject();
      const QString where = QString("trail %1").arg(k + 1);
      QVERIFY2(!level.value("task").toString().isEmpty(), qPrintable(where));
      QVERIFY2(!level.value("title").toString().isEmpty(), qPrintable(where));
      const QList<QPointF> control = points_of(level.value("points"));
      QVERIFY2(control.size() >= 2, qPrintable(where));
      const double width = level.value("width").toDouble(112);
      const TrailPath path(control);
      // Equal lengths pass as well, and the first trail is compared with 0.
      QVERIFY2(path.path_length() >= previous_length, qPrintable(where + " is shorter than the one before"));
      previous_length = path.path_length();
      const QList<QPointF>& p = path.points();
      // The samples are checked, not the control points, because the curve between two control
      // points can swing out beyond both.
      for (const QPointF& point : p)
        QVERIFY2(point.x() >= 100 && point.x() <= 1572 && point.y() >= 240 && point.y() <= 805,
                 qPrintable(where + QString(" leaves the meadow at %1, %2").arg(point.x()).arg(point.y())));
      // Samples close together along the path are close on the stage too, so only pairs more than
      // 400 apart are compared. Each corridor takes half the width on its own side: at width 112
      // the middles must be 232 apart, which is 56 + 120 + 56.
      for (int i = 0; i < p.size(); ++i)
        for (int j = i + 1; j < p.size(); ++j)
          if (path.distances()[j] - path.distances()[i] > 400)
            QVERIFY2(
                gap(p[i], p[j]) >= 120 + width,
                qPrintable(where + QString(" comes back near itself at %1, %2").arg(p[j].x()).arg(p[j].y())));
    }
  }
};

QTEST_MAIN(TestTrailsPath)
#include "test_trails_path.moc"
