/*
 * Drives the treat-choosing screen inside a running app, with a fake speech engine and a clock
 * moved by hand, and checks what is shown, said and recorded. Each test builds its own Fixture,
 * taps a card by object name or calls the screen's handlers directly, then moves time on and reads
 * the outcome. A level changes only after the praise has ended and a short pause has passed, so
 * the order of finish and advance calls decides which guest is on show.
 */
#include <QtTest>

#include "engine/resources.h"
#include "engine/screen_host.h"
#include "games/treat/treat_food_card.h"
#include "games/treat/treat_screen.h"
#include "kit/button.h"
#include "kit/label.h"
#include "kit/picture.h"
#include "services/ad_manager.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"
#include "support/fake_speech_engine.h"
#include "speech_platform.h"
#include "test_app.h"

namespace {

// Four levels: a rabbit (carrots or fish), a hedgehog whose options name a food the table
// lacks, a dragon the catalogue does not know, and a bullfinch. Pictures are missing on
// purpose: cards and panels keep their places.
struct Fixture {
  // Declared before app, because members are initialised in order: app's arguments take this
  // pointer's address, and a null initialiser running later would wipe what was stored there.
  FakeSpeechEngine* speech = nullptr;
  TestApp app;
  TreatScreen* screen = nullptr;

  // A level given in the arguments counts from one, while level_index counts from zero:
  // "--level=3" opens index 2.
  explicit Fixture(const QStringList& arguments = {})
      : app(QStringList{"--window-size=800x450"} + arguments, with_speech(&speech)) {
    app.show("scenes/treat_choice");
    screen = qobject_cast<TreatScreen*>(app->host().current());
  }
  // Lets every sentence be spoken to its end while the clock runs.
  QStringList spoken(double seconds = 2.0) {
    // Each step ends the current sentence before the clock moves, so a sentence started in one
    // step is ended in the next. A plain advance without finish keeps the voice busy.
    for (double t = 0; t < seconds; t += 0.1) {
      speech->finish();
      app.advance(0.1);
    }
    return speech->texts();
  }
  int mistakes() { return app->journey().round_errors; }
  // Null when the level has no card for the id, so state may be asked only for a food on show.
  TreatFoodCard* card(const QString& id) { return screen->card(id); }
  QString state(const QString& id) { return card(id)->property("state").toString(); }
  bool completion_visible() const { return screen->complete_overlay()->isVisible(); }
};

}  // namespace

class TestTreatScreen : public QObject {
  Q_OBJECT
 private slots:
  // The root has to be set before a Fixture exists, since showing the scene already loads a level.
  void initTestCase() { Resources::set_root(QString(ZELVORY_FIXTURES_DIR) + "/games/treat"); }

  void a_level_shows_its_guest_its_texts_and_a_card_for_each_known_food() {
    Fixture f;
    QVERIFY(f.screen);
    QCOMPARE(f.screen->voice_key(), QString("treat_choice"));
    QVERIFY(!f.screen->intro_overlay());
    QCOMPARE(f.screen->level_text(), QString("УРОВЕНЬ 1 ИЗ 4  •  Ушастый гость"));
    QCOMPARE(f.screen->task_text(), QString("Чем угостить зайчика?"));
    QCOMPARE(f.screen->progress_text(), QString("♥  1/4"));
    QCOMPARE(f.screen->animal_name(), QString("Зайчик"));
    QCOMPARE(f.screen->animal_picture()->path(), QString("assets/rabbit.png"));
    QCOMPARE(f.screen->option_buttons().size(), 2);
    QVERIFY(f.app.control("Food_carrots"));
    QCOMPARE(f.card("carrots")->side(), 350.0);
    QCOMPARE(f.card("carrots")->caption(), QString("Морковка"));
    QCOMPARE(f.screen->property("foods").toMap().size(), 5);
    QCOMPARE(f.screen->property("animals").toMap().value("hedgehog").toMap().value("name_ru"),
             QVariant("Ёжик"));
    QVERIFY(f.spoken().contains("Чем угостить зайчика?"));

    // Registered before the load that prints it. QtTest fails the test if the message never comes,
    // so the warning itself is checked too.
    QTest::ignoreMessage(QtWarningMsg, "Неизвестная еда в treat_levels.json: cake");
    f.screen->_load_level(1);
    QCOMPARE(f.screen->option_buttons().size(), 3);
    QVERIFY(!f.card("cake"));
    // Three cards are 307 wide against 350 for two; the unknown food takes no place in the row.
    QCOMPARE(f.card("apples")->side(), 307.0);
    QCOMPARE(f.screen->progress_text(), QString("♥  2/4"));
  }

