/*
 * Plays the memory screen with taps and button presses and reads the outcome back from the screen,
 * its cards and the app's journey and progress. Fixture starts an app, sets the play mode, opens
 * the screen and offers whole moves such as a miss or a pair. Time is moved on with advance, and
 * each move has to wait out the flips and pauses, because the screen ignores taps that come in
 * between. A --mode argument skips the choice of players, and hide_cards cuts the preview short
 * for tests that are about the turns.
 */
#include <QtTest>

#include "app/qa_script.h"
#include "engine/frame_loop.h"
#include "engine/resources.h"
#include "engine/screen_host.h"
#include "games/memory/memory_card.h"
#include "games/memory/memory_screen.h"
#include "kit/box_style.h"
#include "kit/button.h"
#include "kit/modal_overlay.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"
#include "services/world_state.h"
#include "support/fake_speech_engine.h"
#include "test_app.h"

namespace {

// The fixture's catalogue: fox, rabbit, bear, wolf, owl, duck and a crab. Level 1 names an
// owl twice, a unicorn nobody has, and the crab; three levels in all. Pictures are missing
// on purpose: the cards keep their places.
struct Fixture {
  // Stays null unless with_speech is set. The engine is handed over to the app, so this pointer is
  // good only as long as the app keeps it.
  FakeSpeechEngine* speech = nullptr;
  std::unique_ptr<TestApp> app;
  MemoryScreen* screen = nullptr;

  explicit Fixture(const QStringList& arguments, bool easy = false, bool cooperative = true,
                   bool with_speech = false) {
    Platform platform;
    if (with_speech) {
      auto fake = std::make_unique<FakeSpeechEngine>();
      speech = fake.get();
      platform.speech = std::move(fake);
    }
    // The offscreen screen is 800 x 600: a larger window would drop touches.
    app = std::make_unique<TestApp>(QStringList{"--window-size=800x450"} + arguments, std::move(platform));
    (*app)->journey().mode = easy ? WorldState::EASY : WorldState::INDEPENDENT;
    (*app)->journey().cooperative = cooperative;
    // The play mode has to be set before the screen opens, since the deal made on opening already
    // takes its size from it.
    app->show("scenes/memory_pairs");
    screen = qobject_cast<MemoryScreen*>((*app)->host().current());
  }

  void advance(double seconds) { app->advance(seconds); }
  // The preview ends at once and the cards have turned over.
  void hide_cards() {
    screen->close_preview();
    advance(MemoryScreen::CLOSE_SECONDS + 0.05);
  }
  void tap(MemoryCard* card) { app->tap(card->stage_rect().center()); }
  QList<MemoryCard*> of(const QString& animal) const {
    QList<MemoryCard*> found;
    for (MemoryCard* card : screen->cards())
      if (card->animal_id() == animal) found.append(card);
    return found;
  }
  // Two cards of different animals, both closed.
  QPair<MemoryCard*, MemoryCard*> a_miss() const {
    // The first card is taken as it stands, matched or not, so use this only while that card's
    // animal is still to be found. With no second animal left the result is two null pointers.
    const QList<MemoryCard*> cards = screen->cards();
    for (MemoryCard* other : cards)
      if (other->animal_id() != cards.first()->animal_id() && !other->matched())
        return {cards.first(), other};
    return {};
  }
  // Both cards of an animal, one turn.
  void turn_pair(const QString& animal) {
    const QList<MemoryCard*> pair = of(animal);
    tap(pair[0]);
    advance(0.3);
    tap(pair[1]);
    // Covers the flip of the second card, the pause before the pair is marked, the time it is
    // shown and a little over, so the turn has passed when this returns.
    advance(0.3 + MemoryScreen::PAIR_PAUSE + MemoryScreen::PAIR_SHOWN + 0.1);
  }
  void turn_miss() {
    const auto [first, second] = a_miss();
    tap(first);
    advance(0.3);
    tap(second);
    // The extra 0.6 leaves time for both cards to turn back; a tap before that would be ignored.
    advance(0.3 + MemoryScreen::MISS_SHOWN + 0.6);
  }
  int mistakes() { return (*app)->journey().round_errors; }
  // A revealed card may still be turning, hence the check for full width. A deck without cards
  // does not count as open.
  bool all_open() const {
    for (MemoryCard* card : screen->cards())
      if (!card->revealed() || card->width_factor() != 1.0) return false;
    return !screen->cards().isEmpty();
  }
  // Goes by revealed alone, so a closed card that shows its picture as a hint still counts as
  // closed. A deck without cards passes too.
  bool all_closed() const {
    for (MemoryCard* card : screen->cards())
      if (card->revealed()) return false;
    return true;
  }
  bool completion_visible() const { return screen->complete_overlay()->isVisible(); }
};

}  // namespace

