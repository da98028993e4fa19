/*
 * Starts the app twice on one temporary directory and judges it from outside, by its exit code,
 * its output, the JSON dumps its script asks for and the progress it saves. The first run catches
 * the orange fish and so completes level 1. The second run depends on that saved progress to open
 * level 2, so the two must stay in this order and share the directory.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app_process.h"
#include "engine/settings_file.h"
#include "games/fishing/fishing_rules.h"

namespace {

QString run_app(const QTemporaryDir& dir, const QString& script_text, int* exit_code) {
  AppProcess app;
  app.arguments = {"--hub-game=10"};
  app.script = script_text;
  const AppRun run = app.run(dir);
  if (!run.finished) qFatal("the app did not finish");
  *exit_code = run.exit_code;
  return run.output;
}

// The name of the one orange fish of level 1.
QString orange_fish_of_level_one() {
  // Names count from 1 and are padded to two digits: the orange fish of level 1 has place 4, so
  // the script presses Fish_05.
  for (const FishingRules::Fish& fish : FishingRules::spawn_fish(FishingRules::make_level_spec(1), 1))
    if (fish.spec.color == "orange") return QString("Fish_%1").arg(fish.place + 1, 2, 10, QChar('0'));
  return {};
}

// A file that can't be opened reads as an empty string, so a missing dump fails the text checks
// that follow.
QString read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class TestFishingEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void a_child_catches_the_orange_fish_from_the_hub_and_level_two_opens_next_time() {
    const QString orange = orange_fish_of_level_one();
    QVERIFY(!orange.isEmpty());
    QTemporaryDir dir;
    const QString script =
        "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\n"
        "press Play_fishing\nwait 0.6\nexpect-screen scenes/fishing\n"
        "press " +
        orange + "\nwait 1.6\ndump " + dir.filePath("complete.json") + "\n";
    int code = -1;
    QString out = run_app(dir, script, &code);
    QVERIFY2(code == 0, qPrintable(out));
    QVERIFY(out.contains("QA_SCRIPT_DONE"));
    const QString shown = read(dir.filePath("complete.json"));
    QVERIFY2(shown.contains("РЫБАЛКА УДАЛАСЬ"), "the completion card is up");
    QVERIFY(shown.contains("Поймано и отпущено 1 из 1"));

    SettingsFile progress;
    QVERIFY(progress.load(dir.filePath("user/zelvory_progress.cfg")));
    // The whole list is compared, so an extra or repeated level fails too.
    QCOMPARE(progress.value("progress", "fishing").toList(), QVariantList{1});

    // A new start: the card's Play opens the next open level, level 2.
    out = run_app(dir,
                  "wait 0.8\npress PlayButton\nwait 0.8\n"
                  "press Play_fishing\nwait 0.6\nexpect-screen scenes/fishing\ndump " +
                      dir.filePath("second.json") + "\n",
                  &code);
    QVERIFY2(code == 0, qPrintable(out));
    const QString second = read(dir.filePath("second.json"));
    QVERIFY(second.contains("УРОВЕНЬ 2"));
    QVERIFY(second.contains("Поймай одну синюю рыбку"));
  }
};

QTEST_MAIN(TestFishingEndToEnd)
#include "test_fishing_end_to_end.moc"
