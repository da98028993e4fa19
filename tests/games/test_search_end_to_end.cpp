/*
 * Runs the app as a separate process and judges it from outside, by its exit code, its printed
 * output and the files it leaves behind. The first test drives it with a QA script, the second
 * with command line switches. A temporary folder holds the user data of a test, and two runs on
 * the same folder act as a restart.
 */
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "app_process.h"
#include "engine/settings_file.h"

namespace {

// Runs the app with a QA script in its own user folder; returns what it printed.
QString run_app(const QTemporaryDir& dir, const QString& script_text, int* exit_code) {
  AppProcess app;
  app.script = script_text;
  const AppRun run = app.run(dir);
  // qFatal ends the whole test program, because QVERIFY would only return from the function it
  // stands in.
  if (!run.finished) qFatal("the app did not finish");
  *exit_code = run.exit_code;
  return run.output;
}

QStringList first_level_targets() {
  QFile file(QString(ZELVORY_SOURCE_DIR) + "/data/levels.json");
  // A missing level file gives an empty list, which the calling test reports as a failure.
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QJsonObject first =
      QJsonDocument::fromJson(file.readAll()).object().value("levels").toArray().at(0).toObject();
  // An animal without a "target" entry counts as a target, so only an explicit false leaves it
  // out.
  QStringList ids;
  for (const QJsonValue& animal : first.value("animals").toArray())
    if (animal.toObject().value("target").toBool(true)) ids.append(animal.toObject().value("id").toString());
  return ids;
}

}  // namespace

class TestSearchEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void a_child_finds_every_animal_of_level_one_and_level_two_opens_after_a_restart() {
    const QStringList targets = first_level_targets();
    QVERIFY(!targets.isEmpty());
    QTemporaryDir dir;
    const QString capture = dir.filePath("complete.png");

    QString script =
        "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\n"
        "press Play_search\nwait 0.5\nexpect-screen scenes/main\n"
        "press IntroStart\nwait 0.3\n";
    // Each animal sits under a cover that a first tap lifts.
    for (const QString& id : targets)
      script += "press Cover_" + id + "\nwait 0.2\npress Animal_" + id + "\nwait 0.3\n";
    // The dump is taken last, so it describes the screen after the final animal has been found.
    script += "wait 1.0\ncapture " + capture + "\ndump " + dir.filePath("complete.json") + "\n";
    int code = -1;
    QString out = run_app(dir, script, &code);
    QVERIFY2(code == 0, qPrintable(out));
    // Checked besides the exit code, as the sign that the script reached its end.
    QVERIFY(out.contains("QA_SCRIPT_DONE"));
    QVERIFY(QFile::exists(capture));
    QFile dump(dir.filePath("complete.json"));
    QVERIFY(dump.open(QIODevice::ReadOnly));
    const QString shown = QString::fromUtf8(dump.readAll());
    QVERIFY2(shown.contains("Все нашлись!"), "the completion card is up");
    QVERIFY(shown.contains("Следующий уровень  ›"));

    SettingsFile progress;
    // Read after the process has ended, from the same folder that the second start uses.
    QVERIFY(progress.load(dir.filePath("user/zelvory_progress.cfg")));
    QCOMPARE(progress.value("progress", "search").toList(), QVariantList{1});
    QCOMPARE(progress.value("navigation", "last_game").toString(), QString("search"));

    // A new start: the card's Play opens the next open level, which is level 2.
    out = run_app(dir,
                  "wait 0.8\npress PlayButton\nwait 0.8\npress Play_search\nwait 0.5\n"
                  "expect-screen scenes/main\ndump " +
                      dir.filePath("second.json") + "\n",
                  &code);
    // The second run has overwritten both the code and the output.
    QVERIFY2(code == 0, qPrintable(out));
    QFile second(dir.filePath("second.json"));
    QVERIFY(second.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(second.readAll()).contains("УРОВЕНЬ 2"));
  }

  void the_capture_switch_saves_the_started_level_and_quits() {
    QTemporaryDir dir;
    const QString capture = dir.filePath("level5.png");
    AppProcess app;
    // The user folder is new, so level 5 is started here without any earlier level having been
    // played.
    app.arguments = {"--game=search", "--level=5", "--skip-intro", "--capture=" + capture};
    const AppRun run = app.run(dir);
    QVERIFY2(run.output.contains("CAPTURE_RESULT=0 PATH=" + capture), qPrintable(run.output));
    QCOMPARE(run.exit_code, 0);
    // An unreadable picture loads as a null image of size 0 x 0, so this also proves that the file
    // can be decoded.
    QCOMPARE(QImage(capture).size(), QSize(1280, 720));
  }
};

QTEST_MAIN(TestSearchEndToEnd)
#include "test_search_end_to_end.moc"
