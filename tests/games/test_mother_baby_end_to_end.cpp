/*
 * Drives the app in a process of its own and judges it by its exit code, its output and the files
 * it leaves behind. The helpers run one script, take the families of level 1 from the shipped data
 * and read back a written file. Both runs of the first test share one temporary directory, because
 * the progress saved by the first decides which level the second one opens.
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

QString run_app(const QTemporaryDir& dir, const QString& script_text, int* exit_code,
                const QStringList& arguments = {}) {
  AppProcess app;
  app.script = script_text;
  app.arguments = arguments;
  const AppRun run = app.run(dir);
  // A run that does not finish aborts the whole test program, so exit_code is set only after a
  // completed run.
  if (!run.finished) qFatal("the app did not finish");
  *exit_code = run.exit_code;
  return run.output;
}

QStringList first_level_families() {
  QFile file(QString(ZELVORY_SOURCE_DIR) + "/data/mother_baby_levels.json");
  if (!file.open(QIODevice::ReadOnly)) return {};
  // A file without levels gives an empty object here and so an empty list, just as one that cannot
  // be opened does. The test asks for at least two families and stops there.
  const QJsonObject first =
      QJsonDocument::fromJson(file.readAll()).object().value("levels").toArray().at(0).toObject();
  QStringList ids;
  for (const QJsonValue& id : first.value("pairs").toArray()) ids.append(id.toString());
  return ids;
}

QString read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class TestMotherBabyEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void a_child_joins_every_family_of_level_one_and_level_two_opens_next_time() {
    const QStringList families = first_level_families();
    QVERIFY(families.size() >= 2);
    QTemporaryDir dir;
    QString script =
        "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\n"
        "press Play_mother_baby\nwait 0.5\nexpect-screen scenes/mother_baby\n"
        "press IntroStart\nwait 0.3\n";
    // A wrong mother first, as children do: it only shakes.
    script += "press Baby_" + families[0] + "\nwait 0.2\npress Parent_" + families[1] + "\nwait 0.4\n";
    for (const QString& id : families)
      script += "press Baby_" + id + "\nwait 0.2\npress Parent_" + id + "\nwait 0.3\n";
    // The wait gives the completion card time to appear before the state is written to the file
    // that is read below.
    script += "wait 1.0\ndump " + dir.filePath("complete.json") + "\n";
    int code = -1;
    QString out = run_app(dir, script, &code);
    QVERIFY2(code == 0, qPrintable(out));
    QVERIFY(out.contains("QA_SCRIPT_DONE"));
    const QString shown = read(dir.filePath("complete.json"));
    QVERIFY2(shown.contains("Все семьи вместе!"), "the completion card is up");
    QVERIFY(shown.contains("Следующий уровень  ›"));
    QVERIFY(shown.contains("\"matched\""));

    SettingsFile progress;
    QVERIFY(progress.load(dir.filePath("user/zelvory_progress.cfg")));
    // Just level 1 is stored as finished, in the list kept under the game's name.
    QCOMPARE(progress.value("progress", "mother_baby").toList(), QVariantList{1});

    out = run_app(dir,
                  "wait 0.8\npress PlayButton\nwait 0.8\npress Play_mother_baby\nwait 0.5\n"
                  "expect-screen scenes/mother_baby\ndump " +
                      dir.filePath("second.json") + "\n",
                  &code);
    QVERIFY2(code == 0, qPrintable(out));
    QVERIFY(read(dir.filePath("second.json")).contains("УРОВЕНЬ 2 ИЗ 50"));
  }

  void the_connect_switch_joins_the_first_pair_before_the_capture() {
    QTemporaryDir dir;
    const QString capture = dir.filePath("level4.png");
    AppProcess app;
    app.arguments = {"--game=mother-baby", "--level=4", "--qa-connect", "--capture=" + capture,
                     "--window-size=2400x1080"};
    const AppRun run = app.run(dir);
    QVERIFY2(run.output.contains("CAPTURE_RESULT=0 PATH=" + capture), qPrintable(run.output));
    // A picture that cannot be loaded has a size of 0 x 0, so this also catches a missing or
    // broken capture.
    QCOMPARE(QImage(capture).size(), QSize(2400, 1080));
  }
};

QTEST_MAIN(TestMotherBabyEndToEnd)
#include "test_mother_baby_end_to_end.moc"
