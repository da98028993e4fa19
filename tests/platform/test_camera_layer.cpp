/*
 * Exercises the camera code from format choice to finished frame. Format lists go through the
 * scorer, single colours through the YUV conversion, and whole planes through a small source
 * subclass that hands them to the base class as a camera would. The last tests play a picture file
 * as a camera, with time moved on by hand through advance(), so no real clock or device is
 * involved. Functions ending in _data fill the table whose rows Qt Test feeds to the function of
 * the same name.
 */
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "platform/camera/camera_file_source.h"
#include "platform/camera/camera_format_score.h"
#include "platform/camera/camera_yuv.h"
#include "platform/camera/qt_camera_source.h"

// Table cells are stored as QVariant, so the list type must be known to the meta-type system
// before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(QList<CameraFormat>)

namespace {
// Planes of one colour: every Y, Cb and Cr sample the same.
struct UniformPicture {
  // Width and height must be even, because chroma is stored at half size in both directions. A 6 x
  // 4 picture has 24 luma bytes and 3 x 2 samples each of Cb and Cr, 12 chroma bytes in all.
  UniformPicture(int w, int h, int y, int cb, int cr, bool interleaved)
      : luma(size_t(w * h), uchar(y)), chroma(size_t((w / 2) * (h / 2) * 2), 0) {
    const int cw = w / 2, ch = h / 2;
    for (int i = 0; i < cw * ch; ++i) {
      if (interleaved) {
        chroma[size_t(2 * i)] = uchar(cb);
        chroma[size_t(2 * i + 1)] = uchar(cr);
      } else {
        chroma[size_t(i)] = uchar(cb);
        chroma[size_t(cw * ch + i)] = uchar(cr);
      }
    }
    planes.width = w;
    planes.height = h;
    planes.y = luma.data();
    planes.y_stride = w;
    if (interleaved) {
      planes.cb = chroma.data();
      planes.cr = chroma.data() + 1;
      // A row holds w / 2 pairs of two bytes, so its stride equals the picture's width. Cr starts
      // one byte after Cb, and both advance by two.
      planes.chroma_stride = w;
      planes.chroma_step = 2;
    } else {
      planes.cb = chroma.data();
      planes.cr = chroma.data() + cw * ch;
      planes.chroma_stride = cw;
      planes.chroma_step = 1;
    }
  }
  std::vector<uchar> luma;
  std::vector<uchar> chroma;
  // Points into the two vectors above. A copied UniformPicture would still point at the first
  // one's bytes, and resizing a vector would leave the pointers dangling.
  CameraYuv::Planes planes;
};

// A source that passes planes on as a camera would.
class PlanarSource : public CameraSource {
 public:
  QList<CameraDevice> devices() const override { return {}; }
  bool open(const CameraDevice&, const CameraFormat&) override { return true; }
  void start() override {}
  void stop() override {}
  // Goes straight to the base class's deliver, so a test needs neither open() nor start() before
  // it pushes a frame.
  void push(const CameraYuv::Planes& planes) { deliver(planes); }
};

// The tolerance applies to each channel by itself and absorbs rounding. Alpha has none: the first
// colour must be fully opaque.
bool near(QRgb a, QRgb b, int tolerance = 1) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance && qAlpha(a) == 255;
}
}  // namespace

class TestCameraLayer : public QObject {
  Q_OBJECT

