// Rounds, help, the learning record, stories and rewards of the forest journey.
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/forest_app.h"
#include "engine/app.h"
#include "engine/resources.h"
#include "engine/screen.h"
#include "engine/screen_host.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"

namespace {

// A game screen that offers a learning help and remembers how it was asked for it.
class HelpfulScreen : public Screen {
 public:
  using Screen::Screen;
  // Returning true tells the journey that the screen has dealt with the help itself, so no spoken
  // hint follows. Each call leaves its flag in requests, so the list shows both how many calls
  // came and of which kind.
  bool show_learning_help(bool demonstrate) override {
    requests << demonstrate;
    return true;
  }
  QList<bool> requests;
};

}  // namespace

// For each test, or each data row of one, init builds a new app in a folder of its own and cleanup
// destroys it. No test sees the levels, stories or decorations of another.
class TestForestJourney : public QObject {
  Q_OBJECT

  QTemporaryDir user_dir;
  // The accessors below return references into this app, so they are valid only between init and
  // cleanup.
  std::unique_ptr<App> app;

  ForestJourney& journey() { return app->journey(); }
  ProgressStore& progress() { return app->progress(); }

  // Completes `count` levels of `game` through the progress store, as the games do.
  void complete_levels(const QString& game, int count) {
    // Levels count from 1: a count of 3 completes levels 1, 2 and 3, and a count of 0 completes
    // nothing.
    for (int level = 1; level <= count; ++level) progress().complete_level(game, level);
  }

 private slots:
  // Runs once, before the first init, so the root is in place when the first app is built. The
  // tests below depend on the fixture numbers, such as 20 levels for search.
  void initTestCase() {
    // Small level files with known counts, so the budget does not follow the packaged data.
    Resources::set_root(QStringLiteral(ZELVORY_FIXTURES_DIR "/services"));
  }

  void init() {
    QVERIFY(user_dir.isValid());
    // One folder per test function and, below it, one per data row. currentDataTag is null in a
    // test without rows, so the extra piece is added only when there is one.
    QString folder = user_dir.path() + "/" + QTest::currentTestFunction();
    if (QTest::currentDataTag()) folder += QString("/") + QTest::currentDataTag();
    // The folder has to be in the environment before the app is built on the next line.
    qputenv("ZELVORY_USER_DIR", QFile::encodeName(folder));
    app = std::make_unique<ForestApp>(QStringList{});
  }

  // Qt Test calls this after a failed test too. Screens made on a test's stack are already gone by
  // then, so none of them outlives the app it refers to.
  void cleanup() { app.reset(); }

  // Rounds and help ----------------------------------------------------------------------

  void mistakes_ask_the_screen_for_help_from_the_second_on_data() {
    // The expected list holds the demonstrate flag of each call. The first mistake makes no call,
    // so five mistakes give four entries: two plain, then two demonstrating.
    QTest::addColumn<int>("mistakes");
    QTest::addColumn<QList<bool>>("requests");
    QTest::newRow("first mistake brings nothing") << 1 << QList<bool>{};
    QTest::newRow("second brings a plain help") << 2 << QList<bool>{false};
    QTest::newRow("third brings a plain help again") << 3 << QList<bool>{false, false};
    QTest::newRow("fourth demonstrates") << 4 << QList<bool>{false, false, true};
    QTest::newRow("fifth demonstrates again") << 5 << QList<bool>{false, false, true, true};
  }
  void mistakes_ask_the_screen_for_help_from_the_second_on() {
    QFETCH(int, mistakes);
    QFETCH(QList<bool>, requests);
    HelpfulScreen screen(*app, "scenes/main");
    journey().begin_round("search");
    for (int i = 0; i < mistakes; ++i) journey().mistake(&screen);
    QCOMPARE(screen.requests, requests);
    // round_errors counts the first mistake too, although it brought no help.
    QCOMPARE(journey().round_errors, mistakes);
  }

  // Three mistakes leave two plain requests. The mistake after the new begin_round counts as a
  // first one and adds nothing. Had the count run on, it would have been the fourth and added a
  // demonstration.
  void a_new_round_starts_the_help_count_again() {
    HelpfulScreen screen(*app, "scenes/main");
    journey().begin_round("search");
    for (int i = 0; i < 3; ++i) journey().mistake(&screen);
    journey().begin_round("search");
    journey().mistake(&screen);
    QCOMPARE(screen.requests, (QList<bool>{false, false}));
  }

