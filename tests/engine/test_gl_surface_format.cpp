#include <QtTest>

#include <QGuiApplication>

#include "engine/gl_surface_format.h"

// Multisampling is kept for a GPU and dropped for a software rasteriser, told apart by the GL
// renderer string alone.
class TestGlSurfaceFormat : public QObject {
  Q_OBJECT

 private slots:
  void software_renderers_draw_without_samples_data() {
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<int>("samples");
    QTest::newRow("llvmpipe") << "llvmpipe (LLVM 15.0.6, 256 bits)" << 0;
    QTest::newRow("softpipe") << "softpipe" << 0;
    QTest::newRow("swrast") << "Mesa swrast" << 0;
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
    QCOMPARE(GlSurfaceFormat::software_renderer(renderer), samples == 0);
  }

  // Run under Xvfb: the driver there is Mesa's software one, so the default format loses its
  // samples once the renderer is known, before any window is made.
  void the_renderer_is_asked_once_and_the_default_format_follows_it() {
    QCOMPARE(GlSurfaceFormat::app_format().samples(), GlSurfaceFormat::HARDWARE_SAMPLES);
    QCOMPARE(QSurfaceFormat::defaultFormat().samples(), GlSurfaceFormat::HARDWARE_SAMPLES);
    const QString renderer = GlSurfaceFormat::fit_to_renderer();
    if (renderer.isEmpty()) QSKIP("no GL context on this platform");
    QCOMPARE(QSurfaceFormat::defaultFormat().samples(), GlSurfaceFormat::samples_for(renderer));
    QCOMPARE(QSurfaceFormat::defaultFormat().version(), GlSurfaceFormat::app_format().version());
    QCOMPARE(GlSurfaceFormat::fit_to_renderer(), renderer);
  }
};

int main(int argc, char** argv) {
  GlSurfaceFormat::install();
  QGuiApplication application(argc, argv);
  TestGlSurfaceFormat test;
  return QTest::qExec(&test, argc, argv);
}
#include "test_gl_surface_format.moc"
