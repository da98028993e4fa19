/*
 * Plays the search game through a running application in an offscreen window, with real taps,
 * simulated time and a recording speech engine. Fixture starts the app, opens the main scene and
 * keeps a pointer to its search screen; the tests tap animals or press named controls, advance the
 * clock and then read texts, tints, positions and saved progress. Time moves when a test advances
 * it, so the numbers passed to `advance` are placed just before or after the moment of a change.
 * Level data comes from the fixtures folder set as the resource root before the first test.
 */
#include <QtTest>

#include "engine/frame_loop.h"
#include "engine/resources.h"
#include "engine/screen_host.h"
#include "games/search/search_animal_button.h"
#include "games/search/search_screen.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/label.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"
#include "support/fake_speech_engine.h"
#include "speech_platform.h"
#include "test_app.h"

namespace {

// Two levels: rabbit, hedgehog and squirrel, all to be found; then fox and owl with a wolf
// who is not. The pictures are missing on purpose: the buttons keep their boxes.
// A platform whose speech engine records what it is asked to say.
struct Fixture {
  // Declared ahead of `app` because members are initialised in order of declaration: the null is
  // written first, and building the app can then fill the pointer. Placed after `app`, the
  // initialiser would wipe what had been stored.
  FakeSpeechEngine* speech = nullptr;
  TestApp app;
  SearchScreen* screen = nullptr;

  // The offscreen platform's screen is 800 x 600: a larger window would drop touches on its
  // right and lower parts.
  explicit Fixture(const QStringList& arguments)
      : app(QStringList{"--window-size=800x450"} + arguments, with_speech(&speech)) {
    // The search's own rules, without the journey's covers over the animals.
    Screen::mechanics_factory = nullptr;
    app.show("scenes/main");
    screen = qobject_cast<SearchScreen*>(app->host().current());
  }
  // Everything said so far, each sentence spoken to its end.
  QStringList spoken() {
    // Each round ends the current sentence and waits a little longer than the start grace, so that
    // a waiting sentence can begin. Calling this moves the game's clock by at least 20 * 0.05 = 1
    // second, and the list returned is everything since the app started, not since the last call.
    for (int k = 0; k < 20; ++k) {
      speech->finish();
      app.advance(VoiceManager::TTS_START_GRACE + 0.05);
    }
    return speech->texts();
  }
  // Taps where the animal is, through the window, as a child would.
  void tap_animal(const QString& id) { app.tap(screen->animal_button(id)->home()); }
  int mistakes() { return app->journey().round_errors; }
  bool completion_visible() const { return screen->complete_overlay()->isVisible(); }
};

}  // namespace