  void a_screen_without_its_own_help_gets_the_spoken_hint() {
    app->host().register_screen("tests/plain",
                                [](App& a) { return std::make_unique<Screen>(a, "tests/plain"); });
    app->host().change_now("tests/plain");
    Screen* screen = app->host().current();
    // The value before any hint is read from the service and not assumed. The first mistake must
    // leave it as it is, and the second must set it to the current time. That only shows something
    // as long as the starting value is not 0.0 itself.
    const double no_hint_yet = app->voice().last_hint_msec();
    journey().begin_round("search");
    journey().mistake(screen);
    QCOMPARE(app->voice().last_hint_msec(), no_hint_yet);
    journey().mistake(screen);
    QCOMPARE(app->voice().last_hint_msec(), 0.0);  // given now, at the start of the clock
  }

  void a_screen_with_its_own_help_gets_no_spoken_hint() {
    app->host().register_screen("tests/helpful",
                                [](App& a) { return std::make_unique<HelpfulScreen>(a, "tests/helpful"); });
    app->host().change_now("tests/helpful");
    const double no_hint_yet = app->voice().last_hint_msec();
    journey().begin_round("search");
    // Four mistakes pass through both kinds of help, plain and demonstrating. HelpfulScreen
    // answers true to each, so the time of the last hint must not move.
    for (int i = 0; i < 4; ++i) journey().mistake(app->host().current());
    QCOMPARE(app->voice().last_hint_msec(), no_hint_yet);
  }

  // The overload that takes a screen looks up the game for the screen's name:
  // "scenes/memory_pairs" belongs to "memory", so the two names need not match.
  void begin_round_with_a_screen_finds_its_game() {
    HelpfulScreen screen(*app, "scenes/memory_pairs");
    journey().begin_round(&screen);
    QCOMPARE(journey().round_game, QString("memory"));
  }

  void easy_follows_the_mode_and_the_mistakes_of_the_round_data() {
    // Easy mode is easy from the start. In independent mode the third mistake of a round turns it
    // on, and it stays on with further mistakes, as the row with six shows.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("mistakes");
    QTest::addColumn<bool>("easy");
    QTest::newRow("easy mode, no mistake") << "easy" << 0 << true;
    QTest::newRow("independent, no mistake") << "independent" << 0 << false;
    QTest::newRow("independent, one mistake") << "independent" << 1 << false;
    QTest::newRow("independent, two mistakes") << "independent" << 2 << false;
    QTest::newRow("independent, third mistake") << "independent" << 3 << true;
    QTest::newRow("independent, sixth mistake") << "independent" << 6 << true;
  }
  void easy_follows_the_mode_and_the_mistakes_of_the_round() {
    QFETCH(QString, mode);
    QFETCH(int, mistakes);
    QFETCH(bool, easy);
    // The mode is set before the round begins, and the mistakes after it, because begin_round
    // starts the count of mistakes again.
    journey().mode = mode;
    journey().begin_round("treat");
    // A null screen is accepted: the mistake still counts, there is just nobody to ask for help.
    for (int i = 0; i < mistakes; ++i) journey().mistake(nullptr);
    QCOMPARE(journey().easy(), easy);
  }

  // What made the first round easy is its three mistakes, not a change of mode, so a new round
  // with no mistakes is hard again.
  void independent_play_is_hard_again_at_the_next_round() {
    journey().mode = "independent";
    journey().begin_round("treat");
    for (int i = 0; i < 3; ++i) journey().mistake(nullptr);
    QVERIFY(journey().easy());
    journey().begin_round("treat");
    QVERIFY(!journey().easy());
  }

  // Learning record ----------------------------------------------------------------------

