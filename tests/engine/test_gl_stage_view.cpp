#include <QtTest>

#include <QApplication>
#include <QSignalSpy>

#include "engine/gl_surface_format.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "test_app.h"

namespace {
// How many different colours a picture holds, sampled on a coarse grid: a blank or
// clear-coloured window has one or two.
int colours(const QImage& image) {
  QSet<QRgb> seen;
  for (int y = 0; y < image.height(); y += 8)
    for (int x = 0; x < image.width(); x += 8) seen.insert(image.pixel(x, y));
  return int(seen.size());
}

// Shows a screen and waits until the window has drawn a frame of it.
bool show_and_draw(TestApp& app, const QString& screen) {
  QSignalSpy drawn(app->view(), &StageView::frame_drawn);
  app.show(screen);
  app->view()->viewport()->update();
  return drawn.count() > 0 || drawn.wait(20000);
}
}  // namespace

// On a real window the view holds a GL surface only while the 3D run is shown: the 2D screens
// around it draw through the raster backing store, and the switch both ways leaves a drawn
// picture, never a blank window.
class TestGlStageView : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    if (QGuiApplication::platformName() == "offscreen") QSKIP("needs a display: runs under xvfb-run");
  }

  void the_gl_surface_lives_only_while_the_run_is_shown_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("gl_in_run");
    QTest::newRow("real window") << QStringList{} << true;
    QTest::newRow("--raster keeps the run's fallback picture") << QStringList{"--raster"} << false;
  }

  void the_gl_surface_lives_only_while_the_run_is_shown() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, gl_in_run);
    TestApp app(arguments);
    QVERIFY(QTest::qWaitForWindowExposed(app->view()));
    const struct {
      const char* screen;
      bool gl;
    } walk[] = {{"scenes/title_screen", false},      {"scenes/forest_runner", gl_in_run},
                {"scenes/game_hub", false},          {"scenes/forest_runner", gl_in_run},
                {"scenes/forest_runner", gl_in_run}, {"scenes/title_screen", false}};
    for (const auto& step : walk) {
      QVERIFY2(show_and_draw(app, step.screen), step.screen);
      QCOMPARE(app->view()->on_gl(), step.gl);
      const QImage shown = app->view()->grab_window();
      QCOMPARE(shown.size(), app->view()->viewport()->size() * app->view()->devicePixelRatio());
      QVERIFY2(colours(shown) > 50,
               qPrintable(QString("%1 shows %2 colours").arg(step.screen).arg(colours(shown))));
    }
  }

  void the_runs_controls_take_touches_through_the_gl_surface() {
    TestApp app;
    QVERIFY(QTest::qWaitForWindowExposed(app->view()));
    QVERIFY(show_and_draw(app, "scenes/forest_runner"));
    QVERIFY(app->view()->on_gl());
    QVERIFY(app.press("RunnerSecondary"));
    app.advance(0.5);
    QCOMPARE(app->host().current()->name(), QString("scenes/game_hub"));
    QVERIFY(!app->view()->on_gl());
  }
};

int main(int argc, char** argv) {
  GlSurfaceFormat::install();
  QApplication application(argc, argv);
  TestGlStageView test;
  return QTest::qExec(&test, argc, argv);
}
#include "test_gl_stage_view.moc"
