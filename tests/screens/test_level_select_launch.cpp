// The level select as the packaged app opens it: the preview and game switches and the
// screenshot switch, run on the real binary.
#include <QTemporaryDir>
#include <QtTest>

#include "fixture_app_run.h"

class TestLevelSelectLaunch : public QObject {
  Q_OBJECT

 private slots:
  void capture_shows_the_previewed_progress_of_the_chosen_game() {
    QTemporaryDir folder;
    const QString png = folder.filePath("select.png");
    // The hub's Levels button of the search game, but the switch asks for memory (23 levels).
    const AppRun run = run_on_screen_fixtures(
        folder, {"--hub-page=1", "--game-select=memory", "--qa-completed=12", "--capture=" + png},
        "press PlayButton\nwait 0.1\npress Levels_search\nwait 5\n");
    QCOMPARE(run.exit_code, 0);
    QVERIFY2(run.output.contains("CAPTURE_RESULT=0 PATH=" + png), qPrintable(run.output));
    const QImage image(png);
    QCOMPARE(image.size(), QSize(800, 450));
    // Page 2 (levels 11-20): tile 13 is open and cream, tile 14 locked and grey, tile 12 done.
    const double row_top = 284 + 24;
    QVERIFY2(colour_near(colour_at_stage(image, 216 + 1 * 254 + 24, row_top), QColor("#fff1bd")),
             "level 12 is not done");
    QVERIFY2(colour_near(colour_at_stage(image, 216 + 2 * 254 + 24, row_top), QColor("#fff8dd")),
             "level 13 is not open");
    QVERIFY2(colour_near(colour_at_stage(image, 216 + 3 * 254 + 24, row_top), QColor("#e2e5df")),
             "level 14 is not locked");
  }
};

QTEST_MAIN(TestLevelSelectLaunch)
#include "test_level_select_launch.moc"