  void wins_build_a_streak_that_suggests_the_harder_mode_data() {
    // Each entry of mistakes_per_win is one won round. For {2, 0, 0, 0} the streak goes 0, 1, 2, 3
    // while the wins reach 4, and a streak of 3 in easy mode sets suggest_harder. In {0, 0, 1} the
    // last round drops the streak from 2 to 0 but is still the third win.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QList<int>>("mistakes_per_win");
    QTest::addColumn<int>("streak");
    QTest::addColumn<int>("wins");
    QTest::addColumn<bool>("suggest_harder");
    QTest::newRow("two flawless wins") << "easy" << QList<int>{0, 0} << 2 << 2 << false;
    QTest::newRow("three flawless wins") << "easy" << QList<int>{0, 0, 0} << 3 << 3 << true;
    QTest::newRow("a mistake resets the streak but counts the win")
        << "easy" << QList<int>{0, 0, 1} << 0 << 3 << false;
    QTest::newRow("three flawless after a mistake") << "easy" << QList<int>{2, 0, 0, 0} << 3 << 4 << true;
    // The streak is kept in independent mode as well and reaches 3; only the suggestion stays off.
    QTest::newRow("independent players are not nudged")
        << "independent" << QList<int>{0, 0, 0} << 3 << 3 << false;
  }
  void wins_build_a_streak_that_suggests_the_harder_mode() {
    QFETCH(QString, mode);
    QFETCH(QList<int>, mistakes_per_win);
    QFETCH(int, streak);
    QFETCH(int, wins);
    QFETCH(bool, suggest_harder);
    journey().mode = mode;
    for (int mistakes : mistakes_per_win) {
      // Each win needs its own begin_round, since a round gives at most one win.
      journey().begin_round("memory");
      for (int i = 0; i < mistakes; ++i) journey().mistake(nullptr);
      journey().finished("memory", 1);
    }
    QCOMPARE(journey().learning.value("memory").streak, streak);
    QCOMPARE(journey().learning.value("memory").wins, wins);
    QCOMPARE(journey().suggest_harder, suggest_harder);
  }

  // The first report uses up the round. The other two add no win, not even the one that names a
  // different level.
  void a_round_counts_once_however_often_it_is_reported() {
    journey().begin_round("puzzle");
    journey().finished("puzzle", 2);
    journey().finished("puzzle", 2);
    journey().finished("puzzle", 3);
    QCOMPARE(journey().learning.value("puzzle").wins, 1);
  }

  void a_completion_of_another_game_than_the_round_is_not_a_win() {
    journey().begin_round("puzzle");
    journey().finished("search", 1);
    // contains is asked here because value() would give a default record for a missing game and
    // hide the difference between no record and an empty one. The wrong game must leave no record
    // for either of the two.
    QVERIFY(!journey().learning.contains("search"));
    QVERIFY(!journey().learning.contains("puzzle"));
  }

  // finished is not called here: the store passes the completion on to the journey. Two
  // completions within one round still make one win.
  void completing_a_level_in_the_store_reaches_the_journey() {
    journey().begin_round("search");
    progress().complete_level("search", 1);
    progress().complete_level("search", 1);  // already done: the journey still hears of it
    QCOMPARE(journey().learning.value("search").wins, 1);
    QVERIFY(journey().round_success);
  }

  void only_real_levels_of_catalogue_games_reach_the_journey_data() {
    // Valid levels run from 1 to the game's level count, both included. The fixture has 20 search
    // levels, so 20 is heard while 0 and 21 are not.
    QTest::addColumn<QString>("game");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("heard");
    QTest::newRow("the last level") << "search" << 20 << true;
    QTest::newRow("level 0") << "search" << 0 << false;
    QTest::newRow("above the level count") << "search" << 21 << false;
    QTest::newRow("the camera, not in the catalogue") << "camera" << 1 << false;
  }
  void only_real_levels_of_catalogue_games_reach_the_journey() {
    QFETCH(QString, game);
    QFETCH(int, level);
    QFETCH(bool, heard);
    // The first step of story 0 is search, so a completion that is heard moves the step from 0 to
    // 1. A completion that is dropped leaves the story, the round and the learning record alone.
    journey().start_story(0);
    journey().begin_round(game);
    progress().complete_level(game, level);
    QCOMPARE(journey().round_success, heard);
    QCOMPARE(journey().step, heard ? 1 : 0);
    QCOMPARE(journey().learning.contains(game), heard);
  }

  // Stories ------------------------------------------------------------------------------

