/*
 * Paints forest decorations into an image and judges them by their pixels, at rest and while
 * playing. A FrameLoop advanced by hand moves each decoration's time, so a pose can be reached
 * exactly and the length of an animation measured without waiting.
 */
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "engine/frame_loop.h"
#include "kit/forest_decoration.h"

namespace {

// Room for parts drawn left of or above the decoration's origin; at adds the same shift back when
// it reads a pixel.
constexpr int MARGIN = 30;

QImage render(ForestDecoration& decoration, const QString& name) {
  QImage image(250, 250, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.translate(MARGIN, MARGIN);
  decoration.paint(&painter, nullptr, nullptr);
  painter.end();
  // When this variable names a folder, each render is also saved there for looking at; unset,
  // nothing is written.
  const QString folder = qEnvironmentVariable("ZELVORY_SAVE_RENDERS");
  if (!folder.isEmpty()) image.save(QDir(folder).filePath("decoration-" + name + ".png"));
  return image;
}

QColor at(const QImage& image, double x, double y) {
  return QColor::fromRgba(image.pixel(int(x) + MARGIN, int(y) + MARGIN));
}

// Sum of the three channel differences, from 0 to 765; alpha is left out.
int distance(const QColor& a, const QColor& b) {
  return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

}  // namespace

class TestForestDecoration : public QObject {
  Q_OBJECT
 private slots:
  void every_kind_draws_still_and_playing_data() {
    QTest::addColumn<QString>("kind");
    for (const QString& kind : ForestDecoration::KINDS) QTest::newRow(qPrintable(kind)) << kind;
  }
  void every_kind_draws_still_and_playing() {
    QFETCH(QString, kind);
    // Declared before the decoration that uses it, so it is destroyed after it.
    FrameLoop loop;
    ForestDecoration decoration(loop, kind);
    decoration.set_tint(QColor("#d9826a"));
    loop.advance(0.5);
    const QImage still = render(decoration, kind);
    int painted = 0;
    for (int y = 0; y < still.height(); ++y)
      for (int x = 0; x < still.width(); ++x) painted += qAlpha(still.pixel(x, y)) > 0;
    QVERIFY2(painted > 1500, "the decoration is drawn");
    decoration.play();
    loop.advance(0.5);
    render(decoration, kind + "-playing");
  }

  void playing_lights_the_lantern_and_swings_the_seat() {
    FrameLoop loop;
    ForestDecoration lantern(loop, "lantern");
    const QColor tint("#c6a867");
    // Tint and lit gold are 51 + 47 + 20 = 118 apart, so the limits of 20 and 30 cannot both
    // accept one colour.
    QVERIFY(distance(at(render(lantern, "x"), 137, 60), tint) < 20);
    lantern.play();
    loop.advance(0.1);
    // Gold under the glow's faint wash.
    QVERIFY(distance(at(render(lantern, "x"), 137, 60), QColor("#f9d77b")) < 30);

    ForestDecoration swing(loop, "swing");
    // Time is set by hand and the loop is not advanced, so both renders show the same moment and
    // differ only by play.
    swing.t = M_PI / 6;  // sin(3t) = 1: the seat is at its furthest
    const QImage calm = render(swing, "x");
    swing.play();
    const QImage swinging = render(swing, "x");
    // The seat's right end moves from 136 to 155 units.
    QVERIFY(distance(at(calm, 150, 124), tint) > 60);
    QVERIFY(distance(at(swinging, 150, 124), tint) < 20);
  }

  void a_second_play_within_four_seconds_animates_four_seconds_after_it() {
    FrameLoop loop;
    ForestDecoration pond(loop, "pond");
    pond.play();
    loop.advance(3.0);
    pond.play();
    // The clock reads 6.9 s, just before the second play's end at 3 + 4 = 7 s. Had that play been
    // ignored, the animation would have ended at 4 s.
    loop.advance(3.9);
    QVERIFY(pond.active > 0.0);
    loop.advance(0.2);
    QCOMPARE(pond.active, 0.0);
    QVERIFY(qAbs(pond.t - 7.1) < 0.05);
  }
};

QTEST_MAIN(TestForestDecoration)
#include "test_forest_decoration.moc"
