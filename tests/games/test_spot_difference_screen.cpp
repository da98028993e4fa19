/*
 * Plays the screen inside a test application with a small fixture level file, a fake speech engine
 * and a clock that moves when a test advances it. Taps go through the window, as a child's would,
 * and the results are read from the rings, the drawings, the task line, the spoken texts, the
 * mistakes and the stored progress. Much of what is checked depends on time, such as rings that
 * fade, a task line that returns and a card that comes late, so the amounts passed to advance()
 * are part of the expectations. Each test builds its own Fixture and starts afresh.
 */
#include <QtTest>

#include "engine/resources.h"
#include "engine/screen_host.h"
#include "games/spot_difference/spot_difference_screen.h"
#include "games/spot_difference/spot_picture.h"
#include "kit/button.h"
#include "kit/label.h"
#include "kit/modal_overlay.h"
#include "kit/picture.h"
#include "kit/ring_item.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"
#include "support/fake_speech_engine.h"
#include "speech_platform.h"
#include "test_app.h"

namespace {

using Side = SpotDifferenceRules::Side;

// Level 1: an apple that changes colour (a 40 x 30 place), a bird missing on the right
// (120 x 60) and a star only the right picture has. Level 2, the last: one flipped duck.
struct Fixture {
  // Has to stay above app: with_speech receives its address while app is being initialised, and
  // members are initialised in the order they are declared. Further down, its own nullptr would be
  // set after that.
  FakeSpeechEngine* speech = nullptr;
  TestApp app;
  SpotDifferenceScreen* screen = nullptr;

  // A list given by the test replaces the default, so an empty list brings the intro back.
  explicit Fixture(const QStringList& arguments = {"--skip-intro"})
      : app(QStringList{"--window-size=800x450"} + arguments, with_speech(&speech)) {
    app.show("scenes/spot_difference");
    // Null if the current screen is of another type.
    screen = qobject_cast<SpotDifferenceScreen*>(app->host().current());
  }
  // Ends the line being spoken and waits out the pause before the next, twenty times over, so that
  // queued lines get their turn. This also moves the clock by 20 * (TTS_START_GRACE + 0.05)
  // seconds, and rings or task lines on a timer may change meanwhile.
  QStringList spoken() {
    for (int k = 0; k < 20; ++k) {
      speech->finish();
      app.advance(VoiceManager::TTS_START_GRACE + 0.05);
    }
    return speech->texts();
  }
  // Taps the picture of `side` at a point in picture units, through the window.
  void tap(Side side, QPointF point) {
    // The two constants are the stage positions of the pictures' corners, which turns picture
    // units into stage units.
    app.tap((side == Side::Left ? SpotDifferenceScreen::LEFT_PICTURE : SpotDifferenceScreen::RIGHT_PICTURE) +
            point);
  }
  // Takes the list position of a place, not its id, and taps the centre of the rectangle on the
  // chosen side.
  void tap_difference(int index, Side side = Side::Left) {
    tap(side, screen->level_rules().differences()[index].rect(side).center());
  }
  int mistakes() { return app->journey().round_errors; }
  QList<RingItem*> rings(const QString& name) {
    // The left picture is searched first, so with one ring on each picture entry 0 is the left one
    // and entry 1 the right. Only direct children of the marks layer are looked at.
    QList<RingItem*> found;
    for (Side side : {Side::Left, Side::Right})
      for (QGraphicsItem* item : screen->picture(side)->marks()->childItems())
        if (auto* ring = dynamic_cast<RingItem*>(item); ring && ring->objectName() == name)
          found.append(ring);
    return found;
  }
  // An object that is not drawn on the right gives an empty text, so a comparison fails without
  // touching a null pointer.
  QString right_texture(int object) {
    Picture* drawing = screen->picture(Side::Right)->drawing(object);
    return drawing ? drawing->property("texture").toString() : QString();
  }
  bool completion_visible() const { return screen->complete_overlay()->isVisible(); }
  // Every text the completion card shows.
  QStringList card_texts() const {
    QStringList texts;
    // Walks the item tree level by level: each item taken from the front puts its children at the
    // back, until none are left.
    QList<QGraphicsItem*> items{screen->complete_overlay()};
    while (!items.isEmpty()) {
      QGraphicsItem* item = items.takeFirst();
      if (auto* label = dynamic_cast<Label*>(item)) texts.append(label->text());
      items += item->childItems();
    }
    return texts;
  }
};

}  // namespace

