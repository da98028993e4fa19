/*
 * Checks how a colouring page is divided into regions and how those regions are painted.
 * fixture_regions() draws a map in code, and scan_map() turns it into runs; the tests then ask for
 * the region near a touch, for areas, and for a run file that is read back. The later tests hand
 * the regions to a ColoringCanvas holding a white page and follow fill, undo and restore. Touch
 * points are in displayed units while runs and pixel checks count map pixels, so a touch test has
 * to pass the shown size along with its point.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "games/coloring/coloring_canvas.h"
#include "games/coloring/coloring_regions.h"

namespace {

// A 300 x 150 map shown at 1098 x 549 (3.66 units a pixel): a large region 1 on the left, a
// line 4 pixels wide, and on its right the large region 3 with the small region 2 (10 x 10
// pixels, 1340 square units) set into it against the line. Paper all round.
constexpr int W = 300, H = 150;
// 1098 / 300 and 549 / 150 both give 3.66, so one UNIT serves both axes. A size of other
// proportions would need a factor for each.
const QSizeF SHOWN(1098, 549);
constexpr double UNIT = 1098.0 / 300;

// Returned with the map set and scanned, since set_map() by itself is not taken to produce runs.
// Tests that call read_runs() on the result replace the scanned runs but keep the map.
ColoringRegions fixture_regions() {
  std::vector<int> ids(size_t(W) * H, 0);
  for (int y = 10; y < 140; ++y)
    for (int x = 10; x < 290; ++x) {
      // The columns 140 to 143 meet neither condition below and stay 0, which is what makes them
      // the line. Paper and line are both 0 in the map.
      int id = 0;
      if (x < 140)
        id = 1;
      else if (x >= 144)
        id = (x < 154 && y >= 60 && y < 70) ? 2 : 3;
      ids[size_t(y) * W + x] = id;
    }
  ColoringRegions regions;
  regions.set_map(W, H, std::move(ids));
  regions.scan_map();
  return regions;
}

// The middle of a pixel, in displayed units.
QPointF at_pixel(double x, double y) { return QPointF((x + 0.5) * UNIT, (y + 0.5) * UNIT); }

// As large as the map, because runs address the pixels of this picture directly. QImage leaves new
// pixels uninitialised, so without the fill the later checks for white would compare against
// random content.
QImage white_page() {
  QImage page(W, H, QImage::Format_RGBA8888);
  page.fill(Qt::white);
  return page;
}

}  // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data supplies the rows for
// the slot of the same name without that ending, which then runs once for each row.
class TestColoringRegions : public QObject {
  Q_OBJECT
 private slots:
  void a_touch_finds_the_region_a_child_meant_data() {
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("expected");
    QTest::newRow("inside the large region") << at_pixel(70, 70) << 1;
    QTest::newRow("inside the small region") << at_pixel(148, 64) << 2;
    QTest::newRow("small region's corner pixel") << at_pixel(153, 69) << 2;
    // The middle of column 140 is half a pixel, 1.83 units, from region 1 and 3.5 pixels, 12.81
    // units, from region 3.
    QTest::newRow("on the line, left region nearer") << at_pixel(140, 20) << 1;
    QTest::newRow("on the line, right region nearer") << at_pixel(143, 20) << 3;
    QTest::newRow("on the line beside the small region") << at_pixel(143, 64) << 2;
    // Region 1 begins at 10 * 3.66 = 36.6 units, so these two points lie at 26.6 and 6.6. Both are
    // still on the page: the second is refused for its distance from the region, not for leaving
    // the page.
    QTest::newRow("10 units off the drawing") << QPointF(10 * UNIT - 10, 70 * UNIT) << 1;
    QTest::newRow("30 units off the drawing") << QPointF(10 * UNIT - 30, 70 * UNIT) << 0;
    // The point itself lies in region 3, yet the small region wins because it is close. The rows
    // at 5 and 8 units against the one at 16 fix the reach: widening it to 16 would take touches
    // away from the large region.
    QTest::newRow("large region 5 units from a small one") << QPointF(154 * UNIT + 5, 64.5 * UNIT) << 2;
    QTest::newRow("large region 16 units from a small one") << QPointF(154 * UNIT + 16, 64.5 * UNIT) << 3;
    QTest::newRow("large region above the small one, 8 units") << QPointF(148.5 * UNIT, 60 * UNIT - 8) << 2;
    QTest::newRow("more than 22 units outside the page") << QPointF(-23, 70 * UNIT) << 0;
    QTest::newRow("right of the page, near nothing") << QPointF(1098 + 10, 70 * UNIT) << 0;
  }
  void a_touch_finds_the_region_a_child_meant() {
    QFETCH(QPointF, point);
    QFETCH(int, expected);
    const ColoringRegions regions = fixture_regions();
    QCOMPARE(regions.region_near(point, SHOWN), expected);
  }

  // A region filling its page: a stroke that leaves the page keeps finding it along the
  // border until it is more than 22 units outside.
  void outside_the_page_the_border_region_is_followed_data() {
    // Ten map pixels shown over 100 units make 10 units a pixel. The limit of 22 is inclusive: -22
    // still finds the region and -23 does not.
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("expected");
    QTest::newRow("10 left") << QPointF(-10, 50) << 1;
    QTest::newRow("22 left") << QPointF(-22, 50) << 1;
    QTest::newRow("23 left") << QPointF(-23, 50) << 0;
    QTest::newRow("21 below") << QPointF(50, 121) << 1;
    QTest::newRow("23 below") << QPointF(50, 123) << 0;
    // The straight distance to the corner is about 21.2 units, just inside the limit although both
    // coordinates are off the page.
    QTest::newRow("corner, 15 off both ways") << QPointF(115, -15) << 1;
  }
  void outside_the_page_the_border_region_is_followed() {
    QFETCH(QPointF, point);
    QFETCH(int, expected);
    ColoringRegions regions;
    regions.set_map(10, 10, std::vector<int>(100, 1));
    regions.scan_map();
    QCOMPARE(regions.region_near(point, QSizeF(100, 100)), expected);
  }

  // Region 2 covers 100 pixels, about 1340 square units. Multiplying SHOWN by 4 stretches both
  // sides, so the area grows sixteenfold to about 21400.
  void small_means_the_displayed_area() {
    const ColoringRegions regions = fixture_regions();
    QCOMPARE(regions.area(2), 100);
    QVERIFY(regions.is_small(2, SHOWN));
    QVERIFY(!regions.is_small(1, SHOWN));
    // Shown four times as large, the same region is no longer small.
    QVERIFY(!regions.is_small(2, SHOWN * 4));
  }

  // Rows are read from the top and each from the left: region 1 is met at (10, 10), region 3 at
  // (144, 10) and region 2 not before row 60, hence 1, 3, 2.
  void the_scan_gives_runs_row_by_row_in_first_seen_order() {
    const ColoringRegions regions = fixture_regions();
    QCOMPARE(regions.order(), (std::vector<int>{1, 3, 2}));
    const std::vector<int>& small = regions.runs(2);
    // A run is three numbers: first column, last column (inclusive) and row. Ten rows with one run
    // each give 30.
    QCOMPARE(small.size(), size_t(30));
    QCOMPARE((std::vector<int>(small.begin(), small.begin() + 3)), (std::vector<int>{144, 153, 60}));
    QCOMPARE(regions.area(3), 146 * 130 - 100);
    // A run reaching the right edge is closed there.
    ColoringRegions edge;
    edge.set_map(4, 1, {0, 5, 5, 5});
    edge.scan_map();
    QCOMPARE(edge.runs(5), (std::vector<int>{1, 3, 0}));
  }

  void a_run_file_holds_what_the_scan_gives() {
    const ColoringRegions scanned = fixture_regions();
    ColoringRegions read;
    QVERIFY(read.read_runs(QJsonDocument::fromJson(scanned.run_file_text()).object()));
    // Reading the file gives ascending ids where the scan gave 1, 3, 2. Anything that hands out
    // colours by order() therefore depends on where the runs came from.
    QCOMPARE(read.order(), (std::vector<int>{1, 2, 3}));
    for (int id : {1, 2, 3}) {
      QCOMPARE(read.runs(id), scanned.runs(id));
      QCOMPARE(read.area(id), scanned.area(id));
    }
  }

  void damaged_run_entries_are_read_as_far_as_they_are_sound_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("has_regions");
    QTest::addColumn<QList<int>>("valid");
    // The expected bool tells whether "regions" was an object at all. Bad entries inside it do not
    // turn the result false; they are just left out of order().
    QTest::newRow("no regions key") << QByteArray(R"({"runs": {}})") << false << QList<int>{};
    QTest::newRow("regions not an object")
        << QByteArray(R"({"regions": [1, 2, 3]})") << false << QList<int>{};
    QTest::newRow("an entry that is no array")
        << QByteArray(R"({"regions": {"1": 5, "2": [0, 3, 0]}})") << true << QList<int>{2};
    QTest::newRow("fewer than three numbers")
        << QByteArray(R"({"regions": {"1": [0, 3], "2": [0, 3, 0]}})") << true << QList<int>{2};
    QTest::newRow("texts inside the runs")
        << QByteArray(R"({"regions": {"1": ["a", 3, 0], "2": [0, 3, 0]}})") << true << QList<int>{2};
    QTest::newRow("keys that are no ids")
        << QByteArray(R"({"regions": {"x": [0, 3, 0], "0": [0, 3, 0], "-4": [0, 1, 0], "7": [1, 2, 0]}})")
        << true << QList<int>{7};
  }
  void damaged_run_entries_are_read_as_far_as_they_are_sound() {
    QFETCH(QByteArray, json);
    QFETCH(bool, has_regions);
    QFETCH(QList<int>, valid);
    ColoringRegions regions;
    QCOMPARE(regions.read_runs(QJsonDocument::fromJson(json).object()), has_regions);
    // The two iterators come from separate calls, so order() has to return a reference to one
    // stored list; a copy returned by value would make this range invalid.
    QList<int> seen(regions.order().begin(), regions.order().end());
    QCOMPARE(seen, valid);
  }

  void a_run_file_must_fit_its_map() {
    const ColoringRegions scanned = fixture_regions();
    ColoringRegions read = fixture_regions();
    QVERIFY(read.read_runs(QJsonDocument::fromJson(scanned.run_file_text()).object()));
    QVERIFY(read.runs_agree_with_map());
    // Regions 1 and 3 swapped, as a run file of another version of the page would have them.
    QVERIFY(read.read_runs(
        QJsonDocument::fromJson(R"({"regions": {"1": [144, 289, 10], "3": [10, 139, 10]}})").object()));
    QVERIFY(!read.runs_agree_with_map());
    // Row 900 does not exist in a map 150 rows high. read_runs() still accepts it, so a caller has
    // to ask runs_agree_with_map() before relying on the runs.
    QVERIFY(read.read_runs(QJsonDocument::fromJson(R"({"regions": {"1": [10, 139, 900]}})").object()));
    QVERIFY(!read.runs_agree_with_map());
    // An empty object is well formed and reads as true, but the map has three regions that the
    // runs lack.
    QVERIFY(read.read_runs(QJsonDocument::fromJson(R"({"regions": {}})").object()));
    QVERIFY(!read.runs_agree_with_map());
  }

  void numbers_after_the_last_triple_are_ignored() {
    ColoringRegions regions;
    QVERIFY(
        regions.read_runs(QJsonDocument::fromJson(R"({"regions": {"4": [2, 5, 0, 9, 1, 3, 7]}})").object()));
    QCOMPARE(regions.runs(4), (std::vector<int>{2, 5, 0, 9, 1, 3}));
    // A run written backwards counts nothing towards the area.
    QCOMPARE(regions.area(4), 4);
  }

  void a_fill_overwrites_exactly_the_region_and_only_on_change() {
    const ColoringRegions regions = fixture_regions();
    ColoringCanvas canvas;
    canvas.set_page(white_page());
    const QColor red("#ed5a54");
    QVERIFY(canvas.fill(regions, 2, red));
    QVERIFY(!canvas.fill(regions, 2, red));   // the same colour again changes nothing
    QVERIFY(!canvas.fill(regions, 99, red));  // no such region
    QCOMPARE(canvas.painted().pixelColor(148, 64), red);
    QCOMPARE(canvas.painted().pixelColor(154, 64), QColor(Qt::white));  // region 3 beside it
    QCOMPARE(canvas.painted().pixelColor(143, 64), QColor(Qt::white));  // the line
    QCOMPARE(canvas.blank().pixelColor(148, 64), QColor(Qt::white));    // the blank page stays blank
    // The refused fill of region 99 must not leave an entry behind, as this table is what gets
    // saved.
    QCOMPARE(int(canvas.painted_regions().size()), 1);
  }

  void runs_outside_the_picture_are_cut_to_it() {
    ColoringRegions regions;
    // The map is all paper, so whatever gets painted below can only come from the runs. Of the
    // three, the first is cut to columns 0 to 299 of row 3, and the other two lie wholly below or
    // above the picture.
    regions.set_map(W, H, std::vector<int>(size_t(W) * H, 0));
    QVERIFY(regions.read_runs(
        QJsonDocument::fromJson(R"({"regions": {"1": [-50, 9000, 3, 0, 4, 9999, 10, 20, -1]}})").object()));
    ColoringCanvas canvas;
    canvas.set_page(white_page());
    QVERIFY(canvas.fill(regions, 1, QColor("#3976cf")));
    QCOMPARE(canvas.painted().pixelColor(0, 3), QColor("#3976cf"));
    QCOMPARE(canvas.painted().pixelColor(W - 1, 3), QColor("#3976cf"));
    QCOMPARE(canvas.painted().pixelColor(5, 4), QColor(Qt::white));
  }

  void undo_keeps_the_last_thirty_gestures() {
    const ColoringRegions regions = fixture_regions();
    ColoringCanvas canvas;
    canvas.set_page(white_page());
    // 31 gestures, each painting region 1 in the next grey.
    for (int g = 1; g <= 31; ++g) {
      // The snapshot comes before the fill, so snapshot g holds grey g - 1. The 31st pushes out
      // the first, that of the blank page, and thirty undos end at grey 1.
      canvas.push_snapshot();
      canvas.fill(regions, 1, QColor(g, g, g));
    }
    QCOMPARE(canvas.undo_depth(), ColoringCanvas::UNDO_DEPTH);
    for (int k = 0; k < 30; ++k) QVERIFY(canvas.undo(regions));
    // The first gesture can no longer be undone: its colour stays.
    QCOMPARE(canvas.painted_regions().at(1), QColor(1, 1, 1));
    QCOMPARE(canvas.painted().pixelColor(70, 70), QColor(1, 1, 1));
    QVERIFY(!canvas.undo(regions));
    QCOMPARE(canvas.painted_regions().at(1), QColor(1, 1, 1));
  }

  void undo_of_a_gesture_that_changed_nothing_leaves_the_page() {
    const ColoringRegions regions = fixture_regions();
    ColoringCanvas canvas;
    canvas.set_page(white_page());
    canvas.push_snapshot();
    canvas.fill(regions, 3, QColor("#9bd45b"));
    canvas.push_snapshot();
    QVERIFY(!canvas.fill(regions, 3, QColor("#9bd45b")));
    QCOMPARE(canvas.undo_depth(), 2);
    // The undo of the second gesture succeeds although the page looks the same, because
    // push_snapshot() counts a step without knowing whether a fill will follow.
    QVERIFY(canvas.undo(regions));
    QCOMPARE(canvas.painted().pixelColor(200, 100), QColor("#9bd45b"));
    QVERIFY(canvas.undo(regions));
    QCOMPARE(canvas.painted().pixelColor(200, 100), QColor(Qt::white));
    QVERIFY(canvas.painted_regions().empty());
  }

  void a_saved_table_is_restored_as_far_as_it_is_sound() {
    const ColoringRegions regions = fixture_regions();
    SettingsDict saved;
    saved.insert(qint64(1), QColor("#ed5a54"));
    saved.insert(QString("2"), QString("#4aae63"));  // a text key and a colour text
    saved.insert(qint64(3), QString("banana"));      // not a colour
    saved.insert(qint64(999), QColor("#3976cf"));    // not a region of this page
    saved.insert(QString("grass"), QColor("#3976cf"));
    saved.insert(qint64(-3), QColor("#3976cf"));
    ColoringCanvas canvas;
    canvas.set_page(white_page());
    // restore() returns how many entries it skipped: "banana", 999, "grass" and -3. Region 3 stays
    // white since its colour was unreadable.
    QCOMPARE(canvas.restore(regions, saved), 4);
    QCOMPARE(int(canvas.painted_regions().size()), 2);
    QCOMPARE(canvas.painted().pixelColor(70, 70), QColor("#ed5a54"));
    QCOMPARE(canvas.painted().pixelColor(148, 64), QColor("#4aae63"));
    QCOMPARE(canvas.painted().pixelColor(200, 100), QColor(Qt::white));
    // What goes back to the store is whole-number keys and colours.
    const SettingsDict again = canvas.to_settings();
    QCOMPARE(again.size(), 2);
    QCOMPARE(again.value(qint64(2)).value<QColor>(), QColor("#4aae63"));
  }
};

// The class stands in a source file, so the moc file is included below it; otherwise the
// meta-object through which the slots are found would be undefined.
QTEST_MAIN(TestColoringRegions)
#include "test_coloring_regions.moc"