  void stories_and_decorations_are_the_fixed_tables() {
    QCOMPARE(ForestJourney::STORIES.size(), 3);
    // tasks and games run side by side: one step number is the index into both, so the lists must
    // stay equally long.
    for (const auto& story : ForestJourney::STORIES) QCOMPARE(story.tasks.size(), story.games.size());
    QCOMPARE(ForestJourney::STORIES[0].games,
             (QStringList{"search", "treat", "puzzle", "workshop", "trails", "mother_baby"}));
    QCOMPARE(ForestJourney::STORIES[2].tasks[1], QString("Разучи лесную мелодию"));
    QCOMPARE(ForestJourney::DECOR.size(), 9);
    // The order of this table matters, not just its content. Rewards are offered in this order,
    // which makes "nest" the fifth decoration when they are claimed one after another.
    QCOMPARE(ForestJourney::DECOR[4], QString("nest"));
  }

  void a_story_advances_by_its_game_not_by_the_level_data() {
    // What counts is the game of the current step. In story 0 at step 2 the game is puzzle, so
    // treat, the game of step 1, changes nothing. Levels 1 and 17 of search move step 0 alike.
    QTest::addColumn<int>("story");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("game");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("step_after");
    QTest::addColumn<bool>("advanced");
    QTest::newRow("the step's game at level 1") << 0 << 0 << true << "search" << 1 << 1 << true;
    QTest::newRow("the step's game at level 17") << 0 << 0 << true << "search" << 17 << 1 << true;
    QTest::newRow("a later step's game") << 0 << 0 << true << "puzzle" << 1 << 0 << false;
    QTest::newRow("the previous step's game") << 0 << 2 << true << "treat" << 1 << 2 << false;
    QTest::newRow("a game outside the story") << 1 << 1 << true << "fishing" << 1 << 1 << false;
    QTest::newRow("no story under way") << 0 << 0 << false << "search" << 1 << 0 << false;
    QTest::newRow("treat in the concert story") << 2 << 3 << true << "treat" << 4 << 4 << true;
  }
  void a_story_advances_by_its_game_not_by_the_level() {
    QFETCH(int, story);
    QFETCH(int, step);
    QFETCH(bool, active);
    QFETCH(QString, game);
    QFETCH(int, level);
    QFETCH(int, step_after);
    QFETCH(bool, advanced);
    journey().start_story(story);
    // step and active are written after start_story because it sets both itself; the other way
    // round the row's values would be lost.
    journey().step = step;
    journey().active = active;
    // No round is begun here: a story moves on by the report of a finished game alone.
    journey().finished(game, level);
    QCOMPARE(journey().step, step_after);
    QCOMPARE(journey().story_advanced, advanced);
  }

  void the_last_step_finishes_the_story_and_it_is_recorded_once() {
    // The second pass plays the whole story again. It must run to its end like the first, yet the
    // story may stand only once in completed_stories.
    for (int round = 0; round < 2; ++round) {
      journey().start_story(0);
      for (const QString& game : ForestJourney::STORIES[0].games) {
        QVERIFY(journey().active);
        journey().finished(game, 3);
      }
      QVERIFY(!journey().active);
      QVERIFY(journey().story_advanced);
      // After six games the step is 6, one past the last index of the games list, so it must not
      // be used as an index once active is false.
      QCOMPARE(journey().step, 6);
      QCOMPARE(journey().completed_stories, QList<int>{0});
    }
    journey().finished("search", 1);  // a finished story no longer moves
    QCOMPARE(journey().step, 6);
  }

  // With three stories the valid indices are 0 to 2, so 7 becomes 2 and -3 becomes 0. Starting a
  // story also puts step back to 0 and clears story_advanced, whatever was played before.
  void start_story_clamps_the_index_and_begins_at_the_first_step() {
    journey().start_story(1);
    journey().finished("garden", 1);
    journey().start_story(7);
    QCOMPARE(journey().story, 2);
    QCOMPARE(journey().step, 0);
    QVERIFY(journey().active);
    QVERIFY(!journey().story_advanced);
    journey().start_story(-3);
    QCOMPARE(journey().story, 0);
  }

