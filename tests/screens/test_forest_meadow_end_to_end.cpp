#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app_process.h"
#include "engine/settings_dict.h"
#include "engine/settings_file.h"

// A child who has finished five levels goes from the hub to the meadow, picks the gift,
// switches on the arrange mode and carries the new swing up the meadow; the world file keeps
// the gift where it was put.
class TestForestMeadowEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void a_child_chooses_a_gift_on_the_meadow_and_puts_it_in_its_place() {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("user"));
    SettingsFile progress;
    progress.set_value("progress", "search", QVariantList{1, 2, 3, 4, 5});
    QVERIFY(progress.save(dir.filePath("user/zelvory_progress.cfg")));

    const QString dump = dir.filePath("meadow.json");
    AppProcess app;
    app.script =
        "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\n"
        "press MeadowButton\nwait 0.6\nexpect-screen scenes/forest_meadow\n"
        "press RewardChoice_swing\nwait 0.6\nexpect-screen scenes/forest_meadow\n"
        "press ArrangeButton\nwait 0.2\ndrag 430 580 900 420 0.6\nwait 0.6\n"
        "dump " +
        dump + "\n";
    const AppRun run = app.run(dir);
    QVERIFY2(run.finished, "the app did not finish");
    QVERIFY2(run.exit_code == 0, qPrintable(run.output));
    QVERIFY(run.output.contains("QA_SCRIPT_DONE"));

    QFile shown(dump);
    QVERIFY(shown.open(QIODevice::ReadOnly));
    const QString items = QString::fromUtf8(shown.readAll());
    QVERIFY2(items.contains("Decoration_swing"), "the swing stands on the meadow");
    QVERIFY2(!items.contains("RewardChoice_"), "one gift earned, one chosen: nothing more is offered");
    QVERIFY(items.contains("Перетаскивай украшения пальцем"));

    SettingsFile world;
    QVERIFY(world.load(dir.filePath("user/zelvory_progress-world.cfg")));
    const SettingsDict decorations = world.value("world", "decorations").value<SettingsDict>();
    QVERIFY(decorations.contains(QString("swing")));
    const SettingsDict swing = decorations.value(QString("swing")).value<SettingsDict>();
    const QPointF position = swing.value(QString("position")).toPointF();
    QVERIFY2(std::abs(position.x() - 900) < 4 && std::abs(position.y() - 420) < 4,
             qPrintable(QString("stored at %1, %2").arg(position.x()).arg(position.y())));
  }
};

QTEST_MAIN(TestForestMeadowEndToEnd)
#include "test_forest_meadow_end_to_end.moc"
