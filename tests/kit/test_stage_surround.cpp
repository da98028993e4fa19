// A game's background must go on past the stage on windows of another shape: no seam where
// the stage ends, and a picture that changes with the level changes around the stage too.
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "kit/picture.h"
#include "kit/stage_item.h"
#include "kit/stage_surround.h"

namespace {

const QSizeF STAGE(1672, 941);

// A picture with a different colour in every place, so a copy that is shifted, unmirrored
// or missing shows at once.
QPixmap pattern(int hue_offset = 0) {
  QImage image(418, 235, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(
          x, y,
          QColor::fromHsv((hue_offset + x * 300 / image.width()) % 360, 80 + y * 160 / image.height(), 230)
              .rgb());
  return QPixmap::fromImage(image);
}

struct Rig {
  QGraphicsScene scene;
  StageItem* stage = new StageItem(STAGE);
  Picture* background = new Picture(stage, QString(), QRectF(QPointF(0, 0), STAGE), Picture::Mode::Stretch);
  Rig() {
    scene.addItem(stage);
    background->set_pixmap(pattern());
    new StageSurround(background);
  }
  // The window as the view shows it: the stage scaled and centred, a dark backdrop behind.
  QImage render(const QSize& window, QRect* stage_rect) {
    const double s = std::min(window.width() / STAGE.width(), window.height() / STAGE.height());
    stage->setScale(s);
    stage->setPos((window.width() - STAGE.width() * s) / 2, (window.height() - STAGE.height() * s) / 2);
    *stage_rect = QRectF(stage->pos(), STAGE * s).toAlignedRect();
    scene.setSceneRect(QRectF(QPointF(0, 0), window));
    QImage image(window, QImage::Format_RGB32);
    image.fill(QColor("#203020"));
    // Twice, as the view paints: the picture settles on its window-sized copy.
    for (int pass = 0; pass < 2; ++pass) {
      QPainter painter(&image);
      scene.render(&painter, QRectF(QPointF(0, 0), window), scene.sceneRect());
    }
    return image;
  }
};

int difference(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

}  // namespace

class TestStageSurround : public QObject {
  Q_OBJECT

 private slots:
  void the_background_goes_on_past_the_stage_in_mirror_image_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("across");
    QTest::newRow("wide phone") << QSize(2400, 1080) << true;
    QTest::newRow("wide desktop window") << QSize(1700, 600) << true;
    QTest::newRow("4:3 tablet") << QSize(1024, 768) << false;
    QTest::newRow("tall window") << QSize(800, 900) << false;
  }
  void the_background_goes_on_past_the_stage_in_mirror_image() {
    QFETCH(QSize, window);
    QFETCH(bool, across);
    Rig rig;
    QRect stage;
    const QImage image = rig.render(window, &stage);
    // At the edge the copy meets the picture: the pixels on both sides of it match, and a
    // few pixels out the copy shows what lies the same few pixels in.
    const int band = across ? stage.left() : stage.top();
    QVERIFY2(band > 20, "the window has no room beside the stage");
    for (int step : {1, 4, 12, 20}) {
      for (int along = 0; along < 5; ++along) {
        QPoint in_first, out_first, in_last, out_last;
        if (across) {
          const int y = stage.top() + stage.height() * (along + 1) / 6;
          in_first = {stage.left() + step - 1, y}, out_first = {stage.left() - step, y};
          in_last = {stage.right() - step + 1, y}, out_last = {stage.right() + step, y};
        } else {
          const int x = stage.left() + stage.width() * (along + 1) / 6;
          in_first = {x, stage.top() + step - 1}, out_first = {x, stage.top() - step};
          in_last = {x, stage.bottom() - step + 1}, out_last = {x, stage.bottom() + step};
        }
        for (const auto& [inside, outside] : {std::pair{in_first, out_first}, std::pair{in_last, out_last}}) {
          const int gap = difference(image.pixel(inside), image.pixel(outside));
          QVERIFY2(gap < 24, qPrintable(QString("(%1, %2) and its mirror (%3, %4) differ by %5")
                                            .arg(inside.x())
                                            .arg(inside.y())
                                            .arg(outside.x())
                                            .arg(outside.y())
                                            .arg(gap)));
        }
      }
    }
    // The window's corners show the picture too, never the dark backdrop.
    for (const QPoint corner : {QPoint(0, 0), QPoint(window.width() - 1, window.height() - 1)})
      QVERIFY2(difference(image.pixel(corner), QColor("#203020").rgb()) > 60,
               "the backdrop shows in a corner");
  }

  void a_new_background_is_continued_too() {
    Rig rig;
    QRect stage;
    rig.render(QSize(2400, 1080), &stage);
    rig.background->set_pixmap(pattern(180));
    const QImage image = rig.render(QSize(2400, 1080), &stage);
    const QPoint inside(stage.left() + 2, stage.center().y()), outside(stage.left() - 3, stage.center().y());
    QVERIFY2(difference(image.pixel(inside), image.pixel(outside)) < 24,
             "the old background still shows beside the stage");
  }
};

QTEST_MAIN(TestStageSurround)
#include "test_stage_surround.moc"
