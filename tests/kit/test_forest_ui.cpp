/*
 * Checks the shadow's blended colour beside a painted box, and that a label covering a button does
 * not take its press. The first test paints into an image and reads single pixels. The second
 * sends mouse events straight to a scene, so it needs no view.
 */
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "kit/box_style.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/label.h"

class TestForestUI : public QObject {
  Q_OBJECT

 private slots:
  void the_box_shadow_next_to_the_box_has_the_shadow_colours_opacity() {
    QImage image(240, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
      // The block ends the painter before the pixels are read.
      QPainter painter(&image);
      ForestUI::style(QColor("#78a94f")).paint(&painter, QRectF(20, 20, 200, 100));
    }
    // Just below the light border and inside the shadow moved 5 down: every layer covers it.
    const QColor seen = image.pixelColor(120, 124);
    // White seen through a shadow of opacity 0.17: red is 255 * 0.83 + 255 * 0.12 * 0.17, about
    // 217.
    const auto expected = [](double colour) { return qRound(255 * (1 - 0.17) + 255 * colour * 0.17); };
    QVERIFY2(qAbs(seen.red() - expected(0.12)) <= 4 && qAbs(seen.green() - expected(0.25)) <= 4 &&
                 qAbs(seen.blue() - expected(0.18)) <= 4,
             qPrintable(seen.name()));
    // The border is the light one, 4 units wide, on all sides.
    QCOMPARE(image.pixelColor(120, 18), QColor("#fffef4"));
    QCOMPARE(image.pixelColor(18, 70), QColor("#fffef4"));
  }

  void a_label_over_a_button_lets_the_tap_through() {
    QGraphicsScene scene(0, 0, 400, 200);
    int presses = 0;
    auto* button = ForestUI::button(nullptr, "Играть", QRectF(50, 50, 300, 100), [&] { ++presses; });
    scene.addItem(button);
    auto* label = ForestUI::label(nullptr, "над кнопкой", QRectF(0, 0, 400, 200));
    label->setZValue(1);
    scene.addItem(label);
    // The label must really be on top at this point, or the press below would prove nothing.
    QCOMPARE(scene.itemAt(QPointF(200, 100), QTransform()), label);
    // Kit-built controls use the plain default font; only the older screens set their own.
    QVERIFY(!button->font().bold());
    QCOMPARE(button->font().families(), label->font().families());

    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setScenePos(QPointF(200, 100));
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    QCoreApplication::sendEvent(&scene, &press);
    // The scene offers a press to the items under the point from the top down. The one that
    // accepts it becomes the grabber, and the release goes to it as well.
    QCOMPARE(scene.mouseGrabberItem(), button);
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setScenePos(QPointF(200, 100));
    release.setButton(Qt::LeftButton);
    QCoreApplication::sendEvent(&scene, &release);
    QCOMPARE(presses, 1);
  }
};

QTEST_MAIN(TestForestUI)
#include "test_forest_ui.moc"