class TestSearchScreen : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls this once before the other slots. The root has to be set before a Fixture is
  // built, because the screen loads its level then.
  void initTestCase() { Resources::set_root(QString(ZELVORY_FIXTURES_DIR) + "/games/search"); }

  void the_level_shows_its_portraits_leaves_and_picnic() {
    Fixture f({});
    QVERIFY(f.screen);
    QCOMPARE(f.screen->voice_key(), QString("main"));
    QCOMPARE(qobject_cast<QGraphicsObject*>(f.screen->target_portraits())->childItems().size(), 3);
    QVERIFY(f.app.control("Portrait_hedgehog"));
    QCOMPARE(f.screen->progress_text(), QString("0/3"));
    QVERIFY(f.app.control("Picnic"));
    QVERIFY(f.app.control("Apples"));
    QVERIFY(f.app.control("Intro"));
    QVERIFY(!f.screen->started());

    // The index is zero-based, so 1 is the second level; `true` opens it with its intro and
    // `false` goes straight to play.
    f.screen->_load_level(1, true);
    QVERIFY(!f.app.control("Picnic"));  // the picnic belongs to the first level
    // Portraits stand for the targets, fox and owl, while the layer below also holds the wolf,
    // hence 2 here and 3 there.
    QCOMPARE(qobject_cast<QGraphicsObject*>(f.screen->target_portraits())->childItems().size(), 2);
    QCOMPARE(f.screen->progress_text(), QString("0/2"));
    QCOMPARE(qobject_cast<QGraphicsObject*>(f.screen->animals_layer())->childItems().size(), 3);
  }

  void taps_during_the_intro_do_nothing() {
    Fixture f({});
    f.tap_animal("rabbit");
    QVERIFY(f.screen->found().isEmpty());
    QCOMPARE(f.mistakes(), 0);
    QVERIFY(f.app.press("IntroStart"));
    QVERIFY(f.screen->started());
    QCOMPARE(f.screen->task_text(), QString("Найди трёх зверят"));
    f.tap_animal("rabbit");
    QCOMPARE(f.screen->found().keys(), QStringList{"rabbit"});
  }

  void a_found_animal_tapped_again_does_nothing_and_is_no_mistake() {
    Fixture f({"--skip-intro"});
    f.tap_animal("rabbit");
    QCOMPARE(f.screen->task_text(), QString("Нашли зайчика!"));
    QCOMPARE(f.screen->progress_text(), QString("1/3"));
    // The lookup gives null for a disabled control. The tap that follows goes through the window
    // to the same spot, so it checks what a child's second tap does.
    QVERIFY(!f.app.control("Animal_rabbit"));  // disabled
    f.tap_animal("rabbit");
    QCOMPARE(f.mistakes(), 0);
    QCOMPARE(f.screen->progress_text(), QString("1/3"));
  }

  void a_found_animal_pops_flashes_and_settles_bigger() {
    Fixture f({"--skip-intro"});
    SearchAnimalButton* rabbit = f.screen->animal_button("rabbit");
    f.tap_animal("rabbit");
    // The three waits add up to 0.34, 0.52 and 0.92 s after the tap: near the top of the pop, near
    // the peak of the flash, and after both have ended.
    f.app.advance(0.34);
    QVERIFY(rabbit->scale() > 1.12);
    f.app.advance(0.18);
    QVERIFY(rabbit->flash() > 0.9);
    f.app.advance(0.4);
    QCOMPARE(rabbit->scale(), SearchScreen::SETTLE_SCALE);
    QCOMPARE(rabbit->flash(), 0.0);
    QCOMPARE(rabbit->rotation(), rabbit->base_rotation());  // a found animal stops swaying
  }

  void still_searching_line_after_a_find_and_after_a_wrong_tap() {
    Fixture f({"--skip-intro"});
    f.tap_animal("hedgehog");
    // 0.95 s is just past the pause in which the line tells who was found; then it names who is
    // left.
    f.app.advance(0.95);
    QCOMPARE(f.screen->task_text(), QString("Ищем зайчика и белку"));
    f.tap_animal("rabbit");
    f.app.advance(0.95);
    QCOMPARE(f.screen->task_text(), QString("Ищем белку"));

    f.screen->_load_level(1, false);
    f.tap_animal("wolf");
    QCOMPARE(f.mistakes(), 1);
    // No wait is needed here: a wrong tap brings the searching line back at once.
    QCOMPARE(f.screen->task_text(), QString("Ищем лису и сову"));
    // The wolf shakes 10 units each way and comes back.
    SearchAnimalButton* wolf = f.screen->animal_button("wolf");
    f.app.advance(0.1);
    QVERIFY(wolf->pos() != wolf->home());
    f.app.advance(0.2);
    QCOMPARE(wolf->pos(), wolf->home());
  }

  void skip_intro_speaks_the_task_and_each_wrong_tap_names_the_animal_and_the_task() {
    Fixture f({"--level=2", "--skip-intro"});
    // "--level=2" counts from one and is the level with index 1. Playing the speech out here also
    // keeps the task from mixing with the corrections that follow.
    QVERIFY(f.spoken().contains("Найди лису и сову."));
    f.tap_animal("wolf");
    // The first correction is spoken to its end before the second tap, so both can be counted. The
    // list of texts is cumulative, which is why two are expected at the end.
    f.spoken();
    f.tap_animal("wolf");  // the second brings the help; its correction is still said
    QCOMPARE(f.screen->animal_button("fox")->tint(), SearchScreen::HELP_TINT);
    QCOMPARE(f.spoken().filter("Это серый волк. Найди лису и сову.").size(), 2);
  }

  void two_wrong_taps_mark_the_first_missing_target_and_the_fourth_shows_the_arrow() {
    Fixture f({"--level=2", "--skip-intro"});
    f.tap_animal("fox");
    f.tap_animal("wolf");
    // An invalid colour means no tint. One wrong tap is not yet enough for help.
    QVERIFY(!f.screen->animal_button("owl")->tint().isValid());
    // With the fox already found, the owl is the first target still missing, so the second wrong
    // tap must mark her and leave the fox alone.
    f.tap_animal("wolf");
    QCOMPARE(f.screen->animal_button("owl")->tint(), SearchScreen::HELP_TINT);
    QVERIFY(!f.screen->animal_button("fox")->tint().isValid());
    QVERIFY(!f.app.control("HelpArrow"));
    f.tap_animal("wolf");
    f.tap_animal("wolf");
    QGraphicsObject* arrow = f.app.control("HelpArrow");
    QVERIFY(arrow);
    const QRectF owl = f.screen->animal_button("owl")->box();
    const QRectF area = qobject_cast<Label*>(arrow)->rect();
    // The y axis points down, so a smaller bottom edge means that the arrow lies wholly above the
    // owl's box. The top edge must rise above the box by at least ARROW_RISE.
    QVERIFY(area.bottom() < owl.top());
    QVERIFY(area.top() <= owl.top() - SearchScreen::ARROW_RISE);
    QCOMPARE(area.width(), owl.width());
    f.app.advance(3.1);
    QVERIFY(!f.app.control("HelpArrow"));
  }

  void the_help_halo_breathes_around_the_animal_until_it_is_found() {
    Fixture f({"--level=2", "--skip-intro"});
    SearchAnimalButton* fox = f.screen->animal_button("fox");
    f.tap_animal("wolf");
    f.tap_animal("wolf");
    QCOMPARE(fox->tint(), SearchScreen::HELP_TINT);
    QCOMPARE(fox->property("state").toString(), QString("hinted"));
    // The limits start at the wrong ends so that the first sample replaces them. Forty steps of
    // 0.05 s watch the halo for two seconds, long enough to come close to both its lowest and its
    // highest value.
    double low = 1, high = 0;
    for (int k = 0; k < 40; ++k) {
      f.app.advance(0.05);
      low = std::min(low, fox->halo());
      high = std::max(high, fox->halo());
    }
    // Seen on a fox, whose orange the yellow tint hardly changes.
    QVERIFY(low >= SearchScreen::HALO_LOW - 1e-9 && low < SearchScreen::HALO_LOW + 0.1);
    QVERIFY(high > SearchScreen::HALO_HIGH - 0.1);
    QCOMPARE(f.screen->animal_button("owl")->halo(), 0.0);
    // A third wrong tap keeps one halo, not a second breathing against the first.
    f.tap_animal("wolf");
    // Two pulses would write different strengths to the same halo, so the animation object is
    // counted by its name.
    QCOMPARE(fox->findChildren<QObject*>("pulse").size(), 1);
    f.tap_animal("fox");
    QCOMPARE(fox->halo(), 0.0);
    QVERIFY(!fox->tint().isValid());
    QCOMPARE(fox->property("state").toString(), QString("found"));
    // A pulse still running after the find would raise the halo again, so zero is checked a second
    // time after 1.5 s.
    f.app.advance(1.5);
    QCOMPARE(fox->halo(), 0.0);
  }

  void completion_comes_nine_tenths_of_a_second_after_the_last_target_data() {
    QTest::addColumn<double>("gap");
    QTest::newRow("three taps at once") << 0.0;
    // The pause of the first find ends before the last find's: it must not complete.
    QTest::newRow("a tap every 0.3 s") << 0.3;
  }
  void completion_comes_nine_tenths_of_a_second_after_the_last_target() {
    QFETCH(double, gap);
    Fixture f({"--skip-intro"});
    for (const char* id : {"rabbit", "hedgehog", "squirrel"}) {
      // Comparing as QByteArray compares the letters; two plain `const char*` would be compared as
      // addresses. There is no wait before the first animal.
      if (QByteArray(id) != "rabbit") f.app.advance(gap);
      f.tap_animal(id);
    }
    // With a gap of 0.3 s the taps fall at 0, 0.3 and 0.6 s, and this check at 1.45 s. The pauses
    // of the first two finds ended at 0.9 and 1.2 s, so if either could complete the level, it
    // would show here. The last pause ends at 1.5 s.
    f.app.advance(0.85);
    QVERIFY(!f.completion_visible());
    QVERIFY(!f.app->progress().is_level_completed("search", 1));
    QCOMPARE(f.screen->task_text(), QString("Нашли белку!"));
    f.app.advance(0.1);
    QVERIFY(f.completion_visible());
    QVERIFY(!f.screen->started());
    QCOMPARE(f.screen->task_text(), QString("Все нашлись: Зайчик, Ёжик и Белка!"));
    QVERIFY(f.app->progress().is_level_completed("search", 1));
    QCOMPARE(f.screen->complete_button()->text(), MiniGameScreen::NEXT_LEVEL_TEXT);
  }

  void opening_another_level_within_the_pause_cancels_the_completion() {
    Fixture f({"--skip-intro"});
    for (const char* id : {"rabbit", "hedgehog", "squirrel"}) f.tap_animal(id);
    // The level is left 0.5 s into the pause. One more second passes the moment when the old
    // completion was due, so a timer that survived the change would mark level 1 as completed.
    f.app.advance(0.5);
    f.screen->_load_level(1, true);
    f.app.advance(1.0);
    QVERIFY(!f.completion_visible());
    QVERIFY(!f.app->progress().is_level_completed("search", 1));
    QVERIFY(f.screen->intro_overlay()->isVisible());
  }

  void the_last_level_offers_play_again_which_opens_level_one_with_its_intro() {
    Fixture f({"--level=2", "--skip-intro"});
    f.tap_animal("fox");
    f.tap_animal("owl");
    f.app.advance(1.0);
    QCOMPARE(f.screen->task_text(), QString("Все нашлись: Лиса и Сова!"));
    QCOMPARE(f.screen->complete_button()->text(), MiniGameScreen::PLAY_AGAIN_TEXT);
    QVERIFY(f.app.press("CompleteNext"));
    // The button wraps round from the last level to index 0. The app was started with
    // "--skip-intro", yet the level opened this way shows its intro.
    QCOMPARE(f.screen->level_index(), 0);
    QVERIFY(f.screen->intro_overlay()->isVisible());
    QVERIFY(!f.screen->started());
    QCOMPARE(f.screen->progress_text(), QString("0/3"));
  }

  void unfound_animals_sway_gently_about_their_tilt() {
    Fixture f({"--skip-intro"});
    SearchAnimalButton* squirrel = f.screen->animal_button("squirrel");
    double widest = 0;
    for (int k = 0; k < 60; ++k) {
      f.app.advance(0.05);
      widest = std::max(widest, std::abs(squirrel->rotation() - squirrel->base_rotation()));
    }
    QVERIFY(widest > 0.3);
    // Rotation is in degrees and the limit in radians, so it is converted first. The tiny margin
    // allows for rounding in that conversion.
    QVERIFY(widest <= qRadiansToDegrees(SearchScreen::SWAY_RADIANS) + 1e-9);
  }

  void an_animal_whose_place_cannot_be_read_still_sits_where_it_can_be_found() {
    Resources::set_root(QString(ZELVORY_FIXTURES_DIR) + "/games/search_damaged");
    // A text, too few numbers, no width, off the stage: each logged once, each given a place.
    for (const char* id : {"fox", "owl", "rabbit", "wolf"})
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QString("место зверя %1 на уровне 1").arg(id)));
    {
      Fixture f({"--skip-intro"});
      QList<QRectF> boxes;
      for (const char* id : {"fox", "owl", "rabbit", "wolf", "bear"}) {
        const QRectF box = f.screen->animal_button(id)->box();
        QVERIFY2(QRectF(QPointF(), ForestUI::BASE).contains(box), id);
        // Each box is compared with the earlier ones, which covers every pair once. Boxes that
        // merely share an edge do not count as intersecting.
        for (const QRectF& other : boxes) QVERIFY2(!other.intersects(box), id);
        boxes.append(box);
      }
      QCOMPARE(f.screen->animal_button("bear")->box(), QRectF(170, 350, 150, 150));  // a sound place stays
      // The wolf is left out as he is no target. Completing the level shows that the places given
      // to the fox, the owl and the rabbit can really be tapped.
      for (const char* id : {"fox", "owl", "rabbit", "bear"}) f.tap_animal(id);
      f.app.advance(1.0);
      QVERIFY(f.completion_visible());
      QVERIFY(f.app->progress().is_level_completed("search", 1));
    }
    Resources::set_root(QString(ZELVORY_FIXTURES_DIR) + "/games/search");
  }

  void the_sway_turns_the_animals_a_dozen_times_a_second_not_every_frame() {
    Fixture f({"--skip-intro"});
    SearchAnimalButton* squirrel = f.screen->animal_button("squirrel");
    int turns = 0;
    double last = squirrel->rotation();
    for (int frame = 0; frame < 120; ++frame) {  // two seconds
      f.app.advance(FrameLoop::STEP);
      // Counts the frames in which the angle changed. Turning on every frame would give close to
      // 120; the upper limit has one extra, because the window of two seconds can take in an
      // update at both of its ends.
      if (squirrel->rotation() != last) ++turns;
      last = squirrel->rotation();
    }
    QVERIFY2(turns >= 20 && turns <= 2 * SearchScreen::SWAY_UPDATES_PER_SECOND + 1,
             qPrintable(QString::number(turns)));
  }
};

// Unlike the tests of rules and levels, this one shows a window with graphics items, so it needs
// the full GUI application.
QTEST_MAIN(TestSearchScreen)
#include "test_search_screen.moc"
