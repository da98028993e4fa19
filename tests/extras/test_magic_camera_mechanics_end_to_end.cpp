/*
 * Runs the real app twice on one temporary folder: first to colour a page in the coloring book,
 * then to take a framed photo with an image file as the camera. The saved progress is the only
 * link between the runs, so the first has to finish and be checked before the second starts. The
 * results are read from the progress file, the screen dump and the photo on disk.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "app_process.h"
#include "coloring_page_taps.h"
#include "engine/settings_file.h"

namespace {
const QString PORTRAIT = QStringLiteral(ZELVORY_FIXTURES_DIR "/games/magic_camera/portrait.jpg");

// QVERIFY returns without a value and cannot be used in a function that returns one, so a run that
// does not finish ends the whole test program through qFatal.
AppRun run_app(const QTemporaryDir& dir, const QStringList& arguments, const QString& script) {
  AppProcess app;
  app.arguments = arguments;
  app.script = script;
  const AppRun run = app.run(dir);
  if (!run.finished) qFatal("the app did not finish");
  return run;
}
}  // namespace

class TestMagicCameraMechanicsEndToEnd : public QObject {
  Q_OBJECT

 private slots:
  void a_child_colours_the_rabbit_and_takes_a_camera_photo_in_its_frame() {
    QTemporaryDir dir;
    // Photos go to the pictures folder of a home of the test's own.
    qputenv("HOME", dir.filePath("home").toUtf8());
    // On Linux Qt looks for the pictures folder in user-dirs.dirs under this directory before it
    // falls back to HOME, so a setting of the real user could otherwise send the photo elsewhere.
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    // First the rabbit gets its colours in the coloring book...
    AppRun run = run_app(dir, {"--qa-no-system-voice"},
                         "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\n"
                         "press NextPageButton\nwait 0.6\npress NextPageButton\nwait 0.6\n"
                         "press Play_coloring\nwait 0.5\nexpect-screen scenes/coloring_book\n" +
                             tap_page(450, 380) + "wait 1.2\n");
    QVERIFY2(run.exit_code == 0 && run.output.contains("QA_SCRIPT_DONE"), qPrintable(run.output));
    SettingsFile progress;
    QVERIFY(progress.load(dir.filePath("user/zelvory_progress.cfg")));
    // The tap must have left a record for page 1, or the second run would have no coloured page to
    // frame.
    QVERIFY(progress.has("coloring", "1"));

    // ...then the camera, opened from the hub, puts the page around the picture.
    const QString frame_capture = dir.filePath("frame.png");
    // The dump comes after the photo, so that the counter shows it, and before CameraBack, while
    // the camera screen is still up.
    run = run_app(
        dir, {"--hub-game=9", "--camera-file=" + PORTRAIT, "--qa-no-system-voice", "--window-size=800x600"},
        "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\n"
        "press Play_camera\nwait 0.6\nexpect-screen scenes/magic_camera\n"
        "press EnableCamera\nwait 1.0\npress CameraNextTask\nwait 0.3\n"
        "press CameraFrameButton\nwait 0.3\ncapture " +
            frame_capture + "\npress TakePhoto\nwait 1.0\ndump " + dir.filePath("camera.json") +
            "\npress CameraBack\nwait 0.6\nexpect-screen scenes/game_hub\n");
    QVERIFY2(run.exit_code == 0 && run.output.contains("QA_SCRIPT_DONE"), qPrintable(run.output));
    QFile dump(dir.filePath("camera.json"));
    QVERIFY(dump.open(QIODevice::ReadOnly));
    const QString shown = QString::fromUtf8(dump.readAll());
    // One press of CameraNextTask leads from the first task to this one.
    QVERIFY(shown.contains("Сделайте смешное фото вдвоём"));
    QVERIFY(shown.contains("CameraFrameCorner_3"));
    QVERIFY(shown.contains("📷  Снимков: 1"));

    QStringList photos;
    // Searches every folder under the test's home, so the name of the pictures folder does not
    // matter.
    QDirIterator it(dir.filePath("home"), {"zelvory_*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) photos << it.next();
    QCOMPARE(photos.size(), 1);
    const QImage photo(photos.first());
    QVERIFY(!photo.isNull());
    // The frame's pink border runs round the photo; the task panel's paper is not in it.
    QCOMPARE(photo.pixelColor(photo.width() / 2, 5), QColor("#e6abce"));
    QCOMPARE(photo.pixelColor(5, photo.height() / 2), QColor("#e6abce"));
    const QImage window(frame_capture);
    QVERIFY(!window.isNull());
  }
};

QTEST_MAIN(TestMagicCameraMechanicsEndToEnd)
#include "test_magic_camera_mechanics_end_to_end.moc"
