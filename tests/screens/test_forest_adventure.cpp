/*
 * Runs the adventure screen inside a test app and checks it from three sides: the text and state
 * of named controls, the journey object in memory, and the world file read back from disk. A test
 * first puts the journey into the state it needs and then calls open(), because the screen is
 * built from what the journey holds at that moment. Presses go through named buttons, and each is
 * followed by a short advance so that the rebuilt screen or the next scene can be read. Spoken
 * lines come from a fake speech engine that the fixture keeps moving by hand.
 */
#include <QTest>

#include "engine/screen_host.h"
#include "engine/settings_file.h"
#include "kit/button.h"
#include "screens/journey/forest_adventure_screen.h"
#include "services/app_navigator.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"
#include "speech_platform.h"
#include "test_app.h"

namespace {

// The app on the adventure screen, with the fake speech engine listening.
struct Fixture {
  // Must stay declared before app: members are initialised in this order, and app's construction
  // is given the address of this pointer. Declared after it, the null here would be written over
  // whatever had been stored.
  FakeSpeechEngine* speech = nullptr;
  TestApp app;

  explicit Fixture(const QStringList& arguments = {})
      : app(QStringList{"--window-size=800x450"} + arguments, with_speech(&speech)) {}
  ForestJourney& journey() { return app->journey(); }
  void open() {
    // Calling open() again in the same test shows the scene anew, which is how a changed journey
    // field reaches the controls.
    app.show(ForestAdventureScreen::SCENE);
    app.advance(0.05);
  }
  // A missing control gives "<no StoryTask>" rather than an empty string, so a failed comparison
  // says which control was not there.
  QString text(const QString& name) {
    QGraphicsObject* item = app.control(name);
    return item ? item->property("text").toString() : QString("<no %1>").arg(name);
  }
  // Presses a control and lets the screen rebuild after the frame.
  void press(const QString& name) {
    // In a helper a failed check returns from the helper only, so the test is marked as failed but
    // its next lines still run.
    QVERIFY2(app.press(name), qPrintable("no control " + name));
    app.advance(0.05);
  }
  QStringList spoken(double seconds = 2.0) {
    // Two seconds make about twenty rounds. Each one ends the current utterance before time moves
    // on, so lines waiting their turn can follow one another.
    for (double t = 0; t < seconds; t += 0.1) {
      speech->finish();
      app.advance(0.1);
    }
    return speech->texts();
  }
  // Reads the file afresh on each call, so the values show what was saved and not what the journey
  // holds in memory.
  SettingsFile world() {
    SettingsFile file;
    file.load(journey().save_path);
    return file;
  }
};

// In story index order: the number in StoryTitle_%1 and the argument of start_story() pick the
// same entry.
const QStringList STORY_TITLES = {"Лесной пикник", "Цветущий сад", "Лесной концерт"};

}  // namespace

class TestForestAdventure : public QObject {
  Q_OBJECT

