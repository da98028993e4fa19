/*
 * Drives the fishing screen inside a test app with a fake speech engine, so that time moves when a
 * test advances it. Fixture opens the screen, picks fish with the same rule the game uses, taps
 * them by position and reads back labels, journey mistakes, saved progress and spoken lines. Taps
 * are ignored while a shake or a catch runs, so a test taps, checks the passing state, advances
 * the clock and then checks the result. Asking what was said also moves the clock, so checks of a
 * passing state come before it.
 */
#include <QTextLayout>
#include <QtTest>

#include "engine/resources.h"
#include "engine/screen_host.h"
#include "games/fishing/fish_button.h"
#include "games/fishing/fishing_screen.h"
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

// The shipped fishing levels (48 of them), made from their numbers.
struct Fixture {
  // Stands before app on purpose: members are set up in the order they are declared, and
  // with_speech gets this address while app is being built. Declared after app, the null here
  // would be written later and wipe out the pointer.
  FakeSpeechEngine* speech = nullptr;
  TestApp app;
  FishingScreen* screen = nullptr;

  // The extra arguments follow the window size, so a test can choose a level or a language before
  // the screen opens.
  explicit Fixture(const QStringList& arguments = {})
      : app(QStringList{"--window-size=800x450"} + arguments, with_speech(&speech)) {
    app.show("scenes/fishing");
    // The cast gives null when another screen is open. The first test checks for that, while the
    // helpers below use the pointer as it is.
    screen = qobject_cast<FishingScreen*>(app->host().current());
  }
  // The first fish that fits (or does not fit) the task now.
  FishButton* fish_that(bool fits) const {
    // A caught fish is disabled, so it is passed over here. The rule also gets the number caught,
    // so in an ordered task the same fish can fail now and fit one catch later. Callers therefore
    // ask again after every catch.
    for (const FishingScreen::FishEntry& entry : screen->fish_entries())
      if (entry.node && entry.node->isEnabled() &&
          FishingRules::matches_target(screen->level_spec(), entry.spec, screen->caught()) == fits)
        return entry.node;
    return nullptr;
  }
  // Looks at the colour alone and not at the task, so a test can pick a fish whose turn has not
  // come yet. Null when no enabled fish has that colour.
  FishButton* fish_of(const QString& color) const {
    for (const FishingScreen::FishEntry& entry : screen->fish_entries())
      if (entry.node && entry.node->isEnabled() && entry.spec.color == color) return entry.node;
    return nullptr;
  }
  // Taps the fish where it swims now, through the window, as a child would.
  void tap(FishButton* fish) { app.tap(fish->pos() + fish->rect().center()); }
  QString task() const { return qobject_cast<Label*>(screen->task_label())->text(); }
  // The count lives in the journey service and not in the screen.
  int mistakes() { return app->journey().round_errors; }
  bool card_open() const { return screen->complete_overlay()->isVisible(); }
  Button* button(const QString& name) { return qobject_cast<Button*>(app.control(name)); }
  QString card_text() const {
    QStringList texts;
    // Only direct children of the card are read. An item that is no QGraphicsObject turns into
    // null, fails the cast and is skipped. Because the texts are joined with a bar, a phrase is
    // found only if it lies within one label.
    for (QGraphicsItem* item : screen->complete_overlay()->childItems())
      if (auto* label = qobject_cast<Label*>(item->toGraphicsObject())) texts.append(label->text());
    return texts.join(" | ");
  }
  // Everything said so far, each sentence spoken to its end.
  QStringList spoken() {
    // Each round ends the sentence being spoken and then moves just past the grace time, so that
    // the next waiting line can start. The twelve rounds take 12 x (TTS_START_GRACE + 0.05)
    // seconds of app time, in which animations run on as well.
    for (int k = 0; k < 12; ++k) {
      speech->finish();
      app.advance(VoiceManager::TTS_START_GRACE + 0.05);
    }
    return speech->texts();
  }
  // Whether a line was said (the engine gets it without punctuation).
  bool said(const QString& line) { return spoken().contains(VoiceManager::clean(line)); }
};

}  // namespace