  void a_right_pick_records_the_level_and_the_next_guest_comes_without_an_ad_pause() {
    Fixture f;
    QVERIFY(f.app.press("Food_carrots"));
    // Recorded on the press itself, before any clock step, so progress does not wait for the
    // praise or the pause.
    QVERIFY(f.app->progress().is_level_completed("treat", 1));
    QVERIFY(f.screen->input_locked());
    QCOMPARE(f.state("carrots"), QString("chosen"));
    QVERIFY(!f.card("fish")->isEnabled());
    QCOMPARE(f.screen->task_text(), QString("Зайчик любит морковку."));
    // A second tap while the first choice runs changes nothing.
    f.screen->_on_food_pressed(f.card("fish"));
    // The handler was called directly, past the disabled button, so it is the screen's own lock
    // that kept the count at zero.
    QCOMPARE(f.mistakes(), 0);
    QVERIFY(f.app.control("Flight"));

    const QStringList said = f.spoken(1.5);
    QVERIFY(said.contains("Правильно! Зайчик любит морковку."));
    QCOMPARE(f.screen->level_index(), 1);
    QCOMPARE(f.screen->animal_name(), QString("Ёжик"));
    QVERIFY(!f.screen->input_locked());
    QVERIFY(!f.completion_visible());
    QCOMPARE(f.app->ads().completed_natural_pauses(), 0);
  }

  void the_treat_flies_to_the_guest_shrinking_and_fades_on_the_way() {
    Fixture f({"--level=4"});  // three cards of 307
    TreatFoodCard* seeds = f.card("seeds");
    f.app.press("Food_seeds");
    auto* flight = qobject_cast<Picture*>(f.app.control("Flight"));
    QVERIFY(flight);
    QCOMPARE(flight->pos(), seeds->home() + TreatScreen::FLIGHT_INSET);
    // The flight is 90 smaller than its card: 307 - 90 gives 217 each way.
    QCOMPARE(flight->rect().size(), QSizeF(307 - 90, 307 - 90));
    f.app.advance(0.3);
    QCOMPARE(flight->opacity(), 1.0);  // the fade starts 0.35 s after the start
    f.app.advance(0.35);
    // At 0.65 s the move and the shrinking are done, while the fade has run for 0.3 s and is only
    // part way, hence the loose bounds on opacity.
    QCOMPARE(flight->pos(), TreatScreen::FLIGHT_TARGET);
    QCOMPARE(flight->scale(), TreatScreen::FLIGHT_SCALE);
    QVERIFY(flight->opacity() > 0.2 && flight->opacity() < 0.9);
    // The picture is deleted when the flight ends. QPointer turns null then, where the raw pointer
    // would dangle.
    const QPointer<Picture> gone(flight);
    f.app.advance(0.4);
    QVERIFY(!gone);
  }

  // Everything here is reached through strings the compiler cannot check. Renaming one of these
  // members or changing a parameter type would still build, and shows up as a failure here.
  void the_mechanics_extension_reaches_the_screen_by_its_names() {
    Fixture f;
    QObject* screen = f.screen;
    const QObjectList cards = screen->property("option_buttons").value<QObjectList>();
    QCOMPARE(cards.size(), 2);
    QCOMPARE(cards[0]->property("food_id").toString().isEmpty(), false);
    QVERIFY(screen->property("options_layer").value<QObject*>());
    QCOMPARE(screen->property("input_locked").toBool(), false);
    // Index 1 is the second level, which is why the progress check below asks for level 2.
    QVERIFY(QMetaObject::invokeMethod(screen, "_load_level", Q_ARG(int, 1)));
    QCOMPARE(f.screen->level_index(), 1);
    QObject* apples = f.card("apples");
    // Q_ARG has to spell the parameter type the handler declares, so the card is passed as
    // QObject*; without a match invokeMethod returns false.
    QVERIFY(QMetaObject::invokeMethod(screen, "_on_food_pressed", Q_ARG(QObject*, apples)));
    QVERIFY(f.app->progress().is_level_completed("treat", 2));
    // The picnic ends a level through the right-choice handling with the first card.
    QVERIFY(QMetaObject::invokeMethod(screen, "_load_level", Q_ARG(int, 0)));
    QObject* first = f.screen->option_buttons().first();
    QVERIFY(QMetaObject::invokeMethod(screen, "_handle_correct_choice", Q_ARG(QObject*, first),
                                      Q_ARG(QVariantMap, f.screen->current_level().toVariantMap())));
    QVERIFY(f.app->progress().is_level_completed("treat", 1));
    QVERIFY(f.screen->input_locked());
  }

