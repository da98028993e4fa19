/*
 * Plays the mother and baby screen as a whole inside TestApp, with a fake speech engine and a
 * clock that the tests move by hand. A Fixture starts the app, opens the screen and taps cards
 * through the window, so a touch passes through the same overlays and disabled cards as in play.
 * The tests then read the screen's texts, card states, lines, mistakes and saved progress. Effects
 * that take time, such as the shake, the pop and the pause before completion, show only after
 * advance.
 */
#include <QtTest>

#include "engine/frame_loop.h"
#include "engine/resources.h"
#include "engine/screen_host.h"
#include "games/mother_baby/connection_board.h"
#include "games/mother_baby/family_card.h"
#include "games/mother_baby/mother_baby_screen.h"
#include "kit/button.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"
#include "services/world_state.h"
#include "support/fake_speech_engine.h"
#include "test_app.h"

namespace {

// Stands in for the mechanics extension: it only notes the families it is told of.
class ReunionRecorder : public QObject {
  Q_OBJECT
 public:
  // Invokable, so that it can be called by name on a plain QObject.
  Q_INVOKABLE void family_reunion(const QString& family_id) { reunions.append(family_id); }
  QStringList reunions;
};

// The fixture's three levels: fox and bear; five families; duck, hen and owl. The duck has no
// genitive form. Pictures are missing on purpose: the cards keep their places.
struct Fixture {
  // Borrowed: the engine itself is moved into the platform and handed to the app, so this pointer
  // is good only as long as the app lives.
  FakeSpeechEngine* speech = nullptr;
  std::unique_ptr<TestApp> app;
  MotherBabyScreen* screen = nullptr;

  explicit Fixture(const QStringList& arguments, bool easy = false) {
    Platform platform;
    auto fake = std::make_unique<FakeSpeechEngine>();
    // The address has to be taken before the move below empties the unique_ptr.
    speech = fake.get();
    platform.speech = std::move(fake);
    // The offscreen screen is 800 x 600: a larger window would drop touches.
    app = std::make_unique<TestApp>(QStringList{"--window-size=800x450"} + arguments, std::move(platform));
    (*app)->journey().mode = easy ? WorldState::EASY : WorldState::INDEPENDENT;
    // The mode is set before the screen is shown, because the level is cut to three families when
    // it is loaded.
    app->show("scenes/mother_baby");
    // Null if another screen opened, which is why the first test verifies it before use.
    screen = qobject_cast<MotherBabyScreen*>((*app)->host().current());
  }
  void advance(double seconds) { app->advance(seconds); }
  // Taps the card's middle through the window, as a child would.
  void tap_baby(const QString& id) { app->tap(screen->baby_card(id)->home()); }
  // home() is the card's resting place, so a tap aims at the same spot even while the card is
  // shaking.
  void tap_mother(const QString& id) { app->tap(screen->parent_card(id)->home()); }
  void join(const QString& id) {
    tap_baby(id);
    tap_mother(id);
  }
  QString state(FamilyCard* card) const { return card->property("state").toString(); }
  int mistakes() { return (*app)->journey().round_errors; }
  bool completion_visible() const { return screen->complete_overlay()->isVisible(); }
  // Lets queued lines come out one after another: each round ends the current line and moves the
  // clock 0.55 s, 11 s in all. Timed effects move on as well, so call it after any check that
  // depends on timing. The result holds everything said since the start, not just the latest
  // lines.
  QStringList spoken() {
    for (int k = 0; k < 20; ++k) {
      speech->finish();
      advance(0.55);
    }
    return speech->texts();
  }
};

}  // namespace

