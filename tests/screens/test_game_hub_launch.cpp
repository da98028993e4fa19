// The hub as the packaged app opens it: launch switches, a QA script pressing like a
// child, and the screenshot switch, run on the real binary.
#include <QTemporaryDir>
#include <QtTest>

#include "fixture_app_run.h"

class TestGameHubLaunch : public QObject {
  Q_OBJECT

 private slots:
  void capture_saves_the_page_the_switch_asked_for() {
    QTemporaryDir folder;
    const QString png = folder.filePath("hub.png");
    const AppRun run =
        run_on_screen_fixtures(folder, {"--hub-page=3", "--capture=" + png}, "press PlayButton\nwait 5\n");
    QCOMPARE(run.exit_code, 0);
    QVERIFY2(run.output.contains("CAPTURE_RESULT=0 PATH=" + png), qPrintable(run.output));
    const QImage image(png);
    QCOMPARE(image.size(), QSize(800, 450));
    // The third card of page 3 is the magic camera, with its wide Play button in violet.
    const double camera_left = 114 + 2 * (460 + 32);
    const QColor play = colour_at_stage(image, camera_left + 60, 132 + 526 + 22);
    QVERIFY2(colour_near(play, QColor("#9a6fd2")), qPrintable(play.name()));
  }

  void a_script_turns_pages_and_opens_a_level_select() {
    QTemporaryDir folder;
    const AppRun run =
        run_on_screen_fixtures(folder, {"--hub-game=14"},
                               "press PlayButton\nwait 0.2\nexpect-screen scenes/game_hub\n"
                               "press NextPageButton\nwait 0.4\npress Levels_search\nwait 0.2\n"
                               "expect-screen scenes/level_select\n");
    QVERIFY2(run.output.contains("QA_SCRIPT_DONE"), qPrintable(run.output));
    QCOMPARE(run.exit_code, 0);
  }
};

QTEST_MAIN(TestGameHubLaunch)
#include "test_game_hub_launch.moc"