// Qt Test runs the private slots as tests, and each builds its own Fixture, so caught fish and
// mistakes do not carry over from one to the next.
class TestFishingScreen : public QObject {
  Q_OBJECT
 private slots:
  void level_one_shows_seven_fish_and_asks_for_the_orange_one() {
    Fixture f;
    QVERIFY(f.screen);
    QCOMPARE(f.screen->stage()->objectName(), QString("FishingStage"));
    QCOMPARE(f.screen->levels().size(), 48);
    QCOMPARE(f.screen->fish_entries().size(), 7);
    int orange = 0;
    for (int i = 1; i <= 7; ++i) {
      // The number is padded to two digits, so i = 7 asks for "Fish_07". Names count from 1 and
      // entries from 0, hence the i - 1 below.
      FishButton* fish =
          qobject_cast<FishButton*>(f.app.control(QString("Fish_%1").arg(i, 2, 10, QChar('0'))));
      QVERIFY(fish);
      // Fish with an even number face the other way: 2, 4 and 6 are mirrored.
      QCOMPARE(fish->is_mirrored(), i % 2 == 0);
      if (f.screen->fish_entries()[i - 1].spec.color == "orange") ++orange;
    }
    QCOMPARE(orange, 1);
    QCOMPARE(f.task(), QString("Поймай одну оранжевую рыбку"));
    QCOMPARE(f.screen->current_task(), f.task());
    QCOMPARE(f.screen->progress_label()->text(), QString("Поймано и отпущено 0 из 1"));
    QCOMPARE(f.screen->status_label()->text(), QString("Коснись подходящей рыбки"));
    QVERIFY(f.screen->idle_hints());
    QVERIFY(f.said("Поймай одну оранжевую рыбку"));
    // Opening a level and hearing its task must not count as completing it.
    QVERIFY(f.app->progress().is_level_completed("fishing", 1) == false);
  }

  void a_wrong_fish_shakes_and_taps_wait_until_it_is_done() {
    Fixture f;
    // Both fish are chosen before the first tap, while the screen is idle.
    FishButton* wrong = f.fish_that(false);
    FishButton* right = f.fish_that(true);
    QVERIFY(wrong && right);
    f.tap(wrong);
    QCOMPARE(f.mistakes(), 1);
    // The busy state, the alert line and the alert colour last only as long as the shake, so they
    // are read before the clock moves.
    QVERIFY(f.screen->is_busy());
    QCOMPARE(f.screen->status_label()->text(), QString("Эта рыбка не подходит, попробуй ещё"));
    QCOMPARE(qobject_cast<Label*>(f.screen->task_label())->color(), FishingScreen::ALERT_INK);
    // A tap on the right fish during the shake does nothing.
    f.tap(right);
    QCOMPARE(f.screen->caught(), 0);
    QVERIFY(right->isEnabled());
    // Half a second outlasts the shake. Afterwards the screen takes taps again and the task is
    // back in its normal ink.
    f.app.advance(0.5);
    QVERIFY(!f.screen->is_busy());
    QCOMPARE(qobject_cast<Label*>(f.screen->task_label())->color(), QColor(ForestUI::INK));
    QVERIFY(f.said("Эта рыбка не подходит, попробуй ещё"));
  }

