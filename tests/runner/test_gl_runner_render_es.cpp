#include <QtTest>

#include <QSurfaceFormat>

#include "engine/resources.h"
#include "runner/gl/offscreen_view.h"
#include "runner/tinkuli_runner_route.h"
#include "runner/tinkuli_runner_world.h"

// Phones run the renderer on OpenGL ES 3.0 from the same shader sources; Mesa offers an ES
// context here too, so a shader that only compiles on desktop GL shows up on this machine.
class TestGlRunnerRenderEs : public QObject {
  Q_OBJECT

 private slots:
  void the_forest_draws_on_opengl_es_from_the_same_sources() {
    OffscreenView view(QSize(320, 180), Resources::path(TinkuliRunnerWorld::SHADER_FOLDER));
    if (!view.valid())
      QSKIP(qPrintable("No OpenGL ES context can be made here (" + view.error() +
                       "); this check needs a display with EGL, such as xvfb-run with Mesa."));
    QVERIFY(view.make_current());
    QVERIFY2(QOpenGLContext::currentContext()->isOpenGLES(), "the context is not OpenGL ES");
    const TinkuliRunnerRoute route;
    TinkuliRunnerWorld world;
    world.build(route);
    Camera camera;
    camera.look_at(route.point(82.0 - 7.8, 0.0, 4.6), route.point(82.0 + 5.5, 0.0, 1.2));
    // A shader that fails to build is logged; any such line fails the test.
    QTest::failOnWarning(QRegularExpression("Could not build shader.*"));
    RenderStats stats;
    const QImage picture = view.render(*world.root(), camera, world.environment, &stats);
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 2)
      for (int x = 0; x < picture.width(); x += 2) colours.insert(picture.pixel(x, y));
    QVERIFY2(colours.size() > 150, qPrintable(QString("only %1 colours").arg(colours.size())));
    QVERIFY(stats.shadow_draw_calls > 0);
  }
};

int main(int argc, char** argv) {
  // EGL gives ES contexts on X11; GLX would give desktop GL only.
  if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "xcb_egl");
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGLES);
  format.setVersion(3, 0);
  format.setDepthBufferSize(24);
  format.setStencilBufferSize(8);
  QSurfaceFormat::setDefaultFormat(format);
  QGuiApplication application(argc, argv);
  TestGlRunnerRenderEs test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_gl_runner_render_es.moc"
