#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/resources.h"
#include "games/coloring/coloring_artwork.h"
#include "games/coloring/coloring_screen.h"
#include "games/coloring/lanczos_resampler.h"
#include "services/world_state.h"

// The pictures the album, the meadow and the camera frame make from a coloured page. Each
// case builds its own tiny page in a temporary resource folder, so every pixel is known.
namespace {

const QRgb PAPER = qRgb(255, 255, 255);
const QRgb INK = qRgb(20, 20, 20);
// "#ed5a54" at 0.4 over white paper.
const QRgb PATTERN_ON_PAPER = qRgb(248, 189, 187);

class Pages {
 public:
  Pages() {
    previous = Resources::root();
    Resources::set_root(folder.path());
    QDir(folder.path()).mkpath("pages");
  }
  ~Pages() { Resources::set_root(previous); }

  // A white page of `size` with a black line along row 0, and its run file (raw text).
  QJsonObject page(const QString& name, QSize size, const QByteArray& runs, int number = 1) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(PAPER);
    for (int x = 0; x < size.width(); ++x) picture.setPixel(x, 0, INK);
    const QString texture = "pages/" + name + ".png";
    picture.save(folder.filePath(texture));
    if (!runs.isNull()) {
      QFile file(folder.filePath("pages/" + name + "-regions.json"));
      file.open(QIODevice::WriteOnly);
      file.write(runs);
    }
    QJsonObject level{{"texture", texture}, {"title", name}};
    if (number > 0) level.insert("number", number);
    return level;
  }

  QString sticker(const QString& name, QSize size, QColor color) {
    QImage picture(size, QImage::Format_RGBA8888);
    picture.fill(color);
    picture.save(folder.filePath("pages/" + name + ".png"));
    return "pages/" + name + ".png";
  }

 private:
  QTemporaryDir folder;
  QString previous;
};

SettingsDict colors(std::initializer_list<std::pair<SettingsDict::Key, QVariant>> entries) {
  SettingsDict dict;
  for (const auto& [key, value] : entries) dict.insert(key, value);
  return dict;
}

const QByteArray RUNS = R"({"regions": {"1": [10, 19, 5, 10, 12, 6, 99], "2": "not runs", "3": [4, 5]}})";

}  // namespace