class TestSpotDifferenceScreen : public QObject {
  Q_OBJECT
 private slots:
  // Runs once before the other slots, so the root is set before the first Fixture loads a level.
  void initTestCase() { Resources::set_root(QString(ZELVORY_FIXTURES_DIR) + "/games/spot_difference"); }

  void taps_wait_for_the_start_button_and_the_intro_names_the_level() {
    Fixture f(QStringList{});
    QVERIFY(f.screen);
    QCOMPARE(f.screen->voice_key(), QString("spot_difference"));
    QVERIFY(f.screen->intro_overlay()->isVisible());
    QCOMPARE(f.screen->level_text(), QString("УРОВЕНЬ 1"));
    QCOMPARE(f.screen->progress_text(), QString("0/3"));
    // A tap on a place and one beside all places: behind the intro the first finds nothing and the
    // second is no mistake.
    f.tap_difference(0);
    f.tap(Side::Left, QPointF(700, 100));
    QVERIFY(f.screen->found().isEmpty());
    QCOMPARE(f.mistakes(), 0);
    QVERIFY(f.app.press("IntroStart"));
    QVERIFY(f.screen->started());
    QCOMPARE(f.screen->task_text(), QString("Найди три отличия"));
    f.tap_difference(0);
    // Holds ids: the place at position 0 has id 1.
    QCOMPARE(f.screen->found(), QVariantList{1});
  }

  void a_found_place_is_ringed_on_both_pictures_and_the_right_one_set_back() {
    Fixture f;
    // The number is the object's position in the level, which is not that of its place: the apple
    // is object 1 and belongs to place 0.
    QCOMPARE(f.right_texture(1), QString("assets/apple-green.png"));
    f.tap_difference(0, Side::Right);
    QCOMPARE(f.screen->found(), QVariantList{1});
    QCOMPARE(f.right_texture(1), QString("assets/apple-red.png"));
    const QList<RingItem*> rings = f.rings("Found_1");
    QCOMPARE(rings.size(), 2);
    QCOMPARE(rings[0]->diameter(), 106.0);  // a 40 x 30 place gets the smallest ring
    // A ring is positioned by its centre, here the middle of the 40 x 30 place.
    QCOMPARE(rings[0]->pos(), QPointF(120, 115));
    QCOMPARE(rings[0]->mark(), QString("✓"));
    QCOMPARE(rings[0]->property("state").toString(), QString("found"));
    // The ring starts small and has grown to full size 0.4 s later.
    QVERIFY(rings[0]->scale() < 0.5);
    f.app.advance(0.4);
    QCOMPARE(rings[0]->scale(), 1.0);
    QCOMPARE(f.screen->progress_text(), QString("1/3"));
    QCOMPARE(f.app.control("Leaf_1")->property("state").toString(), QString("found"));
    QCOMPARE(f.app.control("Leaf_2")->property("state").toString(), QString(""));
    QCOMPARE(f.screen->task_text(), QString("Осталось: 2 отличия"));
    // A child who cannot read hears the find and what is left.
    QVERIFY(f.spoken().contains(VoiceManager::clean("Нашлось! Осталось: 2 отличия")));

    // The bird missing on the right comes back; the star only the right one had comes to the
    // left one too, so neither ring stands on an empty place.
    QVERIFY(!f.screen->picture(Side::Right)->drawing(2));
    f.tap_difference(1);
    QCOMPARE(f.right_texture(2), QString("assets/bird.png"));
    QCOMPARE(f.rings("Found_2")[0]->diameter(), 144.0);
    QCOMPARE(f.screen->task_text(), QString("Осталось: 1 отличие"));
    QVERIFY(f.screen->picture(Side::Right)->drawing(3));
    // Before its find the star is drawn on the right alone. This is the case where the left
    // picture has to change.
    QVERIFY(!f.screen->picture(Side::Left)->drawing(3));
    f.tap_difference(2, Side::Right);
    QVERIFY(f.screen->picture(Side::Right)->drawing(3));
    QVERIFY(f.screen->picture(Side::Left)->drawing(3));
    QCOMPARE(f.screen->picture(Side::Left)->drawing(3)->property("texture").toString(),
             f.screen->picture(Side::Right)->drawing(3)->property("texture").toString());
  }

