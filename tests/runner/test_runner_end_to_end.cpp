#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app_process.h"
#include "engine/settings_dict.h"
#include "engine/settings_file.h"

// The real app from the title to the forest run's finish, played with keys from a QA script:
// the left lane past the first rock, a jump over the stream, the middle lane past the rock on
// the left, along the pond and over the log, then the left lane under nothing past the root
// arch to the glade. The progress file records the run.
class TestRunnerEndToEnd : public QObject {
  Q_OBJECT

 private slots:
  void a_child_runs_from_the_hub_to_the_finish_with_the_keyboard() {
    QTemporaryDir dir;
    const QString dump = dir.filePath("finish.json");
    AppProcess app;
    app.timeout_ms = 120000;
    // Waits are seconds of the run at 7.8 m/s: d 10 left, d 42 jump, d 56 right, d 142 left.
    app.script =
        "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\n"
        "press Play_runner\nwait 0.8\nexpect-screen scenes/forest_runner\n"
        "press RunnerPrimary\nwait 1.3\nkey Left\nwait 4.08\nkey Space\nwait 1.82\nkey Right\n"
        "wait 11.0\nkey Left\nwait 8.5\ndump " +
        dump + "\n";
    const AppRun run = app.run(dir);
    QVERIFY2(run.finished, "the app did not finish the script");
    QVERIFY2(run.exit_code == 0, qPrintable(run.output));
    QVERIFY2(!run.output.contains("[VELMO_RUNNER_RESCUE]"), qPrintable(run.output));
    const QRegularExpression finished(R"(\[VELMO_RUNNER_FINISHED\] leaves=(\d+) seeds=(\d+))");
    const auto match = finished.match(run.output);
    QVERIFY2(match.hasMatch(), qPrintable(run.output));
    const int leaves = match.captured(1).toInt(), seeds = match.captured(2).toInt();
    QVERIFY(leaves > 10);

    QFile shown(dump);
    QVERIFY(shown.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(shown.readAll());
    QVERIFY(text.contains("Мы на поляне!"));
    QVERIFY(text.contains(QString("Листочки: %1     Семечки: %2 / 3").arg(leaves).arg(seeds)));

    SettingsFile progress;
    QVERIFY(progress.load(dir.filePath("user/zelvory_progress.cfg")));
    const SettingsDict best = progress.value("runner", "best").value<SettingsDict>();
    QCOMPARE(best.value(QString("leaves"), -1).toInt(), leaves);
    QCOMPARE(best.value(QString("seeds"), -1).toInt(), seeds);
    QCOMPARE(best.value(QString("runs"), -1).toInt(), 1);
    QCOMPARE(progress.value("progress", "runner").toList(), QVariantList{1});
    QCOMPARE(progress.value("navigation", "last_game").toString(), QString("runner"));
  }
};

QTEST_GUILESS_MAIN(TestRunnerEndToEnd)
#include "test_runner_end_to_end.moc"