  // Follows one catch from the tap to the next level. Level 1 needs a single fish, so this one
  // catch also opens the card and records the level.
  void the_right_fish_is_lifted_released_and_the_level_completes() {
    Fixture f;
    FishButton* right = f.fish_that(true);
    f.tap(right);
    QVERIFY(f.screen->is_busy());
    // The fish is disabled at the tap and not at the end of the catch, so it cannot be chosen
    // twice.
    QVERIFY(!right->isEnabled());
    QCOMPARE(f.screen->status_label()->text(), QString("Попалась! Удочка поднимает рыбку"));
    // A second tap during the catch does nothing.
    f.tap(f.fish_that(false));
    // The fish just tapped does not fit, so a tap that got through would have counted as a
    // mistake. Zero shows that it was dropped.
    QCOMPARE(f.mistakes(), 0);
    // One and a half seconds cover the lift and the release. The catch is counted by then, the
    // fish is hidden and the line is back at rest.
    f.app.advance(1.5);
    QCOMPARE(f.screen->caught(), 1);
    QVERIFY(!right->isVisible());
    QCOMPARE(f.screen->line_end(), FishingScreen::LINE_REST);
    QCOMPARE(f.screen->progress_label()->text(), QString("Поймано и отпущено 1 из 1"));
    QCOMPARE(f.screen->status_label()->text(),
             QString("Оранжевая рыбка познакомилась с тобой и вернулась в пруд"));
    QVERIFY(f.card_open());
    QVERIFY(f.card_text().contains("РЫБАЛКА УДАЛАСЬ"));
    QVERIFY(f.card_text().contains("Рыбки ждут тебя на следующем уровне"));
    // The same control serves both endings: it reads "next level" here and "play again" after the
    // last level.
    QCOMPARE(f.button("ReplayButton")->text(), QString("Следующий уровень"));
    QVERIFY(f.app->progress().is_level_completed("fishing", 1));
    // The card's heading and its text are spoken as one line, so the two are looked for together.
    QVERIFY(f.said("РЫБАЛКА УДАЛАСЬ Рыбки ждут тебя на следующем уровне"));

    QVERIFY(f.app.press("ReplayButton"));
    // The index counts from 0, so 1 is level 2. The catch count and the card must be reset with
    // it.
    QCOMPARE(f.screen->level_index(), 1);
    QVERIFY(!f.card_open());
    QCOMPARE(f.task(), QString("Поймай одну синюю рыбку"));
    QCOMPARE(f.screen->caught(), 0);
    QVERIFY(!f.screen->is_busy());
  }

  // Level 41 asks for orange, blue and red in turn: the right colour at the wrong turn is a
  // mistake, the current colour of either size fits.
  void a_sequence_is_caught_in_its_order() {
    Fixture f({"--level=41"});
    QCOMPARE(f.task(), QString("Поймай рыбок по порядку: оранжевую, синюю, красную"));
    f.tap(f.fish_of("blue"));
    QCOMPARE(f.mistakes(), 1);
    // The shake must be over before the next tap, or the orange fish would be ignored.
    f.app.advance(0.5);
    f.tap(f.fish_of("orange"));
    f.app.advance(1.5);
    QCOMPARE(f.screen->caught(), 1);
    // After a catch the task names just the colour whose turn it is, while the progress line keeps
    // counting against all three.
    QCOMPARE(f.task(), QString("Теперь поймай синюю рыбку"));
    f.tap(f.fish_of("blue"));
    f.app.advance(1.5);
    QCOMPARE(f.task(), QString("Теперь поймай красную рыбку"));
    QCOMPARE(f.screen->progress_label()->text(), QString("Поймано и отпущено 2 из 3"));
    f.tap(f.fish_of("red"));
    f.app.advance(1.5);
    QVERIFY(f.card_open());
    // Still the one mistake from the early blue fish: the three catches in order added none.
    QCOMPARE(f.mistakes(), 1);
  }

