/*
 * Holds the memory game's rules to worked tables: deck size, card grid, choice of animals, preview
 * time, turn order and the Russian and English wording. Qt calls a slot ending in _data first and
 * then runs the slot of the same name once per row, so the columns added there must match the
 * QFETCH names and types. Plain sums go to static functions of MemoryRules, while scores and turns
 * need an object that is reset first and then fed with pair_found and pass_turn.
 */
#include <QtTest>

#include "engine/launch_args.h"
#include "games/memory/memory_rules.h"
#include "services/language_manager.h"

class TestMemoryRules : public QObject {
  Q_OBJECT
 private slots:
  void pairs_follow_the_level_the_play_mode_and_the_chosen_deck_data() {
    QTest::addColumn<int>("level");  // from 1
    QTest::addColumn<bool>("easy");
    // 0 leaves the deck size to the level and the play mode; another number is the wanted count of
    // pairs.
    QTest::addColumn<int>("memory_choice");
    QTest::addColumn<int>("pairs");
    // The easy rows fit 2 + (level - 1) / 6 in whole numbers, held at 8: level 36 gives 2 + 5 = 7,
    // level 37 gives 2 + 6 = 8, and level 50 would reach 10 without the ceiling.
    QTest::newRow("easy, level 1") << 1 << true << 0 << 2;
    QTest::newRow("easy, level 6") << 6 << true << 0 << 2;
    QTest::newRow("easy, level 7") << 7 << true << 0 << 3;
    QTest::newRow("easy, level 36") << 36 << true << 0 << 7;
    QTest::newRow("easy, level 37") << 37 << true << 0 << 8;
    QTest::newRow("easy, level 50") << 50 << true << 0 << 8;
    // The independent rows fit 4 + (level - 1) / 5, held at 12: level 40 gives 4 + 7 = 11, level
    // 41 gives 4 + 8 = 12, and level 50 would otherwise reach 13.
    QTest::newRow("independent, level 1") << 1 << false << 0 << 4;
    QTest::newRow("independent, level 5") << 5 << false << 0 << 4;
    QTest::newRow("independent, level 6") << 6 << false << 0 << 5;
    QTest::newRow("independent, level 40") << 40 << false << 0 << 11;
    QTest::newRow("independent, level 41") << 41 << false << 0 << 12;
    QTest::newRow("independent, level 50") << 50 << false << 0 << 12;
    // A chosen deck wins over level and play mode: by the sums above level 1 would give 2 pairs
    // and level 45 would give 12, yet the choice of 8 or 2 stands.
    QTest::newRow("a chosen deck of 8 on level 1") << 1 << true << 8 << 8;
    QTest::newRow("a chosen deck of 2 on level 45") << 45 << false << 2 << 2;
  }
  void pairs_follow_the_level_the_play_mode_and_the_chosen_deck() {
    QFETCH(int, level);
    QFETCH(bool, easy);
    QFETCH(int, memory_choice);
    QFETCH(int, pairs);
    // The table counts levels from 1, the rule counts them from 0.
    QCOMPARE(MemoryRules::target_pairs(level - 1, easy, memory_choice), pairs);
  }

  void cards_grow_smaller_as_the_grid_grows_data() {
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("side");
    // In these rows the side follows the number of rows alone: 260 for one or two, 226 for three
    // and 165 for four, whether there are four, five or six columns.
    QTest::newRow("1") << 1 << 2 << 1 << 260;
    QTest::newRow("2") << 2 << 2 << 2 << 260;
    QTest::newRow("3") << 3 << 4 << 2 << 260;
    QTest::newRow("4") << 4 << 4 << 2 << 260;
    QTest::newRow("5") << 5 << 4 << 3 << 226;
    QTest::newRow("6") << 6 << 4 << 3 << 226;
    QTest::newRow("7") << 7 << 4 << 4 << 165;
    QTest::newRow("8") << 8 << 4 << 4 << 165;
    QTest::newRow("9") << 9 << 5 << 4 << 165;
    QTest::newRow("10") << 10 << 5 << 4 << 165;
    QTest::newRow("11") << 11 << 6 << 4 << 165;
    QTest::newRow("12") << 12 << 6 << 4 << 165;
  }
  void cards_grow_smaller_as_the_grid_grows() {
    QFETCH(int, pairs);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, side);
    QCOMPARE(MemoryRules::columns(pairs), columns);
    // A part-filled row still counts as a row: 5 pairs are 10 cards in 4 columns, which makes 3
    // rows.
    QCOMPARE(MemoryRules::rows(2 * pairs, columns), rows);
    QCOMPARE(MemoryRules::card_side(columns, rows), side);

