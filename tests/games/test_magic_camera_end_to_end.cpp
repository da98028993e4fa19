#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineF>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <array>

#include "app_process.h"
#include "engine/resources.h"
#include "engine/screen_host.h"
#include "games/magic_camera/magic_camera_screen.h"
#include "games/magic_camera/magic_camera_view.h"
#include "kit/picture.h"
#include "test_app.h"

#ifdef ZELVORY_HAS_OPENCV
#include "platform/camera/desktop_face_finder.h"
#endif

namespace {
const QString PORTRAIT = QStringLiteral(ZELVORY_FIXTURES_DIR "/games/magic_camera/portrait.jpg");
// Where the face of the portrait is, as fractions of the picture (measured by eye on the
// fixture: forehead to chin, ear to ear).
const QRectF FACE(0.30, 0.08, 0.26, 0.38);
// Two faces before a painting that the cascades take for faces, four seconds looping: the
// portrait's face grows while the other shrinks and back, each swaying a little sideways
// (made with ffmpeg from the portrait, a public-domain photograph and a public-domain
// painting). Where each face's eyes can be, as fractions of the picture.
const QString MOVING_FACE = QStringLiteral(ZELVORY_FIXTURES_DIR "/games/magic_camera/moving_face.webm");
const std::array<QRectF, 2> MOVING_FACES = {QRectF(0.36, 0.36, 0.2, 0.2), QRectF(0.71, 0.36, 0.18, 0.2)};
}  // namespace

class TestMagicCameraEndToEnd : public QObject {
  Q_OBJECT