 private slots:
  void the_best_format_is_chosen_by_kind_then_size_data() {
    QTest::addColumn<QList<CameraFormat>>("formats");
    QTest::addColumn<int>("chosen");
    QTest::newRow("planar YUV beats a larger RGB picture")
        << QList<CameraFormat>{{"RGBA_8888", 1280, 720}, {"YUV_420_888", 640, 480}} << 1;
    // 1080p has more pixels but scores 633600 against 921600 for 720p, as the score test below
    // works out.
    QTest::newRow("720p beats 1080p of the same kind")
        << QList<CameraFormat>{{"YUV_420_888", 1920, 1080}, {"YUV_420_888", 1280, 720}} << 1;
    QTest::newRow("the size nearest 720p from below")
        << QList<CameraFormat>{{"RGB_888", 320, 240}, {"RGB_888", 960, 540}, {"RGB_888", 640, 480}} << 1;
    // The RGB picture has 76800 pixels and the other 921600, so the bonus for RGB must be worth
    // more than the 844800 between them.
    QTest::newRow("RGB beats an unknown kind")
        << QList<CameraFormat>{{"YUYV", 1280, 720}, {"RGB_888", 320, 240}} << 1;
    // Both have the same size and rank as the same kind, so a later format must score strictly
    // higher to replace an earlier one.
    QTest::newRow("equal scores keep the earlier")
        << QList<CameraFormat>{{"RGBA_8888", 1280, 720}, {"RGB_888", 1280, 720}} << 0;
    // A zero or negative side rules a format out before its kind counts, otherwise the YUV bonus
    // would let one of the first two win.
    QTest::newRow("formats without a size do not count")
        << QList<CameraFormat>{{"YUV_420_888", 0, 720}, {"YUV_420_888", 1280, -1}, {"Jpeg", 640, 480}} << 2;
    // 48,000,000 pixels exceed 720p by 47,078,400, and a quarter of that pulls the score down to
    // -10,848,000. The search therefore can't start from a best score of zero, or it would answer
    // -1 here.
    QTest::newRow("a huge picture still beats nothing") << QList<CameraFormat>{{"Jpeg", 8000, 6000}} << 0;
    QTest::newRow("none fits") << QList<CameraFormat>{{"YUV_420_888", 0, 0}} << -1;
    QTest::newRow("no formats") << QList<CameraFormat>{} << -1;
  }
  void the_best_format_is_chosen_by_kind_then_size() {
    QFETCH(QList<CameraFormat>, formats);
    QFETCH(int, chosen);
    QCOMPARE(CameraFormatScore::choose(formats), chosen);
  }

  void larger_sizes_lose_a_quarter_of_their_excess() {
    // 1920 x 1080 is 2073600 pixels, 1152000 more than 720p. A quarter of the excess, 288000, is
    // taken from 921600, which leaves 633600.
    QCOMPARE(CameraFormatScore::score({"Jpeg", 1920, 1080}), 633600.0);
    QCOMPARE(CameraFormatScore::score({"Jpeg", 1280, 720}), 921600.0);
    // The YUV bonus of ten million is added to the 307200 pixels, so kind outweighs size at
    // ordinary camera resolutions.
    QCOMPARE(CameraFormatScore::score({"YUV_420_888", 640, 480}), 10'000'000.0 + 307200.0);
  }

