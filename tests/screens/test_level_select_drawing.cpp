// How the level select is drawn: the clearing fills every window shape, the featured tile
// breathes from one picture, and the view repaints only what changes.
#include <QtTest>

#include "engine/app.h"
#include "engine/resources.h"
#include "engine/screen.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "screens/level_select_screen.h"
#include "screens/level_tile.h"
#include "services/progress_store.h"
#include "support/test_app.h"

namespace {

const QColor BACKDROP("#174b3e");

// A screen that draws under its items, as the 3D forest does.
class PaintedScreen : public Screen {
 public:
  explicit PaintedScreen(App& app) : Screen(app, "test/painted") {}
  void draw_background(QPainter* painter, const QRectF& rect) override {
    painter->fillRect(rect, Qt::darkGreen);
  }
};

void open_select(TestApp& test) {
  test->progress().selected_game_id = "search";
  test.show("scenes/level_select");
}

}  // namespace

class TestLevelSelectDrawing : public QObject {
  Q_OBJECT

 private slots:
  // The packaged pictures, for the clearing.
  void init() { Resources::set_root(QStringLiteral(QT_TESTCASE_SOURCEDIR "/..")); }

  void the_clearing_fills_windows_of_every_shape_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("wide like a phone") << "800x360";
    QTest::newRow("square like a tablet") << "600x450";
    QTest::newRow("the stage's own shape") << "800x450";
  }

  void the_clearing_fills_windows_of_every_shape() {
    QFETCH(QString, window);
    TestApp test({"--window-size=" + window});
    open_select(test);
    test.advance(0.1);
    const QImage shown = test->view()->grab_window();
    const int w = shown.width(), h = shown.height();
    for (const QPoint& at :
         {QPoint(3, 3), QPoint(w - 4, h - 4), QPoint(w / 2, 3), QPoint(3, h / 2), QPoint(w - 4, h / 2)}) {
      const QColor c = shown.pixelColor(at);
      // The cream wash over the clearing is light everywhere; a bar would be the dark backdrop.
      QVERIFY2(c.lightness() > 150,
               qPrintable(QString("dark %1 at %2,%3").arg(c.name()).arg(at.x()).arg(at.y())));
    }
  }

  void the_featured_tile_breathes_from_one_picture() {
    TestApp test({"--window-size=800x450"});
    open_select(test);
    auto* featured = qobject_cast<LevelTile*>(test.control(LevelTile::name_for(1)));
    QVERIFY(featured && featured->featured());
    test.advance(0.2);
    test->view()->grab_window();
    const qint64 picture = featured->zoom_picture().cacheKey();
    QVERIFY(!featured->zoom_picture().isNull());
    QSet<double> sizes;
    for (int frame = 0; frame < 60; ++frame) {
      test.advance(FrameLoop::STEP);
      test->view()->grab_window();
      sizes.insert(featured->scale());
    }
    QVERIFY2(sizes.size() > 3, "the tile did not breathe");
    QCOMPARE(featured->zoom_picture().cacheKey(), picture);  // never redrawn while it breathes
    // A tile that does not breathe keeps the view's own cache.
    auto* other = qobject_cast<LevelTile*>(test.control(LevelTile::name_for(2)));
    QVERIFY(!other || other->zoom_picture().isNull());
  }

  void only_a_screen_that_draws_its_own_background_is_repainted_whole() {
    TestApp test({"--window-size=800x450"});
    test->host().register_screen("test/painted",
                                 [](App& app) { return std::make_unique<PaintedScreen>(app); });
    open_select(test);
    QVERIFY(!test->view()->whole_window_updates());
    test.show("test/painted");
    QVERIFY(test->view()->whole_window_updates());
    open_select(test);
    QVERIFY(!test->view()->whole_window_updates());
  }
};

QTEST_MAIN(TestLevelSelectDrawing)
#include "test_level_select_drawing.moc"