  void a_second_right_choice_in_one_level_changes_nothing() {
    Fixture f;
    f.app.press("Food_carrots");
    // The picnic's serving ends the level through the same handling as a tap.
    f.screen->_handle_correct_choice(f.card("carrots"), f.screen->current_level().toVariantMap());
    const QStringList said = f.spoken();
    // Handled twice, the choice would be praised twice and could skip to index 2.
    QCOMPARE(said.filter("Правильно").size(), 1);
    QCOMPARE(f.screen->level_index(), 1);
  }

  void the_next_guest_waits_until_the_praise_has_been_said() {
    Fixture f;
    // Ends the opening sentences first, so that the voice still speaking below is the praise.
    f.spoken();
    f.app.press("Food_carrots");
    // The voice is still speaking: the rabbit stays.
    f.app.advance(2.0);
    QCOMPARE(f.screen->level_index(), 0);
    f.speech->finish();
    // 0.2 s falls short of the 0.35 s pause; the further 0.4 s below carries the clock past it.
    f.app.advance(0.2);
    QCOMPARE(f.screen->level_index(), 0);  // 0.35 s after the voice is quiet
    f.spoken(0.4);
    QCOMPARE(f.screen->level_index(), 1);
  }

  void a_wrong_pick_counts_a_mistake_says_the_hint_and_opens_again_after_a_moment() {
    Fixture f;
    f.spoken();
    QVERIFY(f.app.press("Food_fish"));
    QCOMPARE(f.mistakes(), 1);
    QCOMPARE(f.state("fish"), QString("wrong"));
    QCOMPARE(f.screen->task_text(), QString("Попробуй ещё. Зайчик любит морковку с грядки."));
    const QPointF home = f.card("fish")->home();
    f.app.advance(0.1);
    QVERIFY(f.card("fish")->pos() != home);  // it shakes
    // Until the card has settled, the right card cannot be chosen either.
    f.screen->_on_food_pressed(f.card("carrots"));
    QVERIFY(!f.app->progress().is_level_completed("treat", 1));
    // Together with the 0.1 s above this makes 0.6 s, enough for the shake to end, the state to
    // clear and the lock to open.
    f.app.advance(0.5);
    QCOMPARE(f.card("fish")->pos(), home);
    QCOMPARE(f.state("fish"), QString(""));
    QVERIFY(!f.screen->input_locked());
    QVERIFY(f.spoken().contains("Это угощение не подходит. Зайчик любит морковку с грядки."));

    // The same card again: a second mistake, which brings the help's tint on the right card.
    QVERIFY(f.app.press("Food_fish"));
    QCOMPARE(f.mistakes(), 2);
    QCOMPARE(f.state("carrots"), QString("hinted"));
    QCOMPARE(f.card("carrots")->fill(), TreatFoodCard::HINT);
    f.app.advance(0.6);
    QCOMPARE(f.state("carrots"), QString("hinted"));  // the tint stays while the level lasts
  }

  void the_fourth_mistake_shows_the_treat_travelling_to_the_guest() {
    Fixture f({"--level=4"});
    // Each round waits 0.6 s because picks are ignored until the wrong card has settled; quicker
    // calls would not all be counted.
    for (int k = 0; k < 4; ++k) {
      f.screen->_on_food_pressed(f.card("fish"));
      f.app.advance(0.6);
      // k counts from zero, so this is the moment after the third mistake, when no flight may be
      // seen yet.
      if (k == 2) QVERIFY2(!f.app.control("Flight"), qPrintable(QString::number(f.mistakes())));
    }
    QCOMPARE(f.mistakes(), 4);
    f.screen->_on_food_pressed(f.card("cheese"));
    QVERIFY(f.app.control("Flight"));
    f.app.advance(0.9);
    QVERIFY(!f.app.control("Flight"));
  }

