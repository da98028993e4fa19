/*
 * Runs the shared mini-game frame with a tiny game on top and checks the path from choosing a
 * level through intro, play and completion to the next level. The game notes which levels it was
 * told to build and what help was asked for, and lets the tests give wrong answers or finish at
 * will. A fixture sets up the command line, the level file and a requested level before it shows
 * the screen, because the frame picks its first level then. Levels are counted from 0 as an index,
 * but from 1 on the command line and in the progress store.
 */
#include <QtTest>

#include "engine/resources.h"
#include "engine/screen_host.h"
#include "kit/button.h"
#include "kit/mini_game_screen.h"
#include "kit/modal_overlay.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"
#include "test_app.h"

namespace {

// The smallest game on the frame: it records what the frame asks of it. It borrows the
// search game's id and screen name so that the store, the journey and back know it.
class FrameScreen : public MiniGameScreen {
 public:
  FrameScreen(App& app, const QString& level_file)
      : MiniGameScreen(app, "scenes/main", make_setup(level_file)) {}

  // Static because it runs while the base class is being constructed, before this object's own
  // members exist.
  static Setup make_setup(const QString& level_file) {
    Setup setup;
    setup.game_id = "search";
    setup.level_file = level_file;
    setup.carries_mechanics = false;
    return setup;
  }

  // Keeps the number written in the level's data, so a test can tell that the right entry was
  // passed and how often.
  void build_level(const QJsonObject& level) override { built.append(level.value("number").toInt()); }
  // The flag tells a plain hint (false) from a demonstration (true). Answering true reports the
  // help as shown.
  bool show_learning_help(bool demonstrate) override {
    helps.append(demonstrate);
    return true;
  }
  void wrong() { wrong_answer(); }
  void finish() { complete(); }
  // A right answer whose completion waits 0.9 s, as the search does.
  void right_answer_with_pause() {
    // The wait belongs to the round it was started in: if another level loads before it is over,
    // the step is dropped and the counter stays as it was.
    later(0.9, [this] {
      ++pending_steps_run;
      complete();
    });
  }

  QList<int> built;
  QList<bool> helps;
  int pending_steps_run = 0;
};

// The app with the game on show. The overlays are asked directly, so the helpers tell what is
// visible now.
struct Fixture {
  TestApp app;
  FrameScreen* screen = nullptr;

  explicit Fixture(const QStringList& arguments, const QString& level_file = "data/levels.json",
                   int requested = 0)
      : app(arguments) {
    app->host().register_screen(
        "scenes/main", [level_file](App& a) { return std::make_unique<FrameScreen>(a, level_file); });
    // A plain screen is enough here: it gives the back button somewhere to go.
    app->host().register_screen("scenes/level_select",
                                [](App& a) { return std::make_unique<Screen>(a, "scenes/level_select"); });
    // Zero stands for no request. The request has to be in the store before show(), which uses it
    // up.
    if (requested > 0) app->progress().requested_levels.insert("search", requested);
    app.show("scenes/main");
    screen = static_cast<FrameScreen*>(app->host().current());
  }
  bool intro_visible() const { return screen->intro_overlay()->isVisible(); }
  bool completion_visible() const { return screen->complete_overlay()->isVisible(); }
  QString next_text() const { return screen->complete_button()->text(); }
};

}  // namespace

