/*
 * Runs the whole app as a separate process and judges it from outside, by its output, the screens
 * it dumps and the files it writes. A script of presses and waits leads from the start screen to
 * the memory game, and a second process in the same directory shows what was remembered.
 */
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "app_process.h"
#include "engine/settings_file.h"

namespace {

// Gives an empty string when the file cannot be opened, so a dump that was not written fails the
// text checks that follow.
QString read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class TestMemoryEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void from_the_hub_a_solo_deal_is_played_to_the_end_and_recorded() {
    // The deal is shuffled, so the app plays its open pairs itself (--qa-match-twice); the
    // first level of easy play holds two pairs.
    QTemporaryDir dir;
    AppProcess app;
    app.arguments = {"--mode=solo", "--qa-match-twice"};
    app.script =
        "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\n"
        "press NextPageButton\nwait 0.8\npress Play_memory\nwait 0.5\n"
        "expect-screen scenes/memory_pairs\nwait 3.5\n"
        "dump " +
        dir.filePath("complete.json") + "\n";
    // The directory holds the dumps and the app's user data, so a later run with the same one
    // finds the progress of this one.
    AppRun run = app.run(dir);
    QVERIFY2(run.finished && run.exit_code == 0, qPrintable(run.output));
    const QString shown = read(dir.filePath("complete.json"));
    QVERIFY2(shown.contains("Все пары найдены!"), qPrintable(shown.left(2000)));
    QVERIFY(shown.contains("Молодец! У тебя 2 пары лесных друзей."));
    QVERIFY(shown.contains("Сыграть ещё раз"));

    SettingsFile progress;
    QVERIFY(progress.load(dir.filePath("user/zelvory_progress.cfg")));
    // Finishing the first level leaves a list holding just 1, and the next visit offers level 2.
    QCOMPARE(progress.value("progress", "memory").toList(), QVariantList{1});

    // The next visit asks for the players again, on level 2; the hub opens on the page of
    // the game played last.
    AppProcess again;
    // No --mode switch this time, so the game stops to ask for the players.
    again.script =
        "wait 0.8\npress PlayButton\nwait 0.8\npress Play_memory\nwait 0.5\n"
        "dump " +
        dir.filePath("modes.json") +
        "\npress Mode_duo\nwait 0.3\n"
        "dump " +
        dir.filePath("duo.json") + "\n";
    run = again.run(dir);
    QVERIFY2(run.finished && run.exit_code == 0, qPrintable(run.output));
    QVERIFY(read(dir.filePath("modes.json")).contains("Как будем играть?"));
    const QString duo = read(dir.filePath("duo.json"));
    // The level was won alone but counts for two players too.
    QVERIFY(duo.contains("УРОВЕНЬ 2 ИЗ 50"));
    QVERIFY(duo.contains("Вдвоём  •  ход игрока 1"));
  }

  void the_capture_switch_saves_a_trio_deal_at_a_wide_size() {
    QTemporaryDir dir;
    const QString capture = dir.filePath("trio.png");
    AppProcess app;
    app.arguments = {"--game=memory", "--mode=trio", "--skip-preview", "--capture=" + capture,
                     "--window-size=2400x1080"};
    const AppRun run = app.run(dir);
    QVERIFY2(run.output.contains("CAPTURE_RESULT=0 PATH=" + capture), qPrintable(run.output));
    // An image that could not be loaded has an empty size, so this also fails when the file is
    // missing or broken.
    QCOMPARE(QImage(capture).size(), QSize(2400, 1080));
  }
};

QTEST_MAIN(TestMemoryEndToEnd)
#include "test_memory_end_to_end.moc"
