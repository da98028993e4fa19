/*
 * Plays the trails game from the hub in a run of the whole app and checks what that run leaves
 * behind: its output, its screen dumps and its progress file. The trail points come from the
 * packaged data, so the drags follow the level being played. The second run depends on the first,
 * because both use one temporary directory and the saved progress decides which trail opens.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "app_process.h"
#include "engine/settings_file.h"

namespace {

// An app that does not finish ends the whole test program through qFatal, so callers need to look
// only at the exit code and the output.
QString run_app(const QTemporaryDir& dir, const QString& script_text, int* exit_code) {
  AppProcess app;
  app.arguments = {"--hub-game=11"};
  app.script = script_text;
  const AppRun run = app.run(dir);
  if (!run.finished) qFatal("the app did not finish");
  *exit_code = run.exit_code;
  return run.output;
}

// The control points of the first shipped trail; the curve passes through each of them.
QJsonArray first_trail_points() {
  QFile file(QString(ZELVORY_SOURCE_DIR) + "/data/trail_levels.json");
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll())
      .object()
      .value("levels")
      .toArray()
      .at(0)
      .toObject()
      .value("points")
      .toArray();
}

// A file that cannot be opened reads as empty text, so a missing dump fails the text checks that
// follow.
QString read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class TestTrailsEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void a_child_leads_the_rabbit_home_from_the_hub_and_the_next_trail_opens_next_time() {
    const QJsonArray points = first_trail_points();
    QVERIFY(points.size() >= 2);
    QTemporaryDir dir;
    QString script =
        "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\n"
        "press Play_trails\nwait 0.6\nexpect-screen scenes/forest_trails\n";
    // One finger along the trail, from control point to control point.
    for (int k = 1; k < points.size(); ++k) {
      // Each drag starts where the one before it ended: three points give two drags, 0 to 1 and 1
      // to 2.
      const QJsonArray a = points.at(k - 1).toArray(), b = points.at(k).toArray();
      script += QString("drag %1 %2 %3 %4 0.6\n")
                    .arg(a.at(0).toDouble())
                    .arg(a.at(1).toDouble())
                    .arg(b.at(0).toDouble())
                    .arg(b.at(1).toDouble());
    }
    script += "wait 0.4\ndump " + dir.filePath("home.json") + "\n";
    int code = -1;
    QString out = run_app(dir, script, &code);
    QVERIFY2(code == 0, qPrintable(out));
    QVERIFY(out.contains("QA_SCRIPT_DONE"));
    const QString shown = read(dir.filePath("home.json"));
    QVERIFY2(shown.contains("Зайчик дома!"), "the completion card is up");
    QVERIFY(shown.contains("Яблоки 3/3"));

    SettingsFile progress;
    QVERIFY(progress.load(dir.filePath("user/zelvory_progress.cfg")));
    QCOMPARE(progress.value("progress", "trails").toList(), QVariantList{1});

    out = run_app(dir,
                  "wait 0.8\npress PlayButton\nwait 0.8\n"
                  "press Play_trails\nwait 0.6\nexpect-screen scenes/forest_trails\ndump " +
                      dir.filePath("second.json") + "\n",
                  &code);
    QVERIFY2(code == 0, qPrintable(out));
    // Trail 1 is in the saved list by now, so the game opens on trail 2.
    QVERIFY(read(dir.filePath("second.json")).contains("2 · "));
  }
};

QTEST_MAIN(TestTrailsEndToEnd)
#include "test_trails_end_to_end.moc"
