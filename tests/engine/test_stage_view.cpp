#include <QtTest>

#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "test_app.h"

// Without a display the view never asks for GL: the 3D run shows its fallback picture with
// its controls through the raster viewport, and the 2D screens around it repaint only what
// changed.
class TestStageView : public QObject {
  Q_OBJECT

 private slots:
  void offscreen_never_asks_for_gl() {
    TestApp app;
    for (const char* screen : {"scenes/title_screen", "scenes/forest_runner", "scenes/game_hub"}) {
      app.show(screen);
      app.advance(0.2);
      QVERIFY2(!app->view()->on_gl(), screen);
      QCOMPARE(app->view()->whole_window_updates(), QString(screen) == "scenes/forest_runner");
      const QImage shown = app->view()->grab_window();
      QVERIFY2(!shown.isNull() && shown.size() == app->view()->viewport()->size(), screen);
    }
    QVERIFY(app.control("RunnerHome") == nullptr);
  }
};

QTEST_MAIN(TestStageView)
#include "test_stage_view.moc"
