// Pictures and boxes drawn from copies made for the window: the copy looks like the direct
// drawing, is made only once a size has settled, and follows a new window size.
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "kit/box_style.h"
#include "kit/picture.h"
#include "kit/pixmap_cache.h"

namespace {

// A picture with detail a scaler can get wrong: stripes one pixel wide and a colour ramp.
QString write_detailed_picture(const QTemporaryDir& folder) {
  QImage image(400, 200, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixelColor(x, y, (x / 20) % 2 ? QColor(x * 255 / 400, y, 90) : QColor(255, 250, 230));
  const QString path = folder.filePath("detail.png");
  image.save(path);
  return path;
}

// The scene drawn into a window-sized image at `scale` window pixels per scene unit.
QImage draw(QGraphicsScene& scene, const QSize& window, double scale) {
  QImage out(window, QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::white);
  QPainter painter(&out);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(scene.sceneRect().size()) * scale), scene.sceneRect());
  return out;
}

// The share of pixels whose channels differ by more than `tolerance`.
double differing_share(const QImage& a, const QImage& b, int tolerance) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      if (qAbs(p.red() - q.red()) > tolerance || qAbs(p.green() - q.green()) > tolerance ||
          qAbs(p.blue() - q.blue()) > tolerance)
        ++differing;
    }
  return double(differing) / (a.width() * a.height());
}

class BoxItem : public QGraphicsItem {
 public:
  BoxItem(const BoxStyle& style, const QRectF& rect) : style(style), area(rect) {}
  QRectF boundingRect() const override { return area.adjusted(-40, -40, 40, 40); }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
    if (direct)
      style.paint_directly(painter, area);
    else
      style.paint(painter, area);
  }
  BoxStyle style;
  QRectF area;
  bool direct = false;
};

}  // namespace

class TestPictureCopies : public QObject {
  Q_OBJECT

 private slots:
  void a_picture_is_drawn_from_a_copy_at_its_window_size_once_the_size_holds() {
    QTemporaryDir folder;
    const QString path = write_detailed_picture(folder);
    QGraphicsScene scene(0, 0, 400, 200);
    auto* picture = new Picture(nullptr, path, QRectF(0, 0, 400, 200), Picture::Mode::Stretch);
    scene.addItem(picture);

    const QImage first = draw(scene, QSize(300, 150), 0.75);
    QVERIFY2(picture->window_copy().isNull(), "a copy was made before the size had held");
    const QImage second = draw(scene, QSize(300, 150), 0.75);
    QCOMPARE(picture->window_copy().size(), QSize(300, 150));
    // The copy shows what the direct drawing showed (the scalers differ a little on stripes).
    QVERIFY(differing_share(first, second, 48) < 0.05);

    // A new window size: drawn directly once, then from a new copy of the new size.
    draw(scene, QSize(200, 100), 0.5);
    QVERIFY(picture->window_copy().isNull());
    draw(scene, QSize(200, 100), 0.5);
    QCOMPARE(picture->window_copy().size(), QSize(200, 100));

    // A picture that keeps changing size (zooming) never makes copies.
    for (double scale : {0.6, 0.62, 0.64}) draw(scene, QSize(300, 150), scale);
    QVERIFY(picture->window_copy().isNull());
  }

  void a_covering_picture_stays_inside_its_rectangle() {
    QTemporaryDir folder;
    QGraphicsScene scene(0, 0, 400, 400);
    scene.addItem(
        new Picture(nullptr, write_detailed_picture(folder), QRectF(0, 100, 200, 200), Picture::Mode::Cover));
    for (int pass = 0; pass < 2; ++pass) {  // directly, then from the copy
      const QImage out = draw(scene, QSize(400, 400), 1.0);
      QCOMPARE(out.pixelColor(300, 200), QColor(Qt::white));
      QCOMPARE(out.pixelColor(100, 50), QColor(Qt::white));
      QVERIFY(out.pixelColor(100, 200) != QColor(Qt::white));
    }
  }

  void a_box_drawn_from_its_picture_looks_like_the_box_drawn_directly_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("stage at half size") << 0.5;
    QTest::newRow("stage at its own size") << 1.0;
    QTest::newRow("a wide window") << 1.4375;
  }

  void a_box_drawn_from_its_picture_looks_like_the_box_drawn_directly() {
    QFETCH(double, scale);
    BoxStyle style;
    style.fill = QColor("#fff8dd");
    style.shadow_size = 12;
    QGraphicsScene scene(0, 0, 400, 300);
    auto* box = new BoxItem(style, QRectF(64, 64, 240, 160));
    scene.addItem(box);
    const QSize window(int(400 * scale), int(300 * scale));
    box->direct = true;
    const QImage direct = draw(scene, window, scale);
    box->direct = false;
    const int before = BoxStyle::cached_pictures();
    draw(scene, window, scale);  // the first time at this size is drawn directly
    const QImage cached = draw(scene, window, scale);
    QCOMPARE(BoxStyle::cached_pictures(), before + 1);
    // Placed to the nearest pixel: only the anti-aliased rim may differ, and only slightly.
    QVERIFY(differing_share(direct, cached, 24) < 0.01);
    QVERIFY(differing_share(direct, cached, 2) < 0.2);
  }
};

QTEST_MAIN(TestPictureCopies)
#include "test_picture_copies.moc"