  void qt_formats_are_named_as_the_phone_platforms_name_them_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("name");
    // NV12 and NV21 interleave their chroma in opposite orders and I420 keeps separate planes, yet
    // all three share one name and so score as one kind.
    QTest::newRow("NV12") << int(QVideoFrameFormat::Format_NV12) << "YUV_420_888";
    QTest::newRow("NV21") << int(QVideoFrameFormat::Format_NV21) << "YUV_420_888";
    QTest::newRow("I420") << int(QVideoFrameFormat::Format_YUV420P) << "YUV_420_888";
    QTest::newRow("BGRA") << int(QVideoFrameFormat::Format_BGRA8888) << "RGBA_8888";
    QTest::newRow("XRGB") << int(QVideoFrameFormat::Format_XRGB8888) << "RGBA_8888";
    QTest::newRow("YUYV keeps Qt's name") << int(QVideoFrameFormat::Format_YUYV) << "YUYV";
  }
  void qt_formats_are_named_as_the_phone_platforms_name_them() {
    QFETCH(int, format);
    QFETCH(QString, name);
    QCOMPARE(QtCameraSource::format_name(QVideoFrameFormat::PixelFormat(format)), name);
  }

  void known_colours_convert_with_full_range_bt601_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("cb");
    QTest::addColumn<int>("cr");
    QTest::addColumn<QRgb>("rgb");
    // Full range: black and white reach 0 and 255, unlike the studio range.
    QTest::newRow("black") << 0 << 128 << 128 << qRgb(0, 0, 0);
    QTest::newRow("white") << 255 << 128 << 128 << qRgb(255, 255, 255);
    QTest::newRow("grey") << 128 << 128 << 128 << qRgb(128, 128, 128);
    // Red is 76 + 1.402 * (255 - 128), about 254, not 255. The expected values are what these
    // rounded samples give, not the ideal primaries.
    QTest::newRow("red") << 76 << 85 << 255 << qRgb(254, 0, 0);
    QTest::newRow("green") << 150 << 44 << 21 << qRgb(0, 255, 1);
    QTest::newRow("blue") << 29 << 255 << 107 << qRgb(0, 0, 254);
    // Red would come to about 433 and has to stop at 255. Kept in a byte without clamping it would
    // wrap to 177.
    QTest::newRow("clipped, not wrapped") << 255 << 0 << 255 << qRgb(255, 208, 28);
  }
  void known_colours_convert_with_full_range_bt601() {
    QFETCH(int, y);
    QFETCH(int, cb);
    QFETCH(int, cr);
    QFETCH(QRgb, rgb);
    const QRgb got = CameraYuv::to_rgb(y, cb, cr);
    QVERIFY2(near(got, rgb),
             qPrintable(QString("got %1 %2 %3").arg(qRed(got)).arg(qGreen(got)).arg(qBlue(got))));
    // The same colour must come out of both chroma layouts. Opposite corners are read, so a wrong
    // stride or a step past a row's end has a chance to show.
    for (bool interleaved : {false, true}) {
      UniformPicture picture(6, 4, y, cb, cr, interleaved);
      const QImage image = CameraYuv::to_image(picture.planes);
      QCOMPARE(image.size(), QSize(6, 4));
      QVERIFY(near(image.pixel(0, 0), rgb));
      QVERIFY(near(image.pixel(5, 3), rgb));
      // Luminance is compared without tolerance, since it must be the Y sample itself and not a
      // grey worked out from RGB.
      QCOMPARE(CameraYuv::luminance(picture.planes).pixelColor(3, 2).red(), y);
    }
  }

  void chroma_is_blended_between_samples_and_clamped_at_the_edges() {
    // A grey picture whose left chroma column is neutral and right column reddish.
    UniformPicture picture(4, 2, 128, 128, 128, false);
    picture.chroma[3] = 160;  // Cr of column 1 (the Cr plane starts at 2)
    const QImage image = CameraYuv::to_image(picture.planes);
    // Each chroma sample sits midway between two pixels, so pixels 0 to 3 lie at -0.25, 0.25, 0.75
    // and 1.25 on the chroma grid. The outer two are clamped to samples 0 and 1, and the inner two
    // blend.
    const int red0 = qRed(image.pixel(0, 0)), red1 = qRed(image.pixel(1, 0));
    const int red2 = qRed(image.pixel(2, 0)), red3 = qRed(image.pixel(3, 0));
    QCOMPARE(red0, 128);  // clamped to the first sample, no wrap to the last column
    QVERIFY(red1 > red0 && red2 > red1 && red3 > red2);
    QCOMPARE(red3, 128 + 45);  // 1.402 * 32, the last sample itself
    QCOMPARE(red1, 128 + 11);  // a quarter of the way
  }

  void frames_are_made_at_the_shown_size_and_mirrored_in_place() {
    // Left half red, right half blue, 8 x 4 with separate planes.
    UniformPicture picture(8, 4, 76, 85, 255, false);
    for (int row = 0; row < 4; ++row)
      for (int x = 4; x < 8; ++x) picture.luma[size_t(row * 8 + x)] = 29;
    // Chroma is 4 x 2 samples here, so columns 2 and 3 cover luma columns 4 to 7, and the Cr plane
    // starts at byte 8.
    for (int row = 0; row < 2; ++row)
      for (int x = 2; x < 4; ++x) {
        picture.chroma[size_t(row * 4 + x)] = 255;      // Cb
        picture.chroma[size_t(8 + row * 4 + x)] = 107;  // Cr
      }
    PlanarSource source;
    // The size is in device pixels: the picture comes out as exactly 4 x 2 and only carries the
    // ratio 2.0, without being enlarged by it.
    source.set_display(QSize(4, 2), true, 2.0);
    source.push(picture.planes);
    QImage shown = source.last_frame();
    QCOMPARE(shown.size(), QSize(4, 2));
    QCOMPARE(source.frame_size(), QSize(8, 4));
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    // Mirrored: the blue half comes first; the ends are the pure colours.
    QVERIFY(near(shown.pixel(0, 0), qRgb(0, 0, 254), 2));
    QVERIFY(near(shown.pixel(3, 1), qRgb(254, 0, 0), 2));
    // The detection frame keeps the camera's own luminance plane, not mirrored.
    QCOMPARE(source.luminance().size(), QSize(8, 4));
    // 76 is the luma of the red left half. A mirrored plane would give 29, the blue half's luma,
    // at this corner.
    QCOMPARE(source.luminance().pixelColor(0, 0).red(), 76);

    // While the screen holds the last frame the next is written into the other picture,
    // and then into the first one again: a steady camera allocates nothing per frame.
    const uchar* first = shown.constBits();
    source.push(picture.planes);
    QVERIFY(source.last_frame().constBits() != first);
    // The assignment also drops the hold on the first picture, which frees it for the next push to
    // write into.
    shown = source.last_frame();  // as the camera area takes each new frame
    source.push(picture.planes);
    QCOMPARE(source.last_frame().constBits(), first);
  }

  void a_picture_file_plays_as_a_camera_that_faces_away() {
    QTemporaryDir folder;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor("#3366cc"));
    const QString path = folder.filePath("face.png");
    QVERIFY(picture.save(path));
    CameraFileSource source(path);
    const QList<CameraDevice> devices = source.devices();
    QCOMPARE(devices.size(), 1);
    QVERIFY(!devices[0].front);
    QCOMPARE(devices[0].formats.size(), 1);
    QCOMPARE(devices[0].formats[0].width, 64);
    QVERIFY(source.open(devices[0], devices[0].formats[0]));
    QSignalSpy frames(&source, &CameraSource::frame_arrived);
    source.advance(0.01);  // nothing before start
    QCOMPARE(frames.count(), 0);
    source.start();
    // Thirty steps of 1/60 s make half a second, so ten frames mean a rate of at least 20 per
    // second.
    for (int i = 0; i < 30; ++i) source.advance(1.0 / 60);
    QVERIFY(frames.count() >= 10);
    QCOMPARE(source.last_frame().pixelColor(5, 5), QColor("#3366cc"));
    QCOMPARE(source.luminance().format(), QImage::Format_Grayscale8);
    source.stop();
    const int seen = int(frames.count());
    // Half a second was enough for ten frames while running, so an unchanged count shows that
    // stop() took effect.
    source.advance(0.5);
    QCOMPARE(frames.count(), seen);
  }

  void a_missing_file_offers_no_camera() {
    CameraFileSource source("/nonexistent/face.png");
    QVERIFY(source.devices().isEmpty());
    // open() has to refuse by itself, even when a caller makes up a device that devices() never
    // listed.
    QVERIFY(!source.open(CameraDevice{"file", "", false, {}}, CameraFormat{}));
  }
};

QTEST_MAIN(TestCameraLayer)
#include "test_camera_layer.moc"
