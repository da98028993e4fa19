/*
 * Checks MotherBabyRules without a screen: the card layout, the easy cut of a level, the joining
 * of pairs, the curve between them and the sentences spoken about a baby. Most of it goes through
 * static functions that turn values into values; only the joining test keeps an object, whose
 * selection and joined pairs carry over from one press to the next. The tests that make no
 * LanguageManager expect Russian, and those that make one with --lang=en expect English.
 */
#include <QJsonArray>
#include <QtTest>

#include "engine/data_text.h"
#include "engine/launch_args.h"
#include "games/mother_baby/mother_baby_rules.h"
#include "services/language_manager.h"

namespace {

// Builds a level whose texts speak of five families whatever the lists hold, so a test can tell
// whether for_play replaced them. The number 7 is there to show that other fields survive the cut.
QJsonObject level(const QStringList& pairs, const QStringList& mothers) {
  return QJsonObject{{"number", 7},
                     {"task", "Соедини пять семей"},
                     {"spoken_task", "Собери пять семей."},
                     {"pairs", QJsonArray::fromStringList(pairs)},
                     {"parent_order", QJsonArray::fromStringList(mothers)}};
}

// A missing or non-array value becomes an empty list, so a lost field shows up as a failed
// comparison.
QStringList ids(const QJsonValue& value) {
  QStringList list;
  for (const QJsonValue& id : value.toArray()) list.append(id.toString());
  return list;
}

}  // namespace