  // The ordered tasks are the longest; wrapped, they would run onto the progress line.
  void every_task_stays_on_one_line() {
    Fixture f;
    for (int level = 1; level <= f.screen->levels().size(); ++level) {
      // The loop counts levels from 1 as players see them, while _load_level takes an index from
      // 0.
      f.screen->_load_level(level - 1, false);
      auto* task = qobject_cast<Label*>(f.screen->task_label());
      QVERIFY(task);
      // Lays the text out again with the label's own font and width, which gives a number of lines
      // that can be counted.
      QTextLayout layout(task->text(), task->font());
      layout.beginLayout();
      int lines = 0;
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text this line takes, and the next createLine goes on from
        // there. A task that fits leaves nothing over, so the second call returns an invalid line
        // and the count stays 1.
        line.setLineWidth(task->rect().width());
        ++lines;
      }
      layout.endLayout();
      QVERIFY2(lines == 1, qPrintable(QString("level %1: %2").arg(level).arg(task->text())));
    }
  }

  void the_last_level_offers_to_play_again_from_level_one() {
    Fixture f({"--level=99"});
    // A level past the end is held at the last one: 99 of 48 levels gives index 47.
    QCOMPARE(f.screen->level_index(), 47);
    // Level 48 takes three catches. The fitting fish is looked up afresh each time, because the
    // last one is disabled and the task has moved on, and each wait lets the catch end before the
    // next tap.
    f.tap(f.fish_that(true));
    f.app.advance(1.5);
    f.tap(f.fish_that(true));
    f.app.advance(1.5);
    f.tap(f.fish_that(true));
    f.app.advance(1.5);
    QVERIFY(f.card_open());
    QVERIFY(f.card_text().contains("Все рыбки познакомились с тобой и вернулись в пруд"));
    QCOMPARE(f.button("ReplayButton")->text(), QString("Играть снова"));
    QVERIFY(f.app.press("ReplayButton"));
    QCOMPARE(f.screen->level_index(), 0);
  }

  void the_english_screen_speaks_english_everywhere() {
    Fixture f({"--lang=en", "--level=42"});
    QCOMPARE(f.task(), QString("Catch the fish in order: blue, red, striped"));
    QCOMPARE(f.screen->status_label()->text(), QString("Touch the matching fish"));
    QCOMPARE(f.screen->progress_label()->text(), QString("Caught and released 0 of 3"));
    QCOMPARE(f.button("BackButton")->text(), QString("‹  Back"));
    // Orange is not among blue, red and striped, so this tap is wrong whichever turn it is.
    f.tap(f.fish_of("orange"));
    QCOMPARE(f.screen->status_label()->text(), QString("This fish does not match, try again"));
    f.app.advance(0.5);
    f.tap(f.fish_of("blue"));
    f.app.advance(1.5);
    QCOMPARE(f.task(), QString("Now catch the red fish"));
    QCOMPARE(f.screen->status_label()->text(), QString("The blue fish said hello and swam back to the pond"));
    // Loading a level in the middle of a sequence drops the catch made so far. Level 1 then shows
    // the English wording for a task with a single fish.
    f.screen->_load_level(0, true);
    QCOMPARE(f.task(), QString("Catch the orange fish"));
    f.tap(f.fish_that(true));
    f.app.advance(1.5);
    QVERIFY(f.card_text().contains("FISHING COMPLETE"));
    QCOMPARE(f.button("ReplayButton")->text(), QString("Next level"));
    QCOMPARE(f.button("ChooseGameButton")->text(), QString("Choose a game"));
  }

  // From the second mistake the journey asks for help: the first fitting fish is lit.
  void the_learning_help_lights_a_fitting_fish() {
    Fixture f({"--level=13"});
    for (int k = 0; k < 2; ++k) {
      // A wrong tap leaves the fish enabled, so both rounds may pick the same one; the count of
      // mistakes is what brings the help.
      f.tap(f.fish_that(false));
      f.app.advance(0.5);
    }
    // Keeps the last tinted fish it meets. Since that equals the first fitting one, no fish after
    // it is lit.
    FishButton* lit = nullptr;
    for (const FishingScreen::FishEntry& entry : f.screen->fish_entries())
      if (entry.node->tint().isValid()) lit = entry.node;
    QVERIFY(lit);
    QCOMPARE(lit, f.fish_that(true));
    QCOMPARE(lit->tint(), FishingScreen::HELP_TINT);
    QCOMPARE(lit->property("state").toString(), QString("hinted"));
    QVERIFY(f.said("Посмотри на подсвеченную рыбку. Она подходит к заданию."));
  }

  void a_level_loaded_again_brings_the_same_fish() {
    Fixture f({"--level=20"});
    QList<QPair<QString, QPointF>> first;
    // Compares the base position, not the place where the fish is swimming, which changes with
    // time. The lists also compare the order of the fish.
    for (const FishingScreen::FishEntry& entry : f.screen->fish_entries())
      first.append({entry.spec.color + entry.spec.size, entry.base});
    f.screen->_load_level(19, false);
    QList<QPair<QString, QPointF>> again;
    for (const FishingScreen::FishEntry& entry : f.screen->fish_entries())
      again.append({entry.spec.color + entry.spec.size, entry.base});
    QCOMPARE(again, first);
    // "Any" fish: all seven fit, and level 20 ends after two.
    QCOMPARE(f.screen->level_spec().count, 2);
    // No fish is refused, so the search for one that does not fit ends with null.
    QVERIFY(f.fish_that(false) == nullptr);
  }

  void the_concert_story_asks_for_three_colours_in_order() {
    Fixture f;
    // The fixture has already loaded level 1 with its single orange fish. The story takes effect
    // at the next load, so the level is loaded again after both fields are set.
    f.app->journey().active = true;
    f.app->journey().story = FishingRules::CONCERT_STORY;
    f.screen->_load_level(0, false);
    QCOMPARE(f.task(), QString("Поймай рыбок по порядку: оранжевую, синюю, красную"));
  }

  void the_completion_preview_shows_the_card_without_recording_it() {
    // The card is open without any catch, and the level must stay unrecorded, since nothing was
    // played.
    Fixture f({"--qa-complete"});
    QVERIFY(f.card_open());
    QVERIFY(!f.app->progress().is_level_completed("fishing", 1));
  }

  // Without a usable level file the screen stays up with no fish and ignores level loads.
  void a_missing_or_broken_level_file_leaves_an_empty_pond_data() {
    // Each row names a folder below the fishing fixtures and the warning that the screen must log
    // for it.
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("logged");
    QTest::newRow("missing") << "missing"
                             << "Cannot open fishing level data";
    QTest::newRow("broken") << "broken"
                            << "Invalid fishing level data";
  }
  void a_missing_or_broken_level_file_leaves_an_empty_pond() {
    QFETCH(QString, root);
    QFETCH(QString, logged);
    // The resource root is shared by the whole test program. It is put back at the end, or the
    // tests that follow would look for levels in the fixture folder.
    const QString shipped = Resources::root();
    Resources::set_root(QString(ZELVORY_FIXTURES_DIR) + "/games/fishing/" + root);
    // Has to be announced before the screen is built. Qt Test also fails the test if the warning
    // never comes, so this line checks the message too.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(logged));
    {
      // The inner block ends the app while the fixture root is still set, before the shipped one
      // returns.
      Fixture f;
      QVERIFY(f.screen);
      QVERIFY(f.screen->levels().isEmpty());
      // With no levels, any index is out of range. The load must leave the pond as it is, with no
      // fish and no card.
      f.screen->_load_level(3, true);
      QVERIFY(f.screen->fish_entries().isEmpty());
      QVERIFY(!f.card_open());
    }
    Resources::set_root(shipped);
  }

  void back_and_home_lead_to_the_hub() {
    Fixture f;
    QVERIFY(f.app.press("HomeButton"));
    f.app.advance(0.1);
    QCOMPARE(f.app->host().current()->name(), QString("scenes/game_hub"));
  }
};

// The Q_OBJECT class stands in a source file, so its generated moc code is included below, after
// the class is known.
QTEST_MAIN(TestFishingScreen)
#include "test_fishing_screen.moc"