  void continue_story_opens_the_step_game_at_its_next_open_level() {
    // Treat has levels 1 and 2 done, so its next open level is 3. Treat is also the game of step 1
    // in story 0, where the story stands once search is finished. The level 5 reported for search
    // plays no part in the choice.
    complete_levels("treat", 2);
    journey().start_story(0);
    journey().finished("search", 5);
    QVERIFY(journey().story_advanced);
    journey().continue_story();
    // Continuing uses up the flag, so the same step is not announced a second time.
    QVERIFY(!journey().story_advanced);
    QCOMPARE(progress().requested_levels.value("treat"), 3);
    QCOMPARE(progress().last_game, QString("treat"));
  }

  void continue_story_does_nothing_without_a_story_under_way() {
    journey().start_story(1);
    // start_story sets active, so it has to be cleared by hand afterwards.
    journey().active = false;
    journey().continue_story();
    QVERIFY(progress().requested_levels.isEmpty());
  }

  // Rewards ------------------------------------------------------------------------------

  void the_reward_budget_counts_stories_and_every_five_levels_data() {
    // The budget is one per finished story plus one per five levels, summed over the games and
    // rounded down, with a ceiling of nine. Twelve levels give 12 / 5 = 2, and a story makes that
    // 3. Forty levels and three stories would give 8 + 3 = 11, which is cut to 9. The list holds
    // story indices, and only its length counts.
    QTest::addColumn<int>("search_levels");
    QTest::addColumn<int>("treat_levels");
    QTest::addColumn<QList<int>>("stories");
    QTest::addColumn<int>("budget");
    QTest::newRow("nothing done") << 0 << 0 << QList<int>{} << 0;
    QTest::newRow("four levels") << 4 << 0 << QList<int>{} << 0;
    QTest::newRow("five levels over two games") << 3 << 2 << QList<int>{} << 1;
    QTest::newRow("twelve levels") << 12 << 0 << QList<int>{} << 2;
    QTest::newRow("twelve levels and a story") << 6 << 6 << QList<int>{1} << 3;
    QTest::newRow("never more than nine") << 20 << 20 << QList<int>{0, 1, 2} << 9;
  }
  void the_reward_budget_counts_stories_and_every_five_levels() {
    QFETCH(int, search_levels);
    QFETCH(int, treat_levels);
    QFETCH(QList<int>, stories);
    QFETCH(int, budget);
    complete_levels("search", search_levels);
    complete_levels("treat", treat_levels);
    journey().completed_stories = stories;
    QCOMPARE(journey().reward_budget(), budget);
  }

  void rewards_are_offered_three_at_a_time_until_the_budget_is_spent() {
    // Twelve levels make a budget of 2. The offer is the first three unclaimed kinds, so claiming
    // "flowers" lets "table" move up. After the second claim the budget is spent: the offer is
    // empty and a claim of "lantern" is refused although it was on offer a moment ago.
    complete_levels("search", 12);
    QCOMPARE(journey().reward_choices(), (QStringList{"swing", "flowers", "lantern"}));
    QVERIFY(journey().claim_reward("flowers"));
    QCOMPARE(journey().reward_choices(), (QStringList{"swing", "lantern", "table"}));
    QVERIFY(journey().claim_reward("swing"));
    QCOMPARE(journey().reward_choices(), QStringList{});
    QVERIFY(!journey().claim_reward("lantern"));
    QCOMPARE(journey().decorations.size(), 2);
  }

  void claimed_decorations_fill_rows_of_four_data() {
    // The place follows from the number of earlier claims: x = 430 + 240 * (index % 4) and y = 580
    // + 85 * (index / 4) with whole division. Index 7 is column 3 of row 1, so 430 + 720 = 1150
    // and 580 + 85 = 665.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QPointF>("position");
    QTest::newRow("first") << 0 << "swing" << QPointF(430, 580);
    QTest::newRow("second") << 1 << "flowers" << QPointF(670, 580);
    QTest::newRow("fourth ends the first row") << 3 << "table" << QPointF(1150, 580);
    QTest::newRow("fifth starts the second row") << 4 << "nest" << QPointF(430, 665);
    QTest::newRow("eighth") << 7 << "pond" << QPointF(1150, 665);
    QTest::newRow("ninth, the last possible") << 8 << "arch" << QPointF(430, 750);
  }
  void claimed_decorations_fill_rows_of_four() {
    QFETCH(int, index);
    QFETCH(QString, kind);
    QFETCH(QPointF, position);
    // Three stories and 30 / 5 = 6 from levels give exactly the nine claims that the last row
    // needs.
    journey().completed_stories = {0, 1, 2};
    complete_levels("search", 20);
    complete_levels("treat", 10);
    QCOMPARE(journey().reward_budget(), 9);
    // Taking the first offer each time walks through the kinds in table order, which is why each
    // index has a fixed kind in the rows.
    for (int n = 0; n <= index; ++n) QVERIFY(journey().claim_reward(journey().reward_choices().first()));
    QVERIFY(journey().decorations.contains(kind));
    QCOMPARE(journey().decorations[kind].position, position);
    QCOMPARE(journey().decorations[kind].color, QColor("#c6a867"));
  }