 private slots:
  void the_desktop_finder_finds_the_portraits_face() {
#ifndef ZELVORY_HAS_OPENCV
    QSKIP("built without OpenCV: the touch fallback stands in");
#else
    if (!DesktopFaceFinder::available()) QSKIP("OpenCV's face cascade is not installed");
    const QImage portrait(PORTRAIT);
    QVERIFY(!portrait.isNull());
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    portrait.convertToFormat(QImage::Format_Grayscale8)
        .scaled(320, 240, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .save(&buffer, "JPEG", 58);
    DesktopFaceFinder::Detector detector;
    QVERIFY(detector.loaded());
    for (bool mirrored : {false, true}) {
      const QJsonObject answer = QJsonDocument::fromJson(detector.detect(jpeg, mirrored).toUtf8()).object();
      const QJsonArray faces = answer.value("faces").toArray();
      QCOMPARE(faces.size(), 1);
      const QJsonObject face = faces.first().toObject();
      const double x = mirrored ? 1 - face.value("x").toDouble() : face.value("x").toDouble();
      QVERIFY2(FACE.contains(QPointF(x, face.value("y").toDouble())),
               qPrintable(QJsonDocument(face).toJson()));
      QVERIFY(face.value("width").toDouble() > 0.1 && face.value("width").toDouble() < 0.4);
      QVERIFY(std::abs(face.value("roll").toDouble()) < 0.3);
    }
    // Pictures without a face, or no picture at all, give an empty list.
    QImage blank(320, 240, QImage::Format_Grayscale8);
    blank.fill(128);
    QByteArray empty;
    QBuffer out(&empty);
    out.open(QIODevice::WriteOnly);
    blank.save(&out, "JPEG", 58);
    QCOMPARE(detector.detect(empty, false), QString(R"({"faces":[]})"));
    QCOMPARE(detector.detect("not a picture", false), QString(R"({"faces":[]})"));
#endif
  }

  // The portrait as the camera would send it: turned about its face, or shrunk on a grey
  // wall so the face is `face_pixels` wide in the 320 x 240 frame.
  void the_finder_finds_small_and_tilted_faces_data() {
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("face_pixels");
    QTest::newRow("tilted 30 degrees left") << -30.0 << 0.0;
    QTest::newRow("tilted 30 degrees right") << 30.0 << 0.0;
    QTest::newRow("a face 40 pixels wide") << 0.0 << 40.0;
  }
  void the_finder_finds_small_and_tilted_faces() {
#ifndef ZELVORY_HAS_OPENCV_DNN
    QSKIP("built without OpenCV's DNN module: the cascades find upright faces only");
#else
    QFETCH(double, degrees);
    QFETCH(double, face_pixels);
    DesktopFaceFinder::Detector detector;
    QVERIFY(detector.uses_network());
    const QImage portrait = QImage(PORTRAIT).convertToFormat(QImage::Format_RGB32);
    QImage frame(320, 240, QImage::Format_RGB32);
    frame.fill(QColor(120, 120, 120));
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPointF face = QPointF(FACE.center().x() * 320, FACE.center().y() * 240);
    if (face_pixels > 0) {
      // Shrunk about the middle of the frame.
      const double shrink = face_pixels / (FACE.width() * 320);
      const QRectF at(160 - 160 * shrink, 120 - 120 * shrink, 320 * shrink, 240 * shrink);
      painter.drawImage(at, portrait);
      face = at.topLeft() + face * shrink;
    } else {
      painter.translate(face);
      painter.rotate(degrees);
      painter.translate(-face);
      painter.drawImage(QRectF(0, 0, 320, 240), portrait);
    }
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    frame.convertToFormat(QImage::Format_Grayscale8).save(&buffer, "JPEG", 58);
    const QJsonArray faces =
        QJsonDocument::fromJson(detector.detect(jpeg, false).toUtf8()).object().value("faces").toArray();
    QCOMPARE(faces.size(), 1);
    const QJsonObject found = faces.first().toObject();
    const QPointF centre(found.value("x").toDouble() * 320, found.value("y").toDouble() * 240);
    const double width = face_pixels > 0 ? face_pixels : FACE.width() * 320;
    QVERIFY2(QLineF(centre, face).length() < width * 0.4,
             qPrintable(QString("%1 %2").arg(centre.x()).arg(centre.y())));
    QVERIFY(found.value("width").toDouble() * 320 > width * 0.6);
    QVERIFY(found.value("width").toDouble() * 320 < width * 1.6);
    // The roll follows the tilt, positive turning clockwise.
    QVERIFY2(std::abs(found.value("roll").toDouble() - degrees * M_PI / 180) < 0.2,
             qPrintable(QString::number(found.value("roll").toDouble())));
#endif
  }

  void without_the_packaged_model_the_cascades_find_faces() {
#ifndef ZELVORY_HAS_OPENCV
    QSKIP("built without OpenCV");
#else
    if (!DesktopFaceFinder::available()) QSKIP("OpenCV's face cascade is not installed");
    QTemporaryDir empty;
    Resources::set_root(empty.path());
    DesktopFaceFinder::Detector detector;
    Resources::set_root(QString());
    QVERIFY(detector.loaded());
    QVERIFY(!detector.uses_network());
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImage(PORTRAIT).convertToFormat(QImage::Format_Grayscale8).scaled(320, 240).save(&buffer, "JPEG", 58);
    const QJsonArray faces =
        QJsonDocument::fromJson(detector.detect(jpeg, false).toUtf8()).object().value("faces").toArray();
    QCOMPARE(faces.size(), 1);
#endif
  }

  void the_glasses_land_on_the_portraits_eyes_through_the_file_camera() {
#ifndef ZELVORY_HAS_OPENCV
    QSKIP("built without OpenCV: the touch fallback stands in");
#else
    if (!DesktopFaceFinder::available()) QSKIP("OpenCV's face cascade is not installed");
    TestApp test({"--camera-file=" + PORTRAIT});
    test.show("scenes/magic_camera");
    auto* screen = qobject_cast<MagicCameraScreen*>(test->host().current());
    QVERIFY(screen->bridge());
    QVERIFY(test.press("EnableCamera"));
    // The finder works on its own thread: step the app until its answer is in.
    for (int i = 0; i < 200 && screen->faces().count() == 0; ++i) {
      test.advance(0.05);
      QTest::qWait(10);
    }
    QCOMPARE(screen->faces().count(), 1);
    QCOMPARE(screen->status_text(), QString("Найдено лиц: 1 · маски следуют за вами"));
    test.advance(0.3);
    const QSizeF area = qobject_cast<MagicCameraView*>(screen->camera_stage())->size();
    const QPointF glasses(screen->mask_item(0)->pos().x() / area.width(),
                          screen->mask_item(0)->pos().y() / area.height());
    // The glasses sit in the upper half of the face, where the eyes are.
    const QRectF eyes(FACE.x(), FACE.y() + FACE.height() * 0.2, FACE.width(), FACE.height() * 0.45);
    QVERIFY2(eyes.contains(glasses), qPrintable(QString("%1 %2").arg(glasses.x()).arg(glasses.y())));
    QVERIFY(!screen->mask_item(1)->isVisible());
#endif
  }

  void each_mask_stays_on_its_own_face_through_a_video() {
#ifndef ZELVORY_HAS_OPENCV_DNN
    QSKIP("built without OpenCV's DNN module: the cascades take the painting for faces");
#else
    QVERIFY2(DesktopFaceFinder::Detector().uses_network(), "the packaged face network does not load");
    TestApp test({"--camera-file=" + MOVING_FACE});
    test.show("scenes/magic_camera");
    auto* screen = qobject_cast<MagicCameraScreen*>(test->host().current());
    QVERIFY(screen->bridge());
    QVERIFY(test.press("EnableCamera"));
    auto area = [screen] { return qobject_cast<MagicCameraView*>(screen->camera_stage())->size(); };
    // The video plays in real time and the finder answers from its thread: step the app for
    // two loops of the video and look where each mask is.
    std::array<int, 2> face_of{-1, -1};
    int both = 0;
    for (int i = 0; i < 240; ++i) {
      test.advance(0.05);
      QTest::qWait(25);
      if (!screen->camera_active() || screen->faces().count() == 0) continue;
      int shown = 0;
      for (int slot = 0; slot < 2; ++slot) {
        Picture* mask = screen->mask_item(slot);
        if (!mask->isVisible()) continue;
        ++shown;
        const QPointF at(mask->pos().x() / area().width(), mask->pos().y() / area().height());
        // Only ever on one of the two faces, at the eyes, never on the painting behind them.
        int face = -1;
        for (int k = 0; k < 2; ++k)
          if (MOVING_FACES[size_t(k)].contains(at)) face = k;
        QVERIFY2(face >= 0, qPrintable(QString("mask %1 at %2 %3").arg(slot).arg(at.x()).arg(at.y())));
        // And always the same face: the masks never swap, though the faces' sizes cross.
        if (face_of[size_t(slot)] < 0) face_of[size_t(slot)] = face;
        QCOMPARE(face, face_of[size_t(slot)]);
      }
      if (shown == 2) ++both;
    }
    QVERIFY2(both > 60, qPrintable(QString::number(both)));
    QVERIFY(face_of[0] != face_of[1]);
#endif
  }

  // Files that are no picture or video this machine can play, each as the camera: the
  // start ends within five seconds with the enable button back, whatever the player says.
  void a_broken_camera_file_never_leaves_the_camera_starting_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("may_play");
    QTest::newRow("a text file named .jpg") << "text.jpg" << false;
    QTest::newRow("an empty .jpg") << "empty.jpg" << false;
    QTest::newRow("an empty .mp4") << "empty.mp4" << false;
    QTest::newRow("an empty .webm") << "empty.webm" << false;
    QTest::newRow("random bytes as .webm") << "random.webm" << false;
    QTest::newRow("random bytes as .mp4") << "random.mp4" << false;
    QTest::newRow("a truncated .mp4") << "truncated.mp4" << false;
    // The first frames of a cut video may still show; then the camera runs.
    QTest::newRow("a truncated .webm") << "truncated.webm" << true;
    // Plays only where an H.264 decoder is installed.
    QTest::newRow("H.264") << "h264.mp4" << true;
  }
  void a_broken_camera_file_never_leaves_the_camera_starting() {
    QFETCH(QString, file);
    QFETCH(bool, may_play);
    TestApp test(
        {"--camera-file=" + QStringLiteral(ZELVORY_FIXTURES_DIR "/games/magic_camera/broken/") + file});
    test.show("scenes/magic_camera");
    auto* screen = qobject_cast<MagicCameraScreen*>(test->host().current());
    QVERIFY(test.press("EnableCamera"));
    using State = MagicCameraScreen::CameraState;
    // In app time and in real time alike, since the player works on its own.
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 100 && screen->camera_state() == State::Starting; ++i) {
      test.advance(0.05);
      QTest::qWait(30);
    }
    QVERIFY2(clock.elapsed() < 5000 || screen->camera_state() != State::Starting, "still starting");
    if (screen->camera_active()) {
      QVERIFY2(may_play, "a broken file showed a picture");
      return;
    }
    QCOMPARE(screen->camera_state(), State::Off);
    QVERIFY(test.control("EnableCamera"));
    QVERIFY(!screen->camera_message().isEmpty());
    QVERIFY(screen->camera_message() != "Запускаю камеру…");
  }

  void a_child_opens_the_camera_from_the_hub_takes_a_photo_and_goes_back() {
    QTemporaryDir dir;
    // Photos go to the pictures folder of a home of the test's own.
    qputenv("HOME", dir.filePath("home").toUtf8());
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    AppProcess app;
    app.arguments = {"--hub-game=9", "--camera-file=" + PORTRAIT, "--qa-no-system-voice"};
    app.script =
        "wait 0.8\npress PlayButton\nwait 0.8\nexpect-screen scenes/game_hub\n"
        "press Play_camera\nwait 0.6\nexpect-screen scenes/magic_camera\n"
        "press EnableCamera\nwait 1.5\npress Mask_crown\nwait 0.5\n"
        "press TakePhoto\nwait 1.0\ndump " +
        dir.filePath("camera.json") + "\npress CameraBack\nwait 0.6\nexpect-screen scenes/game_hub\n";
    const AppRun run = app.run(dir);
    QVERIFY(run.finished);
    QVERIFY2(run.exit_code == 0 && run.output.contains("QA_SCRIPT_DONE"), qPrintable(run.output));
    QFile dump(dir.filePath("camera.json"));
    QVERIFY(dump.open(QIODevice::ReadOnly));
    const QString shown = QString::fromUtf8(dump.readAll());
    QVERIFY(shown.contains("Снимок сохранён в папку «Изображения» ✨"));
    QVERIFY(shown.contains("📷  Снимков: 1"));
    QStringList photos;
    QDirIterator it(dir.filePath("home"), {"zelvory_*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) photos << it.next();
    QCOMPARE(photos.size(), 1);
    QVERIFY(photos.first().contains("/Мирвики/"));
    QVERIFY(!QImage(photos.first()).isNull());
  }
};

QTEST_MAIN(TestMagicCameraEndToEnd)
#include "test_magic_camera_end_to_end.moc"