  void an_unknown_guest_leaves_the_level_without_cards_and_the_screen_keeps_working() {
    // Has to come before the Fixture, whose constructor already opens the level and prints the
    // warning.
    QTest::ignoreMessage(QtWarningMsg, "Неизвестное животное в treat_levels.json: dragon");
    Fixture f({"--level=3"});
    QCOMPARE(f.screen->level_index(), 2);
    QVERIFY(f.screen->option_buttons().isEmpty());
    QCOMPARE(f.screen->animal_name(), QString());
    QVERIFY(!f.screen->animal_picture()->loaded());
    QCOMPARE(f.screen->progress_text(), QString("♥  3/4"));
    f.app.advance(0.5);
    QVERIFY(f.app.control("BackButton"));
    f.screen->_load_level(3);
    QCOMPARE(f.screen->option_buttons().size(), 3);
    QCOMPARE(f.screen->animal_name(), QString("Снегирь"));
  }

  void the_right_pick_on_the_last_level_shows_the_card_and_play_again_starts_level_one_after_the_pause() {
    Fixture f({"--level=4"});
    f.spoken();
    f.app.press("Food_seeds");
    const QStringList said = f.spoken();
    QVERIFY(f.completion_visible());
    QVERIFY(f.screen->input_locked());
    QCOMPARE(f.screen->complete_button()->text(), MiniGameScreen::PLAY_AGAIN_TEXT);
    // The same sentence the card shows, "всех" included.
    QVERIFY(said.contains("Все друзья сыты! Угощение нашлось для всех 4 лесных друзей."));
    QCOMPARE(f.app->ads().completed_natural_pauses(), 0);
    // The ad pause belongs to this press and not to the completion card: the count is still 0
    // while the card is up.
    QVERIFY(f.app.press("CompleteNext"));
    QCOMPARE(f.app->ads().completed_natural_pauses(), 1);
    QCOMPARE(f.screen->level_index(), 0);
    QVERIFY(!f.completion_visible());
    QVERIFY(!f.screen->input_locked());
    QCOMPARE(f.screen->option_buttons().size(), 2);
  }

  // QtTest pairs this with the test below by the _data suffix and runs that test once per row; the
  // column names must match the fetched ones.
  void a_story_step_done_by_the_pick_leads_to_the_adventure_data() {
    QTest::addColumn<bool>("story_on");
    QTest::addColumn<QString>("screen");
    QTest::newRow("the story waits for the treat game") << true << "scenes/forest_adventure";
    // A flag left over from another game's step does not count as this pick's.
    QTest::newRow("an old flag only") << false << "scenes/treat_choice";
  }
  void a_story_step_done_by_the_pick_leads_to_the_adventure() {
    QFETCH(bool, story_on);
    QFETCH(QString, screen);
    Fixture f;
    // The adventure screen may not be built into this app yet; a plain screen stands in.
    if (!f.app->host().has_screen(ForestJourney::ADVENTURE_SCENE))
      f.app->host().register_screen(ForestJourney::ADVENTURE_SCENE, [](App& app) {
        return std::make_unique<Screen>(app, ForestJourney::ADVENTURE_SCENE);
      });
    ForestJourney& journey = f.app->journey();
    if (story_on) {
      journey.start_story(0);
      journey.step = 1;  // search done; the treat game is next
    }
    // Set in both rows before the pick. With no story running the screen has to stay although the
    // flag is true, so an advance made earlier must not open the adventure.
    journey.story_advanced = true;
    f.app.press("Food_carrots");
    f.spoken();
    QCOMPARE(f.app->host().current()->name(), screen);
  }

  void a_level_opened_during_the_pause_is_left_alone() {
    Fixture f;
    f.app.press("Food_carrots");
    // Index 3 is the last level. If the pause begun in level one still took effect here, it could
    // change the level or bring up the completion card, so both are checked.
    f.screen->_load_level(3);
    f.spoken();
    QCOMPARE(f.screen->level_index(), 3);
    QVERIFY(!f.completion_visible());
    QVERIFY(!f.screen->input_locked());
  }
};

QTEST_MAIN(TestTreatScreen)
#include "test_treat_screen.moc"
