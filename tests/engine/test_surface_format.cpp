/*
 * Feeds renderer names to GlSurfaceFormat's static functions and checks that the sample count and
 * the software verdict agree, then checks the format the app asks for before any name is known.
 */
#include <QtTest>

#include "engine/gl_surface_format.h"

// Multisampling is kept for a GPU and dropped for a software rasteriser, told apart by the GL
// renderer string alone.
class TestSurfaceFormat : public QObject {
  Q_OBJECT

 private slots:
  void software_renderers_draw_without_samples_data() {
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<int>("samples");
    QTest::newRow("llvmpipe") << "llvmpipe (LLVM 15.0.6, 256 bits)" << 0;
    QTest::newRow("softpipe") << "softpipe" << 0;
    QTest::newRow("swrast") << "Mesa swrast" << 0;
    // Matching ignores case: "LLVMPIPE" gives 0 samples just as "llvmpipe" does.
    QTest::newRow("written in capitals") << "LLVMPIPE" << 0;
    QTest::newRow("an Intel GPU") << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << 4;
    QTest::newRow("a phone's GPU") << "Adreno (TM) 610" << 4;
    QTest::newRow("a Mali GPU") << "Mali-G52" << 4;
    QTest::newRow("unknown") << "" << 4;
  }
  void software_renderers_draw_without_samples() {
    QFETCH(QString, renderer);
    QFETCH(int, samples);
    QCOMPARE(GlSurfaceFormat::samples_for(renderer), samples);
    // The verdict is derived from the samples column, so a row with 0 demands true and a row with
    // 4 demands false.
    QCOMPARE(GlSurfaceFormat::software_renderer(renderer), samples == 0);
  }

  void the_window_format_asks_for_samples_until_the_renderer_is_known() {
    QCOMPARE(GlSurfaceFormat::app_format().samples(), GlSurfaceFormat::HARDWARE_SAMPLES);
  }
};

QTEST_GUILESS_MAIN(TestSurfaceFormat)
#include "test_surface_format.moc"