  void a_found_place_tapped_again_does_nothing() {
    Fixture f;
    f.tap_difference(0);
    // The second tap goes to the other picture, as a find counts for both.
    f.tap_difference(0, Side::Right);
    QCOMPARE(f.mistakes(), 0);
    QVERIFY(f.rings("Ripple").isEmpty());
    QCOMPARE(f.rings("Found_1").size(), 2);
    QCOMPARE(f.screen->progress_text(), QString("1/3"));
  }

  void a_wrong_tap_ripples_counts_a_mistake_and_the_task_comes_back() {
    Fixture f;
    f.tap(Side::Right, QPointF(300, 500));
    QCOMPARE(f.mistakes(), 1);
    QCOMPARE(f.rings("Ripple").size(), 1);
    const QPointF at = f.rings("Ripple")[0]->pos();
    // Compared within one unit, since the tap is mapped to the 800 x 450 window and back.
    QVERIFY(std::abs(at.x() - 300) < 1 && std::abs(at.y() - 500) < 1);
    QCOMPARE(f.screen->task_text(), QString("Посмотри ещё раз"));
    // The two effects end apart: the ripple is gone after 0.5 s, the task line is back after 0.75
    // s.
    f.app.advance(0.5);
    QVERIFY(f.rings("Ripple").isEmpty());
    f.app.advance(0.25);
    QCOMPARE(f.screen->task_text(), QString("Найди три отличия"));

    // A find within the pause keeps its own line.
    f.tap(Side::Left, QPointF(300, 500));
    f.tap_difference(0);
    // Runs past the moment when the earlier wrong tap would have put the task line back.
    f.app.advance(0.8);
    QCOMPARE(f.screen->task_text(), QString("Осталось: 2 отличия"));
  }

  void a_wrong_tap_before_a_level_change_leaves_the_new_task_alone() {
    Fixture f;
    f.tap(Side::Left, QPointF(300, 500));
    // Index 1 is level 2, whose single place gives the new task line. The wait below outlasts the
    // wrong tap's pause, which must not bring back the line of level 1.
    f.screen->_load_level(1, false);
    f.app.advance(0.8);
    QCOMPARE(f.screen->task_text(), QString("Найди одно отличие"));
  }

  void the_hint_lights_the_first_place_not_found_on_both_pictures_and_costs_nothing() {
    Fixture f(QStringList{});
    f.screen->hint();  // behind the intro: nothing
    QVERIFY(f.rings("HintGlow").isEmpty());
    f.app.press("IntroStart");
    f.tap_difference(0);
    // Lets the lines already waiting be spoken before the hint adds its own.
    f.spoken();
    QVERIFY(f.app.press("HintButton"));
    QList<RingItem*> glows = f.rings("HintGlow");
    QCOMPARE(glows.size(), 2);
    QCOMPARE(glows[0]->pos(), QPointF(460, 130));  // the bird's place, the first one left
    QCOMPARE(glows[0]->diameter(), 210.0);
    QCOMPARE(f.mistakes(), 0);
    QCOMPARE(f.screen->task_text(), QString("Посмотри, где светится"));
    // Each press adds another glow; each goes after 1.78 s.
    f.app.advance(1.0);
    f.screen->hint();
    QCOMPARE(f.rings("HintGlow").size(), 4);
    // The first glow is 1.0 s old here, so it ends up 0.1 s past its end, while the second still
    // has 0.9 s to go. The next 1.0 s finishes that one too.
    f.app.advance(RingItem::Glow().total() - 0.9);
    QCOMPARE(f.rings("HintGlow").size(), 2);
    f.app.advance(1.0);
    QVERIFY(f.rings("HintGlow").isEmpty());
    QVERIFY(f.spoken().contains("Посмотри в светящуюся область."));
  }

