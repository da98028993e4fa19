/*
 * Paints forest props into images off screen and judges them by their pixels. A helper gives the
 * prop a transparent image, shifts the painter so the prop's origin lands on a chosen anchor, and
 * hands the image back. The picnic test then samples points in the prop's own coordinates, while
 * the bridge and house test counts painted pixels inside and outside the expected rectangle.
 */
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "kit/forest_props.h"

namespace {

// Draws a prop into an image with its anchor at `anchor`; with ZELVORY_SAVE_RENDERS set the
// picture is also written there, so a person can look at it.
QImage render(ForestProps& prop, const QPointF& anchor) {
  const QRectF bounds = prop.boundingRect();
  // The image is 40 larger than the bounds each way. With the anchor the rectangle test chooses,
  // that leaves 20 free on each side, where paint beyond the bounds would show up.
  QImage image(int(bounds.width() + 40), int(bounds.height() + 40), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.translate(anchor);
  prop.paint(&painter, nullptr, nullptr);
  painter.end();
  const QString folder = qEnvironmentVariable("ZELVORY_SAVE_RENDERS");
  if (!folder.isEmpty()) image.save(QDir(folder).filePath("prop-" + prop.kind + ".png"));
  return image;
}

bool near(QRgb pixel, const QColor& expected) {
  // fromRgba keeps the pixel's alpha, which the check below needs: a see-through pixel of the
  // right colour must not pass.
  const QColor got = QColor::fromRgba(pixel);
  return qAbs(got.red() - expected.red()) < 6 && qAbs(got.green() - expected.green()) < 6 &&
         qAbs(got.blue() - expected.blue()) < 6 && got.alpha() > 250;
}

}  // namespace

class TestForestProps : public QObject {
  Q_OBJECT
 private slots:
  void the_picnic_cloth_has_its_stripes_plate_and_fruit() {
    ForestProps picnic("picnic");
    const QPointF anchor(110, 30);
    const QImage image = render(picnic, anchor);
    const auto at = [&](double x, double y) { return image.pixel((anchor + QPointF(x, y)).toPoint()); };
    QVERIFY2(near(at(300, 128), QColor("#fff0c8")), "cloth at its slanted right edge");
    QVERIFY2(near(at(120, 80), QColor("#fffdf0")), "plate below the fruit");
    QVERIFY2(near(at(119, 55), QColor("#ce654c")), "middle fruit");
    QVERIFY2(near(at(-2, 60), QColor("#e89980")), "cross stripe at y 60");
    QVERIFY2(near(at(18, 22), QColor("#e89980")), "stripes cross at y 22");
    QCOMPARE(QColor::fromRgba(at(-80, 10)).alpha(), 0);  // outside the slanted left edge
  }

  void bridge_and_house_fill_their_rectangles_with_their_pictures_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRectF>("rect");
    QTest::newRow("bridge") << "bridge" << QRectF(-25, -90, 370, 200);
    QTest::newRow("house") << "house" << QRectF(-35, -140, 340, 330);
  }
  void bridge_and_house_fill_their_rectangles_with_their_pictures() {
    QFETCH(QString, kind);
    QFETCH(QRectF, rect);
    ForestProps prop(kind);
    QCOMPARE(prop.boundingRect(), rect);
    // Puts the rectangle's corner at (20, 20): the bridge's corner (-25, -90) gives the anchor
    // (45, 110).
    const QPointF anchor = QPointF(20, 20) - rect.topLeft();
    const QImage image = render(prop, anchor);
    int inside = 0, outside = 0;
    // Looks at one pixel in three each way. The bridge's 370 by 200 still gives about 8300
    // samples, well above the 1500 asked for.
    for (int y = 0; y < image.height(); y += 3)
      for (int x = 0; x < image.width(); x += 3) {
        if (qAlpha(image.pixel(x, y)) == 0) continue;
        (rect.translated(anchor).contains(QPointF(x, y)) ? inside : outside) += 1;
      }
    QVERIFY2(inside > 1500, "the picture is drawn");
    QCOMPARE(outside, 0);
  }
};

QTEST_MAIN(TestForestProps)
#include "test_forest_props.moc"