class TestColoringArtwork : public QObject {
  Q_OBJECT
 private slots:
  void runs_are_filled_with_the_saved_colours_and_nothing_else() {
    Pages pages;
    const QJsonObject level = pages.page("runs", QSize(40, 30), RUNS);
    const QImage image = ColoringArtwork::render_page(level, colors({{qint64(1), QColor("#112233")},
                                                                     {qint64(2), "#445566"},
                                                                     {qint64(3), "#778899"},
                                                                     {qint64(7), "#aabbcc"},
                                                                     {QString("1"), "not a colour"}}));
    QCOMPARE(image.format(), QImage::Format_RGBA8888);
    QCOMPARE(image.size(), QSize(40, 30));
    // Both columns of a run are inclusive; the trailing number of region 1 is no run.
    QCOMPARE(image.pixel(10, 5), qRgb(0x11, 0x22, 0x33));
    QCOMPARE(image.pixel(19, 5), qRgb(0x11, 0x22, 0x33));
    QCOMPARE(image.pixel(9, 5), PAPER);
    QCOMPARE(image.pixel(20, 5), PAPER);
    QCOMPARE(image.pixel(10, 6), qRgb(0x11, 0x22, 0x33));
    QCOMPARE(image.pixel(12, 6), qRgb(0x11, 0x22, 0x33));
    QCOMPARE(image.pixel(13, 6), PAPER);
    // Regions 2 and 3 have no usable runs and 7 is not on the page: nothing else changed.
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) painted += image.pixel(x, y) == qRgb(0x11, 0x22, 0x33);
    QCOMPARE(painted, 10 + 3);
    QCOMPARE(image.pixel(0, 0), INK);
  }

  void runs_past_the_page_edge_are_cut_at_the_edge() {
    Pages pages;
    const QJsonObject level =
        pages.page("edge", QSize(20, 10), R"({"regions": {"4": [-5, 3, 2, 15, 40, 3, 0, 5, 10, 0, 5, -1]}})");
    const QImage image = ColoringArtwork::render_page(level, colors({{qint64(4), "#00ff00"}}));
    QCOMPARE(image.pixel(0, 2), qRgb(0, 255, 0));
    QCOMPARE(image.pixel(3, 2), qRgb(0, 255, 0));
    QCOMPARE(image.pixel(19, 3), qRgb(0, 255, 0));
    QCOMPARE(image.pixel(14, 3), PAPER);
  }

  void a_page_without_a_readable_run_file_is_uncoloured_and_undecorated_data() {
    QTest::addColumn<QByteArray>("runs");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not json") << QByteArray("{\"regions\": [1, 2");
    QTest::newRow("an array") << QByteArray("[1, 2, 3]");
  }
  void a_page_without_a_readable_run_file_is_uncoloured_and_undecorated() {
    QFETCH(QByteArray, runs);
    Pages pages;
    const QJsonObject level = pages.page("plain", QSize(1098, 618), runs);
    WorldState journey;
    journey.patterns[1] = "dots";
    const QImage image = ColoringArtwork::render_page(level, colors({{qint64(1), "#112233"}}), &journey);
    QVERIFY(!image.isNull());
    QCOMPARE(image.pixel(10, 5), PAPER);
    QCOMPARE(image.pixel(73, 50), PAPER);  // where the first dot would be
  }

  void a_missing_page_picture_gives_a_null_picture() {
    Pages pages;
    QVERIFY(ColoringArtwork::render_page(QJsonObject{{"texture", "pages/none.png"}}, {}).isNull());
  }

  // On a 900 x 900 page the factor is 618 / 900: the marks are 8 pixels in radius, and the
  // third mark's stage centre (355, 220) lies on page pixel (106, 72).
  void the_pattern_marks_have_the_fixed_shape_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QList<QPoint>>("marked");
    QTest::addColumn<QList<QPoint>>("clear");
    QTest::newRow("dots") << "dots" << QList<QPoint>{{0, 0}, {8, 0}, {-8, 0}, {0, 8}, {5, -6}}
                          << QList<QPoint>{{9, 0}, {0, -9}, {6, 6}, {-6, -6}};
    // A band rising to the right: |x + y| < 2.
    QTest::newRow("stripes") << "stripes" << QList<QPoint>{{0, 0}, {1, 0}, {8, -8}, {-8, 8}, {4, -5}}
                             << QList<QPoint>{{2, 0}, {0, 2}, {8, 8}, {9, -9}, {-1, -1}};
  }
  void the_pattern_marks_have_the_fixed_shape() {
    QFETCH(QString, pattern);
    QFETCH(QList<QPoint>, marked);
    QFETCH(QList<QPoint>, clear);
    Pages pages;
    const QJsonObject level = pages.page("square", QSize(900, 900), R"({"regions": {}})", 3);
    WorldState journey;
    journey.patterns[3] = pattern;
    const QImage image = ColoringArtwork::render_page(level, {}, &journey);
    const QPoint centre(106, 72);
    QCOMPARE(ColoringArtwork::page_pixel(QPointF(355, 220), image.size()), centre);
    for (const QPoint& d : marked)
      QVERIFY2(image.pixel(centre + d) == PATTERN_ON_PAPER,
               qPrintable(QString("%1,%2").arg(d.x()).arg(d.y())));
    for (const QPoint& d : clear)
      QVERIFY2(image.pixel(centre + d) == PAPER, qPrintable(QString("%1,%2").arg(d.x()).arg(d.y())));
    // The bottom row too; the eighth column of marks falls beside a square page and is cut.
    const QPoint bottom = ColoringArtwork::page_pixel(QPointF(835, 590), image.size());
    QCOMPARE(bottom, QPoint(805, 611));
    QCOMPARE(image.pixel(bottom), PATTERN_ON_PAPER);
    QVERIFY(ColoringArtwork::page_pixel(QPointF(955, 590), image.size()).x() > 900);
  }

  void the_pattern_takes_its_colour_from_the_journey() {
    Pages pages;
    const QJsonObject level = pages.page("blue", QSize(900, 900), R"({"regions": {}})", 2);
    WorldState journey;
    journey.patterns[2] = "dots";
    journey.accents["pattern_color_2"] = QColor("#0000ff");
    const QImage image = ColoringArtwork::render_page(level, {}, &journey);
    QCOMPARE(image.pixel(106, 72), qRgb(153, 153, 255));
  }

  void decorations_need_the_journey_and_a_level_number() {
    Pages pages;
    WorldState journey;
    journey.patterns[1] = "dots";
    const QJsonObject numbered = pages.page("numbered", QSize(900, 900), R"({"regions": {}})", 1);
    const QJsonObject unnumbered = pages.page("unnumbered", QSize(900, 900), R"({"regions": {}})", 0);
    QCOMPARE(ColoringArtwork::render_page(numbered, {}, nullptr).pixel(106, 72), PAPER);
    QCOMPARE(ColoringArtwork::render_page(unnumbered, {}, &journey).pixel(106, 72), PAPER);
    QCOMPARE(ColoringArtwork::render_page(numbered, {}, &journey).pixel(106, 72), PATTERN_ON_PAPER);
  }

  // A sticker of 230 x 115 on a page shown at factor 1 is scaled by 115 / 230 into a
  // 115 x 58 box with its corner on the page pixel of its stage position.
  void stickers_are_scaled_into_their_box_and_laid_over_the_page() {
    Pages pages;
    const QJsonObject level = pages.page("stickered", QSize(1098, 618), R"({"regions": {}})", 4);
    WorldState journey;
    journey.stickers[4] = {
        {pages.sticker("wide", QSize(230, 115), QColor(200, 40, 40)), QPointF(242, 270)},
        {"pages/missing.png", QPointF(600, 300)},
        {pages.sticker("glass", QSize(20, 20), QColor(0, 0, 255, 102)), QPointF(700, 400)}};
    const QImage image = ColoringArtwork::render_page(level, {}, &journey);
    const QPoint corner(200, 100);
    QCOMPARE(image.pixel(corner + QPoint(57, 29)), qRgb(200, 40, 40));
    QCOMPARE(image.pixel(corner + QPoint(3, 3)), qRgb(200, 40, 40));
    QCOMPARE(image.pixel(corner + QPoint(111, 54)), qRgb(200, 40, 40));
    QCOMPARE(image.pixel(corner + QPoint(116, 29)), PAPER);
    QCOMPARE(image.pixel(corner + QPoint(57, 59)), PAPER);
    QCOMPARE(image.pixel(corner + QPoint(-1, 29)), PAPER);
    // A see-through sticker is blended: 0.4 blue over white, in the middle of its box.
    QCOMPARE(image.pixel(658 + 57, 230 + 57), qRgb(153, 153, 255));
  }

  void a_sticker_on_a_square_page_is_scaled_by_the_box_over_the_factor() {
    Pages pages;
    const QJsonObject level = pages.page("small", QSize(900, 900), R"({"regions": {}})", 5);
    WorldState journey;
    journey.stickers[5] = {
        {pages.sticker("square", QSize(100, 100), QColor(10, 200, 10)), QPointF(282, 170)}};
    const QImage image = ColoringArtwork::render_page(level, {}, &journey);
    // 100 x (115 / 100) / (618 / 900) = 167.5 pixels: columns 0 ... 167.
    QCOMPARE(image.pixel(100, 100), qRgb(10, 200, 10));
    QCOMPARE(image.pixel(165, 165), qRgb(10, 200, 10));
    QCOMPARE(image.pixel(170, 100), PAPER);
  }

  void the_cut_out_animal_drops_paper_and_the_outer_columns() {
    QImage source(100, 10, QImage::Format_RGB32);
    source.fill(qRgb(200, 120, 40));
    source.setPixel(50, 5, qRgb(255, 255, 255));  // white inside the outline
    source.setPixel(51, 5, qRgb(240, 240, 240));  // above 0.94 in every channel
    source.setPixel(52, 5, qRgb(240, 240, 239));  // one channel at 0.937: kept
    source.setPixel(53, 5, qRgb(255, 255, 200));  // a pale yellow is not paper
    const QImage cut = ColoringArtwork::actor_image(source);
    QCOMPARE(cut.format(), QImage::Format_RGBA8888);
    QCOMPARE(qAlpha(cut.pixel(50, 5)), 0);
    QCOMPARE(qAlpha(cut.pixel(51, 5)), 0);
    QCOMPARE(cut.pixel(52, 5), qRgb(240, 240, 239));
    QCOMPARE(cut.pixel(53, 5), qRgb(255, 255, 200));
    // Columns below 8 and above 92 of 100 go; 8 and 92 themselves stay.
    for (int x : {0, 7, 93, 99}) QCOMPARE(qAlpha(cut.pixel(x, 2)), 0);
    for (int x : {8, 50, 92}) QCOMPARE(cut.pixel(x, 2), qRgb(200, 120, 40));
  }

  void a_region_painted_in_the_palest_colour_stays_in_the_cut_out() {
    // The page is white paper with an outline; the child paints one region cream, the
    // palette's palest colour, and leaves the paper around it white.
    QImage blank(100, 10, QImage::Format_RGBA8888);
    blank.fill(QColor(255, 255, 255));
    for (int y = 0; y < 10; ++y) blank.setPixelColor(30, y, QColor(40, 40, 40));
    QImage painted = blank.copy();
    const QColor cream(ColoringScreen::COLORS.last());
    QVERIFY(cream.red() > 240 && cream.green() > 240 && cream.blue() > 240);
    for (int x = 31; x < 60; ++x) painted.setPixelColor(x, 5, cream);
    const QImage cut = ColoringArtwork::actor_image(painted, blank);
    QCOMPARE(cut.pixelColor(40, 5), cream);
    QCOMPARE(qAlpha(cut.pixel(40, 4)), 0);   // white paper beside it goes
    QCOMPARE(qAlpha(cut.pixel(30, 4)), 255);  // the outline stays
    QCOMPARE(qAlpha(cut.pixel(3, 5)), 0);     // the outer columns go as before
    // A blank page of another size is no help: the colour alone decides then.
    QCOMPARE(qAlpha(ColoringArtwork::actor_image(painted, blank.scaled(50, 5)).pixel(40, 5)), 0);
  }

  void the_resampler_keeps_flat_colour_and_known_kernel_values() {
    QCOMPARE(LanczosResampler::kernel(0), 1.0);
    QVERIFY(qAbs(LanczosResampler::kernel(1)) < 1e-12);
    QVERIFY(qAbs(LanczosResampler::kernel(2)) < 1e-12);
    QCOMPARE(LanczosResampler::kernel(3), 0.0);
    // 3 sin(pi/2) sin(pi/6) / (pi/2)^2 = 6 / pi^2
    QVERIFY(qAbs(LanczosResampler::kernel(0.5) - 6.0 / (M_PI * M_PI)) < 1e-12);
    QImage flat(37, 23, QImage::Format_RGBA8888);
    flat.fill(QColor(90, 160, 30, 255));
    for (QSize size : {QSize(5, 3), QSize(80, 50), QSize(1, 1)}) {
      const QImage out = LanczosResampler::resized(flat, size);
      QCOMPARE(out.size(), size);
      for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) QCOMPARE(out.pixel(x, y), qRgb(90, 160, 30));
    }
    // A transparent edge does not darken the colour beside it.
    QImage half(40, 10, QImage::Format_RGBA8888);
    half.fill(Qt::transparent);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 20; ++x) half.setPixelColor(x, y, QColor(250, 250, 0));
    const QImage small = LanczosResampler::resized(half, QSize(10, 5));
    const QColor edge = small.pixelColor(5, 2);
    QVERIFY(edge.alpha() > 0 && edge.alpha() < 255);
    QCOMPARE(edge.red(), 250);
    QCOMPARE(edge.blue(), 0);
  }
};

QTEST_MAIN(TestColoringArtwork)
#include "test_coloring_artwork.moc"
