/*
 * Checks how the stage is fitted to a window and how a phone's safe area is turned into window
 * units. A fake display supplies the screen size and the safe area, so the results depend only on
 * the numbers in each row. fit_stage takes the smaller of the width and height ratios as its scale
 * and centres what is left over. safe_viewport_rect falls back to the whole window when the safe
 * area makes no sense.
 */
#include <QTest>

#include "fake_display.h"
#include "kit/stage_item.h"
#include "services/ui_layout.h"

class TestUILayout : public QObject {
  Q_OBJECT

 private slots:
  void the_stage_is_scaled_uniformly_and_centred_data() {
    QTest::addColumn<QSizeF>("window");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPointF>("pos");
    QTest::newRow("design size") << QSizeF(1672, 941) << 1.0 << QPointF(0, 0);
    // The width decides: 836 / 1672 = 0.5. The stage is then 470.5 high, and (941 - 470.5) / 2 =
    // 235.25 is left above it.
    QTest::newRow("narrow window: bars above and below") << QSizeF(836, 941) << 0.5 << QPointF(0, 235.25);
    QTest::newRow("wide window: bars left and right") << QSizeF(2400, 941) << 1.0 << QPointF(364, 0);
    // Here the height decides by a hair: 720 / 941 is about 0.7651 and 1280 / 1672 about 0.7656,
    // which leaves bars of roughly a third of a pixel at the sides.
    QTest::newRow("desktop default") << QSizeF(1280, 720) << 720.0 / 941
                                     << QPointF((1280 - 1672 * 720.0 / 941) / 2, 0);
  }

  void the_stage_is_scaled_uniformly_and_centred() {
    QFETCH(QSizeF, window);
    QFETCH(double, scale);
    QFETCH(QPointF, pos);
    FakeDisplay display;
    UILayout layout(display);
    StageItem stage(QSizeF(1672, 941));
    layout.fit_stage(&stage, QSizeF(1672, 941), window);
    QVERIFY(qAbs(stage.scale() - scale) < 1e-9);
    QVERIFY(qAbs(stage.pos().x() - pos.x()) < 1e-6);
    QVERIFY(qAbs(stage.pos().y() - pos.y()) < 1e-6);
  }

  void a_minimised_window_leaves_the_stage_as_it_was() {
    FakeDisplay display;
    UILayout layout(display);
    StageItem stage(QSizeF(1672, 941));
    layout.fit_stage(&stage, QSizeF(1672, 941), QSizeF(836, 941));
    // A width of 0 would give a scale of 0. The stage has to keep the 0.5 of the first call.
    layout.fit_stage(&stage, QSizeF(1672, 941), QSizeF(0, 720));
    QCOMPARE(stage.scale(), 0.5);
    layout.fit_stage(nullptr, QSizeF(1672, 941), QSizeF(800, 600));  // nothing to fit: no crash
  }

  void the_safe_area_is_scaled_to_the_window_or_ignored_data() {
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<QRectF>("safe");
    QTest::addColumn<QRectF>("expected");
    const QSizeF window(1200, 540);
    QTest::newRow("notch on the left, half scale")
        << QSizeF(2400, 1080) << QRectF(120, 0, 2280, 1080) << QRectF(60, 0, 1140, 540);
    QTest::newRow("no display size") << QSizeF(0, 0) << QRectF(0, 0, 100, 100)
                                     << QRectF(QPointF(0, 0), window);
    QTest::newRow("empty safe area") << QSizeF(2400, 1080) << QRectF() << QRectF(QPointF(0, 0), window);
    // 1100 screen pixels are 550 in the window, less than half of its 1200, so the area is
    // ignored. In the next row 480 becomes 240, below half of 540.
    QTest::newRow("narrower than half the window")
        << QSizeF(2400, 1080) << QRectF(0, 0, 1100, 1080) << QRectF(QPointF(0, 0), window);
    QTest::newRow("lower than half the window")
        << QSizeF(2400, 1080) << QRectF(0, 600, 2400, 480) << QRectF(QPointF(0, 0), window);
    // Scaled by half, the area runs from -50 to 1250 across and is cut to 0 to 1200; its height of
    // 1000 becomes 500.
    QTest::newRow("reaching past the window is cut")
        << QSizeF(2400, 1080) << QRectF(-100, 0, 2600, 1000) << QRectF(0, 0, 1200, 500);
  }

  void the_safe_area_is_scaled_to_the_window_or_ignored() {
    QFETCH(QSizeF, screen);
    QFETCH(QRectF, safe);
    QFETCH(QRectF, expected);
    FakeDisplay display;
    display.mobile = true;
    display.size = screen;
    display.safe = safe;
    UILayout layout(display);
    QCOMPARE(layout.safe_viewport_rect(QSizeF(1200, 540)), expected);
  }

  void on_a_phone_the_stage_is_fitted_inside_the_safe_area() {
    FakeDisplay display;
    display.mobile = true;
    display.size = QSizeF(2400, 1080);
    display.safe = QRectF(120, 0, 2160, 1080);
    UILayout layout(display);
    StageItem stage(QSizeF(1672, 941));
    layout.fit_stage(&stage, QSizeF(1672, 941), QSizeF(2400, 1080));
    QVERIFY(stage.pos().x() >= 120);
    // The safe area ends at 120 + 2160 = 2280; the small allowance takes up rounding.
    QVERIFY(stage.pos().x() + 1672 * stage.scale() <= 2280 + 1e-6);
  }
};

QTEST_MAIN(TestUILayout)
#include "test_ui_layout.moc"