class TestMotherBabyScreen : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { Resources::set_root(QString(ZELVORY_FIXTURES_DIR) + "/games/mother_baby"); }
  // The factory is static and would outlive its test, and one test stores a lambda that refers to
  // a local variable. Clearing it after each test keeps the next one from calling into a dead
  // stack frame.
  void cleanup() { MiniGameScreen::mechanics_factory = nullptr; }

  void the_columns_show_the_babies_in_order_and_the_mothers_in_theirs() {
    Fixture f({"--level=2"});
    QVERIFY(f.screen);
    QCOMPARE(f.screen->voice_key(), QString("mother_baby"));
    QVERIFY(f.screen->intro_overlay()->isVisible());
    QVERIFY(!f.screen->started());
    const QStringList babies{"owl", "fox", "duck", "bear", "hen"};
    const QStringList mothers{"hen", "duck", "owl", "fox", "bear"};
    // Starts at 1 because each card is compared with the one above it; y grows downwards.
    for (int row = 1; row < 5; ++row) {
      QVERIFY(f.screen->baby_card(babies[row])->home().y() >
              f.screen->baby_card(babies[row - 1])->home().y());
      QVERIFY(f.screen->parent_card(mothers[row])->home().y() >
              f.screen->parent_card(mothers[row - 1])->home().y());
    }
    QCOMPARE(f.screen->baby_card("owl")->stage_rect().height(), 128.0);
    QCOMPARE(f.screen->baby_card("owl")->text(), QString("Совёнок"));
    QCOMPARE(f.screen->parent_card("owl")->text(), QString("Мама-сова"));
    QCOMPARE(f.screen->progress_text(), QString("♥  0/5"));
    // The intro takes every touch.
    f.tap_baby("owl");
    // The tap reached the intro and not the card, so nothing may be selected.
    QVERIFY(f.screen->selected_id().isEmpty());
    QVERIFY(f.app->press("IntroStart"));
    QVERIFY(f.screen->started());
    QCOMPARE(f.screen->task_text(), QString("Соедини пять семей"));
  }

  void easy_play_on_a_level_of_five_plays_three_families() {
    Fixture f({"--level=2", "--skip-intro"}, true);
    QCOMPARE(f.screen->baby_buttons().size(), 3);
    QCOMPARE(f.screen->parent_buttons().size(), 3);
    QVERIFY(f.screen->baby_card("owl") && f.screen->baby_card("fox") && f.screen->baby_card("duck"));
    // Of hen, duck, owl, fox, bear only duck, owl, fox remain, and their order down the column is
    // kept.
    QVERIFY(f.screen->parent_card("duck")->home().y() < f.screen->parent_card("owl")->home().y());
    QVERIFY(f.screen->parent_card("owl")->home().y() < f.screen->parent_card("fox")->home().y());
    QCOMPARE(f.screen->task_text(), QString("Соедини три семьи"));
    QCOMPARE(f.screen->current_task(), QString("Нажми на малыша и найди его маму. Собери три семьи."));
    QCOMPARE(f.screen->progress_text(), QString("♥  0/3"));
    for (const char* id : {"owl", "fox", "duck"}) f.join(id);
    QCOMPARE(f.screen->progress_text(), QString("♥  3/3"));
    f.advance(MotherBabyScreen::COMPLETION_PAUSE + 0.05);
    QVERIFY(f.completion_visible());
    // The cut level still counts as level 2: three families are enough to complete it.
    QVERIFY((*f.app)->progress().is_level_completed("mother_baby", 2));
  }

  void a_wrong_mother_shakes_counts_a_mistake_and_keeps_the_baby_selected() {
    Fixture f({"--skip-intro"});
    f.tap_mother("bear");  // no baby yet
    // A mother tapped before any baby counts as a mistake too, so the wrong mother further down
    // makes two.
    QCOMPARE(f.mistakes(), 1);
    QCOMPARE(f.screen->task_text(), QString("Сначала выбери малыша"));
    QVERIFY(f.screen->selected_id().isEmpty());

    f.tap_baby("fox");
    QCOMPARE(f.state(f.screen->baby_card("fox")), QString("selected"));
    QCOMPARE(f.screen->task_text(), QString("Найди маму: Лисёнок"));
    FamilyCard* bear = f.screen->parent_card("bear");
    f.tap_mother("bear");
    QCOMPARE(f.mistakes(), 2);
    QCOMPARE(f.screen->task_text(), QString("Попробуй ещё раз"));
    QCOMPARE(f.screen->selected_id(), QString("fox"));
    QVERIFY(f.screen->connection_board()->connections().isEmpty());
    // The soft shake: 12 units each way, back home after 0.21 s.
    f.advance(0.05);
    // Looked at in the middle of the shake; the direction is left open and only the distance is
    // limited.
    QVERIFY(bear->pos() != bear->home());
    QVERIFY(qAbs(bear->pos().x() - bear->home().x()) <= MotherBabyScreen::SHAKE_DISTANCE);
    // 0.05 + 0.2 = 0.25 s, just past the 0.21 s of the shake, so the card must be exactly home
    // again.
    f.advance(0.2);
    QCOMPARE(bear->pos(), bear->home());
    // Comes last because it moves the clock by seconds, which would have run the shake out before
    // it was looked at.
    const QStringList said = f.spoken();
    QVERIFY2(said.contains("Это другая мама. Найди маму для лисёнка."), qPrintable(said.join(" | ")));
    QVERIFY(said.contains("Сначала выбери малыша."));
  }

  void repeated_mistakes_light_both_cards_of_one_family_until_they_are_joined() {
    Fixture f({"--skip-intro"});
    f.tap_baby("bear");
    f.tap_mother("fox");
    QCOMPARE(f.state(f.screen->baby_card("bear")), QString("selected"));
    // One mistake brings no help yet.
    QVERIFY(!f.screen->parent_card("bear")->hinted());
    f.tap_mother("fox");  // the second mistake brings the help for the selected baby
    QVERIFY(f.screen->baby_card("bear")->hinted());
    QCOMPARE(f.state(f.screen->parent_card("bear")), QString("hint"));
    // The help goes to the selected baby's own mother, not to the card that was tapped.
    QVERIFY(!f.screen->parent_card("fox")->hinted());
    f.tap_mother("bear");
    QCOMPARE(f.state(f.screen->parent_card("bear")), QString("matched"));
    QVERIFY(!f.screen->parent_card("bear")->hinted());

    // Without a selection the help lights the first baby of the column still alone.
    f.tap_mother("fox");
    QVERIFY(f.screen->baby_card("fox")->hinted());
    QVERIFY(f.screen->parent_card("fox")->hinted());
  }

  void a_right_mother_joins_the_pair_with_a_line_and_tells_the_extension() {
    Fixture f({"--skip-intro"});
    // Set after the app's own composition installed the real extension.
    auto* recorder = new ReunionRecorder;
    // Each call hands out the current recorder and puts a new one in its place, because the screen
    // may rebuild its extension and must not get the same object twice. The lambda holds the
    // variable by reference, so the delete at the end reaches the one that was never handed out.
    MiniGameScreen::mechanics_factory = [&recorder](Screen&) -> QObject* {
      QObject* made = recorder;
      recorder = new ReunionRecorder;  // the next rebuild gets a fresh one
      return made;
    };
    f.advance(FrameLoop::STEP);  // the level's own extension is attached after its frame
    f.screen->_refresh_mechanics();
    // Found among the screen's children, so it is destroyed with the screen and the test must not
    // delete it.
    auto* attached = f.screen->findChild<ReunionRecorder*>("MechanicsExtension");
    QVERIFY(attached);
    f.join("fox");
    QCOMPARE(attached->reunions, QStringList{"fox"});
    FamilyCard* baby = f.screen->baby_card("fox");
    FamilyCard* mother = f.screen->parent_card("fox");
    QVERIFY(!baby->isEnabled() && !mother->isEnabled());
    QCOMPARE(f.state(baby), QString("matched"));
    const QList<ConnectionBoard::Connection>& lines = f.screen->connection_board()->connections();
    QCOMPARE(lines.size(), 1);
    // The line runs between the facing edges: from the middle of the baby's right side to the
    // middle of the mother's left side.
    QCOMPARE(lines.first().from, QPointF(baby->stage_rect().right(), baby->stage_rect().center().y()));
    QCOMPARE(lines.first().to, QPointF(mother->stage_rect().left(), mother->stage_rect().center().y()));
    QCOMPARE(lines.first().color, QColor("#f08a24"));
    QCOMPARE(f.screen->task_text(), QString("Лисёнок нашёл маму!"));
    QCOMPARE(f.screen->progress_text(), QString("♥  1/2"));
    // The pop: bigger, then back to its size.
    f.advance(0.24);
    QVERIFY(baby->scale() > 1.05);
    // 0.54 s after the join the pop is over and the scale is exactly 1, not merely near it.
    f.advance(0.3);
    QCOMPARE(baby->scale(), 1.0);
    // Joined cards react to nothing.
    f.tap_mother("fox");
    // Nothing is selected at this point, so a mother still in play would have counted as a
    // mistake; a joined one must not.
    QCOMPARE(f.mistakes(), 0);
    delete recorder;
  }

  void a_reload_within_the_pause_after_the_last_pair_shows_no_completion() {
    Fixture f({"--skip-intro"});
    f.join("fox");
    f.join("bear");
    f.advance(0.5);
    QVERIFY(!f.completion_visible());
    // Loads the first level again without its intro while the completion is still pending. That
    // completion belongs to the earlier play, so it may neither open the overlay nor mark level 1
    // as done.
    f.screen->_load_level(0, false);
    f.advance(1.0);
    QVERIFY(!f.completion_visible());
    QVERIFY(f.screen->started());
    QVERIFY(!(*f.app)->progress().is_level_completed("mother_baby", 1));
    QCOMPARE(f.screen->progress_text(), QString("♥  0/2"));
  }

  void the_last_level_says_all_are_done_and_starts_over_at_level_one_with_the_intro() {
    Fixture f({"--level=3", "--skip-intro"});
    for (const char* id : {"duck", "hen", "owl"}) f.join(id);
    // Stops 0.1 s short of the pause; the next 0.15 s lead 0.05 s past it, which pins the moment
    // from both sides.
    f.advance(MotherBabyScreen::COMPLETION_PAUSE - 0.1);
    QVERIFY(!f.completion_visible());
    f.advance(0.15);
    QVERIFY(f.completion_visible());
    QVERIFY(!f.screen->started());
    QCOMPARE(f.screen->complete_button()->text(), MiniGameScreen::PLAY_AGAIN_TEXT);
    // Three takes "уровня" in Russian. Letting the speech run on does not close the overlay, so
    // its button can still be pressed below.
    QVERIFY(f.spoken().contains("Все 3 уровня пройдены! Ты отлично знаешь лесные семьи"));
    QVERIFY(f.app->press("CompleteNext"));
    // Level 3 is the last of the fixture, so the next index wraps to 0. The intro is shown
    // although the app was started with --skip-intro.
    QCOMPARE(f.screen->level_index(), 0);
    QVERIFY(f.screen->intro_overlay()->isVisible());
  }

  void skip_intro_speaks_the_level_task() {
    Fixture f({"--skip-intro"});
    QVERIFY(f.screen->started());
    QVERIFY(f.spoken().contains("Нажми на малыша, а потом найди его маму."));
  }
};

QTEST_MAIN(TestMotherBabyScreen)
#include "test_mother_baby_screen.moc"
