// The hub as the packaged app opens it: launch switches, a QA script pressing like a
// child, and the screenshot switch, run on the real binary.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
  int exit_code = -1;
  QString output;
};

// Runs the app on the fixture levels with a window that fits the offscreen screen.
Run run_app(const QTemporaryDir& folder, const QStringList& arguments, const QString& script) {
  QFile file(folder.filePath("run.qa"));
  if (file.open(QIODevice::WriteOnly)) file.write(script.toUtf8());
  file.close();
  QProcess app;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("ZELVORY_USER_DIR", folder.filePath("user"));
  env.insert("ZELVORY_RESOURCES", QStringLiteral(ZELVORY_FIXTURES_DIR "/screens"));
  app.setProcessEnvironment(env);
  app.start(ZELVORY_BINARY, QStringList{"--window-size=800x450", "--qa-script=" + file.fileName()} + arguments);
  Run run;
  if (!app.waitForFinished(30000)) {
    app.kill();
    app.waitForFinished();
    return run;
  }
  run.exit_code = app.exitCode();
  run.output = QString::fromUtf8(app.readAllStandardOutput());
  return run;
}

// The colour at a stage point of an 800 x 450 capture, where the stage is scaled by 800/1672.
QColor at_stage(const QImage& image, double x, double y) {
  const double scale = 800.0 / 1672.0;
  const double top = (450.0 - 941.0 * scale) / 2;
  return image.pixelColor(int(x * scale), int(top + y * scale));
}

bool near(const QColor& seen, const QColor& expected) {
  return std::abs(seen.red() - expected.red()) < 14 && std::abs(seen.green() - expected.green()) < 14 &&
         std::abs(seen.blue() - expected.blue()) < 14;
}

}  // namespace

class TestGameHubLaunch : public QObject {
  Q_OBJECT

 private slots:
  void capture_saves_the_page_the_switch_asked_for() {
    QTemporaryDir folder;
    const QString png = folder.filePath("hub.png");
    const Run run = run_app(folder, {"--hub-page=3", "--capture=" + png}, "press PlayButton\nwait 5\n");
    QCOMPARE(run.exit_code, 0);
    QVERIFY2(run.output.contains("CAPTURE_RESULT=0 PATH=" + png), qPrintable(run.output));
    const QImage image(png);
    QCOMPARE(image.size(), QSize(800, 450));
    // The third card of page 3 is the magic camera, with its wide Play button in violet.
    const double camera_left = 114 + 2 * (460 + 32);
    const QColor play = at_stage(image, camera_left + 60, 132 + 526 + 22);
    QVERIFY2(near(play, QColor("#9a6fd2")), qPrintable(play.name()));
  }

  void a_script_turns_pages_and_opens_a_level_select() {
    QTemporaryDir folder;
    const Run run = run_app(folder, {"--hub-game=14"},
                            "press PlayButton\nwait 0.2\nexpect-screen scenes/game_hub\n"
                            "press NextPageButton\nwait 0.4\npress Levels_search\nwait 0.2\n"
                            "expect-screen scenes/level_select\n");
    QVERIFY2(run.output.contains("QA_SCRIPT_DONE"), qPrintable(run.output));
    QCOMPARE(run.exit_code, 0);
  }
};

QTEST_MAIN(TestGameHubLaunch)
#include "test_game_hub_launch.moc"
