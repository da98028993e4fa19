// The level select as a child meets it: which page opens, which tile is stressed, what the
// tiles look like and do, and how pages turn, through the view.
#include <QPointingDevice>
#include <QtTest>

#include "app/qa_script.h"
#include "engine/app.h"
#include "engine/resources.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "kit/button.h"
#include "kit/label.h"
#include "screens/level_select_screen.h"
#include "screens/level_tile.h"
#include "services/progress_store.h"
#include "support/test_app.h"

namespace {

// The name passed to show() when a test opens the level select.
const QString SELECT = "scenes/level_select";

// The cast gives null as soon as another screen is current. Tests that leave the level select
// therefore ask the host for its current name and do not use this helper afterwards.
LevelSelectScreen* select_of(TestApp& test) {
  return qobject_cast<LevelSelectScreen*>(test->host().current());
}

// Counts from 1 as levels do; one_to(0) is an empty list.
QList<int> one_to(int n) {
  QList<int> levels;
  for (int level = 1; level <= n; ++level) levels << level;
  return levels;
}

// Keeps the order in which the screen holds its tiles, so comparing the result checks the order as
// well as the numbers.
QList<int> shown_levels(TestApp& test) {
  QList<int> levels;
  for (LevelTile* tile : select_of(test)->tiles()) levels << tile->level();
  return levels;
}

// Null when no control of that name is found, for instance for a level on another page. Several
// tests check the pointer first, because a failed QVERIFY leaves the test before the pointer is
// used.
LevelTile* tile(TestApp& test, int level) {
  return qobject_cast<LevelTile*>(test.control(LevelTile::name_for(level)));
}

// A control that is missing or is neither a button nor a label gives an empty text, so a
// comparison fails with a readable message instead of a crash.
QString text_of(TestApp& test, const QString& name) {
  QGraphicsObject* item = test.control(name);
  if (auto* button = qobject_cast<Button*>(item)) return button->text();
  if (auto* label = qobject_cast<Label*>(item)) return label->text();
  return {};
}

// Opens the level select of a game with some levels completed, as the hub's Levels button does.
void open_select(TestApp& test, const QString& game, const QList<int>& completed) {
  // Progress and the chosen game are set before the screen is shown, so that they are in place
  // when it picks its opening page. The list replaces whatever was stored for that game.
  test->progress().completed_levels[game] = completed;
  test->progress().selected_game_id = game;
  test.show(SELECT);
}

// Each touchEvent() sequence is a temporary that sends its event when the statement ends, so the
// viewport gets press, move and release one after the other. Joining them into one sequence
// without commits would change what arrives. The move goes to the halfway point, and all points
// are in viewport pixels.
void finger_drag(TestApp& test, const QPoint& from, const QPoint& to) {
  QWidget* viewport = test->view()->viewport();
  QTest::touchEvent(viewport, TestApp::finger()).press(0, from, viewport);
  QTest::touchEvent(viewport, TestApp::finger()).move(0, (from + to) / 2, viewport);
  QTest::touchEvent(viewport, TestApp::finger()).release(0, to, viewport);
}

// The mouse moving without a button, as it does over a desktop window.
void hover(TestApp& test, const QPoint& at) {
  // The event is built by hand with no button held. sendEvent() delivers it at once and does not
  // take ownership, so it may live on the stack; postEvent() would need one from the heap.
  QWidget* viewport = test->view()->viewport();
  QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
}

// The pointer jumps to the end in a single move while the left button is held, so there are no
// points in between.
void mouse_drag(TestApp& test, const QPoint& from, const QPoint& to) {
  QWidget* viewport = test->view()->viewport();
  QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(viewport, to);
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
}

// Every test window fits inside the offscreen platform's screen (800 x 600), so that
// touches reach it everywhere; swipe and tap distances stay in window units.
QStringList with_window(QStringList arguments) {
  // The argument list is taken by value, so the caller's list stays as it was, and the window size
  // stands before the test's own switches.
  arguments.prepend("--window-size=800x450");
  return arguments;
}

}  // namespace

