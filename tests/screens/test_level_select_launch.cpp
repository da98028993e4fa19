// The level select as the packaged app opens it: the preview and game switches and the
// screenshot switch, run on the real binary.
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

class TestLevelSelectLaunch : public QObject {
  Q_OBJECT

 private slots:
  void capture_shows_the_previewed_progress_of_the_chosen_game() {
    QTemporaryDir folder;
    const QString png = folder.filePath("select.png");
    // The hub's Levels button of the search game, but the switch asks for memory (23 levels).
    const Run run = run_app(folder, {"--hub-page=1", "--game-select=memory", "--qa-completed=12", "--capture=" + png},
                            "press PlayButton\nwait 0.1\npress Levels_search\nwait 5\n");
    QCOMPARE(run.exit_code, 0);
    QVERIFY2(run.output.contains("CAPTURE_RESULT=0 PATH=" + png), qPrintable(run.output));
    const QImage image(png);
    QCOMPARE(image.size(), QSize(800, 450));
    // Page 2 (levels 11-20): tile 13 is open and cream, tile 14 locked and grey, tile 12 done.
    const double row_top = 284 + 24;
    QVERIFY2(near(at_stage(image, 216 + 1 * 254 + 24, row_top), QColor("#fff1bd")), "level 12 is not done");
    QVERIFY2(near(at_stage(image, 216 + 2 * 254 + 24, row_top), QColor("#fff8dd")), "level 13 is not open");
    QVERIFY2(near(at_stage(image, 216 + 3 * 254 + 24, row_top), QColor("#e2e5df")), "level 14 is not locked");
  }
};

QTEST_MAIN(TestLevelSelectLaunch)
#include "test_level_select_launch.moc"