class TestMemoryScreen : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { Resources::set_root(QString(ZELVORY_FIXTURES_DIR) + "/games/memory"); }

  void the_choice_of_players_comes_first_over_the_open_deal() {
    // Without a --mode argument the screen opens with the choice of players.
    Fixture f({});
    QVERIFY(f.screen);
    QCOMPARE(f.screen->voice_key(), QString("memory_pairs"));
    QVERIFY(f.screen->mode_overlay()->is_open());
    QVERIFY(!f.screen->started());
    QVERIFY(f.all_open());
    QCOMPARE(f.screen->mode_button_text(), QString("Выбрать режим"));
    const QList<MemoryCard*> before = f.screen->cards();
    // The lower row peeps out under the card, behind the shade: out of reach.
    MemoryCard* lowest = before.last();
    f.app->tap(QPointF(lowest->stage_rect().center().x(), lowest->stage_rect().bottom() - 12));
    f.advance(0.5);
    QVERIFY(f.all_open());
    QVERIFY(!f.screen->first_card());

    QVERIFY(f.app->press("Mode_duo"));
    QVERIFY(!f.screen->mode_overlay()->is_open());
    QCOMPARE(f.screen->game_mode(), QString("duo"));
    QCOMPARE(f.screen->player_count(), 2);
    QVERIFY(f.screen->cards() != before);  // a new deal
    QVERIFY(f.screen->preview_active());
    QVERIFY(f.screen->preview_panel_visible());
    QCOMPARE(f.screen->mode_button_text(), QString("Вдвоём  •  ход игрока 1"));
    // The player bar stays away until the preview is over, even with two players.
    QVERIFY(!f.screen->player_bar_visible());
    QCOMPARE(f.screen->progress_text(), QString("✦  0/4"));
  }

  // Passing through the level choice first gives the back button a screen to return to.
  void the_way_back_stays_in_reach_over_the_choice_of_players() {
    // The choice cannot be closed without choosing: a child who came by mistake must leave.
    Fixture f({});
    (*f.app)->host().change_now("scenes/level_select");
    (*f.app)->host().change_now("scenes/memory_pairs");
    // The change puts up a new screen, so the fixture's pointer has to be fetched again.
    f.screen = qobject_cast<MemoryScreen*>((*f.app)->host().current());
    f.advance(0.1);
    QVERIFY(f.screen->mode_overlay()->is_open());
    QGraphicsObject* back = f.app->control("BackButton");
    QVERIFY(back);
    // The button could exist and still lie under the overlay, so this asks which control a touch
    // there would reach.
    QCOMPARE(QaScript::control_under_finger(f.app->app(), back), back);
    QVERIFY(f.app->press("BackButton"));
    f.advance(0.1);
    QCOMPARE((*f.app)->host().current_name(), QString("scenes/level_select"));
  }

  void the_deal_leaves_out_an_unknown_animal_and_fills_up_so_every_card_has_a_partner() {
    // Logged once, however often the level is dealt.
    QTest::ignoreMessage(QtWarningMsg, "Неизвестное животное в memory_levels.json: unicorn");
    // Building the fixture already deals level 1, so the expected message has to be announced
    // before this line. If the message never comes, Qt fails the test.
    Fixture f({"--mode=solo"});
    f.screen->_load_level(0, false);
    // Level 1 names owl twice, a unicorn and a crab, which leaves owl and crab. Four pairs are
    // wanted, so the catalogue adds its first two animals not yet chosen, fox and rabbit.
    QCOMPARE(f.screen->active_pairs(), (QStringList{"owl", "crab", "fox", "rabbit"}));
    QCOMPARE(f.screen->cards().size(), 8);
    for (const QString& animal : f.screen->active_pairs()) QCOMPARE(f.of(animal).size(), 2);
    // Card names carry the deal number and the animal.
    QVERIFY(f.screen->cards().first()->objectName().startsWith("Card_01_"));
    QVERIFY(f.app->control(QString("Card_08_%1").arg(f.screen->cards().last()->animal_id())));
  }

  void the_deck_size_follows_easy_play_and_the_chosen_deck() {
    Fixture easy({"--mode=solo"}, true);
    QCOMPARE(easy.screen->active_pairs(), (QStringList{"owl", "crab"}));
    QCOMPARE(easy.screen->cards().first()->stage_rect().width(), 260.0);

    Fixture chosen({"--mode=solo"}, true);
    (*chosen.app)->journey().memory_choice = 6;
    // The choice was set after the fixture had dealt, so it takes a new deal to show. Index 1 is
    // level 2.
    chosen.screen->_load_level(1, false);
    // After duck and bear the catalogue order goes on with fox and rabbit, skips bear, which is
    // already in, and ends the six with wolf and owl.
    QCOMPARE(chosen.screen->active_pairs(), (QStringList{"duck", "bear", "fox", "rabbit", "wolf", "owl"}));
    QCOMPARE(chosen.screen->cards().first()->stage_rect().width(), 226.0);
  }

  void the_preview_counts_down_once_the_voice_is_quiet_then_the_cards_turn_over() {
    Fixture f({"--mode=solo"}, false, true, true);
    const QStringList said = f.speech->texts();
    QVERIFY2(said.contains("Посмотри и запомни 4 пары лесных друзей."), qPrintable(said.join(" | ")));
    QCOMPARE(f.screen->preview_text(), QString("Посмотри и запомни 4 пары"));
    // While the voice still speaks the countdown waits.
    f.advance(6.5);
    // 6.5 seconds are more than the whole six-second preview, so the cards would be closed by now
    // if the countdown had not waited.
    QVERIFY(f.screen->preview_active());
    QVERIFY(f.all_open());
    // The voice says its last line; the countdown starts from the top when it is quiet.
    for (int k = 0; k < 40 && !f.screen->preview_text().startsWith("Запоминай!"); ++k) {
      // Ends the line being spoken, and one frame lets the screen react to it. The loop stops
      // after forty rounds, so a voice that never falls quiet fails the checks below instead of
      // hanging the test.
      f.speech->finish();
      f.advance(FrameLoop::STEP);
    }
    QVERIFY(f.speech->texts().contains("Запоминай. Карточки спрячутся через 6 секунд."));
    QCOMPARE(f.screen->preview_text(), QString("Запоминай! Карточки спрячутся через 6"));
    f.advance(5.5);
    // About half a second is left and shown as 1, so the seconds are rounded up.
    QCOMPARE(f.screen->preview_text(), QString("Запоминай! Карточки спрячутся через 1"));
    QVERIFY(f.all_open());
    f.advance(0.6);
    // The countdown has run out, but the cards need CLOSE_SECONDS more to turn over, and the
    // screen is busy meanwhile.
    QVERIFY(f.screen->busy());
    f.advance(MemoryScreen::CLOSE_SECONDS);
    QVERIFY(!f.screen->preview_active());
    QVERIFY(f.screen->started());
    QVERIFY(f.all_closed());
    QVERIFY(!f.screen->preview_panel_visible());
    QCOMPARE(f.screen->task_text(), QString("Открой две одинаковые карточки"));
    QCOMPARE(f.screen->current_task(), QString("Открой две одинаковые карточки"));
  }

  void the_turn_passes_after_a_miss_and_after_a_pair_in_a_contest_of_two() {
    Fixture f({"--mode=duo"}, false, false);
    f.hide_cards();
    QVERIFY(f.screen->player_bar_visible());
    QCOMPARE(f.screen->player_bar_texts(), (QStringList{"▶ Игрок 1 • 0 пар", "Игрок 2 • 0 пар"}));
    // The closed deck wears the colour of the player whose turn it is, a little darker.
    QCOMPARE(f.screen->cards().first()->back_color(),
             BoxStyle::mixed(MemoryScreen::PLAYER_COLORS[0], Qt::black, 0.2));

    f.turn_miss();
    QCOMPARE(f.mistakes(), 1);
    QVERIFY(f.all_closed());
    QCOMPARE(f.screen->current_player(), 1);
    QCOMPARE(f.screen->task_text(), QString("Ход игрока 2 — открой две карточки"));
    QCOMPARE(f.screen->mode_button_text(), QString("Вдвоём  •  ход игрока 2"));
    for (MemoryCard* card : f.screen->cards())
      QCOMPARE(card->back_color(), BoxStyle::mixed(MemoryScreen::PLAYER_COLORS[1], Qt::black, 0.2));

    // The fox is in this deck because level 1 names only two usable animals and the catalogue
    // fills up with fox and rabbit. Player 2 is to move after the miss, so index 1 scores.
    f.turn_pair("fox");
    QCOMPARE(f.screen->play().score(1), 1);
    QCOMPARE(f.screen->play().score(0), 0);
    QCOMPARE(f.screen->current_player(), 0);  // a found pair passes the turn too
    QCOMPARE(f.screen->player_bar_texts(), (QStringList{"▶ Игрок 1 • 0 пар", "Игрок 2 • 1 пара"}));
    QCOMPARE(f.screen->progress_text(), QString("✦  1/4"));
    for (MemoryCard* card : f.of("fox")) QCOMPARE(card->property("state").toString(), QString("matched"));
  }

  void three_players_together_share_one_score_to_the_end() {
    Fixture f({"--mode=trio"}, true, true);
    f.hide_cards();
    // Easy play deals only owl and crab on level 1, so the second find ends the round.
    f.turn_pair("owl");
    QCOMPARE(f.screen->current_player(), 1);
    QCOMPARE(f.screen->player_bar_texts(),
             (QStringList{"Команда • 1 пара", "▶ Команда • 1 пара", "Команда • 1 пара"}));
    f.turn_pair("crab");
    QVERIFY(f.completion_visible());
    QVERIFY(!f.screen->started());
    // Progress counts levels from 1, while the screen's level index starts at 0.
    QVERIFY((*f.app)->progress().is_level_completed("memory", 1));
    QCOMPARE(f.screen->complete_button()->text(), MiniGameScreen::NEXT_LEVEL_TEXT);
    QVERIFY(f.app->control("CompleteReplay"));
  }

  void taps_during_a_flip_a_wait_or_on_an_open_card_are_ignored() {
    Fixture f({"--mode=solo"});
    f.hide_cards();
    const auto [first, second] = f.a_miss();
    f.tap(first);
    f.tap(second);  // mid-flip
    f.advance(0.3);
    QVERIFY(first->revealed());
    QVERIFY(!second->revealed());
    // Tapping the open card again must neither pair it with itself nor count as a mistake.
    f.tap(first);  // already open
    f.advance(0.3);
    QCOMPARE(f.mistakes(), 0);
    f.tap(second);
    f.advance(0.3);
    // The mistake is booked once the second card is up, while both are still on show.
    QCOMPARE(f.mistakes(), 1);
    MemoryCard* third = nullptr;
    // Keeps the last closed card; with eight cards and two of them open there is always one.
    for (MemoryCard* card : f.screen->cards())
      if (!card->revealed()) third = card;
    f.tap(third);  // during the pause after the miss
    f.advance(0.3);
    QVERIFY(!third->revealed());
    f.advance(1.5);
    QVERIFY(f.all_closed());
    QVERIFY(!f.screen->busy());
  }

  void nothing_of_an_earlier_deal_acts_on_the_new_one_data() {
    QTest::addColumn<QString>("when");
    QTest::addColumn<bool>("by_mode");
    QTest::newRow("a level change during the preview") << "preview" << false;
    QTest::newRow("a level change during a flip") << "flip" << false;
    QTest::newRow("a level change while a miss is shown") << "miss" << false;
    QTest::newRow("a level change just before a pair is marked") << "pair" << false;
    QTest::newRow("choosing the players again during the preview") << "preview" << true;
    QTest::newRow("choosing the players again during a flip") << "flip" << true;
  }
  void nothing_of_an_earlier_deal_acts_on_the_new_one() {
    QFETCH(QString, when);
    QFETCH(bool, by_mode);
    Fixture f({"--mode=duo"});
    if (when == "preview") {
      // Half of the six seconds are gone, so a countdown left over from this deal would run out
      // well inside the new preview.
      f.advance(3.0);
    } else {
      f.hide_cards();
      auto [first, second] = f.a_miss();
      // a_miss starts from the first card dealt, so the last card of the same animal is its
      // partner and not that card itself.
      if (when == "pair") second = f.of(first->animal_id()).last();
      f.tap(first);
      if (when == "miss" || when == "pair") {
        f.advance(0.3);
        f.tap(second);
        // 0.3 seconds let the second card turn but stop short of marking the pair; 0.5 leaves a
        // miss still on show.
        f.advance(when == "pair" ? 0.3 : 0.5);
      } else {
        f.advance(0.05);
      }
    }
    const int mistakes = f.mistakes();
    if (by_mode) {
      f.screen->_show_mode_selection();
      f.advance(0.5);
      QVERIFY(f.app->press("Mode_duo"));
    } else {
      f.screen->_load_level(1, false);
    }
    QVERIFY(f.screen->preview_active());
    QVERIFY(f.all_open());
    QVERIFY(!f.screen->busy());
    QVERIFY(!f.screen->first_card());
    // Long enough for every step of the old deal to have come due; the new preview of four
    // pairs lasts six seconds.
    f.advance(5.0);
    QVERIFY(f.screen->preview_active());
    QVERIFY(f.all_open());
    QCOMPARE(f.screen->current_player(), 0);
    QCOMPARE(f.screen->matched_pairs(), 0);
    // A new deal may clear the count, but a step left over from the old one must not raise it.
    QVERIFY(f.mistakes() <= mistakes);
    f.advance(1.5);
    QVERIFY(f.all_closed());
  }

  void repeated_misses_light_the_first_closed_animal_and_then_show_it_for_a_moment() {
    Fixture f({"--mode=solo"});
    f.hide_cards();
    // Each turn_miss begins with the first card of the deck, which never gets matched here, so its
    // animal stays the first closed one and receives the hints.
    f.turn_miss();
    const QString animal = f.screen->cards().first()->animal_id();
    for (MemoryCard* card : f.of(animal)) QVERIFY(!card->hinted());
    f.turn_miss();  // the second mistake
    for (MemoryCard* card : f.of(animal)) {
      QVERIFY(card->hinted());
      QVERIFY(!card->peeking());
    }
    f.turn_miss();
    f.turn_miss();  // the fourth: the pictures show on the closed cards
    QList<MemoryCard*> peeking;
    for (MemoryCard* card : f.of(animal))
      if (card->peeking()) peeking.append(card);
    QVERIFY(!peeking.isEmpty());
    for (MemoryCard* card : peeking) QVERIFY(!card->revealed());  // they still count as closed
    f.advance(MemoryScreen::PEEK_SECONDS + 0.1);
    for (MemoryCard* card : f.of(animal)) QVERIFY(!card->peeking());
  }

  void the_last_level_offers_a_start_over_and_a_replay_deals_the_same_level_anew() {
    // The fixture has three levels, so this opens the last one, at index 2.
    Fixture f({"--mode=solo", "--level=3"}, true);
    f.hide_cards();
    for (const QString& animal : f.screen->active_pairs()) f.turn_pair(animal);
    QVERIFY(f.completion_visible());
    QCOMPARE(f.screen->complete_button()->text(), MiniGameScreen::PLAY_AGAIN_TEXT);
    const QList<MemoryCard*> before = f.screen->cards();
    QVERIFY(f.app->press("CompleteReplay"));
    QCOMPARE(f.screen->level_index(), 2);
    QVERIFY(!f.completion_visible());
    QVERIFY(f.screen->cards() != before);
    QVERIFY(f.screen->preview_active());
    f.hide_cards();
    for (const QString& animal : f.screen->active_pairs()) f.turn_pair(animal);
    QVERIFY(f.app->press("CompleteNext"));
    // From the last level the button leads round to the first, index 0.
    QCOMPARE(f.screen->level_index(), 0);
    QVERIFY(f.screen->preview_active());
  }
};

QTEST_MAIN(TestMemoryScreen)
#include "test_memory_screen.moc"