 private slots:
  // The rows cover the three word forms and the numbers that break a simple rule: 11 ends in 1 but
  // takes the form of 6, while 22 takes the form of 4 because of its last digit.
  void good_deeds_take_the_russian_word_for_their_count_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("line");
    QTest::newRow("1") << 1 << "1 доброе дело";
    QTest::newRow("4") << 4 << "4 добрых дела";
    QTest::newRow("6") << 6 << "6 добрых дел";
    QTest::newRow("11") << 11 << "11 добрых дел";
    QTest::newRow("22") << 22 << "22 добрых дела";
  }
  void good_deeds_take_the_russian_word_for_their_count() {
    QFETCH(int, count);
    QFETCH(QString, line);
    QCOMPARE(ForestAdventureScreen::good_deeds(count), line);
  }

  void story_cards_mark_finished_stories_and_count_the_deeds_of_open_ones_data() {
    QTest::addColumn<QList<int>>("completed");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("nothing finished")
        << QList<int>{} << QStringList{"6 добрых дел", "4 добрых дела", "4 добрых дела"};
    QTest::newRow("the garden finished")
        << QList<int>{1} << QStringList{"6 добрых дел", "✓ История пройдена", "4 добрых дела"};
    // The indices are out of order on purpose of the check: a card has to look for its own index
    // in the list, not read the entry at its position.
    QTest::newRow("all finished") << QList<int>{2, 0, 1}
                                  << QStringList{"✓ История пройдена", "✓ История пройдена",
                                                 "✓ История пройдена"};
  }
  void story_cards_mark_finished_stories_and_count_the_deeds_of_open_ones() {
    QFETCH(QList<int>, completed);
    QFETCH(QStringList, lines);
    Fixture f;
    // Set before open(), since the cards take their lines from this list when they are built.
    f.journey().completed_stories = completed;
    f.open();
    QVERIFY(!f.app.control("StoryPanel"));
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(f.text(QString("StoryTitle_%1").arg(i)), STORY_TITLES[i]);
      QCOMPARE(f.text(QString("StoryLine_%1").arg(i)), lines[i]);
      QCOMPARE(f.text(QString("StartStory_%1").arg(i)), QString("Начать историю"));
      QCOMPARE(f.app.control(QString("StoryCard_%1").arg(i))->property("state").toString(),
               QString(completed.contains(i) ? "completed" : "open"));
    }
    // The spoken line invites to the party only once a story has been finished.
    const bool party = f.spoken().contains("Друзья собрались на праздник! Выбери украшение для своей поляны.");
    // With an empty list the invitation must be absent, so this comparison checks both directions
    // in one line.
    QCOMPARE(party, !completed.isEmpty());
  }

  void starting_a_story_shows_and_speaks_its_first_task() {
    Fixture f;
    f.open();
    f.press("StartStory_2");
    QVERIFY(f.journey().active);
    QCOMPARE(f.journey().story, 2);
    // The start is already in the file at this point, without any separate save by the test.
    QCOMPARE(f.world().value("world", "active").toBool(), true);
    QVERIFY(!f.app.control("StartStory_0"));
    QCOMPARE(f.text("StoryPanelTitle"), QString("Лесной концерт"));
    QCOMPARE(f.text("StoryTask"), QString("Собери пары музыкантов"));
    QCOMPARE(f.text("StoryProgress"), QString("0 / 4"));
    QVERIFY(f.spoken().contains("Собери пары музыкантов"));
    // The voice help stays on the screen through the rebuild, and lights the way on.
    QVERIFY(f.app.control("VoiceHelp"));
    // Compares the item itself, so a highlight still pointing at a control from before the rebuild
    // would fail.
    QCOMPARE(f.app->host().current()->highlight_target().item, f.app.control("HelpFriendsButton"));
  }

  void another_story_and_then_the_same_one_begins_again_at_step_zero() {
    Fixture f;
    f.journey().start_story(0);
    // Two finished games move the story from step 0 to step 2, which the panel shows as "2 / 6"
    // with the third task.
    f.journey().finished("search", 3);
    f.journey().finished("treat", 1);
    f.open();
    QCOMPARE(f.text("StoryTask"), QString("Собери картинку нашего моста"));
    QCOMPARE(f.text("StoryProgress"), QString("2 / 6"));
    // The pictures of the way show the same place for a child who cannot read.
    QStringList states;
    for (int i = 0; i < 6; ++i)
      states << f.app.control(QString("StoryStep_%1").arg(i))->property("state").toString();
    // At step 2 the pictures 0 and 1 are done, 2 is current and 3 to 5 are still to come.
    QCOMPARE(states, (QStringList{"done", "done", "current", "next", "next", "next"}));

    f.press("OtherStoryButton");
    QVERIFY(!f.journey().active);
    QCOMPARE(f.world().value("world", "active").toBool(), false);
    QVERIFY(!f.app.control("StoryPanel"));
    // The count of deeds, not the finished mark: a story left halfway is not added to the
    // completed ones.
    QCOMPARE(f.text("StoryLine_0"), QString("6 добрых дел"));

    f.press("StartStory_0");
    QVERIFY(f.journey().active);
    // The two steps finished earlier are not kept, even though the same story is chosen again.
    QCOMPARE(f.journey().step, 0);
    QCOMPARE(f.text("StoryTask"), QString("Найди гостей для пикника"));
    QCOMPARE(f.text("StoryProgress"), QString("0 / 6"));
  }

  void a_story_left_right_after_a_step_is_not_celebrated_on_the_next_visit() {
    Fixture f;
    f.journey().start_story(0);
    // This step raises story_advanced. If the first open() left it raised, the next visit would
    // find it together with an inactive story, which is the state that leads on to the
    // celebration.
    f.journey().finished("search", 1);  // "Продолжить историю ›" opens the adventure now
    f.open();
    f.press("OtherStoryButton");
    QVERIFY(f.app.press("AllGamesButton"));
    f.app.advance(0.05);
    f.open();
    QCOMPARE(f.app->host().current_name(), ForestAdventureScreen::SCENE);
    QCOMPARE(f.text("StoryLine_0"), QString("6 добрых дел"));
    QVERIFY(f.journey().completed_stories.isEmpty());
  }

  void helping_friends_opens_the_steps_game_at_its_next_open_level() {
    Fixture f;
    // Levels are numbered from 1 here but level_index() counts from 0, so with 1 and 2 completed
    // the next open level has index 2.
    f.app->progress().complete_level("treat", 1);
    f.app->progress().complete_level("treat", 2);
    f.journey().start_story(0);
    f.journey().finished("search", 1);
    f.journey().story_advanced = true;  // as the search's completion card leaves it
    f.open();
    QVERIFY(f.app->host().current_name() == ForestAdventureScreen::SCENE);
    f.press("HelpFriendsButton");
    QCOMPARE(f.app->host().current_name(), QString("scenes/treat_choice"));
    QCOMPARE(f.app->host().current()->level_index(), 2);
    // Opening the screen or going on to the game has to use up the flag, so that it does not act
    // on a later visit.
    QVERIFY(!f.journey().story_advanced);
  }

  void the_independent_offer_shows_only_while_suggested_and_is_gone_after_use_data() {
    QTest::addColumn<bool>("story_active");
    QTest::newRow("story cards") << false;
    QTest::newRow("a story under way") << true;
  }
  void the_independent_offer_shows_only_while_suggested_and_is_gone_after_use() {
    QFETCH(bool, story_active);
    Fixture f;
    if (story_active) f.journey().start_story(1);
    f.open();
    // First without the suggestion, so that the button found below can only come from the flag.
    QVERIFY(!f.app.control("TryIndependentButton"));

    f.journey().suggest_harder = true;
    f.open();
    QCOMPARE(f.text("TryIndependentButton"), QString("Попробовать режим «Умею сам»"));
    f.press("TryIndependentButton");
    QCOMPARE(f.app->host().current_name(), QString("scenes/forest_options"));
    QCOMPARE(f.journey().mode, QString("independent"));
    // The flag is cleared in memory and in the file; if either kept it, the offer could return.
    QVERIFY(!f.journey().suggest_harder);
    const SettingsFile world = f.world();
    QCOMPARE(world.value("world", "mode").toString(), QString("independent"));
    QCOMPARE(world.value("world", "suggest_harder").toBool(), false);

    f.open();
    QVERIFY(!f.app.control("TryIndependentButton"));
    // Changing the mode leaves the story alone: the panel is there exactly when a story was under
    // way.
    QCOMPARE(bool(f.app.control("StoryPanel")), story_active);
  }

  void the_top_bar_and_back_lead_to_the_hub_and_the_meadow_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("scene");
    QTest::newRow("all games") << "AllGamesButton"
                               << "scenes/game_hub";
    // An empty control name stands for going back through the navigator instead of pressing a
    // button.
    QTest::newRow("back") << ""
                          << "scenes/game_hub";
    QTest::newRow("meadow") << "MeadowButton"
                            << "scenes/forest_meadow";
  }
  void the_top_bar_and_back_lead_to_the_hub_and_the_meadow() {
    QFETCH(QString, control);
    QFETCH(QString, scene);
    Fixture f;
    f.open();
    if (control.isEmpty())
      f.app->navigator()._go_back();
    else
      QVERIFY(f.app.press(control));
    // Read straight after the press with no advance between, so this checks the scene asked for,
    // not the arrival on it.
    QCOMPARE(f.app->host().last_requested(), scene);
  }
};

QTEST_MAIN(TestForestAdventure)
#include "test_forest_adventure.moc"