    // Every card lies inside the board, square, and no two overlap.
    const QList<QRectF> rects = MemoryRules::card_rects(2 * pairs, columns);
    QCOMPARE(rects.size(), 2 * pairs);
    for (int a = 0; a < rects.size(); ++a) {
      QCOMPARE(rects[a].width(), double(side));
      QCOMPARE(rects[a].height(), double(side));
      QVERIFY2(MemoryRules::BOARD.contains(rects[a]),
               qPrintable(QString("card %1 leaves the board").arg(a + 1)));
      // Starting at a + 1 compares each two cards once. Cards that merely share an edge do not
      // count as intersecting.
      for (int b = a + 1; b < rects.size(); ++b)
        QVERIFY2(!rects[a].intersects(rects[b]),
                 qPrintable(QString("cards %1 and %2 overlap").arg(a + 1).arg(b + 1)));
    }
  }

  void a_short_last_row_sits_in_the_middle_and_the_rows_are_centred() {
    // 5 pairs: two rows of four and a last row of two.
    const QList<QRectF> rects = MemoryRules::card_rects(10, 4);
    const double board_middle = MemoryRules::BOARD.center().x();
    // Cards are listed row by row, so 0 to 3 fill the first row and 8 and 9 are the short last
    // one. Its middle lies halfway between the left edge of 8 and the right edge of 9.
    const double last_row_middle = (rects[8].left() + rects[9].right()) / 2;
    QCOMPARE(last_row_middle, board_middle);
    QCOMPARE((rects[0].left() + rects[3].right()) / 2, board_middle);
    const double above = rects[0].top() - MemoryRules::BOARD.top();
    const double below = MemoryRules::BOARD.bottom() - rects[9].bottom();
    // Each margin comes from its own chain of floating-point sums, so the two are compared within
    // a small tolerance.
    QVERIFY(qAbs(above - below) < 1e-9);
    QCOMPARE(rects[1].left() - rects[0].right(), MemoryRules::GAP);
  }

  void the_deal_drops_repeats_and_unknown_animals_and_fills_up_from_the_catalogue_data() {
    QTest::addColumn<QStringList>("level");
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("dealt");
    QTest::addColumn<QStringList>("unknown");
    const QStringList catalog{"fox", "rabbit", "bear", "owl", "duck"};
    // Three animals are named but two are wanted, so the level's list is cut after duck.
    QTest::newRow("the level's own animals first")
        << QStringList{"owl", "duck", "fox"} << 2 << QStringList{"owl", "duck"} << QStringList{};
    // The second owl is dropped, which leaves two places for fox and rabbit, the first catalogue
    // animals not yet chosen.
    QTest::newRow("a repeat counts once, the catalogue fills up")
        << QStringList{"owl", "owl"} << 3 << QStringList{"owl", "fox", "rabbit"} << QStringList{};
    // The unicorn is named twice but reported once. Only duck remains, and fox fills the second
    // place.
    QTest::newRow("an animal the catalogue lacks is left out and replaced")
        << QStringList{"unicorn", "duck", "unicorn"} << 2 << QStringList{"duck", "fox"}
        << QStringList{"unicorn"};
    QTest::newRow("an empty level takes the catalogue in its order")
        << QStringList{} << 4 << QStringList{"fox", "rabbit", "bear", "owl"} << QStringList{};
  }
  void the_deal_drops_repeats_and_unknown_animals_and_fills_up_from_the_catalogue() {
    QFETCH(QStringList, level);
    QFETCH(int, target);
    QFETCH(QStringList, dealt);
    QFETCH(QStringList, unknown);
    const MemoryRules::Choice choice =
        MemoryRules::choose_pairs(level, {"fox", "rabbit", "bear", "owl", "duck"}, target);
    QCOMPARE(choice.ids, dealt);
    QCOMPARE(choice.unknown, unknown);
  }

  void the_preview_lasts_longer_for_more_cards_and_in_easy_play_data() {
    QTest::addColumn<int>("cards");
    QTest::addColumn<bool>("easy");
    QTest::addColumn<int>("seconds");
    // Without easy play the rows fit 4 seconds plus one for every four cards begun: 10 cards make
    // 4 + 3 = 7. Easy play adds 3, so 16 cards give 4 + 4 + 3 = 11. By that sum 60 cards would
    // come to 22, but the time is held at 15.
    QTest::newRow("1 pair") << 2 << false << 5;
    QTest::newRow("2 pairs, easy") << 4 << true << 8;
    QTest::newRow("4 pairs") << 8 << false << 6;
    QTest::newRow("5 pairs") << 10 << false << 7;
    QTest::newRow("8 pairs, easy") << 16 << true << 11;
    QTest::newRow("12 pairs") << 24 << false << 10;
    QTest::newRow("12 pairs, easy") << 24 << true << 13;
    QTest::newRow("never beyond 15") << 60 << true << 15;
  }
  void the_preview_lasts_longer_for_more_cards_and_in_easy_play() {
    QFETCH(int, cards);
    QFETCH(bool, easy);
    QFETCH(int, seconds);
    QCOMPARE(MemoryRules::preview_seconds(cards, easy), seconds);
  }

  void the_turn_passes_after_every_two_cards_with_two_or_three_players_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("cooperative");
    // Each turn: 'p' a pair found, 'm' a miss.
    QTest::addColumn<QString>("turns");
    // Player indexes from 0, read after the turn has passed.
    QTest::addColumn<QList<int>>("current_after_each");
    QTest::addColumn<QList<int>>("scores");
    QTest::newRow("solo keeps the turn") << 1 << true << "mpm" << QList<int>{0, 0, 0} << QList<int>{1};
    QTest::newRow("duo contest: a miss and a find both pass")
        << 2 << false << "mpp" << QList<int>{1, 0, 1} << QList<int>{1, 1};
    // Player 1 finds, player 2 finds, player 3 misses and hands back to player 1, who finds again:
    // two points, one and none.
    QTest::newRow("trio contest: after 3 comes 1")
        << 3 << false << "ppmp" << QList<int>{1, 2, 0, 1} << QList<int>{2, 1, 0};
    // The last find falls in player 3's turn, yet the point goes to index 0, because a team keeps
    // one shared score.
    QTest::newRow("trio together: the team's points stand on player 1")
        << 3 << true << "pmp" << QList<int>{1, 2, 0} << QList<int>{2, 0, 0};
  }
  void the_turn_passes_after_every_two_cards_with_two_or_three_players() {
    QFETCH(int, players);
    QFETCH(bool, cooperative);
    QFETCH(QString, turns);
    QFETCH(QList<int>, current_after_each);
    QFETCH(QList<int>, scores);
    MemoryRules rules;
    rules.reset(players, cooperative, 6);
    for (int k = 0; k < turns.size(); ++k) {
      // The find must be booked before the turn passes, as the point goes to whoever is current.
      // The other way round, player 1's find in a contest would be credited to player 2.
      if (turns[k] == 'p') rules.pair_found();
      rules.pass_turn();
      QCOMPARE(rules.current(), current_after_each[k]);
    }
    for (int p = 0; p < players; ++p) QCOMPARE(rules.score(p), scores[p]);
    QCOMPARE(rules.found_pairs(), int(turns.count('p')));
  }

  void the_closing_words_name_the_winner_a_draw_or_the_team_data() {
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("cooperative");
    QTest::addColumn<QString>("turns");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("english");
    QTest::newRow("solo, one pair") << 1 << true << "p"
                                    << "Молодец! У тебя 1 пара лесных друзей."
                                    << "Well done! You found 1 pair of forest friends.";
    QTest::newRow("solo, three pairs") << 1 << true << "ppp"
                                       << "Молодец! У тебя 3 пары лесных друзей."
                                       << "Well done! You found 3 pairs of forest friends.";
    // 11 ends in 1 but takes the same Russian form as 5, so a rule that looked only at the last
    // digit would fail here.
    QTest::newRow("solo, eleven pairs") << 1 << true << "ppppppppppp"
                                        << "Молодец! У тебя 11 пар лесных друзей."
                                        << "Well done! You found 11 pairs of forest friends.";
    QTest::newRow("duo, a winner") << 2 << false << "pmp"
                                   << "Счёт: Игрок 1 — 2, Игрок 2 — 0.  Победил игрок 1!"
                                   << "Score: Player 1 — 2, Player 2 — 0.  Player 1 wins!";
    // Six finds in a row alternate between the two players, three each.
    QTest::newRow("duo, 3 : 3 is a draw")
        << 2 << false << "pppppp"
        << "Счёт: Игрок 1 — 3, Игрок 2 — 3.  Ничья между игроками 1 и 2!"
        << "Score: Player 1 — 3, Player 2 — 3.  It's a tie between players 1 and 2!";
    QTest::newRow("trio, two share the lead")
        << 3 << false << "ppm"
        << "Счёт: Игрок 1 — 1, Игрок 2 — 1, Игрок 3 — 0.  Ничья между игроками 1 и 2!"
        << "Score: Player 1 — 1, Player 2 — 1, Player 3 — 0.  It's a tie between players 1 and 2!";
    QTest::newRow("trio, all three tie")
        << 3 << false << "ppp"
        << "Счёт: Игрок 1 — 1, Игрок 2 — 1, Игрок 3 — 1.  Ничья между игроками 1, 2 и 3!"
        << "Score: Player 1 — 1, Player 2 — 1, Player 3 — 1.  It's a tie between players 1, 2 and 3!";
    // A team is told what it found together, never that a player found 0.
    QTest::newRow("trio together") << 3 << true << "pmp"
                                   << "Вместе нашли 2 пары лесных друзей!"
                                   << "Together you found 2 pairs of forest friends!";
    QTest::newRow("duo together, five pairs") << 2 << true << "ppmppp"
                                              << "Вместе нашли 5 пар лесных друзей!"
                                              << "Together you found 5 pairs of forest friends!";
  }
  void the_closing_words_name_the_winner_a_draw_or_the_team() {
    QFETCH(int, players);
    QFETCH(bool, cooperative);
    QFETCH(QString, turns);
    QFETCH(QString, body);
    QFETCH(QString, english);
    MemoryRules rules;
    // The deck is as large as the number of finds in the row, so it is used up once the row has
    // been played.
    rules.reset(players, cooperative, int(turns.count('p')));
    for (const QChar turn : turns) {
      if (turn == 'p') rules.pair_found();
      rules.pass_turn();
    }
    QVERIFY(rules.all_found());
    QCOMPARE(rules.completion_body(), body);
    // Russian is checked before this object exists. The same rules then answer in English, so the
    // words must be built when asked for and not kept from earlier. The next row expects Russian
    // again, so the switch must end together with this object.
    LanguageManager english_app(LaunchArgs(QStringList{"zelvory", "--lang=en"}));
    QCOMPARE(rules.completion_body(), english);
  }

  void counts_of_pairs_and_seconds_are_said_in_good_russian_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("team");
    QTest::newRow("1") << 1 << "Посмотри и запомни 1 пару"
                       << "Команда • 1 пара";
    QTest::newRow("2") << 2 << "Посмотри и запомни 2 пары"
                       << "Команда • 2 пары";
    QTest::newRow("4") << 4 << "Посмотри и запомни 4 пары"
                       << "Команда • 4 пары";
    QTest::newRow("5") << 5 << "Посмотри и запомни 5 пар"
                       << "Команда • 5 пар";
    // 2 and 4 share one Russian form, but 12 goes with 5 although it ends in 2.
    QTest::newRow("12") << 12 << "Посмотри и запомни 12 пар"
                        << "Команда • 12 пар";
  }
  void counts_of_pairs_and_seconds_are_said_in_good_russian() {
    QFETCH(int, count);
    QFETCH(QString, panel);
    QFETCH(QString, team);
    QCOMPARE(MemoryRules::preview_panel_text(count), panel);
    MemoryRules rules;
    rules.reset(2, true, 12);
    // No turn passes here, so the first player stays current and alone carries the arrow. Both
    // entries show the same count because the two play as a team.
    for (int k = 0; k < count; ++k) rules.pair_found();
    QCOMPARE(rules.player_entry(1), team);
    QCOMPARE(rules.player_entry(0), "▶ " + team);
    QCOMPARE(MemoryRules::countdown_line(5), QString("Запоминай. Карточки спрячутся через 5 секунд."));
  }

  void counts_of_pairs_and_seconds_are_said_in_english_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("countdown");
    QTest::newRow("1") << 1 << "Look and remember 1 pair"
                       << "Player 2 • 1 pair"
                       << "Remember them. The cards will hide in 1 second.";
    QTest::newRow("2") << 2 << "Look and remember 2 pairs"
                       << "Player 2 • 2 pairs"
                       << "Remember them. The cards will hide in 2 seconds.";
    QTest::newRow("5") << 5 << "Look and remember 5 pairs"
                       << "Player 2 • 5 pairs"
                       << "Remember them. The cards will hide in 5 seconds.";
  }
  void counts_of_pairs_and_seconds_are_said_in_english() {
    QFETCH(int, count);
    QFETCH(QString, panel);
    QFETCH(QString, player);
    QFETCH(QString, countdown);
    LanguageManager english_app(LaunchArgs(QStringList{"zelvory", "--lang=en"}));
    QCOMPARE(MemoryRules::preview_panel_text(count), panel);
    QCOMPARE(MemoryRules::countdown_line(count), countdown);
    MemoryRules rules;
    rules.reset(2, false, 12);
    rules.pass_turn();  // player 2 finds them all
    for (int k = 0; k < count; ++k) rules.pair_found();
    // The arrow is still on player 2 after several finds: pair_found scores but leaves the turn
    // where it is, and only pass_turn moves it.
    QCOMPARE(rules.player_entry(1), "▶ " + player);
    QCOMPARE(rules.turn_instruction(), QString("Player 2's turn — turn over two cards"));
    QCOMPARE(rules.mode_button_text("duo"), QString("Two players  •  Player 2's turn"));
  }
};

QTEST_GUILESS_MAIN(TestMemoryRules)
#include "test_memory_rules.moc"
