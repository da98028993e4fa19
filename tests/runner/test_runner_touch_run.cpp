#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "app_process.h"
#include "engine/settings_dict.h"
#include "engine/settings_file.h"
#include "qa_dump.h"

// The real app from the title to the forest run's finish, steered only by taps on the four
// touch buttons (and the dialog's buttons): left before the first rock, a jump over the
// stream, then on into the rock that waits in the left lane past the first checkpoint. The
// rescue dialog sends the run back to 54 m in the middle lane with the leaves kept; a duck
// under the root arch and a step right after the last rock lead to the glade. The child plays
// in the journey's independent mode, where the run keeps its plain rules (easy mode would
// jump, duck and keep checkpoints for it).
class TestRunnerTouchRun : public QObject {
  Q_OBJECT

 private slots:
  void a_child_runs_with_the_touch_buttons_through_a_rescue_to_the_finish() {
    QTemporaryDir dir;
    const QString rescue_dump = dir.filePath("rescue.json");
    const QString finish_dump = dir.filePath("finish.json");
    QVERIFY(QDir().mkpath(dir.filePath("user")));
    SettingsFile world;
    world.set_value("world", "mode", "independent");
    QVERIFY(world.save(dir.filePath("user/zelvory_progress-world.cfg")));
    AppProcess app;
    app.timeout_ms = 120000;
    // Waits are seconds of the run at 7.8 m/s. From the start: d 10 left, d 42 jump, the rock
    // at 67 in the left lane at about 8.5 s. From the rescue's button (d 54): d 158 duck under
    // the arch at 161, d 186 right, the finish at 200.
    app.script =
        "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\n"
        "press Play_runner\nwait 0.8\nexpect-screen scenes/forest_runner\n"
        "press RunnerPrimary\nwait 1.3\npress RunnerLeft\nwait 4.08\npress RunnerJump\n"
        "wait 4.6\ndump " +
        rescue_dump +
        "\npress RunnerPrimary\nwait 13.33\npress RunnerSlide\nwait 3.6\npress RunnerRight\n"
        "wait 2.6\ndump " +
        finish_dump + "\n";
    const AppRun run = app.run(dir);
    QVERIFY2(run.finished, "the app did not finish the script");
    QVERIFY2(run.exit_code == 0, qPrintable(run.output));

    // One rescue, at the rock past the first checkpoint.
    QCOMPARE(run.output.count("[VELMO_RUNNER_RESCUE]"), 1);
    const QRegularExpression rescue(R"(\[VELMO_RUNNER_RESCUE\] d=([\d.]+) checkpoint=([\d.]+))");
    const auto rescued = rescue.match(run.output);
    QVERIFY2(rescued.hasMatch(), qPrintable(run.output));
    QVERIFY2(std::abs(rescued.captured(1).toDouble() - 66.3) < 0.5, qPrintable(rescued.captured(0)));
    QCOMPARE(rescued.captured(2).toDouble(), 54.0);

    // While the rescue dialog is up the touch buttons are gone and the counters keep the leaves.
    const QJsonObject dialog = dump_item(rescue_dump, "RunnerDialog");
    QCOMPARE(dialog.value("state").toString(), QString("rescue"));
    QVERIFY(!dump_item(rescue_dump, "RunnerJump").value("visible").toBool(true));
    const QString leaves_at_rescue = dump_item(rescue_dump, "RunnerLeaves").value("text").toString();

    const QRegularExpression finished(R"(\[VELMO_RUNNER_FINISHED\] leaves=(\d+) seeds=(\d+))");
    const auto match = finished.match(run.output);
    QVERIFY2(match.hasMatch(), qPrintable(run.output));
    const int leaves = match.captured(1).toInt(), seeds = match.captured(2).toInt();
    QVERIFY2(leaves > 10, qPrintable(match.captured(0)));
    // The rescue kept what was collected before it: the finish counts at least as many.
    const int before = leaves_at_rescue.section(' ', -1).toInt();
    QVERIFY2(before > 0 && before <= leaves, qPrintable(leaves_at_rescue));
    QCOMPARE(dump_item(finish_dump, "RunnerDialog").value("state").toString(), QString("finished"));

    SettingsFile progress;
    QVERIFY(progress.load(dir.filePath("user/zelvory_progress.cfg")));
    const SettingsDict best = progress.value("runner", "best").value<SettingsDict>();
    QCOMPARE(best.value(QString("leaves"), -1).toInt(), leaves);
    QCOMPARE(best.value(QString("seeds"), -1).toInt(), seeds);
    QCOMPARE(best.value(QString("runs"), -1).toInt(), 1);
    QCOMPARE(progress.value("progress", "runner").toList(), QVariantList{1});
  }
};

QTEST_GUILESS_MAIN(TestRunnerTouchRun)
#include "test_runner_touch_run.moc"