class TestMiniGameScreen : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    // Four levels in data/levels.json, and two broken files beside it.
    Resources::set_root(QString(ZELVORY_FIXTURES_DIR) + "/kit");
  }

  void the_first_level_comes_from_the_level_switch_or_the_request_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("index");
    QTest::newRow("level 2") << QStringList{"--level=2"} << 0 << 1;
    // The file has four levels, so 9 is brought down to 4, which is index 3.
    QTest::newRow("above the count opens the last") << QStringList{"--level=9"} << 0 << 3;
    QTest::newRow("zero opens the first") << QStringList{"--level=0"} << 0 << 0;
    QTest::newRow("negative opens the first") << QStringList{"--level=-3"} << 0 << 0;
    QTest::newRow("no number opens the first") << QStringList{"--level=zwei"} << 0 << 0;
    // Level 2 from the switch beats the requested 3 and gives index 1.
    QTest::newRow("the switch wins over a request") << QStringList{"--level=2"} << 3 << 1;
    QTest::newRow("requested level 3") << QStringList{} << 3 << 2;
    QTest::newRow("no request opens level 1") << QStringList{} << 0 << 0;
  }
  void the_first_level_comes_from_the_level_switch_or_the_request() {
    QFETCH(QStringList, arguments);
    QFETCH(int, requested);
    QFETCH(int, index);
    Fixture f(arguments, "data/levels.json", requested);
    QCOMPARE(f.screen->level_index(), index);
    // A single entry: the first level is built once, not once for a default and again for the
    // choice.
    QCOMPARE(f.screen->built, QList<int>{index + 1});
    QVERIFY(f.intro_visible());
    QVERIFY(!f.screen->started());
    QCOMPARE(f.app->progress().last_level, index + 1);
    QVERIFY(!f.app->progress().requested_levels.contains("search"));  // taken once
  }

  void the_intro_takes_every_touch_until_start_is_pressed() {
    Fixture f({});
    // The back button lies under the intro's shade: a tap on it reaches nothing.
    f.app.tap(QPointF(76, 62));
    QVERIFY(f.app->host().last_requested().isEmpty());
    // Start closes the intro and begins the round in one go; the same tap that was blocked above
    // then reaches the back button.
    QVERIFY(f.app.press("IntroStart"));
    QVERIFY(!f.intro_visible());
    QVERIFY(f.screen->started());
    f.app.tap(QPointF(76, 62));
    QCOMPARE(f.app->host().last_requested(), QString("scenes/level_select"));
  }

  void skip_intro_starts_at_once() {
    Fixture f({"--skip-intro"});
    QVERIFY(!f.intro_visible());
    QVERIFY(f.screen->started());
  }

  void completion_records_the_level_and_the_next_button_opens_the_next_with_its_intro() {
    // Level 2 is index 1. Finishing it records number 2 in the store, and the next button leads to
    // index 2.
    Fixture f({"--level=2", "--skip-intro"});
    f.screen->finish();
    // Completing ends the round at once, before the next button is pressed.
    QVERIFY(!f.screen->started());
    QVERIFY(f.completion_visible());
    QCOMPARE(f.next_text(), MiniGameScreen::NEXT_LEVEL_TEXT);
    QVERIFY(f.app->progress().is_level_completed("search", 2));
    QVERIFY(f.app.press("CompleteNext"));
    QCOMPARE(f.screen->level_index(), 2);
    QVERIFY(!f.completion_visible());
    QVERIFY(f.intro_visible());
  }

  void after_the_last_level_the_next_one_is_level_one_with_the_intro() {
    Fixture f({"--level=4", "--skip-intro"});
    f.screen->finish();
    QCOMPARE(f.next_text(), MiniGameScreen::PLAY_AGAIN_TEXT);
    QVERIFY(f.app.press("CompleteNext"));
    // The index wraps from 3 to 0 instead of running past the end of the list.
    QCOMPARE(f.screen->level_index(), 0);
    QCOMPARE(f.screen->built, (QList<int>{4, 1}));
    QVERIFY(f.intro_visible());
    QVERIFY(!f.screen->started());
  }

  void the_second_wrong_answer_brings_help_and_the_fourth_demonstrates_until_a_new_level() {
    Fixture f({"--skip-intro"});
    f.screen->wrong();
    QCOMPARE(f.screen->helps, QList<bool>{});
    for (int k = 0; k < 4; ++k) f.screen->wrong();
    // Five wrong answers in all: none for the first, hints for the second and third,
    // demonstrations for the fourth and fifth.
    QCOMPARE(f.screen->helps, (QList<bool>{false, false, true, true}));
    f.screen->_load_level(1, false);
    // Clears the notes of the old level. The count of wrong answers is the frame's own, and the
    // checks below show that loading a level starts it again.
    f.screen->helps.clear();
    f.screen->wrong();
    QCOMPARE(f.screen->helps, QList<bool>{});
    f.screen->wrong();
    QCOMPARE(f.screen->helps, QList<bool>{false});
  }

  void a_pending_step_of_level_three_does_nothing_once_level_four_has_loaded() {
    Fixture f({"--level=3", "--skip-intro"});
    f.screen->right_answer_with_pause();
    f.app.advance(0.5);
    // The round number goes up by one with the load below; a step left from the old round can be
    // told by it.
    const int round = f.screen->round_id();
    // Index 3 is level four, loaded 0.5 s into the wait of 0.9 s.
    f.screen->_load_level(3, true);
    QCOMPARE(f.screen->round_id(), round + 1);
    // By now 1.5 s have passed, well beyond the moment the old step was due.
    f.app.advance(1.0);
    QCOMPARE(f.screen->pending_steps_run, 0);
    QVERIFY(!f.completion_visible());
    QVERIFY(!f.app->progress().is_level_completed("search", 3));
    // Had the old step run after the load, it would have credited level four, which nobody has
    // played yet.
    QVERIFY(!f.app->progress().is_level_completed("search", 4));

    // Left alone, the same step runs 0.9 s later, not before.
    f.screen->right_answer_with_pause();
    f.app.advance(0.85);
    QCOMPARE(f.screen->pending_steps_run, 0);
    // 0.85 s was too early; 0.95 s is past the 0.9 s.
    f.app.advance(0.1);
    QCOMPARE(f.screen->pending_steps_run, 1);
    QVERIFY(f.app->progress().is_level_completed("search", 4));
  }

  void a_missing_or_malformed_level_file_leaves_a_working_frame_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "data/missing.json"
                             << "Не удалось открыть data/missing.json";
    QTest::newRow("not JSON") << "data/broken.json"
                              << "Неверный формат data/broken.json";
    QTest::newRow("no levels") << "data/no_levels.json"
                               << "Неверный формат data/no_levels.json";
  }
  void a_missing_or_malformed_level_file_leaves_a_working_frame() {
    QFETCH(QString, file);
    QFETCH(QString, message);
    // Must come before the fixture, since the warning is given while the level file loads. It also
    // makes the test fail if the message does not come.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    Fixture f({}, file);
    QVERIFY(f.screen->levels().isEmpty());
    QVERIFY(f.screen->built.isEmpty());
    QVERIFY(!f.intro_visible());
    QVERIFY(!f.completion_visible());
    f.screen->_load_level(0, true);  // nothing to load, nothing breaks
    QVERIFY(f.screen->built.isEmpty());
    // Without a level there is no intro lying over the back button, so it can be pressed at once.
    QVERIFY(f.app.press("BackButton"));
    QCOMPARE(f.app->host().last_requested(), QString("scenes/level_select"));
  }
};

QTEST_MAIN(TestMiniGameScreen)
#include "test_mini_game_screen.moc"
