/*
 * Runs the application twice as a separate process and plays the mother-and-baby game through a
 * script of presses and drags. The drag points come from the project's level file and the card
 * rectangles of MotherBabyRules, so the script follows the data. The first run switches the mode
 * and completes level 1; the second uses the same folder and must find the saved progress and
 * mode.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "app_process.h"
#include "engine/settings_dict.h"
#include "engine/settings_file.h"
#include "games/mother_baby/mother_baby_rules.h"

namespace {

// An unreadable file gives an empty object and so no babies, which the size check in the test then
// reports.
QJsonObject first_level() {
  QFile file(QString(ZELVORY_SOURCE_DIR) + "/data/mother_baby_levels.json");
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object().value("levels").toArray().at(0).toObject();
}

QStringList ids(const QJsonValue& list) {
  QStringList out;
  for (const QJsonValue& id : list.toArray()) out.append(id.toString());
  return out;
}

// A missing dump reads as an empty string, so the contains checks on it fail.
QString read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString point(const QPointF& p) { return QString("%1 %2").arg(p.x()).arg(p.y()); }

}  // namespace

class TestMotherBabyMechanicsEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void a_child_switches_to_lead_home_and_carries_every_baby_to_its_mother() {
    const QJsonObject level = first_level();
    const QStringList babies = ids(level.value("pairs"));
    const QStringList mothers = ids(level.value("parent_order"));
    QVERIFY(babies.size() >= 2 && babies.size() <= 3);  // as easy play keeps it
    QTemporaryDir dir;
    // Two presses of the mode button lead from the first mode to the third. IntroStart follows
    // each of them because a switch opens the level again with its intro.
    QString script =
        "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\n"
        "press Play_mother_baby\nwait 0.5\nexpect-screen scenes/mother_baby\n"
        "press IntroStart\nwait 0.3\n"
        "press FamilyModeButton\nwait 0.3\npress IntroStart\nwait 0.3\n"
        "press FamilyModeButton\nwait 0.3\npress IntroStart\nwait 0.3\n"
        "dump " +
        dir.filePath("lead_home.json") + "\n";
    // The first baby to a mother that is not hers: it only comes back.
    const QPointF first = MotherBabyRules::card_rect(babies.size(), 0, true).center();
    // The row of the second baby's mother, who cannot be the first baby's. The size check above
    // guarantees that babies[1] exists.
    const int stranger = mothers.indexOf(babies[1]);
    script += "drag " + point(first) + " " +
              point(MotherBabyRules::card_rect(mothers.size(), stranger, false).center()) + "\nwait 0.4\n";
    // Joined cards keep their rows, so rectangles computed for the full column hold to the last
    // baby.
    for (int row = 0; row < babies.size(); ++row) {
      const QPointF from = MotherBabyRules::card_rect(babies.size(), row, true).center();
      const QPointF to =
          MotherBabyRules::card_rect(mothers.size(), mothers.indexOf(babies[row]), false).center();
      script += "drag " + point(from) + " " + point(to) + "\nwait 0.5\n";
    }
    script += "wait 1.0\ndump " + dir.filePath("complete.json") + "\n";

    AppProcess app;
    app.arguments = {"--window-size=800x450"};
    app.script = script;
    AppRun run = app.run(dir);
    QVERIFY(run.finished);
    QVERIFY2(run.exit_code == 0, qPrintable(run.output));
    QVERIFY(read(dir.filePath("lead_home.json")).contains("Проводи домой"));
    const QString shown = read(dir.filePath("complete.json"));
    QVERIFY2(shown.contains("Все семьи вместе!"), "every baby was carried home");

    SettingsFile progress;
    QVERIFY(progress.load(dir.filePath("user/zelvory_progress.cfg")));
    QCOMPARE(progress.value("progress", "mother_baby").toList(), QVariantList{1});
    SettingsFile world;
    QVERIFY(world.load(dir.filePath("user/zelvory_progress-world.cfg")));
    // Two presses took the stored mode from 0 through 1 to 2.
    QCOMPARE(world.value("world", "accents").value<SettingsDict>().value(QString("family_mode")).toInt(), 2);

    // Next time the game opens in the same mode.
    app.script =
        "wait 0.8\npress PlayButton\nwait 0.8\npress Play_mother_baby\nwait 0.5\n"
        "press IntroStart\nwait 0.3\ndump " +
        dir.filePath("again.json") + "\n";
    // The same dir is passed again, so this process starts from the files the first run left.
    run = app.run(dir);
    QVERIFY2(run.exit_code == 0, qPrintable(run.output));
    const QString again = read(dir.filePath("again.json"));
    QVERIFY(again.contains("УРОВЕНЬ 2 ИЗ"));
    QVERIFY2(again.contains("Проводи домой"), "the mode survives a restart");
  }
};

QTEST_MAIN(TestMotherBabyMechanicsEndToEnd)
#include "test_mother_baby_mechanics_end_to_end.moc"
