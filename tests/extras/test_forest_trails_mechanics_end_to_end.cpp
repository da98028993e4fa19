/*
 * Plays the third shipped trail in a real app process, from the hub to the squirrel's house. The
 * test reads the trail's geometry from the level data, turns it into a text script of short drags
 * and button presses, and runs the app once on that script. It then judges the exit code, the
 * dumped screen, a capture and the saved progress. The script has to be built in walking order,
 * since each leg starts where the one before it ended.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "app_process.h"
#include "engine/settings_file.h"
#include "extras/forest_trails_mechanics.h"
#include "games/trails/trail_path.h"

namespace {

// Where the captures of a run go: the folder named by ZELVORY_KEEP_CAPTURES when it is set
// (to look at them after the run), else the run's own folder.
QString capture_path(const QTemporaryDir& dir, const QString& name) {
  const QString keep = qEnvironmentVariable("ZELVORY_KEEP_CAPTURES");
  return (keep.isEmpty() ? dir.path() : keep) + "/" + name;
}

// The index counts from zero. A file that does not open, or an index past the end, gives an empty
// object, and the points read from that are an empty list.
QJsonObject shipped_trail(int index) {
  QFile file(QString(ZELVORY_SOURCE_DIR) + "/data/trail_levels.json");
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object().value("levels").toArray().at(index).toObject();
}

QList<QPointF> points_of(const QJsonValue& value) {
  QList<QPointF> points;
  for (const QJsonValue& pair : value.toArray())
    points.append(QPointF(pair.toArray().at(0).toDouble(), pair.toArray().at(1).toDouble()));
  return points;
}

QString read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A finger leading the walker: short drags, each starting where the walker stands.
struct Leader {
  QString script;
  void drag(const QPointF& from, const QPointF& to) {
    script += QString("drag %1 %2 %3 %4 0.3\n").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
  }
  // Steps are 60 units of path length with the last one cut at the end: 0 to 150 gives 0-60,
  // 60-120 and 120-150. The 0.5 drops a leftover of half a unit or less, so 0 to 120.3 stops at
  // 120.
  void along(const TrailPath& path, double from, double to) {
    for (double d = from; d < to - 0.5; d += 60)
      drag(path._point_at(d), path._point_at(std::min(to, d + 60)));
  }
  // Splits each segment into equal pieces of at most 60 units, so a 150 long one becomes three
  // drags of 50 and every corner is still passed. Two equal neighbours give no drag.
  void along(const QList<QPointF>& line) {
    for (int k = 1; k < line.size(); ++k) {
      const int pieces = int(std::ceil(QLineF(line[k - 1], line[k]).length() / 60));
      for (int p = 0; p < pieces; ++p)
        drag(line[k - 1] + (line[k] - line[k - 1]) * (double(p) / pieces),
             line[k - 1] + (line[k] - line[k - 1]) * (double(p + 1) / pieces));
    }
  }
};

}  // namespace

class TestForestTrailsMechanicsEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  // The third trail from the hub: the squirrel walks it. The child takes the side path to the
  // puddle and back, clears the fallen branch and leads the squirrel home.
  void a_child_takes_the_side_path_clears_the_branch_and_reaches_the_house() {
    const QJsonObject trail = shipped_trail(2);
    const TrailPath path(points_of(trail.value("points")));
    const QList<QPointF> side = points_of(trail.value("branches").toArray().at(0));
    QVERIFY2(side.size() >= 2, "the third trail has a side path");
    // The corner of the main path nearest to where the side path begins; among equally near ones
    // the first is kept.
    int junction = 0;
    for (int i = 1; i < path.points().size(); ++i)
      if (QLineF(path.points()[i], side[0]).length() < QLineF(path.points()[junction], side[0]).length())
        junction = i;
    const double at_junction = path.distances()[junction];
    const double destination = ForestTrailsMechanics::GATE_SHARE * path.path_length();
    // The walk after the detour stops 100 short of destination, so this margin leaves it more than
    // 50 units to cover.
    QVERIFY(at_junction < destination - 150);

    QTemporaryDir dir;
    SettingsFile progress;
    progress.set_value("progress", "trails", QVariantList{1, 2});
    QVERIFY(QDir().mkpath(dir.filePath("user")));
    QVERIFY(progress.save(dir.filePath("user/zelvory_progress.cfg")));
    const QString detour = capture_path(dir, "trails_side_path.png");
    const QString branch = capture_path(dir, "trails_branch.png");
    const QString home = capture_path(dir, "trails_home.png");

    Leader lead;
    // An assignment, so it has to come before the first leg: the legs append to the same text.
    lead.script =
        "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\n"
        "press Play_trails\nwait 0.6\nexpect-screen scenes/forest_trails\n";
    lead.along(path, 0, at_junction);
    lead.script += "press SidePath_1\nwait 0.3\n";
    lead.along(QList<QPointF>{path.points()[junction]} + side);
    lead.script += "wait 0.3\ncapture " + detour + "\n";
    QList<QPointF> back = side;
    std::reverse(back.begin(), back.end());
    // The reversed side path begins at its far end, where the squirrel now stands, and the
    // junction is added so that the main path resumes from there.
    lead.along(back + QList<QPointF>{path.points()[junction]});
    lead.along(path, at_junction, destination - 100);
    lead.script += "wait 0.3\ncapture " + branch + "\npress TrailBranch\nwait 0.3\n";
    lead.along(path, destination - 100, path.path_length());
    lead.script += "wait 0.6\ncapture " + home + "\ndump " + dir.filePath("home.json") + "\n";

    AppProcess app;
    app.arguments = {"--hub-game=11"};
    app.script = lead.script;
    const AppRun run = app.run(dir);
    QVERIFY(run.finished);
    QVERIFY2(run.exit_code == 0, qPrintable(run.output));
    QVERIFY(run.output.contains("QA_SCRIPT_DONE"));
    const QString shown = read(dir.filePath("home.json"));
    QVERIFY2(shown.contains("Белочка дома!"), "the squirrel is home");
    QVERIFY(shown.contains("Яблоки 3/3"));
    QCOMPARE(QImage(home).size(), QSize(1280, 720));

    // This object still holds 1 and 2 from the setup, so the 3 can only come from the file the app
    // wrote.
    QVERIFY(progress.load(dir.filePath("user/zelvory_progress.cfg")));
    QCOMPARE(progress.value("progress", "trails").toList(), (QVariantList{1, 2, 3}));
  }
};

QTEST_MAIN(TestForestTrailsMechanicsEndToEnd)
#include "test_forest_trails_mechanics_end_to_end.moc"
