#include <QtTest>

#include <QBackingStore>

#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "test_app.h"

namespace {
// What the window holds now, as its last repaints left it (a grab would draw it anew).
QImage held_picture(StageView* view) {
  QBackingStore* store = view->window()->backingStore();
  QPaintDevice* device = store ? store->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return {};
  const QImage& whole = *static_cast<QImage*>(device);
  const QPoint corner = view->viewport()->mapTo(view->window(), QPoint(0, 0));
  return whole.copy(QRect(corner, view->viewport()->size())).convertToFormat(QImage::Format_RGB32);
}
}  // namespace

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

  // The moving parts of a 2D screen are repainted in parts (bands of rows, one clip
  // rectangle each); the window must then hold exactly what a whole repaint draws: no seam
  // at a band's edge, nothing left of where a fish was. The fish turn, so their pictures are
  // drawn turned across several bands.
  void partial_repaints_match_a_whole_one_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("size");
    QTest::newRow("fishing") << "scenes/fishing"
                             << "1280x720";
    QTest::newRow("fishing, narrow window") << "scenes/fishing"
                                            << "1024x768";
  }
  void partial_repaints_match_a_whole_one() {
    QFETCH(QString, screen);
    QFETCH(QString, size);
    TestApp app({"--window-size=" + size});
    app.show(screen);
    app.advance(0.5);
    StageView* view = app->view();
    QVERIFY(!view->whole_window_updates());
    // Pictures make their copies at the window's size on their second drawing: the window is
    // drawn whole once more first, so what never moves is the same in both pictures.
    view->viewport()->repaint();
    // The window asks for its repaints a few milliseconds after a change.
    for (int frame = 0; frame < 12; ++frame) {
      app.advance(1.0 / 60);
      QTest::qWait(12);
    }
    const QImage held = held_picture(view);
    QVERIFY(!held.isNull());
    view->viewport()->repaint();
    const QImage whole = held_picture(view);
    QCOMPARE(held.size(), whole.size());
    // A smoothed edge cut at a band's edge may come out a few levels apart; a seam or a
    // stale part differs by far more.
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y) {
      const auto* a = reinterpret_cast<const QRgb*>(held.constScanLine(y));
      const auto* b = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
      for (int x = 0; x < whole.width(); ++x) {
        const int step = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                   std::abs(qBlue(a[x]) - qBlue(b[x]))});
        if (step > 8) ++differing;
      }
    }
    QCOMPARE(differing, 0);
  }
};

QTEST_MAIN(TestStageView)
#include "test_stage_view.moc"
