/*
 * Runs the colouring screen inside a test app, on six small pages written to a temporary folder. A
 * Fixture starts the app with command line switches, opens the screen and sends taps or single
 * pointer events at stage points; the tests then read the canvas, the page item's motion and the
 * progress store. Time passes through advance(), so an animation or delayed save is seen before
 * and after a chosen step. The page files and the resource root must be in place before the first
 * Fixture is built, since its constructor already opens a page.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/pointer_event.h"
#include "engine/pointer_router.h"
#include "engine/resources.h"
#include "engine/screen_host.h"
#include "games/coloring/coloring_page_item.h"
#include "games/coloring/coloring_screen.h"
#include "kit/button.h"
#include "kit/label.h"
#include "services/progress_store.h"
#include "test_app.h"

namespace {

// Six small pages of one drawing, 300 x 150 pixels, shown at 1098 x 549 from (42, 204.5):
// a large region 1, a line four pixels wide, the large region 3 with the small region 2
// set into it against the line. They differ in what ships with them:
//   1 page, map and run file    2 no run file           3 a damaged run file
//   4 a map of half the size    5 no map at all         6 runs reaching outside the page
constexpr int W = 300, H = 150;
constexpr double UNIT = 1098.0 / 300;
// 150 * 3.66 = 549 of the 618 units of height are used; half of the remaining 69 is 34.5, which
// puts the top at 204.5.
const QPointF PAGE_ORIGIN(42, 170 + (618 - 150 * UNIT) / 2);

// The upper bounds are exclusive: column 289 and row 139 still belong to a region, 290 and 140 are
// paper. The columns 140 to 143 return 0 as the line.
int fixture_id(int x, int y) {
  if (y < 10 || y >= 140 || x < 10 || x >= 290) return 0;
  if (x < 140) return 1;
  if (x < 144) return 0;
  return (x < 154 && y >= 60 && y < 70) ? 2 : 3;
}

// The red channel carries the region id. With scale_down 2 the map is 150 x 75, sampled at every
// second page pixel, so its content is sound and just its size disagrees with the page.
QImage map_image(int scale_down = 1) {
  QImage map(W / scale_down, H / scale_down, QImage::Format_RGB888);
  for (int y = 0; y < map.height(); ++y)
    for (int x = 0; x < map.width(); ++x)
      map.setPixel(x, y, qRgb(fixture_id(x * scale_down, y * scale_down), 0, 0));
  return map;
}

// The format has no alpha channel, so 0 is stored as plain black and 0xffffff as opaque white.
QImage page_image() {
  QImage page(W, H, QImage::Format_RGB888);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      page.setPixel(x, y, (x >= 140 && x < 144 && y >= 10 && y < 140) ? 0 : 0xffffff);
  return page;
}

// Made by the scan itself from the full-size map, so the file agrees with the "good" page by
// construction.
QByteArray run_file() {
  ColoringRegions regions;
  regions.set_map(map_image());
  regions.scan_map();
  return regions.run_file_text();
}

// QVERIFY leaves this function, not the calling test, and needs a function that returns nothing.
// The file is closed and its bytes written out when QFile goes out of scope.
void write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

void build_fixture(const QString& root) {
  QJsonArray levels;
  const QStringList names = {"good", "no_runs", "damaged_runs", "small_map", "no_map", "wild_runs"};
  for (int i = 0; i < names.size(); ++i) {
    const QString base = root + "/assets/pages/" + names[i];
    // QImage::save() does not create folders, so the folder has to exist before the first picture
    // is saved.
    QDir().mkpath(root + "/assets/pages");
    page_image().save(base + ".png");
    // For "small_map" the run file written next still describes the full-size page, which is how
    // that page can be painted although its map is refused. "no_map" gets neither file.
    if (names[i] != "no_map") map_image(names[i] == "small_map" ? 2 : 1).save(base + "-regions.png");
    if (names[i] == "good" || names[i] == "small_map") write(base + "-regions.json", run_file());
    // The text stops in the middle of a number and does not parse as JSON at all, unlike the runs
    // of "wild_runs", which parse but lie outside the page.
    if (names[i] == "damaged_runs") write(base + "-regions.json", "{\"regions\": {\"1\": [10, 13");
    if (names[i] == "wild_runs")
      write(base + "-regions.json",
            R"({"regions": {"1": [-40, 5000, 20, 10, 139, 90000], "3": [150, 289, 100]}})");
    levels.append(QJsonObject{{"number", i + 1},
                              {"title", "Страница " + QString::number(i + 1)},
                              {"texture", "assets/pages/" + names[i] + ".png"},
                              {"task", "Раскрась страницу " + QString::number(i + 1)},
                              {"spoken_task", "Раскрась"},
                              {"complete_text", "Готово"}});
  }
  write(root + "/data/coloring_levels.json", QJsonDocument(QJsonObject{{"levels", levels}}).toJson());
}

// The stage point of the middle of a page pixel.
QPointF stage_at(double x, double y) { return PAGE_ORIGIN + QPointF((x + 0.5) * UNIT, (y + 0.5) * UNIT); }

QColor palette(int i) { return QColor(ColoringScreen::COLORS.at(i)); }

// Holds one running app and a pointer to its current colouring screen, with shortcuts for what the
// tests ask most.
struct Fixture {
  TestApp app;
  ColoringScreen* screen = nullptr;

  // The given switches follow a fixed window size of 800 x 450. Stage points are therefore not
  // window points, and events have to pass through to_window().
  explicit Fixture(const QStringList& arguments = {"--level=1"})
      : app(QStringList{"--window-size=800x450"} + arguments) {
    open();
  }
  // Showing the screen again replaces the old one, so the pointer is fetched anew here; one kept
  // from before the call would dangle. It is null if another kind of screen came up.
  void open() {
    app.show("scenes/coloring_book");
    screen = qobject_cast<ColoringScreen*>(app->host().current());
  }
  // A finger or the mouse through the app's pointer router, at a stage point.
  bool pointer(int id, PointerEvent::Kind kind, const QPointF& stage_point) {
    // The result tells whether the router found a taker for the event, which some tests check for
    // presses and for a move without a press.
    return app->pointer().offer(PointerEvent{id, kind, app.to_window(stage_point)});
  }
  // An unpainted region gives an invalid QColor, so isValid() serves as the test for painted.
  QColor colour_of(int id) const {
    const auto& table = screen->canvas().painted_regions();
    const auto it = table.find(id);
    return it == table.end() ? QColor() : it->second;
  }
  QColor shown_pixel(int x, int y) const { return screen->canvas().painted().pixelColor(x, y); }
  double page_scale() const { return screen->page_item()->scale(); }
  double page_rotation() const { return screen->page_item()->rotation(); }
};

}  // namespace

class TestColoringScreen : public QObject {
  Q_OBJECT
  QTemporaryDir resources;

 private slots:
  // Runs once before the other slots. The folder belongs to the test object and is removed with
  // it, so it outlives each Fixture.
  void initTestCase() {
    build_fixture(resources.path());
    Resources::set_root(resources.path());
  }

  void the_page_opens_with_its_texts_and_the_levels_colour() {
    Fixture f({"--level=2"});
    QVERIFY(f.screen);
    QCOMPARE(f.screen->voice_key(), QString("coloring_book"));
    QCOMPARE(f.screen->header_text(), QString("ОЖИВШАЯ РАСКРАСКА  •  УРОВЕНЬ 2 ИЗ 6  •  Страница 2"));
    QCOMPARE(f.screen->progress_text(), QString(ColoringScreen::FREE_TEXT));
    // Level n starts with colour n - 1, so level 2 has the second one. Later tests count on this
    // when they compare with palette(level - 1).
    QCOMPARE(f.screen->selected_color(), palette(1));
    QCOMPARE(f.screen->palette_buttons().size(), 18);
    // The hint points at the first button although the second is selected. The cast gives both
    // sides of QCOMPARE the same type.
    QCOMPARE(f.screen->highlight_target().item,
             static_cast<QGraphicsObject*>(f.screen->palette_buttons().first()));
    QCOMPARE(f.screen->palette_buttons().at(1)->property("state").toString(), QString("selected"));
    QVERIFY(f.screen->idle_hints());
    // control() gives nothing for a disabled button, so its absence here stands for the greyed
    // state.
    QVERIFY(!f.app.control("UndoButton"));  // disabled: nothing to undo yet
    QCOMPARE(f.screen->page_item()->shown_size(), QSizeF(1098, 549));
  }

  void a_tap_fills_its_region_pops_and_saves_once() {
    Fixture f;
    f.app.tap(stage_at(70, 70));
    QCOMPARE(f.colour_of(1), palette(0));
    QCOMPARE(f.shown_pixel(70, 70), palette(0));
    QCOMPARE(f.shown_pixel(200, 100), QColor(Qt::white));
    QCOMPARE(f.screen->progress_text(), QString("●  ОБЛАСТЕЙ: 1"));
    // The save is delayed: pending right after the tap, written once the second below has passed.
    QVERIFY(f.app->progress().pending_coloring_save());
    f.app.advance(0.05);
    QVERIFY(f.page_scale() > 1.0);
    f.app.advance(1.0);
    QCOMPARE(f.page_scale(), 1.0);
    QVERIFY(!f.app->progress().pending_coloring_save());
    QCOMPARE(f.app->progress().coloring_for_level(1).value(qint64(1)).value<QColor>(), palette(0));

    // The same colour again: no change, no save, no pop, but one more step of undo.
    f.app.tap(stage_at(72, 72));
    QVERIFY(!f.app->progress().pending_coloring_save());
    f.app.advance(0.05);
    QCOMPARE(f.page_scale(), 1.0);
    // The second tap took a snapshot at its press, before it was known that the colour would not
    // change. Undoing it therefore returns to the same colour.
    QCOMPARE(f.screen->canvas().undo_depth(), 2);
    f.screen->undo();
    QCOMPARE(f.colour_of(1), palette(0));
  }

  void a_tap_far_from_every_region_wobbles_the_page() {
    Fixture f;
    // The middle of pixel (1, 1) is at 5.49 units and region 1 begins at 36.6 on both axes, so the
    // tap is about 44 units from it.
    f.app.tap(stage_at(1, 1));
    QVERIFY(f.screen->canvas().painted_regions().empty());
    f.app.advance(0.05);
    QVERIFY(f.page_rotation() != 0.0);
    QCOMPARE(f.page_scale(), 1.0);
    f.app.advance(0.5);
    QCOMPARE(f.page_rotation(), 0.0);
    // A miss counts as a gesture as well, because the snapshot is taken before any region is
    // looked for.
    QCOMPARE(f.screen->canvas().undo_depth(), 1);
  }

  void a_tap_on_the_line_paints_the_small_region_beside_it() {
    Fixture f;
    f.screen->select_color(7);
    // The middle of column 142 is 1.5 pixels, 5.49 units, from region 2 and 2.5 pixels, 9.15
    // units, from region 1. Region 3 is farther off at this height.
    f.app.tap(stage_at(142, 64));
    QCOMPARE(f.colour_of(2), palette(7));
    QVERIFY(!f.colour_of(1).isValid());
    QVERIFY(!f.colour_of(3).isValid());
  }

  void one_fast_stroke_paints_every_region_under_it() {
    Fixture f;
    f.screen->select_color(4);
    // The stroke is 265 pixels long, about 970 units, and region 2 takes up 36.6 of them. Samples
    // 12 units apart cannot step over it; testing just the two ends would miss it.
    QVERIFY(f.pointer(0, PointerEvent::Kind::Press, stage_at(20, 64)));
    QCOMPARE(f.screen->canvas().undo_depth(), 1);
    // One move event across the whole page: samples every 12 units find all three regions.
    QVERIFY(f.pointer(0, PointerEvent::Kind::Move, stage_at(285, 64)));
    QVERIFY(f.pointer(0, PointerEvent::Kind::Release, stage_at(285, 64)));
    for (int id : {1, 2, 3}) QCOMPARE(f.colour_of(id), palette(4));
    QCOMPARE(f.screen->canvas().undo_depth(), 1);  // one gesture
    f.screen->undo();
    QVERIFY(f.screen->canvas().painted_regions().empty());
  }

  void one_pointer_paints_at_a_time() {
    Fixture f;
    QVERIFY(f.pointer(0, PointerEvent::Kind::Press, stage_at(70, 70)));
    // Chosen while the first finger is still down. Region 1 keeps colour 0 to the end of the test,
    // so the finger's release at the same point must not paint.
    f.screen->select_color(5);
    // A second finger and the mouse are ignored while the first finger paints.
    f.pointer(1, PointerEvent::Kind::Press, stage_at(200, 100));
    f.pointer(1, PointerEvent::Kind::Move, stage_at(210, 100));
    f.pointer(PointerEvent::MOUSE, PointerEvent::Kind::Press, stage_at(200, 110));
    f.pointer(PointerEvent::MOUSE, PointerEvent::Kind::Move, stage_at(220, 110));
    f.pointer(PointerEvent::MOUSE, PointerEvent::Kind::Release, stage_at(220, 110));
    f.pointer(1, PointerEvent::Kind::Release, stage_at(210, 100));
    QVERIFY(!f.colour_of(3).isValid());
    // Still one step: the ignored presses took no snapshots either.
    QCOMPARE(f.screen->canvas().undo_depth(), 1);
    f.pointer(0, PointerEvent::Kind::Release, stage_at(70, 70));
    // Once it lifts, the mouse paints.
    QVERIFY(f.pointer(PointerEvent::MOUSE, PointerEvent::Kind::Press, stage_at(200, 100)));
    QCOMPARE(f.colour_of(3), palette(5));
    QVERIFY(f.pointer(PointerEvent::MOUSE, PointerEvent::Kind::Release, stage_at(200, 100)));
    // A real click through the window paints as well.
    f.screen->select_color(13);
    f.app.click(stage_at(148, 64));
    QCOMPARE(f.colour_of(2), palette(13));
    // A mouse move without a press paints nothing.
    f.screen->select_color(6);
    // The router reports the move as not taken, since no press came before it.
    QVERIFY(!f.pointer(PointerEvent::MOUSE, PointerEvent::Kind::Move, stage_at(70, 70)));
    QCOMPARE(f.colour_of(1), palette(0));
  }

  void undo_goes_to_the_bottom_and_no_further() {
    Fixture f;
    for (int i = 0; i < 3; ++i) {
      f.screen->select_color(i + 3);
      f.app.tap(stage_at(70 + i, 70));
    }
    // Lets the save from the three taps finish, so that the pending save seen below can only come
    // from the undo.
    f.app.advance(1.0);
    QVERIFY(f.app.press("UndoButton"));
    // The taps used colours 3, 4 and 5, so one undo shows 4, the next 3, and the third the blank
    // page.
    QCOMPARE(f.colour_of(1), palette(4));
    QVERIFY(f.app->progress().pending_coloring_save());  // an undo is saved too
    QVERIFY(f.app.press("UndoButton"));
    QVERIFY(f.app.press("UndoButton"));
    QVERIFY(f.screen->canvas().painted_regions().empty());
    QCOMPARE(f.shown_pixel(70, 70), QColor(Qt::white));
    QCOMPARE(f.screen->progress_text(), QString(ColoringScreen::FREE_TEXT));
    QVERIFY(!f.app.control("UndoButton"));  // greyed at the bottom
    f.screen->undo();
    QVERIFY(f.screen->canvas().painted_regions().empty());
  }

  void a_page_comes_back_with_its_colours() {
    Fixture f;
    f.screen->select_color(2);
    f.app.tap(stage_at(148, 64));
    f.screen->select_color(8);
    f.app.tap(stage_at(200, 100));
    // Copied before open(), which replaces the screen and its canvas.
    const QImage painted = f.screen->canvas().painted();
    f.app.advance(1.0);
    f.open();  // leaving and coming back builds the screen anew
    QCOMPARE(f.colour_of(2), palette(2));
    QCOMPARE(f.colour_of(3), palette(8));
    QCOMPARE(f.screen->canvas().painted(), painted);
    QCOMPARE(f.screen->progress_text(), QString("●  ОБЛАСТЕЙ: 2"));
    // Restored colours are where the page starts, not gestures, and cannot be undone.
    QCOMPARE(f.screen->canvas().undo_depth(), 0);

    // A stored table with foreign keys and values gives back what is sound.
    SettingsDict stored;
    stored.insert(qint64(1), palette(5));
    stored.insert(qint64(77), palette(6));
    stored.insert(QString("3"), QString("не цвет"));
    f.app->progress().save_coloring(1, stored);
    // Two are skipped: 77 is no region of the page, and the value for region 3 is no colour. The
    // message has to be announced before open(), which does the restoring.
    QTest::ignoreMessage(QtWarningMsg, "Раскраска 1: пропущено сохранённых цветов: 2");
    f.open();
    QCOMPARE(int(f.screen->canvas().painted_regions().size()), 1);
    QCOMPARE(f.colour_of(1), palette(5));
  }

  void bringing_to_life_completes_the_level_and_locks_the_page_until_closed() {
    Fixture f;
    f.app.tap(stage_at(70, 70));
    QVERIFY(f.app.press("AnimateButton"));
    QVERIFY(f.screen->input_locked());
    QVERIFY(f.screen->puppet_view() && f.screen->puppet_view()->isVisible());
    QVERIFY(f.app->progress().is_level_completed("coloring", 1));
    // The save may be waiting still or already written; in the second case it must hold the one
    // painted region.
    QVERIFY(!f.app->progress().pending_coloring_save() ||
            f.app->progress().coloring_for_level(1).size() == 1);
    // While it shows, painting, undo, next page and the button itself do nothing.
    f.screen->select_color(3);
    // Called directly with points in page units, without the page origin, so that the lock is
    // tested in the screen itself and not just in the way events reach it.
    f.screen->paint_segment(QPointF(200 * UNIT, 100 * UNIT), QPointF(200 * UNIT, 100 * UNIT), true);
    f.screen->undo();
    f.screen->next_page();
    QVERIFY(!f.colour_of(3).isValid());
    QCOMPARE(f.colour_of(1), palette(0));
    QCOMPARE(f.screen->level_index(), 0);

    // The back key closes it first; a second back goes on up as usual.
    QVERIFY(f.screen->handle_back());
    f.app.advance(0.1);
    QVERIFY(!f.screen->input_locked());
    QVERIFY(!f.screen->puppet_view());
    QVERIFY(!f.screen->handle_back());
    f.app.tap(stage_at(200, 100));
    // Colour 3 was chosen while the page was locked, so the lock holds back painting but not the
    // choice of a colour.
    QCOMPARE(f.colour_of(3), palette(3));

    // A tap on the animal changes nothing; its own button closes it as well.
    f.screen->bring_to_life();
    f.app.tap(QPointF(836, 470));
    f.app.advance(0.1);
    QVERIFY(f.screen->input_locked());
    QVERIFY(f.app.press("LifeBackButton"));
    f.app.advance(0.1);
    QVERIFY(!f.screen->input_locked());
  }

  void next_page_after_the_last_opens_the_first_and_completes_the_last() {
    Fixture f({"--level=6"});
    QCOMPARE(f.screen->level_index(), 5);
    QVERIFY(f.app.press("NextPageButton"));
    f.app.advance(0.1);
    // Index 5 is the last of six and wraps to 0. The screen pointer is still the one from the
    // start: the pages change inside one screen object.
    QCOMPARE(f.screen->level_index(), 0);
    QVERIFY(f.app->progress().is_level_completed("coloring", 6));
    QCOMPARE(f.screen->selected_color(), palette(0));
    QVERIFY(f.screen->canvas().painted_regions().empty());
  }

  void the_level_switch_clamps_into_the_pages_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("index");
    // The switch counts from 1 and the index from 0: 3 gives 2, 0 is held at 0, and 99 is held at
    // the last page, 5.
    QTest::newRow("zero") << "--level=0" << 0;
    QTest::newRow("no number") << "--level=abc" << 0;
    QTest::newRow("three") << "--level=3" << 2;
    QTest::newRow("above the count") << "--level=99" << 5;
  }
  void the_level_switch_clamps_into_the_pages() {
    QFETCH(QString, argument);
    QFETCH(int, index);
    Fixture f({argument});
    QCOMPARE(f.screen->level_index(), index);
  }

  void the_colour_switch_paints_and_brings_to_life_without_saving() {
    Fixture f({"--level=1", "--qa-color", "--qa-no-save"});
    f.app.advance(0.1);
    // The fixture has three regions; they get the first colours in the order the tables got them.
    QCOMPARE(f.colour_of(1), palette(0));
    QCOMPARE(f.colour_of(2), palette(1));
    QCOMPARE(f.colour_of(3), palette(2));
    QVERIFY(f.screen->input_locked());
    QVERIFY(f.screen->puppet_view());
    // Longer than the delay of an ordinary save, so a save that was merely postponed would show up
    // below.
    f.app.advance(1.0);
    QVERIFY(!f.app->progress().is_level_completed("coloring", 1));
    QVERIFY(f.app->progress().coloring_for_level(1).empty());
  }

  void the_animate_switch_brings_the_page_to_life() {
    Fixture f({"--level=2", "--qa-animate"});
    f.app.advance(0.1);
    QVERIFY(f.screen->puppet_view());
    QVERIFY(f.app->progress().is_level_completed("coloring", 2));
  }

  void without_a_run_file_the_page_paints_as_with_one() {
    Fixture with_runs({"--level=1"});
    Fixture without({"--level=2"});
    for (Fixture* f : {&with_runs, &without}) {
      // Set explicitly because levels 1 and 2 start with different colours, which would make the
      // pictures differ for another reason.
      f->screen->select_color(12);
      f->pointer(0, PointerEvent::Kind::Press, stage_at(30, 30));
      f->pointer(0, PointerEvent::Kind::Move, stage_at(143, 66));
      f->pointer(0, PointerEvent::Kind::Move, stage_at(280, 130));
      f->pointer(0, PointerEvent::Kind::Release, stage_at(280, 130));
    }
    QCOMPARE(without.screen->canvas().painted(), with_runs.screen->canvas().painted());
    // The scan's order of first sight proves that page 2 took its regions from the map.
    QCOMPARE(without.screen->regions().order(), (std::vector<int>{1, 3, 2}));
  }

  void a_broken_page_still_opens_and_says_so_once_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("log");
    QTest::addColumn<bool>("paints");
    QTest::newRow("damaged run file")
        << 3 << "Неверный формат assets/pages/damaged_runs-regions.json: области читаются по карте" << true;
    QTest::newRow("map of another size") << 4
                                         << "Не удалось загрузить раскраску: assets/pages/small_map.png "
                                            "(карта областей другого размера, 150x75)"
                                         << true;
    // Without a map or a run file there are no regions, so the picture shows but a tap paints
    // nothing.
    QTest::newRow("no map") << 5 << "Не удалось загрузить раскраску: assets/pages/no_map.png" << false;
  }
  void a_broken_page_still_opens_and_says_so_once() {
    QFETCH(int, level);
    QFETCH(QString, log);
    QFETCH(bool, paints);
    // Must stand before the Fixture, whose constructor logs the message. The test fails if the
    // expected text never arrives.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(log));
    Fixture f({"--level=" + QString::number(level)});
    QVERIFY(f.screen);
    QVERIFY(!f.screen->canvas().painted().isNull());  // the picture is shown
    f.app.tap(stage_at(200, 100));
    QCOMPARE(f.colour_of(3).isValid(), paints);
    if (paints) QCOMPARE(f.shown_pixel(200, 100), palette(level - 1));
    QVERIFY(f.app.control("NextPageButton"));
  }

  void runs_that_do_not_fit_the_map_give_way_to_its_scan() {
    QTest::ignoreMessage(QtWarningMsg,
                         "Неверный формат assets/pages/wild_runs-regions.json: области читаются по карте");
    Fixture f({"--level=6"});
    // Row 20 is the one row of the page where the run file has region 1, so this tap would hit it
    // either way. The checks that follow tell the sources apart: the file's run would also colour
    // the paper at column 5 and leave row 100 white.
    f.app.tap(stage_at(70, 20));
    QCOMPARE(f.colour_of(1), palette(5));
    QCOMPARE(f.shown_pixel(70, 100), palette(5));  // the whole region, as the map has it
    QCOMPARE(f.shown_pixel(5, 20), QColor(Qt::white));
    // The run file names two regions; the third can only come from the map.
    QCOMPARE(f.screen->regions().count(), 3);
  }
};

QTEST_MAIN(TestColoringScreen)
#include "test_coloring_screen.moc"