class TestMotherBabyRules : public QObject {
  Q_OBJECT
 private slots:
  // Each row fills the same band of 704 units: count cards and count + 1 equal gaps, since there
  // is a gap above the first card and below the last. For three cards that is 3 x 202 + 4 x 24.5 =
  // 606 + 98 = 704.
  void the_columns_share_the_band_evenly_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("gap");
    // A single card is no taller than one of five, so the gaps take up the rest: 128 + 2 x 288 =
    // 704.
    QTest::newRow("one card, centred") << 1 << 128.0 << 288.0;
    QTest::newRow("two") << 2 << 270.0 << 164.0 / 3;
    QTest::newRow("three") << 3 << 202.0 << 24.5;
    QTest::newRow("four") << 4 << 158.0 << 14.4;
    QTest::newRow("five") << 5 << 128.0 << 32.0 / 3;
  }
  void the_columns_share_the_band_evenly() {
    QFETCH(int, count);
    QFETCH(double, height);
    QFETCH(double, gap);
    QCOMPARE(MotherBabyRules::card_height(count), height);
    // Gaps such as 164 / 3 have no exact double, so they are compared with a tolerance; the
    // heights are whole numbers and can be compared directly.
    QVERIFY(qAbs(MotherBabyRules::card_gap(count) - gap) < 1e-9);
    // The last argument picks the column: true gives the babies at x = 82, false the mothers at x
    // = 1250. The first card is taken from one column and the last from the other, so both columns
    // are held to the same band.
    const QRectF first = MotherBabyRules::card_rect(count, 0, true);
    const QRectF last = MotherBabyRules::card_rect(count, count - 1, false);
    QVERIFY(qAbs(first.top() - (MotherBabyRules::BAND_TOP + gap)) < 1e-9);
    QVERIFY(qAbs(MotherBabyRules::BAND_TOP + MotherBabyRules::BAND_HEIGHT - last.bottom() - gap) < 1e-9);
    QCOMPARE(first.left(), 82.0);
    QCOMPARE(last.left(), 1250.0);
    QCOMPARE(first.width(), 340.0);
  }

  // Six cards of 128 would need 768 units and the band has 704, so beyond five the cards must
  // shrink to keep MIN_GAP between them.
  void a_long_hand_made_column_still_fits_without_overlap() {
    for (int count : {6, 8}) {
      const QRectF top = MotherBabyRules::card_rect(count, 0, true);
      QVERIFY(top.top() >= MotherBabyRules::BAND_TOP);
      for (int row = 1; row < count; ++row) {
        const QRectF above = MotherBabyRules::card_rect(count, row - 1, true);
        const QRectF card = MotherBabyRules::card_rect(count, row, true);
        // The small allowance forgives rounding when a gap is exactly MIN_GAP.
        QVERIFY2(card.top() >= above.bottom() + MotherBabyRules::MIN_GAP - 1e-9,
                 qPrintable(QString("%1 cards: row %2 overlaps").arg(count).arg(row)));
      }
      QVERIFY(MotherBabyRules::card_rect(count, count - 1, true).bottom() <=
              MotherBabyRules::BAND_TOP + MotherBabyRules::BAND_HEIGHT);
    }
  }

  // The cut keeps the first three babies and drops the mothers of the others, leaving the rest in
  // their order: hen, duck, owl, fox, bear becomes duck, owl, fox.
  void easy_play_keeps_three_families_and_their_mothers_in_order() {
    const QJsonObject easy = MotherBabyRules::for_play(
        level({"owl", "fox", "duck", "bear", "hen"}, {"hen", "duck", "owl", "fox", "bear"}), true);
    QCOMPARE(ids(easy.value("pairs")), (QStringList{"owl", "fox", "duck"}));
    QCOMPARE(ids(easy.value("parent_order")), (QStringList{"duck", "owl", "fox"}));
    QCOMPARE(easy.value("task").toString(), QString("Соедини три семьи"));
    QCOMPARE(easy.value("spoken_task").toString(),
             QString("Нажми на малыша и найди его маму. Собери три семьи."));
    QCOMPARE(easy.value("number").toInt(), 7);

    // Independent play, and a level of three, are played as they are.
    const QJsonObject five =
        level({"owl", "fox", "duck", "bear", "hen"}, {"hen", "duck", "owl", "fox", "bear"});
    // The whole object is compared, so texts, number and both orders must come back unchanged.
    QCOMPARE(MotherBabyRules::for_play(five, false), five);
    const QJsonObject three = level({"owl", "fox", "duck"}, {"fox", "duck", "owl"});
    QCOMPARE(MotherBabyRules::for_play(three, true), three);
  }

  void easy_play_never_lines_the_mothers_up_with_their_babies() {
    // A generated order rotated by three: cut to three, it would stand straight across.
    const QJsonObject easy =
        MotherBabyRules::for_play(level({"a", "b", "c", "d"}, {"d", "a", "b", "c"}), true);
    // Dropping d from d, a, b, c leaves a, b, c, which is the babies' own order, so for_play has
    // to rearrange the mothers once more after the cut.
    const QStringList mothers = ids(easy.value("parent_order"));
    QCOMPARE(mothers.size(), 3);
    QVERIFY(mothers != ids(easy.value("pairs")));
    // Only the membership is fixed here; any order that differs from the babies' will do.
    QCOMPARE(QSet<QString>(mothers.begin(), mothers.end()), (QSet<QString>{"a", "b", "c"}));
  }

  // One object is pressed through a whole round, so each line depends on the state left by those
  // before it. The second argument of a press says whether play has started.
  void a_baby_then_its_mother_joins_them_and_wrong_taps_say_why() {
    MotherBabyRules rules;
    rules.reset({"fox", "bear"}, {"bear", "fox"});
    using Press = MotherBabyRules::Press;
    QCOMPARE(rules.press_baby("fox", false), Press::IGNORED);   // before the start
    QCOMPARE(rules.press_parent("fox", true), Press::NO_BABY);  // a mother first selects nothing
    QVERIFY(rules.selected().isEmpty());
    QCOMPARE(rules.press_baby("fox", true), Press::SELECTED);
    // The mothers are named by family id, so "bear" is wrong while the fox cub is selected.
    QCOMPARE(rules.press_parent("bear", true), Press::WRONG_MOTHER);
    QCOMPARE(rules.selected(), QString("fox"));  // the baby stays selected
    // With a baby selected, the hint is for that baby's family.
    QCOMPARE(rules.hint_family(), QString("fox"));
    QCOMPARE(rules.press_baby("bear", true), Press::SELECTED);  // the selection moves
    QCOMPARE(rules.press_baby("fox", true), Press::SELECTED);
    QCOMPARE(rules.press_parent("fox", true), Press::JOINED);
    // A join clears the selection, so the next pair must begin with a baby again.
    QVERIFY(rules.selected().isEmpty());
    QCOMPARE(rules.press_baby("fox", true), Press::IGNORED);  // joined cards react to nothing
    QCOMPARE(rules.press_parent("fox", true), Press::IGNORED);
    // With nothing selected, the hint falls to the first baby not yet joined; fox is done, so bear
    // is left.
    QCOMPARE(rules.hint_family(), QString("bear"));
    QVERIFY(!rules.all_joined());
    rules.press_baby("bear", true);
    QCOMPARE(rules.press_parent("bear", true), Press::JOINED);
    QVERIFY(rules.all_joined());
    // An empty id means there is no family left to help with.
    QVERIFY(rules.hint_family().isEmpty());
  }

  void the_joining_curve_leaves_and_arrives_level() {
    const QPointF from(422, 300), to(1250, 640);
    // 25 points make 24 steps, so index 12 is the exact middle and index 23 is the last point
    // before the end.
    const QList<QPointF> points = MotherBabyRules::curve_points(from, to);
    QCOMPARE(points.size(), 25);
    QCOMPARE(points.first(), from);
    QCOMPARE(points.last(), to);
    // Both ends are horizontal: the first and last steps barely climb.
    QVERIFY(qAbs(points[1].y() - from.y()) < 0.05 * qAbs(points[1].x() - from.x()));
    QVERIFY(qAbs(points[23].y() - to.y()) < 0.05 * qAbs(points[23].x() - to.x()));
    // The curve is symmetric, so its middle point is halfway between the ends: (422 + 1250) / 2 =
    // 836 and (300 + 640) / 2 = 470.
    QVERIFY(qAbs(points[12].x() - 836) < 1e-9);
    QVERIFY(qAbs(points[12].y() - 470) < 1e-9);
  }

  // The name is used where the baby acts and the genitive after "для", so the two forms are stored
  // apart and neither is made from the other.
  void the_words_for_a_baby_are_good_russian() {
    MotherBabyRules::Family fox;
    fox.baby_name = "Лисёнок";
    fox.baby_genitive = "лисёнка";
    QCOMPARE(MotherBabyRules::looking_line(fox), QString("Где мама? Лисёнок ищет маму."));
    QCOMPARE(MotherBabyRules::wrong_mother_line(fox), QString("Это другая мама. Найди маму для лисёнка."));
    QCOMPARE(MotherBabyRules::joined_line(fox), QString("Правильно! Лисёнок нашёл маму."));
    // Without a form for "для", the baby is named as the one who looks.
    MotherBabyRules::Family duck;
    // The name is given in lower case here, yet the sentence below must start with a capital.
    duck.baby_name = "утёнок";
    QCOMPARE(MotherBabyRules::wrong_mother_line(duck), QString("Это другая мама. Утёнок ищет свою маму."));
    // The noun follows the number: 50 takes "уровней", 21 takes "уровень".
    QCOMPARE(MotherBabyRules::all_levels_title(50), QString("Все 50 уровней пройдены!"));
    QCOMPARE(MotherBabyRules::all_levels_title(21), QString("Все 21 уровень пройдены!"));
    QCOMPARE(MotherBabyRules::progress_text(1, 3), QString("♥  1/3"));
  }

  // In English the card shows the baby's English name, and a sentence names it with its
  // article: "Yes! The fox cub found its mum."
  void the_words_for_a_baby_read_as_english_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("caption") << "caption"
                             << "Fox cub";
    QTest::newRow("mother's caption") << "mother"
                                      << "Mummy fox";
    // The stored form "the fox cub" already has its article: it goes into the middle of a sentence
    // as it is, and gets a capital where it opens one.
    QTest::newRow("task while looking") << "looking task"
                                        << "Find the fox cub's mum";
    QTest::newRow("looking") << "looking"
                             << "Where's mum? The fox cub is looking for its mum.";
    QTest::newRow("wrong mother") << "wrong"
                                  << "That's a different mum. Find the fox cub's mum.";
    QTest::newRow("joined task") << "joined task"
                                 << "The fox cub found its mum!";
    QTest::newRow("joined") << "joined"
                            << "Yes! The fox cub found its mum.";
    // One level gets a sentence of its own, without "all" and without the plural.
    QTest::newRow("one level") << "levels 1"
                               << "You finished 1 level!";
    QTest::newRow("fifty levels") << "levels 50"
                                  << "You finished all 50 levels!";
  }
  void the_words_for_a_baby_read_as_english() {
    QFETCH(QString, line);
    QFETCH(QString, expected);
    // Nothing is handed this object; making it is what switches the texts to English. It has to
    // exist before family_from picks the names and stay alive while the lines are built.
    LanguageManager english(LaunchArgs(QStringList{"zelvory", "--lang=en"}));
    const MotherBabyRules::Family fox =
        MotherBabyRules::family_from("fox", QJsonObject{{"baby_name", "Лисёнок"},
                                                        {"baby_name_en", "Fox cub"},
                                                        {"baby_genitive", "лисёнка"},
                                                        {"baby_genitive_en", "the fox cub"},
                                                        {"parent_name", "Мама-лиса"},
                                                        {"parent_name_en", "Mummy fox"}});
    // All the lines are built for every row and the row's key picks one, so a key missing here
    // gives an empty string and fails the comparison.
    const QHash<QString, QString> said{
        {"caption", fox.baby_name},
        {"mother", fox.parent_name},
        {"looking task", MotherBabyRules::looking_task(fox)},
        {"looking", MotherBabyRules::looking_line(fox)},
        {"wrong", MotherBabyRules::wrong_mother_line(fox)},
        {"joined task", MotherBabyRules::joined_task(fox)},
        {"joined", MotherBabyRules::joined_line(fox)},
        {"levels 1", MotherBabyRules::all_levels_title(1)},
        {"levels 50", MotherBabyRules::all_levels_title(50)},
    };
    QCOMPARE(said.value(line), expected);
  }

  void easy_play_speaks_the_language_of_the_moment() {
    QJsonObject hand_made =
        level({"fox", "bear", "owl", "hen", "deer"}, {"bear", "owl", "hen", "deer", "fox"});
    // The English texts speak of five families, so the cut has to replace them as well as the
    // Russian ones; otherwise pick would still return "five" for a level of three.
    hand_made["task_en"] = "Join five families";
    hand_made["spoken_task_en"] = "Bring five families together.";
    LanguageManager english(LaunchArgs(QStringList{"zelvory", "--lang=en"}));
    const QJsonObject easy = MotherBabyRules::for_play(hand_made, true);
    QCOMPARE(DataText::pick(easy, "task"), QString("Join three families"));
    QCOMPARE(DataText::pick(easy, "spoken_task"),
             QString("Tap a baby and find its mum. Bring three families together."));
  }
};

// Rectangles, points and strings need no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TestMotherBabyRules)
#include "test_mother_baby_rules.moc"
