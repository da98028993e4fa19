/*
 * Checks where back leads from each kind of screen, and that one press moves one level. A test
 * registers bare screens under the names involved, shows one and calls _go_back directly or sends
 * a real key to the view. The navigator asks the current screen first and moves only if that
 * screen doesn't handle back itself. The change finishes when the loop advances, and until then
 * the navigator reports that it is navigating and takes no second back.
 */
#include <QSignalSpy>
#include <QTest>

#include "engine/resources.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "services/app_navigator.h"
#include "services/progress_store.h"
#include "test_app.h"

namespace {
// A screen that can say it handled back itself.
class BackEatingScreen : public Screen {
 public:
  BackEatingScreen(App& app, const QString& name) : Screen(app, name) {}
  // True means the screen dealt with back itself and the navigator must stay put. The counter
  // shows that it was asked, and how often.
  bool handle_back() override {
    ++asked;
    return eat;
  }
  bool eat = true;
  int asked = 0;
};

void register_plain(App& app, const QString& name) {
  // The name is captured by value because the factory runs later, when the caller's string may be
  // gone.
  app.host().register_screen(name, [name](App& a) { return std::make_unique<Screen>(a, name); });
}
}  // namespace

class TestAppNavigator : public QObject {
  Q_OBJECT

 private slots:
  void init() { Resources::set_root(QString(ZELVORY_FIXTURES_DIR) + "/progress"); }

  // Each row starts with search selected. The puzzle and runner rows must change that, so the
  // level select opens for the game just left; going to the hub or the title leaves it as it was.
  void back_goes_one_level_up_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("selected");
    QTest::newRow("search game to its level select") << "scenes/main"
                                                     << "scenes/level_select"
                                                     << "search";
    QTest::newRow("puzzle to its level select") << "scenes/forest_puzzle"
                                                << "scenes/level_select"
                                                << "puzzle";
    QTest::newRow("runner to its level select") << "scenes/forest_runner"
                                                << "scenes/level_select"
                                                << "runner";
    QTest::newRow("level select to the hub") << "scenes/level_select"
                                             << "scenes/game_hub"
                                             << "search";
    QTest::newRow("disco to the hub") << "scenes/disco"
                                      << "scenes/game_hub"
                                      << "search";
    QTest::newRow("meadow to the hub") << "scenes/forest_meadow"
                                       << "scenes/game_hub"
                                       << "search";
    QTest::newRow("hub to the title") << "scenes/game_hub"
                                      << "scenes/title_screen"
                                      << "search";
    QTest::newRow("parent section to the title") << "scenes/parent_section"
                                                 << "scenes/title_screen"
                                                 << "search";
  }

  void back_goes_one_level_up() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, selected);
    TestApp app;
    // When from is itself one of the listed places, its name is registered twice with the same
    // kind of screen, which changes nothing here.
    for (const QString& name :
         {from, QString("scenes/level_select"), QString("scenes/game_hub"), QString("scenes/title_screen")})
      register_plain(app.app(), name);
    app.show(from);
    // Set after the screen is shown and just before back, so a different value at the end can only
    // come from going back.
    app->progress().selected_game_id = "search";
    app->navigator()._go_back();
    QVERIFY(app->navigator().navigating());
    // No time has to pass: one turn of the loop completes the change and ends the navigating
    // state.
    app.advance(0);
    QCOMPARE(app->host().current_name(), to);
    QCOMPARE(app->progress().selected_game_id, selected);
    QVERIFY(!app->navigator().navigating());
  }

  // If the second back counted, the way would be main, level select, hub, and a quick double tap
  // would skip a level.
  void a_double_back_from_a_game_goes_up_once() {
    TestApp app;
    register_plain(app.app(), "scenes/main");
    register_plain(app.app(), "scenes/level_select");
    register_plain(app.app(), "scenes/game_hub");
    app.show("scenes/main");
    app->navigator()._go_back();
    app->navigator()._go_back();  // arrives while the first switch is under way
    app.advance(0.1);
    QCOMPARE(app->host().current_name(), QString("scenes/level_select"));
  }

  void escape_and_the_back_key_reach_back_once_per_press_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Android back key") << int(Qt::Key_Back);
  }

  void escape_and_the_back_key_reach_back_once_per_press() {
    QFETCH(int, key);
    TestApp app;
    register_plain(app.app(), "scenes/main");
    register_plain(app.app(), "scenes/level_select");
    register_plain(app.app(), "scenes/game_hub");
    app.show("scenes/main");
    QSignalSpy changes(&app->host(), &ScreenHost::change_requested);
    // A key click is a press and a release; reacting to both would request two changes instead of
    // one.
    QTest::keyClick(app->view(), Qt::Key(key));
    app.advance(0.1);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(app->host().current_name(), QString("scenes/level_select"));
    // A back release left unaccepted would let Android close the app behind the navigator.
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    // Ignored on purpose beforehand: a new event starts out accepted, so only this way does
    // acceptance prove that the view took it.
    release.ignore();
    QCoreApplication::sendEvent(app->view(), &release);
    // Only the Android key is held to this; for Escape the condition is true either way.
    QVERIFY(release.isAccepted() || key != Qt::Key_Back);
  }

  void a_screen_that_handles_back_keeps_the_app_where_it_is() {
    TestApp app;
    app->host().register_screen("scenes/coloring_book", [](App& a) {
      return std::make_unique<BackEatingScreen>(a, "scenes/coloring_book");
    });
    register_plain(app.app(), "scenes/level_select");
    app.show("scenes/coloring_book");
    app->navigator()._go_back();
    app.advance(0.1);
    QCOMPARE(app->host().current_name(), QString("scenes/coloring_book"));
    // The cast is valid because this name was registered with a BackEatingScreen and back has not
    // left it.
    auto* screen = static_cast<BackEatingScreen*>(app->host().current());
    QCOMPARE(screen->asked, 1);
    // The same screen now declines, so the same call goes up to the level select.
    screen->eat = false;
    app->navigator()._go_back();
    app.advance(0.1);
    QCOMPARE(app->host().current_name(), QString("scenes/level_select"));
    // The coloring book's game is "coloring", so the selected id isn't simply the last part of the
    // screen's name.
    QCOMPARE(app->progress().selected_game_id, QString("coloring"));
  }

  void back_on_the_title_quits_and_elsewhere_nothing_happens() {
    TestApp app;
    app.show("scenes/title_screen");
    app->navigator()._go_back();
    // Quitting is set within the call itself, without a turn of the loop. The title is the top
    // level, so there is no screen left to go to.
    QVERIFY(app->quitting());
    QCOMPARE(app->exit_code(), 0);

    // A second app is used because the first is already quitting.
    TestApp other;
    register_plain(other.app(), "scenes/unknown_place");
    other.show("scenes/unknown_place");
    other->navigator()._go_back();
    other.advance(0.1);
    QCOMPARE(other->host().current_name(), QString("scenes/unknown_place"));
    // The flag must not stay set when there was nowhere to go, or every later back would be
    // ignored.
    QVERIFY(!other->navigator().navigating());
  }
};

QTEST_MAIN(TestAppNavigator)
#include "test_app_navigator.moc"
