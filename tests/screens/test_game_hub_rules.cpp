// The hub's paging and gesture rules on their own: page wrap, the opening page, the swipe
// thresholds, the tap slop and the direct-start table.
#include <QtTest>

#include <string>
#include <vector>

#include "screens/hub_card_tap.h"
#include "screens/hub_direct_start.h"
#include "screens/hub_paging.h"
#include "screens/hub_swipe.h"

namespace {

// Empty parts are dropped, so a row with "" gives an empty argument list, not a list holding one
// empty argument. A switch whose value contains a space cannot be written in these tables.
std::vector<std::string> words(const QString& line) {
  std::vector<std::string> result;
  for (const QString& word : line.split(' ', Qt::SkipEmptyParts)) result.push_back(word.toStdString());
  return result;
}

}  // namespace

// Qt Test pairs each function ending in _data with the one of the same name without it and runs
// that one once per row. A renamed test must therefore take its data function along.
class TestGameHubRules : public QObject {
  Q_OBJECT

 private slots:
  // Pages count from 0 here while the row names count from 1. A bare C++ remainder would leave -6
  // at -1, so wrapping backward has to add the page count: -6 + 5 + 5 = 4.
  void paging_wraps_around_both_ends_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("shown");
    QTest::newRow("next on page 5 shows page 1") << 5 << 0;
    QTest::newRow("previous on page 1 shows page 5") << -1 << 4;
    QTest::newRow("last page stays") << 4 << 4;
    QTest::newRow("two rounds forward") << 11 << 1;
    QTest::newRow("far backward") << -6 << 4;
  }
  void paging_wraps_around_both_ends() {
    QFETCH(int, page);
    QFETCH(int, shown);
    QCOMPARE(HubPaging::wrap(page), shown);
  }

  // The vectors are compared in order, so this also fixes the order of the cards on a page. The
  // request for page -1 shows that the lookup wraps like the paging does, instead of returning
  // nothing.
  void pages_hold_three_cards_and_the_last_two() {
    QCOMPARE(HubPaging::page_count(), 5);
    const std::vector<std::string> first = {"runner", "search", "mother_baby"};
    const std::vector<std::string> third = {"coloring", "puzzle", "camera"};
    const std::vector<std::string> last = {"orchestra", "garden"};
    QVERIFY(HubPaging::cards_on_page(0) == first);
    QVERIFY(HubPaging::cards_on_page(2) == third);
    QVERIFY(HubPaging::cards_on_page(4) == last);
    QVERIFY(HubPaging::cards_on_page(-1) == last);
  }

  // The stored page and the resulting page count from 0, but the numbers in the switches count
  // from 1, so --hub-page=3 gives page 2.
  void opening_page_follows_switches_then_first_visit_then_stored_page_data() {
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<bool>("intro_seen");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("offer_runner");
    // The stored page 3 is ignored on a first visit: the hub opens at page 0, where the runner's
    // card is.
    QTest::newRow("first visit offers the runner") << "" << false << 3 << 0 << true;
    QTest::newRow("later visit reopens the stored page") << "" << true << 3 << 3 << false;
    QTest::newRow("stored page beyond the last is clamped") << "" << true << 9 << 4 << false;
    QTest::newRow("negative stored page is clamped") << "" << true << -2 << 0 << false;
    // With three cards to a page, card 9 gives (9 - 1) / 3 = 2 and card 14 gives 13 / 3 = 4, both
    // in whole numbers.
    QTest::newRow("card 9 is on page 3") << "--hub-game=9" << true << 0 << 2 << false;
    QTest::newRow("card 14 is on page 5") << "--hub-game=14" << true << 0 << 4 << false;
    QTest::newRow("card above 14 clamps") << "--hub-game=99" << true << 0 << 4 << false;
    // The stored page is 3, so a switch that fell back to it would be noticed. A number out of
    // range is clamped, and the stored page does not come back.
    QTest::newRow("card 0 clamps to 1") << "--hub-game=0" << true << 3 << 0 << false;
    QTest::newRow("card word counts as 0") << "--hub-game=abc" << true << 3 << 0 << false;
    QTest::newRow("page 3") << "--hub-page=3" << true << 0 << 2 << false;
    QTest::newRow("page 0 clamps") << "--hub-page=0" << true << 4 << 0 << false;
    QTest::newRow("page word counts as 0") << "--hub-page=abc" << true << 4 << 0 << false;
    QTest::newRow("page 9 clamps") << "--hub-page=9" << true << 0 << 4 << false;
    // Taking 1 from the smallest 32-bit number before clamping would overflow and could land on
    // the last page.
    QTest::newRow("smallest number does not wrap") << "--hub-page=-2147483648" << true << 2 << 0 << false;
    // The value does not fit in 32 bits, yet it has to count as large and end on the last page,
    // not as a word that counts as 0.
    QTest::newRow("huge number clamps") << "--hub-page=99999999999999" << true << 2 << 4 << false;
    // The page switch stands first, so the result is page 1 and not page 4, where card 14 lies.
    // The unrelated --level switch before it is passed over.
    QTest::newRow("first switch of either kind wins")
        << "--level=3 --hub-page=2 --hub-game=14" << true << 0 << 1 << false;
    QTest::newRow("a switch skips the runner offer") << "--hub-page=3" << false << 0 << 2 << false;
  }
  void opening_page_follows_switches_then_first_visit_then_stored_page() {
    QFETCH(QString, arguments);
    QFETCH(bool, intro_seen);
    QFETCH(int, stored);
    QFETCH(int, page);
    QFETCH(bool, offer_runner);
    const HubPaging::Opening opening = HubPaging::opening_page(words(arguments), intro_seen, stored);
    QCOMPARE(opening.page, page);
    QCOMPARE(opening.offer_runner, offer_runner);
  }

  // A swipe needs at least 90 across and at least 1.25 times as far across as up or down. With 90
  // across the limit is 90 / 1.25 = 72, so 72 counts and 72.5 does not. Moving left gives 1, the
  // next page, and moving right gives -1.
  void swipe_needs_ninety_across_and_a_flat_enough_angle_data() {
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<int>("step");
    QTest::newRow("80 across is no swipe") << -80.0 << 0.0 << 0;
    QTest::newRow("80 across to the right is no swipe") << 80.0 << 0.0 << 0;
    QTest::newRow("100 across and 90 down is too steep") << -100.0 << 90.0 << 0;
    QTest::newRow("100 across and 90 up is too steep") << 100.0 << -90.0 << 0;
    QTest::newRow("100 left and 70 down is next") << -100.0 << 70.0 << 1;
    QTest::newRow("100 right and 70 down is previous") << 100.0 << 70.0 << -1;
    QTest::newRow("exactly 90 across counts") << -90.0 << 0.0 << 1;
    QTest::newRow("exactly 1.25 times as far across counts") << 90.0 << 72.0 << -1;
    QTest::newRow("a little steeper does not") << 90.0 << 72.5 << 0;
  }
  // The rule is checked twice, once on the bare distances and once through a press and a release.
  // The release ends the swipe even when the result is 0.
  void swipe_needs_ninety_across_and_a_flat_enough_angle() {
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(int, step);
    QCOMPARE(HubSwipe::direction(dx, dy), step);
    HubSwipe swipe;
    swipe.press(0, 500, 400);
    QCOMPARE(swipe.release(0, 500 + dx, 400 + dy), step);
    QVERIFY(!swipe.active());
  }

  // Had the second finger taken over, its release 300 to the right would have given -1. It gives 0
  // and leaves the swipe running for finger 0, which then ends 200 to the left.
  void swipe_follows_only_the_first_finger() {
    HubSwipe swipe;
    swipe.press(0, 600, 300);
    swipe.press(1, 100, 300);  // a second finger does not restart the swipe
    QCOMPARE(swipe.release(1, 400, 300), 0);
    QVERIFY(swipe.active());
    QCOMPARE(swipe.release(0, 400, 300), 1);

    // The finger travels 300 to the left, plenty for a swipe, so only the cancel explains the 0.
    swipe.press(2, 600, 300);
    swipe.cancel(2);
    QCOMPARE(swipe.release(2, 300, 300), 0);

    swipe.press(HubSwipe::MOUSE, 300, 300);
    QCOMPARE(swipe.release(HubSwipe::MOUSE, 450, 310), -1);
  }

  // A finger may wobble about twice as far as the mouse: 34 against 17 still counts. The mouse
  // rows use pointer -1, and an empty card name stands for a release beside the cards.
  void card_tap_allows_a_small_wobble_data() {
    QTest::addColumn<int>("pointer");
    QTest::addColumn<QString>("released_on");
    QTest::addColumn<int>("release_pointer");
    QTest::addColumn<double>("moved");
    QTest::addColumn<bool>("tap");
    QTest::newRow("touch moved 34 taps") << 0 << "memory" << 0 << 34.0 << true;
    QTest::newRow("touch moved 35 does not") << 0 << "memory" << 0 << 35.0 << false;
    QTest::newRow("mouse moved 17 clicks") << -1 << "memory" << -1 << 17.0 << true;
    QTest::newRow("mouse moved 18 does not") << -1 << "memory" << -1 << 18.0 << false;
    QTest::newRow("released on another card") << 0 << "treat" << 0 << 2.0 << false;
    QTest::newRow("released beside the cards") << -1 << "" << -1 << 2.0 << false;
    QTest::newRow("another finger released") << 0 << "memory" << 1 << 2.0 << false;
  }
  // An empty result means no tap. The second check matters when the release is on another card:
  // the name of that card must not come back either.
  void card_tap_allows_a_small_wobble() {
    QFETCH(int, pointer);
    QFETCH(QString, released_on);
    QFETCH(int, release_pointer);
    QFETCH(double, moved);
    QFETCH(bool, tap);
    HubCardTap card_tap;
    card_tap.press("memory", pointer, 300, 300);
    const std::string result = card_tap.release(released_on.toStdString(), release_pointer, 300, 300 + moved);
    QCOMPARE(result == "memory", tap);
    if (!tap) QVERIFY(result.empty());
  }

  // The first release uses up the press, so repeating it returns an empty name and one press
  // cannot open a card twice.
  void card_tap_counts_once() {
    HubCardTap card_tap;
    card_tap.press("treat", 0, 10, 10);
    QCOMPARE(card_tap.release("treat", 0, 12, 10), std::string("treat"));
    QCOMPARE(card_tap.release("treat", 0, 12, 10), std::string());
  }

  // The keys are a separate set from the scene names and card ids: meadow leads to
  // scenes/forest_meadow, and mother_baby, a card on the first page, is no key at all. An empty
  // scene means that nothing starts directly.
  void direct_start_takes_the_first_key_of_the_table_data() {
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("scene");
    QTest::newRow("fishing") << "--game=fishing"
                             << "scenes/fishing";
    QTest::newRow("camera") << "--game=camera"
                            << "scenes/magic_camera";
    QTest::newRow("search opens the search screen") << "--game=search"
                                                    << "scenes/main";
    QTest::newRow("dashed key") << "--game=spot-difference"
                                << "scenes/spot_difference";
    // The unknown --x is skipped, and meadow wins over disco because it comes earlier in the
    // arguments.
    QTest::newRow("first match wins") << "--x --game=meadow --game=disco"
                                      << "scenes/forest_meadow";
    QTest::newRow("catalogue id with underscore is no key") << "--game=mother_baby"
                                                            << "";
    QTest::newRow("no switch") << "--hub-page=2"
                               << "";
  }
  void direct_start_takes_the_first_key_of_the_table() {
    QFETCH(QString, arguments);
    QFETCH(QString, scene);
    QCOMPARE(QString::fromStdString(HubDirectStart::scene_for(words(arguments))), scene);
  }
};

// These rules need no application object, so none is created. A test added here that uses widgets
// or an event loop would need another main macro.
QTEST_APPLESS_MAIN(TestGameHubRules)
#include "test_game_hub_rules.moc"