  void after_the_ninth_decoration_nothing_is_offered() {
    journey().completed_stories = {0, 1, 2};
    complete_levels("search", 20);
    complete_levels("treat", 20);
    // Claiming in table order keeps the next kind among the three on offer. The ninth claim uses
    // up both the budget and the kinds.
    for (const QString& kind : ForestJourney::DECOR) QVERIFY(journey().claim_reward(kind));
    QCOMPARE(journey().reward_choices(), QStringList{});
  }

  void claims_of_kinds_not_on_offer_change_nothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a kind beyond the first three") << "pond";
    QTest::newRow("an unknown kind") << "rocket";
    QTest::newRow("an empty kind") << "";
  }
  void claims_of_kinds_not_on_offer_change_nothing() {
    QFETCH(QString, kind);
    // Twenty levels give a budget of 4, so a refusal here is due to the kind and not to a lack of
    // budget.
    complete_levels("search", 20);
    QVERIFY(!journey().claim_reward(kind));
    QVERIFY(journey().decorations.isEmpty());
  }

  void a_placed_decoration_stays_inside_the_meadow_data() {
    // x is held between 160 and 1490 and y between 280 and 735, each on its own and with the
    // limits included. A drop at (0, 1000) is wrong on both axes and ends in the corner (160,
    // 735).
    QTest::addColumn<QPointF>("dropped");
    QTest::addColumn<QPointF>("stored");
    QTest::newRow("inside") << QPointF(800, 500) << QPointF(800, 500);
    QTest::newRow("below and left") << QPointF(0, 1000) << QPointF(160, 735);
    QTest::newRow("above and right") << QPointF(1672, -40) << QPointF(1490, 280);
    QTest::newRow("on the edges") << QPointF(160, 735) << QPointF(160, 735);
  }
  void a_placed_decoration_stays_inside_the_meadow() {
    QFETCH(QPointF, dropped);
    QFETCH(QPointF, stored);
    // Five levels pay for exactly one decoration, which has to be claimed before it can be placed.
    complete_levels("search", 5);
    QVERIFY(journey().claim_reward("swing"));
    journey().place_decoration("swing", dropped);
    QCOMPARE(journey().decorations["swing"].position, stored);
  }

  void placing_an_unclaimed_decoration_changes_nothing() {
    journey().place_decoration("pond", QPointF(500, 500));
    QVERIFY(journey().decorations.isEmpty());
    // The folder is new for this test, so a file here could only mean that the refused move was
    // saved.
    QVERIFY(!QFile::exists(journey().save_path));
  }

  void only_coloured_pages_move_to_the_meadow_once_each() {
    // A page without a saved colouring is refused. Once it has one it can be added, and adding it
    // again also answers true but makes no second entry. The list keeps the order of adding: 5, 2
    // and 5 again give {5, 2}.
    QVERIFY(!journey().add_resident(2));
    QVERIFY(journey().residents.isEmpty());
    SettingsDict colours;
    colours.insert(qint64(4), QColor("#ff0000"));
    progress().save_coloring(2, colours);
    progress().save_coloring(5, colours);
    QVERIFY(journey().add_resident(5));
    QVERIFY(journey().add_resident(2));
    QVERIFY(journey().add_resident(5));
    QCOMPARE(journey().residents, (QList<int>{5, 2}));
  }
};

QTEST_MAIN(TestForestJourney)
#include "test_forest_journey.moc"
