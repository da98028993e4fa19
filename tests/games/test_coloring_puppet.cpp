/*
 * Checks the animated animal from the inside out: first the pure geometry of `PuppetMotion`, then
 * `PuppetMeshItem` drawing that geometry into an image, then the mask cut and its parsing, and
 * last the overlay as opened from a running coloring screen. The geometry and drawing tests need
 * no app. The overlay tests go through `Book`, call `bring_to_life()` and advance the app's time
 * before they look at the overlay. Pages up to 5 open a puppet and later ones a living page, and
 * both are handled through `ColoringLifeOverlay`.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <set>

#include "engine/app.h"
#include "engine/resources.h"
#include "engine/screen_host.h"
#include "games/coloring/coloring_canvas.h"
#include "games/coloring/coloring_life_overlay.h"
#include "games/coloring/coloring_living_page.h"
#include "games/coloring/coloring_puppet.h"
#include "games/coloring/coloring_screen.h"
#include "games/coloring/puppet_mask.h"
#include "games/coloring/puppet_mesh_item.h"
#include "games/coloring/puppet_motion.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"
#include "support/packaged_data.h"
#include "support/test_app.h"

// The animal that comes alive after "✨ Оживить": the mesh it is bent as, how each of the
// five puppets moves, the mask cut, and the overlays' promise to the coloring book.
namespace {

using Motion = PuppetMotion;

// Null when no overlay is open, which the closing test uses to see that it has gone.
ColoringLifeOverlay* overlay_of(ColoringScreen* screen) {
  return qobject_cast<ColoringLifeOverlay*>(screen->puppet_view());
}

// A running app with the coloring book open at `level`. `screen` stays null if another screen came
// up, so tests check it before use.
struct Book {
  TestApp app;
  ColoringScreen* screen = nullptr;
  explicit Book(int level) : app({"--window-size=800x450", QString("--level=%1").arg(level)}) {
    app.show("scenes/coloring_book");
    screen = qobject_cast<ColoringScreen*>(app->host().current());
  }
};

// The packaged resources with the rabbit's puppet file replaced (or left out when `bytes`
// is null).
struct DamagedPuppetFile {
  QTemporaryDir folder;
  // Builds a resource folder that differs from the source tree in one file. `assets` and
  // `minigames` are linked whole, but `data` has to be a real directory, because its files are
  // linked one by one.
  explicit DamagedPuppetFile(const QByteArray& bytes) {
    const QDir source(ZELVORY_SOURCE_DIR);
    for (const char* shared : {"assets", "minigames"})
      QFile::link(source.filePath(shared), folder.filePath(shared));
    QDir(folder.path()).mkdir("data");
    // The rabbit's file must not be linked: opening it for writing below would then go through the
    // link and overwrite the source file.
    for (const QString& name : QDir(source.filePath("data")).entryList(QDir::Files))
      if (name != "coloring_puppet_rabbit.json")
        QFile::link(source.filePath("data/" + name), folder.filePath("data/" + name));
    // Null and empty are different cases: `QByteArray()` leaves the file out, while
    // `QByteArray("")` is not null and creates a file of zero bytes.
    if (!bytes.isNull()) {
      QFile file(folder.filePath("data/coloring_puppet_rabbit.json"));
      if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    }
    Resources::set_root(folder.path());
  }
  // A destructor's body runs before its members are destroyed, so the root stops pointing at
  // `folder` before that directory is deleted.
  ~DamagedPuppetFile() { Resources::set_root(QString()); }
};

// Twice the signed area of the triangle a, b, c; the sign tells which way it turns. For (0, 0),
// (30, 0), (30, 30) it is 30 * 30 - 30 * 0 = 900.
double cross(QPointF a, QPointF b, QPointF c) {
  return (b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y());
}

}  // namespace

class TestColoringPuppet : public QObject {
  Q_OBJECT
 private slots:
  void the_mesh_covers_the_page_with_two_triangles_per_cell() {
    const std::vector<int>& index = Motion::indices();
    QCOMPARE(int(index.size()), 30 * 30 * 2 * 3);
    // Vertices are numbered row by row, 31 to a row, so the first cell has corners 0, 1, 31 and
    // 32. Both its triangles share the diagonal from 0 to 32.
    QCOMPARE((std::vector<int>(index.begin(), index.begin() + 6)), (std::vector<int>{0, 1, 32, 0, 32, 31}));
    // The top left corner of the last cell, row 29 and column 29: 928. Its far corner is 928 + 32
    // = 960, the last vertex.
    const int a = 31 * 29 + 29;
    QCOMPARE((std::vector<int>(index.end() - 6, index.end())),
             (std::vector<int>{a, a + 1, a + 32, a, a + 32, a + 31}));
    QCOMPARE(Motion::grid_point(960), QPointF(900, 900));
    QCOMPARE(Motion::grid_point(32), QPointF(30, 30));
    // Every triangle is half a cell of the same turn, and together they tile 900 x 900.
    double total = 0;
    std::set<int> used;
    for (std::size_t i = 0; i < index.size(); i += 3) {
      const double area = cross(Motion::grid_point(index[i]), Motion::grid_point(index[i + 1]),
                                Motion::grid_point(index[i + 2]));
      // A 30 x 30 cell split in two gives 450 per triangle, so the doubled area is 900. Comparing
      // with the sign also catches a triangle listed in the opposite turn.
      QCOMPARE(area, 900.0);
      total += area / 2;
      used.insert({index[i], index[i + 1], index[i + 2]});
    }
    QCOMPARE(total, 900.0 * 900.0);
    // All 31 * 31 = 961 vertices belong to some triangle; none is left loose.
    QCOMPARE(int(used.size()), 961);
  }

  // Each row names a kind, a time, a resting point and where that point must be then. Points need
  // not be mesh vertices: y 50 lies between the rows at 30 and 60. The rows that stay put guard
  // the parts a motion must leave alone.
  void each_kind_moves_its_own_part_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("t");
    QTest::addColumn<QPointF>("grid");
    QTest::addColumn<QPointF>("moved");
    QTest::newRow("rabbit, right ear") << 0 << 0.5 << QPointF(480, 50) << QPointF(466.0998, 44.2612);
    QTest::newRow("rabbit, left ear") << 0 << 0.5 << QPointF(300, 150) << QPointF(321.6841, 144.2612);
    QTest::newRow("rabbit, feet stay") << 0 << 0.5 << QPointF(300, 870) << QPointF(300, 870);
    QTest::newRow("hedgehog, foot") << 1 << 0.5 << QPointF(450, 780) << QPointF(453.4739, 769.1910);
    QTest::newRow("squirrel, tail") << 2 << 0.5 << QPointF(720, 600) << QPointF(756.7136, 603.7993);
    QTest::newRow("squirrel, head stays") << 2 << 0.5 << QPointF(300, 300) << QPointF(300, 300);
    QTest::newRow("owl, wing") << 3 << 0.5 << QPointF(240, 600) << QPointF(168.4013, 550.3583);
    QTest::newRow("owl, other side stays") << 3 << 0.5 << QPointF(600, 600) << QPointF(600, 600);
    // At 0.5 the point shifts by under 3 units although the frog is in the air: the jump itself
    // comes from `whole_offset`, tested separately below.
    QTest::newRow("frog, in the air") << 4 << 0.5 << QPointF(450, 300) << QPointF(450, 302.6097);
    QTest::newRow("frog, squashed on the ground") << 4 << 2.0 << QPointF(450, 300) << QPointF(450, 338.4);
  }
  void each_kind_moves_its_own_part() {
    QFETCH(int, kind);
    QFETCH(double, t);
    QFETCH(QPointF, grid);
    QFETCH(QPointF, moved);
    const QPointF got = Motion::deform(kind, t, grid);
    // The expected values are written to four decimals, hence a tolerance instead of an exact
    // comparison.
    QVERIFY2(qAbs(got.x() - moved.x()) < 1e-3 && qAbs(got.y() - moved.y()) < 1e-3,
             qPrintable(QString("(%1, %2)").arg(got.x()).arg(got.y())));
  }

  void the_hedgehog_walks_and_the_frog_jumps_as_a_whole() {
    const QPointF walk = Motion::whole_offset(Motion::Hedgehog, 1.0);
    // y grows downwards, so adding 4.7946 tests for a y of -4.7946, a slight rise. The frog's
    // 107.1845 below is a rise too.
    QVERIFY(qAbs(walk.x() - 127.0891) < 1e-3 && qAbs(walk.y() + 4.7946) < 1e-3);
    QVERIFY(qAbs(Motion::whole_offset(Motion::Frog, 0.5).y() + 107.1845) < 1e-3);
    QCOMPARE(Motion::whole_offset(Motion::Frog, 2.0), QPointF(0, 0));
    // The rabbit, the squirrel and the owl stay in place; they move through `deform` alone.
    for (int kind : {0, 2, 3}) QCOMPARE(Motion::whole_offset(kind, 1.3), QPointF(0, 0));
  }

  // A crack between two triangles would show as a see-through pixel on their shared edge.
  void the_bent_mesh_has_no_cracks_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("t");
    for (int kind = 0; kind < Motion::KINDS; ++kind)
      for (double t : {0.3, 1.1, 2.7})
        QTest::newRow(qPrintable(QString("%1 at %2").arg(ColoringPuppet::KIND_NAMES.at(kind)).arg(t)))
            << kind << t;
  }
  void the_bent_mesh_has_no_cracks() {
    QFETCH(int, kind);
    QFETCH(double, t);
    // The picture is opaque throughout, so a sampled pixel with less than full alpha can only come
    // from the drawing.
    QImage solid(900, 900, QImage::Format_RGBA8888);
    solid.fill(QColor(120, 60, 200));
    PuppetMeshItem mesh(nullptr, solid, kind);
    mesh.set_time(t);
    const QRectF bounds = mesh.boundingRect();
    // Drawing at less than half size puts the shared edges at fractional pixel positions. The two
    // spare pixels in each direction leave room for rounding.
    const double k = 0.45;
    QImage frame(int(std::ceil(bounds.width() * k)) + 2, int(std::ceil(bounds.height() * k)) + 2,
                 QImage::Format_ARGB32_Premultiplied);
    // A new `QImage` has undefined contents; without clearing it, leftover opaque pixels could
    // hide a crack.
    frame.fill(0);
    mesh.rasterize(frame, k, bounds.topLeft());
    const auto& v = mesh.vertices();
    // Sample along every inner edge of the grid, between its ends.
    int holes = 0, samples = 0;
    for (int i = 0; i < Motion::VERTICES; ++i) {
      const int x = i % Motion::GRID, y = i / Motion::GRID;
      // Skipping the border keeps the neighbours valid: from the last column `i + 1` would wrap to
      // the next row, and from the last row `i + GRID` would run past the end of the vertices.
      if (x == 0 || y == 0 || x == Motion::GRID - 1 || y == Motion::GRID - 1) continue;
      // The edges to the right, downwards and along the diagonal that the two triangles of a cell
      // share.
      for (int j : {i + 1, i + Motion::GRID, i + Motion::GRID + 1}) {
        for (double s : {0.25, 0.5, 0.75}) {
          // From page units to frame pixels: `rasterize` was given the top left of the bounds as
          // its origin, so that is subtracted before scaling.
          const QPointF p = ((v[std::size_t(i)] * (1 - s) + v[std::size_t(j)] * s) - bounds.topLeft()) * k;
          const int px = int(p.x()), py = int(p.y());
          if (!frame.rect().contains(px, py)) continue;
          ++samples;
          if (qAlpha(frame.pixel(px, py)) != 255) ++holes;
        }
      }
    }
    // Guards against passing on nothing: 29 * 29 inner vertices with 3 edges and 3 samples each
    // give at most 7569, and samples outside the frame are skipped.
    QVERIFY(samples > 5000);
    QCOMPARE(holes, 0);
  }

  // An outline bent by the motion is drawn smooth: its edge pixels blend the two sides
  // instead of stepping from one texel to the next.
  void a_bent_outline_is_drawn_smooth() {
    QImage split(900, 900, QImage::Format_RGBA8888);
    for (int y = 0; y < 900; ++y)
      for (int x = 0; x < 900; ++x) split.setPixelColor(x, y, x < 450 ? QColor(0, 0, 0) : QColor(255, 255, 255));
    // The black and white halves meet at x 450, which is a column of the mesh, so the outline
    // bends with the rabbit.
    PuppetMeshItem mesh(nullptr, split, Motion::Rabbit);
    mesh.set_time(1.1);
    const QRectF bounds = mesh.boundingRect();
    QImage frame(int(std::ceil(bounds.width())) + 2, int(std::ceil(bounds.height())) + 2,
                 QImage::Format_ARGB32_Premultiplied);
    frame.fill(0);
    mesh.rasterize(frame, 1.0, bounds.topLeft());
    int edge = 0, blended = 0;
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x + 1 < frame.width(); ++x) {
        const QRgb p = frame.pixel(x, y), q = frame.pixel(x + 1, y);
        // Keeps pairs of opaque pixels going from black to something lighter; transparent
        // surroundings would otherwise count as black.
        if (qAlpha(p) != 255 || qAlpha(q) != 255 || qGray(p) > 10 || qGray(q) < 10) continue;
        ++edge;  // the last black pixel of a row, where it turns lighter
        // A hard step goes from 0 straight to 255 and is not counted; a grey of, say, 128 in
        // between is.
        if (qGray(q) < 245) ++blended;
      }
    QVERIFY(edge > 400);
    QVERIFY2(blended > edge / 2, qPrintable(QString("%1 of %2 edge pixels blended").arg(blended).arg(edge)));
  }

  void the_mask_copies_only_its_runs() {
    QImage source(10, 4, QImage::Format_RGBA8888);
    // Each pixel gets a colour of its own, so a pixel copied from the wrong place would show.
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 10; ++x) source.setPixelColor(x, y, QColor(x * 20, y * 50, 7));
    // (x, count, y): a run of three, one past the right edge, a row off the picture, a
    // run of none and a trailing pair that is no triple.
    const QJsonArray runs{2, 3, 1, 8, 5, 2, 0, 2, 9, 4, 0, 3, 1, 1};
    const QImage cut = ColoringPuppet::_masked_image(source, runs);
    QCOMPARE(cut.size(), source.size());
    QCOMPARE(cut.format(), QImage::Format_RGBA8888);
    int opaque = 0;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 10; ++x) {
        // What is left of the runs: columns 2 to 4 of row 1, and columns 8 and 9 of row 2 after
        // clipping five columns to the picture's width. That makes the 3 + 2 = 5 opaque pixels
        // counted below.
        const bool in = (y == 1 && x >= 2 && x <= 4) || (y == 2 && x >= 8);
        if (in) {
          QCOMPARE(cut.pixelColor(x, y), source.pixelColor(x, y));
          ++opaque;
        } else {
          QCOMPARE(qAlpha(cut.pixel(x, y)), 0);
        }
      }
    QCOMPARE(opaque, 5);
  }

  // Every way a puppet file can be damaged still shows the child's painting, standing
  // still, and says in the log which file is damaged.
  void a_damaged_puppet_file_shows_the_painted_page_still_data() {
    // The rows go from no file, through broken JSON and wrong types, to numbers that don't fit the
    // page. The last one is a well-formed run inside the page, yet five pixels are too few to
    // count as an animal.
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("cut short") << read_packaged_data("coloring_puppet_rabbit.json").left(5000);
    QTest::newRow("a list") << QByteArray("[1, 2, 3]");
    QTest::newRow("no actor") << QByteArray(R"({"prop": [10, 5, 10]})");
    QTest::newRow("actor a text") << QByteArray(R"({"actor": "rabbit"})");
    QTest::newRow("actor empty") << QByteArray(R"({"actor": []})");
    QTest::newRow("no whole triples") << QByteArray(R"({"actor": [10, 500, 10, 10, 500]})");
    QTest::newRow("texts in runs") << QByteArray(R"({"actor": [10, "500", 10]})");
    QTest::newRow("fractions") << QByteArray(R"({"actor": [10.5, 500, 10]})");
    QTest::newRow("negative column") << QByteArray(R"({"actor": [-10, 500, 10]})");
    QTest::newRow("past the right edge") << QByteArray(R"({"actor": [100, 5000, 10]})");
    QTest::newRow("below the page") << QByteArray(R"({"actor": [100, 500, 100000]})");
    QTest::newRow("a few pixels") << QByteArray(R"({"actor": [100, 5, 10]})");
  }
  void a_damaged_puppet_file_shows_the_painted_page_still() {
    QFETCH(QByteArray, bytes);
    // Must come before `Book`, so that the app starts on the damaged folder. Being destroyed in
    // reverse order, the app is also gone before the folder is.
    DamagedPuppetFile damaged(bytes);
    Book book(1);
    QVERIFY(book.screen);
    // Has to be set up before the warning is logged. Qt also fails the test if the message never
    // arrives, so this line checks the log as well.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Повреждён файл data/coloring_puppet_rabbit\\.json \\(.+\\): "
                                            "рисунок показан без движения$"));
    book.screen->bring_to_life();
    book.app.advance(0.5);
    auto* puppet = qobject_cast<ColoringPuppet*>(overlay_of(book.screen));
    QVERIFY(puppet);
    // The overlay is still a `ColoringPuppet`, but without a mesh there is nothing to bend.
    QVERIFY(!puppet->mesh());
    Picture* page = nullptr;
    for (QGraphicsItem* item : puppet->childItems())
      if (auto* picture = dynamic_cast<Picture*>(item); picture && picture->objectName() == "PuppetStillPage")
        page = picture;
    QVERIFY2(page && page->isVisible(), "the painted page stands where the animal would");
    const QImage painted = book.screen->canvas().painted();
    // Without this, two null images would compare as equal and the test would pass with no
    // painting at all.
    QVERIFY(!painted.isNull());
    QCOMPARE(page->pixmap().size(), painted.size());
    // Both sides go to one format, so that the comparison is about pixels and not about how a
    // pixmap stores them.
    QCOMPARE(page->pixmap().toImage().convertToFormat(QImage::Format_RGBA8888),
             painted.convertToFormat(QImage::Format_RGBA8888));
  }

  // A damaged prop leaves only the prop out: the animal still moves.
  void a_damaged_prop_is_left_out_and_the_animal_moves() {
    const QSize page(900, 900);
    const PuppetMask sound = PuppetMask::parse(read_packaged_data("coloring_puppet_rabbit.json"), page);
    QVERIFY(sound.moves());
    QVERIFY(!sound.prop.isEmpty());
    QVERIFY(sound.prop_damage.isEmpty());
    // The actor is three full rows, 2700 pixels. The prop's run ends one column past the page, 901
    // against 900, and that is enough to reject it.
    const PuppetMask mask =
        PuppetMask::parse(R"({"actor": [0, 900, 0, 0, 900, 1, 0, 900, 2], "prop": [0, 901, 0]})", page);
    QVERIFY(mask.moves());
    QVERIFY(mask.prop.isEmpty());
    QVERIFY(mask.prop_damage.contains("prop"));
  }

  // However it is closed, the coloring book hears `closed` once and takes input again.
  void the_overlay_says_closed_exactly_once_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("how");
    // Pages 1 and 4 open a puppet, 6 and 9 a living page; with four ways to close, that is 16
    // rows.
    for (int level : {1, 4, 6, 9}) {
      for (const char* how : {"button", "back", "back and button", "close twice"})
        QTest::newRow(qPrintable(QString("level %1, %2").arg(level).arg(how))) << level << QString(how);
    }
  }
  void the_overlay_says_closed_exactly_once() {
    QFETCH(int, level);
    QFETCH(QString, how);
    Book book(level);
    QVERIFY(book.screen);
    book.screen->bring_to_life();
    book.app.advance(0.3);
    ColoringLifeOverlay* overlay = overlay_of(book.screen);
    QVERIFY(overlay);
    QCOMPARE(overlay->objectName(), QString(level <= 5 ? "PuppetView" : "LivingPage"));
    QVERIFY(book.screen->input_locked());
    // Attached after the overlay has opened and before anything closes it, so the count covers the
    // closing alone.
    QSignalSpy spy(overlay, &ColoringLifeOverlay::closed);
    if (how == "button") {
      QVERIFY(book.app.press("LifeBackButton"));
    } else if (how == "back") {
      QVERIFY(book.screen->handle_back());
    } else if (how == "back and button") {
      QVERIFY(book.screen->handle_back());
      book.app.press("LifeBackButton");  // already hidden: nothing to press
      // A second back is not taken by the overlay that has already closed.
      QVERIFY(!book.screen->handle_back());
    } else {
      overlay->_close();
      overlay->_close();
    }
    QCOMPARE(spy.count(), 1);
    // The overlay and the input lock are checked after time has moved on, not in the same instant
    // as the signal.
    book.app.advance(0.1);
    QVERIFY(!overlay_of(book.screen));
    QVERIFY(!book.screen->input_locked());
  }

  void again_starts_the_animation_over() {
    Book book(3);
    book.screen->bring_to_life();
    book.app.advance(1.5);
    ColoringLifeOverlay* overlay = overlay_of(book.screen);
    QVERIFY(overlay && overlay->time() > 1.0);
    auto* puppet = qobject_cast<ColoringPuppet*>(overlay);
    QVERIFY(puppet);
    // Vertex 31 * 20 + 24 is column 24, row 20, the resting point (720, 600) on the squirrel's
    // tail, a part that moves.
    const QPointF tail_now = puppet->mesh()->vertices()[31 * 20 + 24];
    QVERIFY(book.app.press("LifeAgainButton"));
    QVERIFY(overlay->time() < 0.1);
    QVERIFY(puppet->mesh()->vertices()[31 * 20 + 24] != tail_now);
    // Compares with the overlay's own time, which need not be exactly zero after the press. The
    // squirrel has no whole offset, so `deform` alone gives the vertex.
    QCOMPARE(puppet->mesh()->vertices()[31 * 20 + 24],
             Motion::deform(Motion::Squirrel, overlay->time(), Motion::grid_point(31 * 20 + 24)));
  }

  void the_overlay_takes_every_touch_while_open() {
    Book book(6);
    book.screen->bring_to_life();
    book.app.advance(0.3);
    // A tap where the palette lies beneath changes no colour.
    const QColor before = book.screen->selected_color();
    // The second tap falls elsewhere on the screen; neither may reach the book or close the
    // overlay.
    book.app.tap(QPointF(1300, 300));
    book.app.tap(QPointF(300, 400));
    book.app.advance(0.1);
    QCOMPARE(book.screen->selected_color(), before);
    QVERIFY(overlay_of(book.screen));
  }

  void the_living_page_sends_the_friend_to_the_meadow() {
    Book book(7);
    book.screen->bring_to_life();
    book.app.advance(0.3);
    // The page as the child left it (the book above has nothing painted).
    SettingsDict colors;
    // The keys are region ids, stored as `qint64` as in the progress file.
    colors.insert(qint64(1), QColor("#f58b3a"));
    book.app->progress().save_coloring(7, colors);
    QVERIFY(!book.app->progress().coloring_for_level(7).empty());
    QVERIFY(book.app.press("LifeMeadowButton"));
    // The resident is recorded under the page's number, 7.
    QVERIFY(book.app->journey().residents.contains(7));
  }
};

QTEST_MAIN(TestColoringPuppet)
#include "test_coloring_puppet.moc"
