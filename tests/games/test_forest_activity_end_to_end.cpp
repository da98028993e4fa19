/*
 * Plays three forest games through the whole app, from the title over the hub to a finished first
 * level. Each test turns its moves into script text, and run_app adds the way in and a final dump
 * of the screen. The results are then read from outside: the exit code, the dumped texts and the
 * progress file in the temporary folder. Positions and melodies come from the game's own rules, so
 * the script follows them.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app_process.h"
#include "engine/settings_file.h"
#include "games/forest_activity/forest_activity_rules.h"

namespace R = ForestActivityRules;

namespace {

// What a run leaves behind. The dump stays empty if its file cannot be opened, so the text checks
// then fail.
struct Run {
  int code = -1;
  QString output;
  QString dump;
};

// The app from the title through the hub's card of `card` to its game, then `steps`.
Run run_app(const QTemporaryDir& dir, int card, const QString& game, const QString& steps) {
  AppProcess app;
  app.arguments = {QString("--hub-game=%1").arg(card)};
  const QString dump = dir.filePath(game + ".json");
  // The orchestra test runs twice in one folder under the same file name. Without this, a second
  // run that ended early would be judged by the dump of the first.
  QFile::remove(dump);
  // The steps are pasted in as they are, so they must end with a line break, or the dump command
  // would run into the last step.
  app.script = "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\npress Play_" + game +
               "\nwait 0.6\nexpect-screen scenes/forest_" + game + "\n" + steps + "dump " + dump + "\n";
  const AppRun run = app.run(dir);
  Run result;
  result.code = run.exit_code;
  result.output = run.output;
  QFile file(dump);
  if (file.open(QIODevice::ReadOnly)) result.dump = QString::fromUtf8(file.readAll());
  return result;
}

// Gives the levels completed in a game, or an empty list when the progress file cannot be loaded.
QVariantList progress_of(const QTemporaryDir& dir, const QString& game) {
  SettingsFile progress;
  if (!progress.load(dir.filePath("user/zelvory_progress.cfg"))) return {};
  return progress.value("progress", game).toList();
}

// Writes a position the way the drag step takes it: x, a space, y.
QString point(const QPointF& p) { return QString("%1 %2").arg(p.x()).arg(p.y()); }

}  // namespace

class TestForestActivityEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  // A new player plays easy: two places and three boards on level 1.
  void the_beaver_gets_its_bridge() {
    QTemporaryDir dir;
    // Easy play is asked for here as well, so that these positions match the places a new player
    // sees.
    const auto places = R::workshop_slots(0, true);
    const auto boards = R::workshop_boards(places);
    QString steps;
    // The spare first: it fits nowhere and glides back.
    steps += "drag " + point(boards.back().centre) + " " + point(places[0].centre) + " 0.3\nwait 0.4\n";
    // The boards stand in the order of the places, with the spare last, so the loop never drags
    // the spare again. On level 1 all places lie flat, and no board has to be turned.
    for (int i = 0; i < int(places.size()); ++i)
      steps += "drag " + point(boards[i].centre) + " " + point(places[i].centre) + " 0.3\nwait 0.4\n";
    const Run run = run_app(dir, 12, "workshop", steps + "wait 0.3\n");
    QVERIFY2(run.code == 0, qPrintable(run.output));
    QVERIFY(run.dump.contains("Мост готов"));
    QVERIFY(run.dump.contains("У тебя получилось!"));
    QCOMPARE(progress_of(dir, "workshop"), QVariantList{1});
  }

  // The owl's melody of level 1 played back, then an own melody that is still there after a
  // restart of the app.
  void the_orchestra_repeats_a_melody_and_keeps_the_own_one() {
    QTemporaryDir dir;
    const QVector<int> melody = R::melody(0, true);
    // Two own notes are recorded first. Then composing is switched off and the melody is heard;
    // the wait outlasts its two notes at 0.6 s each, because instruments do not answer while it
    // plays.
    QString steps =
        "press ComposeButton\nwait 0.2\npress Instrument_3\nwait 0.1\npress Instrument_4\nwait 0.2\n"
        "press ComposeButton\nwait 0.2\npress ListenButton\nwait 1.6\n";
    // Notes count from 0 and instruments from 1, so note 0 is Instrument_1.
    for (int note : melody) steps += QString("press Instrument_%1\nwait 0.2\n").arg(note + 1);
    Run run = run_app(dir, 13, "orchestra", steps);
    QVERIFY2(run.code == 0, qPrintable(run.output));
    QVERIFY(run.dump.contains("Мелодия сыграна"));
    QCOMPARE(progress_of(dir, "orchestra"), QVariantList{1});

    // Uses the same folder, so the two notes of the first run are still there and one more makes
    // three.
    run = run_app(dir, 13, "orchestra", "press ComposeButton\nwait 0.2\npress Instrument_1\nwait 0.2\n");
    QVERIFY2(run.code == 0, qPrintable(run.output));
    QVERIFY2(run.dump.contains("Звуков в твоей мелодии: 3"), qPrintable(run.dump.left(2000)));
  }

  void the_rabbit_harvests_its_garden() {
    QTemporaryDir dir;
    // Carrot seeds are in hand at the start, so bed 1 is sown without choosing a tool. Bed 2 wants
    // flowers. The long wait lets both beds ripen after the sun, before the basket is used.
    const QString steps =
        "press Bed_1\npress Tool_flower\npress Bed_2\n"
        "press Tool_water\npress Bed_1\npress Bed_2\n"
        "press Tool_sun\npress Bed_1\npress Bed_2\nwait 2.9\n"
        "press Tool_harvest\npress Bed_1\npress Bed_2\nwait 0.3\n";
    const Run run = run_app(dir, 14, "garden", steps);
    QVERIFY2(run.code == 0, qPrintable(run.output));
    QVERIFY(run.dump.contains("Урожай собран"));
    QCOMPARE(progress_of(dir, "garden"), QVariantList{1});
  }
};

QTEST_MAIN(TestForestActivityEndToEnd)
#include "test_forest_activity_end_to_end.moc"