  void two_mistakes_bring_the_glow_as_the_learning_help() {
    Fixture f;
    f.tap(Side::Left, QPointF(300, 500));
    QVERIFY(f.rings("HintGlow").isEmpty());
    QVERIFY(f.spoken().contains(VoiceManager::clean(SpotDifferenceScreen::LOOK_AGAIN)));
    // The second mistake brings one glow to each picture without the hint button being pressed.
    f.tap(Side::Left, QPointF(300, 560));
    QCOMPARE(f.rings("HintGlow").size(), 2);
  }

  void the_card_comes_after_the_last_find_and_says_all_found_only_once_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("card_spoken");
    QTest::newRow("a level before the last") << 1 << "Все отличия найдены!"
                                             << "Все отличия найдены! Ты очень внимательно смотришь!";
    QTest::newRow("the last level") << 2 << "Все уровни пройдены!"
                                    << "Все уровни пройдены! Ты отлично находишь отличия!";
  }
  void the_card_comes_after_the_last_find_and_says_all_found_only_once() {
    QFETCH(int, level);
    QFETCH(QString, title);
    QFETCH(QString, card_spoken);
    // The argument counts levels from 1, while level_index() counts from 0.
    Fixture f({"--skip-intro", QString("--level=%1").arg(level)});
    f.spoken();
    for (int k = 0; k < f.screen->target_total(); ++k) f.tap_difference(k);
    QCOMPARE(f.screen->task_text(), QString("Все отличия найдены!"));
    f.app.advance(0.8);
    QVERIFY(!f.completion_visible());
    // Progress is stored when the card appears, not at the last find: at 0.8 s neither has
    // happened, at 0.9 s both have.
    QVERIFY(!f.app->progress().is_level_completed("spot_difference", level));
    // Taps while the card is on its way change nothing.
    f.tap(Side::Left, QPointF(700, 600));
    QCOMPARE(f.mistakes(), 0);
    f.app.advance(0.1);
    QVERIFY(f.completion_visible());
    QVERIFY(!f.screen->started());
    QVERIFY(f.app->progress().is_level_completed("spot_difference", level));
    const QStringList said = f.spoken();
    QVERIFY(said.contains(card_spoken));
    // On level 1 the card itself says these words, so the last find must not say them as well. The
    // last level's card has other words, and there the one time comes from the find.
    QCOMPARE(said.filter("Все отличия найдены").size(), 1);
    QVERIFY(f.card_texts().contains(title));

    QVERIFY(f.app.press("CompleteNext"));
    // Level 1 leads to index 1, and the last level wraps round: 2 % 2 = 0 is level 1 again.
    QCOMPARE(f.screen->level_index(), level % 2);
    QVERIFY(f.screen->intro_overlay()->isVisible());
    QVERIFY(f.screen->found().isEmpty());
    QVERIFY(f.rings("Found_1").isEmpty());
  }

  void find_first_acts_only_together_with_skip_intro_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("found");
    QTest::newRow("with --skip-intro") << QStringList{"--skip-intro", "--qa-find-first"} << 1;
    QTest::newRow("behind the intro") << QStringList{"--qa-find-first"} << 0;
  }
  void find_first_acts_only_together_with_skip_intro() {
    QFETCH(QStringList, arguments);
    QFETCH(int, found);
    Fixture f(arguments);
    // With both arguments one place is already found when the screen opens; without --skip-intro
    // the intro holds it back, as it does taps.
    QCOMPARE(f.screen->found().size(), found);
    QCOMPARE(f.mistakes(), 0);
  }
};

QTEST_MAIN(TestSpotDifferenceScreen)
#include "test_spot_difference_screen.moc"