// The tests lean on the fixture catalogue: memory has 23 levels, treat 12 and fishing none. With
// ten tiles to a page, memory fills pages 0 and 1 and leaves three levels on page 2.
class TestLevelSelect : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function and each data row, so the fixtures are in place
  // before a TestApp is built.
  void init() { Resources::set_root(QStringLiteral(ZELVORY_FIXTURES_DIR "/screens")); }

  // The featured level is the lowest one not completed, and its page is (level - 1) / 10 in whole
  // numbers: after 12 levels it is 13, on page 1.
  void opens_on_the_page_of_the_next_level_with_it_featured_data() {
    QTest::addColumn<QList<int>>("completed");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("featured");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("progress");
    QTest::addColumn<bool>("stressed");  // the featured level is open, so its tile stands out
    QTest::newRow("12 of 23 completed") << one_to(12) << QStringList{} << 1 << 13 << "УРОВНИ 11–20"
                                        << "★  Пройдено 12 из 23" << true;
    // The gap matters here: level 3 comes next although 5 is done, and the progress line counts
    // three completed levels, not up to the highest one.
    QTest::newRow("completed 1, 2 and 5") << QList<int>{1, 2, 5} << QStringList{} << 0 << 3 << "УРОВНИ 1–10"
                                          << "★  Пройдено 3 из 23" << true;
    // With no level left to play, the last one is featured so that a page can be chosen, but its
    // tile is not stressed.
    QTest::newRow("all completed") << one_to(23) << QStringList{} << 2 << 23 << "УРОВНИ 21–23"
                                   << "★  Пройдено 23 из 23" << false;
    // The 12 stored levels are ignored: the preview's number takes the place of the real progress.
    QTest::newRow("preview of none completed")
        << one_to(12) << QStringList{"--qa-completed=0"} << 0 << 1 << "УРОВНИ 1–10"
        << "★  Пройдено 0 из 23" << true;
    QTest::newRow("preview below zero")
        << QList<int>{} << QStringList{"--qa-completed=-3"} << 0 << 1 << "УРОВНИ 1–10"
        << "★  Пройдено 0 из 23" << true;
    // The preview counts levels 1 to 15 as completed, so 16 comes next and page 1 opens.
    QTest::newRow("preview of 15") << QList<int>{} << QStringList{"--qa-completed=15"} << 1 << 16
                                   << "УРОВНИ 11–20"
                                   << "★  Пройдено 15 из 23" << true;
  }
  void opens_on_the_page_of_the_next_level_with_it_featured() {
    QFETCH(QList<int>, completed);
    QFETCH(QStringList, arguments);
    QFETCH(int, page);
    QFETCH(int, featured);
    QFETCH(QString, range);
    QFETCH(QString, progress);
    QFETCH(bool, stressed);
    TestApp test(with_window(arguments));
    open_select(test, "memory", completed);
    LevelSelectScreen* select = select_of(test);
    QCOMPARE(select->page(), page);
    QCOMPARE(select->featured(), featured);
    QCOMPARE(text_of(test, "RangeLine"), range);
    QCOMPARE(text_of(test, "ProgressLine"), progress);
    // The featured level must have a tile on the page that opened, otherwise the next line would
    // use a null pointer.
    QVERIFY(tile(test, featured));
    QCOMPARE(tile(test, featured)->featured(), stressed);
    // Stress belongs to one tile at most, so the others on the page must be plain.
    for (LevelTile* shown : select->tiles())
      if (shown->level() != featured) QVERIFY(!shown->featured());
  }

  void tiles_show_completed_open_and_locked_levels() {
    TestApp test(with_window({}));
    open_select(test, "memory", {1, 2, 5});
    QCOMPARE(shown_levels(test), one_to(10));
    // One letter per level: completed, open or locked. A level opens when the one before it is
    // completed, so 3 and 6 are open after 2 and 5, while 4 stays locked because 3 is not done.
    const QString expected = "CCOLCOLLLL";
    for (int level = 1; level <= 10; ++level) {
      LevelTile* shown = tile(test, level);
      QVERIFY(shown);
      const QChar state = shown->state() == LevelTileState::completed ? 'C'
                          : shown->state() == LevelTileState::open    ? 'O'
                                                                      : 'L';
      QCOMPARE(state, expected[level - 1]);
      // Level 6 is open too, but only the lowest open level is stressed.
      QCOMPARE(shown->featured(), level == 3);
    }
    QCOMPARE(tile(test, 2)->status_text(), QString("ГОТОВО"));
    QCOMPARE(tile(test, 3)->status_text(), QString("ИГРАТЬ"));
    QCOMPARE(tile(test, 4)->status_text(), QString("ЗАКРЫТО"));
    QCOMPARE(tile(test, 4)->mark_text(), QString("—"));
  }

  // The scale is sampled twice, above 1.02 after 0.9 seconds and below it again after 1.8, which
  // shows that the tile grows and shrinks back. Level 6 is open but not featured, so its scale
  // stays exactly 1. A new breathing period needs new sample times.
  void only_the_featured_tile_breathes() {
    TestApp test(with_window({}));
    open_select(test, "memory", {1, 2, 5});
    test.advance(0.9);
    QVERIFY(tile(test, 3)->scale() > 1.02);
    QCOMPARE(tile(test, 6)->scale(), 1.0);
    test.advance(0.9);
    QVERIFY(tile(test, 3)->scale() < 1.02);
  }

  // Featured is no state of its own: levels 3 and 6 are both open and share their colours, but the
  // featured one has a border of 7 instead of 3 and a deeper shadow of 13 instead of 8. The levels
  // in the rows fit the completed set 1, 2 and 5 used below.
  void tile_looks_code_their_state_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("border");
    QTest::addColumn<double>("border_width");
    QTest::addColumn<double>("shadow");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("cursor");
    QTest::newRow("completed") << 1 << "#fff1bd"
                               << "#edae49" << 5.0 << 8.0 << "#26483c" << int(Qt::PointingHandCursor);
    QTest::newRow("featured") << 3 << "#fff8dd"
                              << "#5d9e91" << 7.0 << 13.0 << "#26483c" << int(Qt::PointingHandCursor);
    QTest::newRow("open") << 6 << "#fff8dd"
                          << "#5d9e91" << 3.0 << 8.0 << "#26483c" << int(Qt::PointingHandCursor);
    QTest::newRow("locked") << 4 << "#e2e5df"
                            << "#bcc5bf" << 3.0 << 3.0 << "#87968e" << int(Qt::ForbiddenCursor);
  }
  void tile_looks_code_their_state() {
    QFETCH(int, level);
    QFETCH(QString, face);
    QFETCH(QString, border);
    QFETCH(double, border_width);
    QFETCH(double, shadow);
    QFETCH(QString, number);
    QFETCH(int, cursor);
    TestApp test(with_window({}));
    open_select(test, "memory", {1, 2, 5});
    LevelTile* shown = tile(test, level);
    QVERIFY(shown);
    const LevelTile::Look look = shown->look();
    QCOMPARE(look.face.name(), face);
    QCOMPARE(look.border.name(), border);
    QCOMPARE(look.border_width, border_width);
    QCOMPARE(look.shadow, shadow);
    QCOMPARE(look.number_color.name(), number);
    QCOMPARE(int(shown->cursor().shape()), cursor);
    // The locked state and the disabled flag must agree for each kind of tile, so that a tile
    // drawn as locked also refuses presses.
    QCOMPARE(shown->is_disabled(), shown->state() == LevelTileState::locked);
  }

  // Level 6 is used because it is open without being featured, so its border at rest is 3 and the
  // change to 5 comes from the mouse alone.
  void an_open_tile_lightens_under_the_mouse() {
    TestApp test(with_window({}));
    open_select(test, "memory", {1, 2, 5});
    LevelTile* open = tile(test, 6);
    // The resting colour is kept as a copy before the mouse arrives, because look() is asked again
    // afterwards.
    const QColor resting = open->look().face;
    // The tile's centre goes from tile to scene to viewport, since hover() takes viewport pixels.
    hover(test,
          test->view()->mapFromScene(open->mapToScene(QPointF(LevelTile::WIDTH / 2, LevelTile::HEIGHT / 2))));
    test.advance(0.02);
    QVERIFY(open->lit());
    QVERIFY(open->look().face.lightnessF() > resting.lightnessF());
    QCOMPARE(open->look().border_width, 5.0);
    // The window's corner lies off the tile, so the light has to go out again.
    hover(test, QPoint(2, 2));
    test.advance(0.02);
    QVERIFY(!open->lit());
  }

  // Twelve completed levels open page 1, so a single press reaches the last page.
  void the_last_page_centres_its_few_tiles() {
    TestApp test(with_window({}));
    open_select(test, "memory", one_to(12));
    QVERIFY(test.press("NextLevelsButton"));
    QCOMPARE(select_of(test)->page(), 2);
    QCOMPARE(shown_levels(test), (QList<int>{21, 22, 23}));
    QGraphicsObject* stage = select_of(test)->stage();
    const QRectF first =
        stage->mapRectFromItem(tile(test, 21), QRectF(0, 0, LevelTile::WIDTH, LevelTile::HEIGHT));
    const QRectF last =
        stage->mapRectFromItem(tile(test, 23), QRectF(0, 0, LevelTile::WIDTH, LevelTile::HEIGHT));
    QCOMPARE(first.top(), 284.0);
    // Left edge plus right edge is twice the middle of the row, which puts the middle at 836.
    // Three tiles 224 wide with gaps of 30 take 732, so the row runs from 470 to 1202, and 470 +
    // 1202 = 1672.
    QCOMPARE(first.left() + last.right(), 1672.0);
    QCOMPARE(last.left() - first.left(), 2 * (224.0 + 30.0));
  }

  // The pages do not wrap here, unlike those of the hub. The arrow keys follow the same limits as
  // the buttons: Right on the last page changes nothing and Left goes back one page.
  void arrows_stop_at_the_ends() {
    TestApp test(with_window({}));
    open_select(test, "memory", {});
    QVERIFY(!test.control("PreviousLevelsButton"));  // disabled on the first page
    QVERIFY(test.press("NextLevelsButton"));
    QVERIFY(test.press("NextLevelsButton"));
    QCOMPARE(select_of(test)->page(), 2);
    QVERIFY(!test.control("NextLevelsButton"));
    QVERIFY(test.control("PreviousLevelsButton"));
    QTest::keyClick(test->view(), Qt::Key_Right);
    QCOMPARE(select_of(test)->page(), 2);
    QTest::keyClick(test->view(), Qt::Key_Left);
    QCOMPARE(select_of(test)->page(), 1);
    QCOMPARE(text_of(test, "PageDots"), QString("○   ●   ○"));
  }

  // A started level of 0 means that none was requested: value() returns 0 for a missing game, and
  // levels count from 1.
  void an_open_tile_starts_its_level_and_a_locked_one_does_not_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("started");
    QTest::newRow("featured") << 3 << 3;
    QTest::newRow("open after a completed one") << 6 << 6;
    QTest::newRow("completed, played again") << 2 << 2;
    QTest::newRow("locked") << 4 << 0;
  }
  void an_open_tile_starts_its_level_and_a_locked_one_does_not() {
    QFETCH(int, level);
    QFETCH(int, started);
    TestApp test(with_window({}));
    open_select(test, "memory", {1, 2, 5});
    QVERIFY(tile(test, level));
    // The point lies inside the tile and is converted to stage coordinates for the tap. The
    // request is read right after it, with no time advanced in between.
    test.tap(select_of(test)->stage()->mapFromItem(tile(test, level), QPointF(112, 85)));
    QCOMPARE(test->progress().requested_levels.value("memory"), started);
  }

  // Levels 1 to 5 are stored as completed, yet the preview shows a fresh game with only level 1
  // open. Pressing that tile succeeds, but no level may be requested, so a preview leaves the
  // progress alone.
  void the_preview_starts_nothing() {
    TestApp test(with_window({"--qa-completed=0"}));
    open_select(test, "memory", one_to(5));
    LevelTile* first = tile(test, 1);
    QVERIFY(first);
    QVERIFY(first->featured());
    QCOMPARE(first->state(), LevelTileState::open);
    for (int level = 2; level <= 10; ++level) QCOMPARE(tile(test, level)->state(), LevelTileState::locked);
    // A QA script sees what the child sees, and cannot press a locked tile.
    QCOMPARE(first->property("state").toString(), QString("open featured"));
    // The state property is what a script can read, so its wording must stay in step with the
    // tile. The control name pads the level to two digits, as in Level_02.
    QCOMPARE(tile(test, 2)->property("state").toString(), QString("locked"));
    QVERIFY(first->property("text").toString().startsWith("1"));
    QCOMPARE(QaScript::why_not_pressable(test.app(), LevelTile::name_for(2)), QString("control Level_02 is locked"));
    QVERIFY(test.press(LevelTile::name_for(1)));
    QVERIFY(test->progress().requested_levels.isEmpty());
  }

  // An id that the catalogue does not know, or an empty one, must not leave the screen without a
  // game: it shows memory, the game that open_select() stored.
  void game_select_switch_picks_a_catalogue_game_only_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("game");
    QTest::newRow("catalogue game") << "--game-select=treat"
                                    << "treat";
    QTest::newRow("unknown id falls back") << "--game-select=dragons"
                                           << "memory";
    QTest::newRow("empty id falls back") << "--game-select="
                                         << "memory";
  }
  void game_select_switch_picks_a_catalogue_game_only() {
    QFETCH(QString, argument);
    QFETCH(QString, game);
    TestApp test(with_window({argument}));
    open_select(test, "memory", {});
    QCOMPARE(select_of(test)->game_id, game);
    // The number of levels is checked along with the id, so a screen that took the id but kept the
    // other game's levels would fail.
    QCOMPARE(select_of(test)->level_total, game == "treat" ? 12 : 23);
  }

  // With no levels there are no pages, so the paging controls and the range line are missing. The
  // Right key is pressed to show that turning a page that does not exist does no harm, and Home
  // still leads out.
  void a_game_without_levels_shows_only_its_header() {
    TestApp test(with_window({}));
    open_select(test, "fishing", {});
    QCOMPARE(text_of(test, "ProgressLine"), QString("★  Пройдено 0 из 0"));
    QVERIFY(select_of(test)->tiles().isEmpty());
    for (const char* name : {"PreviousLevelsButton", "NextLevelsButton", "RangeLine", "PageDots"})
      QVERIFY2(!test.control(name), name);
    QTest::keyClick(test->view(), Qt::Key_Right);
    QVERIFY(test.control("HomeButton"));
  }

  // Distances are in window pixels. The steep row is a close one: 95 / 77 is about 1.23, just
  // under the 1.25 that the hub's swipe test takes as its limit. On the first page a swipe to the
  // right has no page to turn to, but it still counts as a swipe and keeps the tile from starting.
  void swipes_turn_pages_without_starting_the_tile_under_the_finger_data() {
    QTest::addColumn<bool>("finger");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("started");  // a drag that is no swipe is a press of the tile
    QTest::newRow("finger to the left: next page") << true << -95 << 20 << 1 << 0;
    QTest::newRow("finger to the right on the first page: nothing") << true << 95 << 0 << 0 << 0;
    QTest::newRow("finger too steep: the tile") << true << -95 << 77 << 0 << 9;
    QTest::newRow("mouse to the left: next page") << false << -95 << 0 << 1 << 0;
    QTest::newRow("mouse to the right on the first page: nothing") << false << 95 << 0 << 0 << 0;
    QTest::newRow("mouse 80 across: the tile") << false << -80 << 0 << 0 << 9;
  }
  void swipes_turn_pages_without_starting_the_tile_under_the_finger() {
    QFETCH(bool, finger);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(int, page);
    QFETCH(int, started);
    TestApp test(with_window({}));
    // Eight completed levels make 9 the open, featured level, and its tile is on page 0.
    open_select(test, "memory", {1, 2, 3, 4, 5, 6, 7, 8});
    // The drag starts and ends on the open tile 9, so only the swipe rule keeps it from starting.
    LevelTile* open = tile(test, 9);
    // The drag starts 10 units inside the edge it moves away from, which leaves the most room
    // across, and 4 below the top, which leaves room for the steep drag downward.
    const double start_x = dx < 0 ? LevelTile::WIDTH - 10 : 10;
    const QPoint from = test->view()->mapFromScene(open->mapToScene(QPointF(start_x, 4)));
    const QPoint to = from + QPoint(dx, dy);
    // This guards the test itself: if the drag ended off the tile, a missing start would prove
    // nothing about the swipe rule. It compares a viewport point with a scene rectangle, so it
    // relies on the view showing the scene one to one.
    QVERIFY(open->mapRectToScene(QRectF(0, 0, LevelTile::WIDTH, LevelTile::HEIGHT)).contains(QPointF(to)));
    if (finger)
      finger_drag(test, from, to);
    else
      mouse_drag(test, from, to);
    // Gives the host time to change screens after a start.
    test.advance(0.05);
    // Without a start the level select is still current, so select_of() may be used. In the other
    // branch it would return null, which is why only the host and the stored progress are asked
    // there.
    if (started == 0) {
      QCOMPARE(select_of(test)->page(), page);
      QVERIFY(!test->progress().requested_levels.contains("memory"));
    } else {
      // The tile started its level: the game opened for it.
      QCOMPARE(test->host().current_name(), QString("scenes/memory_pairs"));
      QCOMPARE(test->progress().last_game, QString("memory"));
      QCOMPARE(test->progress().last_level, started);
    }
  }

  // The screen changes after the press, so a little time passes before the host is asked.
  void home_leads_back_to_the_hub() {
    TestApp test(with_window({}));
    open_select(test, "memory", {});
    QVERIFY(test.press("HomeButton"));
    test.advance(0.05);
    QCOMPARE(test->host().current_name(), QString("scenes/game_hub"));
  }

  // The progress is the same as in the test of the tile states, so levels 1, 3 and 4 again stand
  // for completed, open and locked, and only the language differs.
  void english_texts_follow_the_language_switch() {
    TestApp test(with_window({"--lang=en"}));
    open_select(test, "memory", {1, 2, 5});
    QCOMPARE(text_of(test, "ProgressLine"), QString("★  Completed 3 of 23"));
    QCOMPARE(text_of(test, "RangeLine"), QString("LEVELS 1–10"));
    QCOMPARE(text_of(test, "ChooseLine"), QString("Choose an open page"));
    QCOMPARE(tile(test, 1)->status_text(), QString("DONE"));
    QCOMPARE(tile(test, 3)->status_text(), QString("PLAY"));
    QCOMPARE(tile(test, 4)->status_text(), QString("LOCKED"));
  }
};

// This main creates a full application object, which the real view, its viewport and the sent
// mouse and touch events need.
QTEST_MAIN(TestLevelSelect)
#include "test_level_select.moc"
