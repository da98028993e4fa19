#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "app_process.h"
#include "engine/settings_file.h"
#include "games/fishing/fishing_rules.h"

namespace {

// Where the captures of a run go: the folder named by ZELVORY_KEEP_CAPTURES when it is set
// (to look at them after the run), else the run's own folder.
QString capture_path(const QTemporaryDir& dir, const QString& name) {
  const QString keep = qEnvironmentVariable("ZELVORY_KEEP_CAPTURES");
  return (keep.isEmpty() ? dir.path() : keep) + "/" + name;
}

// The place of the one orange fish of level 1, where it swims about.
QPointF orange_fish_place() {
  for (const FishingRules::Fish& fish : FishingRules::spawn_fish(FishingRules::make_level_spec(1), 1))
    if (fish.spec.color == "orange") return FishingRules::FISH_PLACES[fish.place];
  return {};
}

QString read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class TestFishingMechanicsEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  // From the hub a child switches fishing to leading the hook, leads it through the water to
  // the orange fish and lets go there: the fish is caught, the level recorded, and the way of
  // fishing kept for the next time.
  void a_child_leads_the_hook_to_the_orange_fish() {
    const QPointF fish = orange_fish_place();
    QVERIFY(!fish.isNull());
    QTemporaryDir dir;
    const QString hooked = capture_path(dir, "fishing_hook_mode.png");
    const QString caught = capture_path(dir, "fishing_caught.png");
    QString script =
        "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\n"
        "press Play_fishing\nwait 0.6\nexpect-screen scenes/fishing\n"
        "press HookModeButton\nwait 0.6\n"
        "dump " +
        dir.filePath("hook.json") + "\ncapture " + hooked + "\n";
    // From the right end of the lake, where no fish swims, to the fish's place.
    script += QString("drag 1480 620 %1 %2 1.2\n").arg(fish.x()).arg(fish.y());
    script += "wait 0.5\ncapture " + caught + "\nwait 1.2\ndump " + dir.filePath("done.json") + "\n";
    AppProcess app;
    app.arguments = {"--hub-game=10"};
    app.script = script;
    const AppRun run = app.run(dir);
    QVERIFY(run.finished);
    QVERIFY2(run.exit_code == 0, qPrintable(run.output));
    QVERIFY(run.output.contains("QA_SCRIPT_DONE"));

    const QString hook = read(dir.filePath("hook.json"));
    QVERIFY2(hook.contains("Вести крючок"), "the switch shows the hook mode");
    const QString done = read(dir.filePath("done.json"));
    QVERIFY2(done.contains("РЫБАЛКА УДАЛАСЬ"), "the completion card is up");
    QVERIFY(done.contains("Поймано и отпущено 1 из 1"));
    QCOMPARE(QImage(caught).size(), QSize(1280, 720));

    SettingsFile progress;
    QVERIFY(progress.load(dir.filePath("user/zelvory_progress.cfg")));
    QCOMPARE(progress.value("progress", "fishing").toList(), QVariantList{1});
    SettingsFile world;
    QVERIFY(world.load(dir.filePath("user/zelvory_progress-world.cfg")));
    QCOMPARE(world.value("world", "fishing_drag").toBool(), true);
  }
};

QTEST_MAIN(TestFishingMechanicsEndToEnd)
#include "test_fishing_mechanics_end_to_end.moc"
