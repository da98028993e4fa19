/*
 * Plays the search game through the running app, steered by a text script, and judges it by what
 * it leaves on disk. One script goes through levels 1 to 4, switching to the next mode on each new
 * level, and writes JSON dumps and pictures into a temporary folder. The checks start once that
 * run is over and read the dumps, the pictures and the saved progress and world files. A second
 * run in the same folder then has to pick up both the next level and the last mode.
 */
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "app_process.h"
#include "engine/settings_dict.h"
#include "engine/settings_file.h"

namespace {

// An unreadable file gives an empty array, so the size check at the start of the test stops it
// before a level is taken by index.
QJsonArray packaged_levels() {
  QFile file(QString(ZELVORY_SOURCE_DIR) + "/data/levels.json");
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object().value("levels").toArray();
}

// Lifts every cover of a level, the topmost first (a later cover lies over an earlier one),
// then taps every target.
QString play_level(const QJsonObject& level) {
  const QJsonArray animals = level.value("animals").toArray();
  QString script;
  // The index is signed, so an empty list starts at -1 and adds nothing. With three animals the
  // covers go in the order 2, 1, 0.
  for (qsizetype k = animals.size() - 1; k >= 0; --k)
    script += "press Cover_" + animals.at(k).toObject().value("id").toString() + "\nwait 0.15\n";
  for (const QJsonValue& value : animals) {
    const QJsonObject animal = value.toObject();
    // An animal without a "target" key counts as a target; just an explicit false keeps it out of
    // the taps.
    if (animal.value("target").toBool(true))
      script += "press Animal_" + animal.value("id").toString() + "\nwait 0.3\n";
  }
  return script;
}

// A missing dump reads as empty text, so the contains() checks below fail instead of crashing.
QString read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class TestSearchMechanicsEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  // Levels 1 to 4, one mode each: on each next level the mode button opens that level
  // again, with its intro, in the next mode.
  void a_child_plays_a_level_in_each_of_the_four_modes_and_the_mode_stays_after_a_restart() {
    const QJsonArray levels = packaged_levels();
    QVERIFY(levels.size() >= 4);
    QTemporaryDir dir;
    QString script =
        "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\n"
        "press Play_search\nwait 0.5\nexpect-screen scenes/main\n";
    for (int mode = 0; mode < 4; ++mode) {
      // The new level's intro has to be closed before the mode button is pressed. The button
      // brings the intro back, which is why IntroStart is pressed a second time further down.
      if (mode > 0)
        script +=
            "press CompleteNext\nwait 0.6\npress IntroStart\nwait 0.3\npress SearchModeButton\nwait 0.4\n";
      script += "dump " + dir.filePath(QString("mode%1.json").arg(mode)) + "\n";
      script += "press IntroStart\nwait 0.3\n";
      script += "capture " + dir.filePath(QString("mode%1.png").arg(mode)) + "\n";
      if (mode == 3) script += "press SearchCallButton\nwait 0.3\n";
      script += play_level(levels.at(mode).toObject());
      script += "wait 1.2\ndump " + dir.filePath(QString("done%1.json").arg(mode)) + "\n";
    }
    AppProcess app;
    app.script = script;
    AppRun run = app.run(dir);
    QVERIFY(run.finished);
    QVERIFY2(run.exit_code == 0, qPrintable(run.output));

    const QStringList names = {"Прятки", "Силуэт", "Следы", "Голос"};
    for (int mode = 0; mode < 4; ++mode) {
      const QString start = read(dir.filePath(QString("mode%1.json").arg(mode)));
      QVERIFY2(start.contains(QString("УРОВЕНЬ %1").arg(mode + 1)), qPrintable(start.left(300)));
      QVERIFY2(start.contains("\"" + names[mode] + "\""), qPrintable(names[mode]));
      QVERIFY(start.contains("Cover_"));
      QCOMPARE(start.contains("Track_"), mode == 2);
      QCOMPARE(start.contains("SearchCallButton"), mode == 3);
      // A picture that was never written loads as a null image of size 0 x 0 and fails here too.
      QVERIFY(QImage(dir.filePath(QString("mode%1.png").arg(mode))).size() == QSize(1280, 720));
      QVERIFY2(read(dir.filePath(QString("done%1.json").arg(mode))).contains("Все нашлись!"),
               qPrintable(QString("level %1 is complete").arg(mode + 1)));
    }
    SettingsFile progress;
    QVERIFY(progress.load(dir.filePath("user/zelvory_progress.cfg")));
    QCOMPARE(progress.value("progress", "search").toList(), (QVariantList{1, 2, 3, 4}));
    SettingsFile world;
    QVERIFY(world.load(dir.filePath("user/zelvory_progress-world.cfg")));
    // Modes count from 0, so the fourth one, opened by three presses of the button, is stored as
    // 3.
    QCOMPARE(world.value("world", "accents").value<SettingsDict>().value(QString("search_mode")).toInt(), 3);

    // A new start keeps the last mode: level 5 opens with the call button.
    app.script =
        "wait 0.8\npress PlayButton\nwait 0.8\npress Play_search\nwait 0.5\n"
        "expect-screen scenes/main\npress IntroStart\nwait 0.3\npress SearchCallButton\nwait 0.3\n"
        "dump " +
        dir.filePath("again.json") + "\n";
    // The folder is the same as before, so this start finds the files the first run saved.
    run = app.run(dir);
    QVERIFY2(run.exit_code == 0, qPrintable(run.output));
    const QString again = read(dir.filePath("again.json"));
    QVERIFY(again.contains("УРОВЕНЬ 5"));
    QVERIFY(again.contains("\"Голос\""));
  }
};

QTEST_MAIN(TestSearchMechanicsEndToEnd)
#include "test_search_mechanics_end_to_end.moc"
