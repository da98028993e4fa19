/*
 * Runs the app as a separate process with a script of presses, then checks its output, the screen
 * dumps and the saved world file. Nothing can be read from the live app, so each fact has to be
 * left in the temporary folder.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app_process.h"
#include "engine/settings_file.h"

class TestForestAdventureEndToEnd : public QObject {
  Q_OBJECT
 private slots:
  void a_child_starts_the_picnic_story_from_the_hub_and_lands_in_its_first_game() {
    QTemporaryDir dir;
    const QString story_dump = dir.filePath("story.json");
    const QString game_dump = dir.filePath("game.json");
    AppProcess app;
    // Each press is followed by a wait, so the next command meets the new screen. The first dump
    // comes before HelpFriendsButton, while the story panel is still shown.
    app.script =
        "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\n"
        "press AdventureButton\nwait 0.6\nexpect-screen scenes/forest_adventure\n"
        "press StartStory_0\nwait 0.4\ndump " +
        story_dump +
        "\n"
        "press HelpFriendsButton\nwait 0.8\nexpect-screen scenes/main\ndump " +
        game_dump + "\n";
    const AppRun run = app.run(dir);
    QVERIFY2(run.finished, "the app did not finish");
    QVERIFY2(run.exit_code == 0, qPrintable(run.output));
    QVERIFY(run.output.contains("QA_SCRIPT_DONE"));

    QFile story(story_dump);
    QVERIFY(story.open(QIODevice::ReadOnly));
    const QString shown = QString::fromUtf8(story.readAll());
    QVERIFY2(shown.contains("Найди гостей для пикника"), "the panel shows the first task");
    QVERIFY(shown.contains("0 / 6"));
    QVERIFY(QFile::exists(game_dump));

    SettingsFile world;
    QVERIFY(world.load(dir.filePath("user/zelvory_progress-world.cfg")));
    QCOMPARE(world.value("world", "story").toInt(), 0);
    // Opening the first game does not count as finishing it, so the step is still 0.
    QCOMPARE(world.value("world", "step").toInt(), 0);
    QCOMPARE(world.value("world", "active").toBool(), true);
  }
};

QTEST_MAIN(TestForestAdventureEndToEnd)
#include "test_forest_adventure_end_to_end.moc"
