/*
 * Checks the rules behind the workshop, the orchestra and the garden without opening a screen.
 * Most of the tests are tables, where a _data slot fills the rows and the slot of the same name
 * runs once for each. The rest rebuild a result from its formula, as for the sound of a note, or
 * walk through all twelve levels in both modes, as for the workshop layout. Level indexes count
 * from 0 here, so index 11 is level 12.
 */
#include <QtTest>
#include <cmath>

#include "games/forest_activity/forest_activity_rules.h"

namespace R = ForestActivityRules;

class TestForestActivityRules : public QObject {
  Q_OBJECT
 private slots:
  void the_screen_path_chooses_the_game_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("game");
    QTest::newRow("workshop") << "scenes/forest_workshop"
                              << "workshop";
    QTest::newRow("orchestra") << "scenes/forest_orchestra"
                               << "orchestra";
    QTest::newRow("garden") << "scenes/forest_garden"
                            << "garden";
    // A path that names none of the games falls back to the workshop.
    QTest::newRow("anything else") << "scenes/somewhere"
                                   << "workshop";
  }
  void the_screen_path_chooses_the_game() {
    QFETCH(QString, path);
    QFETCH(QString, game);
    QCOMPARE(R::game_id(R::game_for_path(path)), game);
  }

  // A note is int(22050 x 0.42) = 9261 samples: silent at its start, a tone of the note
  // with its octave at a quarter strength once the 15 ms rise is over, fading to nothing.
  void a_note_rises_sounds_its_formula_and_fades_to_silence() {
    QCOMPARE(R::note_samples(), 9261);
    for (double f : R::FREQUENCIES) {
      const std::vector<qint16> wave = R::note_wave(f);
      QCOMPARE(int(wave.size()), 9261);
      QCOMPARE(wave[0], qint16(0));
      // The samples cover each part of the note. At 100 the rise is at about 30 percent, 331 is
      // the first sample past 15 ms (0.015 x 22050 = 330.75), and at 9000 the fade has left less
      // than 13 of the full strength.
      for (int i : {100, 331, 500, 2000, 6000, 9000}) {
        const double t = double(i) / 22050;
        const double fade = 1.0 - double(i) / 9261;
        // The fade is squared, so the note drops quickly at first and runs out gently. The rise
        // factor is capped at 1 and has no effect after 15 ms.
        const double expected = (std::sin(2 * M_PI * f * t) + 0.24 * std::sin(2 * M_PI * 2 * f * t)) *
                                std::min(1.0, t / 0.015) * fade * fade * 12500;
        // One step of difference is allowed, since cutting to a whole number can fall either way
        // when the sums are done in another order.
        QVERIFY2(std::abs(wave[i] - int(expected)) <= 1, qPrintable(QString("f=%1 i=%2").arg(f).arg(i)));
      }
      // Loud in the middle of its rise and after it, quiet at the end.
      int early_peak = 0, late_peak = 0;
      // Looks at a thousand samples from the end of the rise. The limit below is the tone plus its
      // octave at full strength: 12500 x 1.24 = 15500.
      for (int i = 331; i < 1331; ++i) early_peak = std::max(early_peak, std::abs(int(wave[i])));
      // In the last hundred samples the fade is at most 100 / 9261, about 0.011. Squared, that
      // leaves less than 2 of the 15500, well under the limit of 20.
      for (int i = 9161; i < 9261; ++i) late_peak = std::max(late_peak, std::abs(int(wave[i])));
      QVERIFY(early_peak > 10000);
      QVERIFY(early_peak <= 12500 * 1.24);
      QVERIFY(late_peak < 20);
    }
    // Middle C at i = 331 (15.01 ms, the rise just done): one known value.
    const std::vector<qint16> c = R::note_wave(261.63);
    const double t = 331.0 / 22050;
    const double fade = 1.0 - 331.0 / 9261;
    // The rise factor is left out because 331 / 22050 is just over 0.015 s, where it has reached
    // 1.
    QCOMPARE(int(c[331]), int((std::sin(2 * M_PI * 261.63 * t) + 0.24 * std::sin(4 * M_PI * 261.63 * t)) *
                              fade * fade * 12500));
  }

  // The rows show the length growing with the level, the return to the start after twelve levels,
  // and easy play. Easy level 12 takes just the first two of the six notes that the level has
  // otherwise.
  void melodies_follow_the_level_data() {
    QTest::addColumn<int>("level_index");
    QTest::addColumn<bool>("easy");
    QTest::addColumn<QVector<int>>("notes");
    QTest::newRow("level 1") << 0 << false << QVector<int>{0, 1, 3};
    QTest::newRow("level 2") << 1 << false << QVector<int>{3, 0, 2};
    QTest::newRow("level 4 has four notes") << 3 << false << QVector<int>{1, 2, 0, 1};
    QTest::newRow("level 12") << 11 << false << QVector<int>{1, 2, 0, 1, 3, 0};
    QTest::newRow("level 13 is level 1") << 12 << false << QVector<int>{0, 1, 3};
    QTest::newRow("easy level 12 has two notes") << 11 << true << QVector<int>{1, 2};
  }
  void melodies_follow_the_level() {
    QFETCH(int, level_index);
    QFETCH(bool, easy);
    QFETCH(QVector<int>, notes);
    QCOMPARE(R::melody(level_index, easy), notes);
  }

  // The rows follow whole-number steps: places are 3 + index / 4, notes 3 + index / 3, and beds
  // one fewer than places. Index 6 gives 3 + 1 = 4 places, 3 + 2 = 5 notes and 3 beds. Index 12
  // starts over, and easy play has two of each.
  void counts_grow_with_the_level_data() {
    QTest::addColumn<int>("level_index");
    QTest::addColumn<bool>("easy");
    QTest::addColumn<int>("places");
    QTest::addColumn<int>("notes");
    QTest::addColumn<int>("beds");
    QTest::newRow("level 1") << 0 << false << 3 << 3 << 2;
    QTest::newRow("level 4") << 3 << false << 3 << 4 << 2;
    QTest::newRow("level 5") << 4 << false << 4 << 4 << 3;
    QTest::newRow("level 7") << 6 << false << 4 << 5 << 3;
    QTest::newRow("level 9") << 8 << false << 5 << 5 << 4;
    QTest::newRow("level 10") << 9 << false << 5 << 6 << 4;
    QTest::newRow("level 12") << 11 << false << 5 << 6 << 4;
    QTest::newRow("level 13 is level 1") << 12 << false << 3 << 3 << 2;
    QTest::newRow("easy") << 11 << true << 2 << 2 << 2;
  }
  void counts_grow_with_the_level() {
    QFETCH(int, level_index);
    QFETCH(bool, easy);
    QFETCH(int, places);
    QFETCH(int, notes);
    QFETCH(int, beds);
    QCOMPARE(R::workshop_count(level_index, easy), places);
    // The layout has to supply as many places as the count promises.
    QCOMPARE(int(R::workshop_slots(level_index, easy).size()), places);
    QCOMPARE(R::melody_length(level_index, easy), notes);
    QCOMPARE(R::garden_count(level_index, easy), beds);
  }

  void the_own_melody_stops_growing_at_32_notes() {
    QVector<int> own;
    // Each result goes into the next call. After 40 calls the melody holds 32 notes, and its last
    // one is 31 % 4 = 3.
    for (int k = 0; k < 40; ++k) own = R::with_note(own, k % 4);
    QCOMPARE(own.size(), 32);
    QCOMPARE(own.last(), 31 % 4);
  }

  // Places: lengths 145, 205, 265 in turn from the level, lying on levels 1 and 2, then
  // alternately standing. No two places or boards overlap, on any level or in easy play, and
  // a point is never within reach of two places, so every place can be reached.
  void places_and_boards_never_overlap_and_each_place_can_be_reached() {
    for (int index = 0; index < 12; ++index) {
      for (bool easy : {false, true}) {
        const auto places = R::workshop_slots(index, easy);
        const auto boards = R::workshop_boards(places);
        // One board for each place and the spare, which comes last.
        QCOMPARE(boards.size(), places.size() + 1);
        QCOMPARE(boards.back().length, R::SPARE_LENGTH);
        QList<QRectF> rects;
        for (int i = 0; i < int(places.size()); ++i) {
          const double lengths[3] = {145, 205, 265};
          // On index 1 the first place is 205 long, the second 265 and the third is back to 145.
          QCOMPARE(places[i].length, lengths[(i + index) % 3]);
          // From index 2 on, the sum of place and level decides: on index 2 the first place lies
          // (0) and the second stands (1); on index 3 it is the other way round.
          QCOMPARE(places[i].quarter, index < 2 ? 0 : (i + index) % 2);
          QCOMPARE(boards[i].length, places[i].length);
          // The rectangles of the places go in first and two for each board after them. The check
          // for the same board further down counts on this order.
          rects.append(R::bar_rect(places[i].length, places[i].quarter, places[i].centre));
          // Centres at least two reaches apart mean that the circles around them do not cross. The
          // small allowance is for places that are exactly that far apart.
          for (int j = 0; j < i; ++j)
            QVERIFY(QLineF(places[i].centre, places[j].centre).length() > 2 * R::DROP_REACH - 0.01);
        }
        // A board is picked up lying or turned; both shapes must stay clear.
        for (const R::Board& board : boards) {
          rects.append(R::bar_rect(board.length, 0, board.centre));
          rects.append(R::bar_rect(board.length, 1, board.centre));
        }
        // The free area runs from y = 130 to y = 841 over the full width. Every place and both
        // shapes of every board must lie inside it.
        const QRectF stage(0, 130, 1672, 941 - 130 - 100);
        for (int a = 0; a < rects.size(); ++a) {
          QVERIFY2(stage.contains(rects[a]), qPrintable(QString("level %1 rect %2").arg(index + 1).arg(a)));
          for (int b = a + 1; b < rects.size(); ++b) {
            // The two shapes of one board share a centre and do overlap, so that pair is left out.
            // With three places, rectangles 3 and 4 belong to board 0 and 5 and 6 to board 1.
            // Since b is larger than a, testing a against the places is enough.
            const bool same_board =
                a >= int(places.size()) && (a - int(places.size())) / 2 == (b - int(places.size())) / 2;
            if (same_board) continue;
            QVERIFY2(!rects[a].intersects(rects[b]),
                     qPrintable(QString("level %1: %2 and %3 overlap").arg(index + 1).arg(a).arg(b)));
          }
        }
      }
    }
  }

  void a_drop_is_judged_by_the_first_open_place_within_reach_data() {
    // Places of a fixture: A lying 205 at (500, 400), B standing 205 at (600, 400) (within
    // reach of A), C lying 145 at (1000, 400).
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("quarter");
    QTest::addColumn<QVector<int>>("done_places");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("slot");
    // The outcome travels as an int, so the table needs no meta type for the enum.
    const int fits = int(R::Drop::Fits), wrong = int(R::Drop::Wrong), none = int(R::Drop::NoPlace);
    QTest::newRow("right length and way") << QPointF(510, 390) << 205.0 << 0 << QVector<int>{} << fits << 0;
    QTest::newRow("right length, turned the wrong way")
        << QPointF(500, 400) << 205.0 << 1 << QVector<int>{} << wrong << 0;
    // The point is 60 from A and 40 from B, and the board would fit B. A still decides, because
    // the order of the places counts and not the distance.
    QTest::newRow("between two: the first decides")
        << QPointF(560, 400) << 205.0 << 1 << QVector<int>{} << wrong << 0;
    // A filled place is passed over, so the same drop now reaches B and fits.
    QTest::newRow("the first done: the second decides")
        << QPointF(560, 400) << 205.0 << 1 << QVector<int>{0} << fits << 1;
    QTest::newRow("wrong length") << QPointF(1000, 400) << 205.0 << 0 << QVector<int>{} << wrong << 2;
    QTest::newRow("the spare fits nowhere")
        << QPointF(1000, 400) << 105.0 << 0 << QVector<int>{} << wrong << 2;
    // The reach is 130 and includes its edge: 130 below the centre still counts, 131 does not.
    QTest::newRow("just within reach") << QPointF(1000, 530) << 145.0 << 0 << QVector<int>{} << fits << 2;
    QTest::newRow("just out of reach") << QPointF(1000, 531) << 145.0 << 0 << QVector<int>{} << none << -1;
    // Even right on its centre, a filled place does not answer, so the result is no place and slot
    // -1 rather than a wrong board.
    QTest::newRow("only a done place near")
        << QPointF(1000, 400) << 145.0 << 0 << QVector<int>{2} << none << -1;
  }
  void a_drop_is_judged_by_the_first_open_place_within_reach() {
    QFETCH(QPointF, point);
    QFETCH(double, length);
    QFETCH(int, quarter);
    QFETCH(QVector<int>, done_places);
    QFETCH(int, outcome);
    QFETCH(int, slot);
    const std::vector<R::Slot> places = {{205, 0, {500, 400}}, {205, 1, {600, 400}}, {145, 0, {1000, 400}}};
    // Holds one flag for each place, at the same index as the place.
    std::vector<bool> done(places.size(), false);
    for (int i : done_places) done[i] = true;
    const R::DropResult result = R::judge_drop(places, done, length, quarter, point);
    QCOMPARE(int(result.outcome), outcome);
    // A wrong drop still names the place that judged it; -1 is kept for a drop near no open place.
    QCOMPARE(result.slot, slot);
  }

  // A bed goes through the states 0 to 5, and -1 means that the tool is refused. Tools 0 and 1 are
  // the two seeds, 2 is water, 3 sun and 4 harvest. A target of 0 wants carrots and 1 flowers.
  void a_bed_takes_seed_water_sun_and_harvest_in_order_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("next");
    QTest::newRow("carrot seed on a carrot bed") << 0 << 0 << 0 << 1;
    QTest::newRow("flower seed on a flower bed") << 0 << 1 << 1 << 1;
    QTest::newRow("carrot seed on a flower bed") << 0 << 0 << 1 << -1;
    QTest::newRow("water before seed") << 0 << 2 << 0 << -1;
    QTest::newRow("water a sown bed") << 1 << 2 << 0 << 2;
    QTest::newRow("sun before water") << 1 << 3 << 0 << -1;
    QTest::newRow("sun on a watered bed") << 2 << 3 << 1 << 3;
    // State 3 takes neither the basket nor more water. The rows hold no tool that leads from 3 to
    // 4: the bed has to ripen by itself.
    QTest::newRow("harvest a growing bed") << 3 << 4 << 0 << -1;
    QTest::newRow("water a growing bed") << 3 << 2 << 0 << -1;
    QTest::newRow("harvest a ripe bed") << 4 << 4 << 0 << 5;
    QTest::newRow("seed on a harvested bed") << 5 << 0 << 0 << -1;
  }
  void a_bed_takes_seed_water_sun_and_harvest_in_order() {
    QFETCH(int, state);
    QFETCH(int, tool);
    QFETCH(int, target);
    QFETCH(int, next);
    QCOMPARE(R::apply_tool(state, tool, target), next);
    // Checks the two rules against each other: whenever a tool is accepted, it must be the one
    // needed_tool names for that bed. Refused rows have nothing to compare.
    if (next >= 0) QCOMPARE(R::needed_tool(state, target), tool);
  }

  // Crops alternate along the beds and from level to level: an odd sum of the two indexes means
  // flowers, as in 3 + 12 = 15.
  void beds_alternate_carrots_and_flowers() {
    QCOMPARE(R::target_crop(0, 0), 0);
    QCOMPARE(R::target_crop(1, 0), 1);
    QCOMPARE(R::target_crop(0, 1), 1);
    QCOMPARE(R::target_crop(3, 12), 1);
    // A plant starts at a fifth of its size and is full grown at 2.5.
    QCOMPARE(R::plant_scale(0), 0.2);
    QCOMPARE(R::plant_scale(2.5), 1.0);
    QCOMPARE(R::bed_font_size(1), 60);
    QCOMPARE(R::bed_font_size(3), 90);
  }
};

QTEST_MAIN(TestForestActivityRules)
#include "test_forest_activity_rules.moc"
