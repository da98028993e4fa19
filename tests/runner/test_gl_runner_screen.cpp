/*
 * Starts the app through AppProcess with the runner game and a capture path, then judges the run
 * by what it left behind: its printed output and the saved picture. The output must hold one ready
 * line and a capture result of zero, and the picture must load and show many colours.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "app_process.h"

// The runner screen inside the real app window: the 3D view is drawn under the 2D items
// through the view's GL viewport, announced once, and captured like any other screen.
class TestGlRunnerScreen : public QObject {
  Q_OBJECT

 private slots:
  void the_app_shows_the_forest_and_announces_its_renderer() {
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" ||
        (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")))
      QSKIP("No display to open the app's GL window on; this check runs under xvfb-run.");
    QTemporaryDir folder;
    const QString picture = folder.filePath("runner.png");
    AppProcess app;
    app.arguments = {"--game=runner", "--capture=" + picture, "--qa-no-system-voice"};
    app.offscreen = false;
    app.timeout_ms = 60000;
    const AppRun run = app.run(folder);
    if (!run.finished) QFAIL("the app did not finish its capture within a minute");
    const QString output = run.output;
    // The \S asks for at least one visible character after the equals sign, so a ready line with
    // an empty renderer name fails.
    QVERIFY2(output.contains(QRegularExpression(R"(\[TINKULI_RUNNER_READY\] renderer=\S.*\n)")),
             qPrintable(output));
    QCOMPARE(output.count("[TINKULI_RUNNER_READY]"), 1);
    QVERIFY2(output.contains("CAPTURE_RESULT=0"), qPrintable(output));
    const QImage shot(picture);
    QVERIFY(!shot.isNull());
    QSet<QRgb> colours;
    // One pixel in sixteen is sampled; a blank or flat view would give far too few colours.
    for (int y = 0; y < shot.height(); y += 4)
      for (int x = 0; x < shot.width(); x += 4) colours.insert(shot.pixel(x, y));
    QVERIFY2(colours.size() > 300,
             qPrintable(QString("the window shows only %1 colours").arg(colours.size())));
  }
};

QTEST_GUILESS_MAIN(TestGlRunnerScreen)
#include "test_gl_runner_screen.moc"
