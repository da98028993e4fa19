/*
 * Fixes the results of the TreatRules functions: the card layout, the reading of foods and
 * animals, and the lines shown or spoken. The JSON is written into the tests, so no data file is
 * needed. The language is shared state: the functions take no language argument, yet they answer
 * in English once a LanguageManager made with the English launch argument exists.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include "engine/launch_args.h"
#include "games/treat/treat_rules.h"
#include "services/language_manager.h"

class TestTreatRules : public QObject {
  Q_OBJECT
 private slots:
  // Two and four cards use two columns, and the other counts use three, even a single card. Rows
  // are the count divided by the columns, rounded up: 7 cards in 3 columns need 3 rows. With three
  // columns the side stays 307 for one row or two, so the width limits it there; a third row makes
  // the height the limit and brings it down to 220.
  void cards_take_two_or_three_columns_and_the_largest_side_that_fits_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("side");
    QTest::newRow("1") << 1 << 3 << 1 << 307;
    QTest::newRow("2 side by side") << 2 << 2 << 1 << 350;
    QTest::newRow("3") << 3 << 3 << 1 << 307;
    QTest::newRow("4 as two by two") << 4 << 2 << 2 << 343;
    QTest::newRow("5") << 5 << 3 << 2 << 307;
    QTest::newRow("6") << 6 << 3 << 2 << 307;
    QTest::newRow("7") << 7 << 3 << 3 << 220;
    QTest::newRow("8") << 8 << 3 << 3 << 220;
    QTest::newRow("9") << 9 << 3 << 3 << 220;
  }
  void cards_take_two_or_three_columns_and_the_largest_side_that_fits() {
    QFETCH(int, count);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, side);
    const TreatRules::Layout layout = TreatRules::layout(count);
    QCOMPARE(layout.columns, columns);
    QCOMPARE(layout.rows, rows);
    QCOMPARE(layout.side, side);
    QCOMPARE(layout.cards.size(), count);

    // Every card square, inside the area, a whole gap away from every other.
    const double near = TreatRules::GAP / 2 - 1;
    for (int i = 0; i < count; ++i) {
      const QRectF card = layout.cards[i];
      QCOMPARE(card.width(), double(side));
      QCOMPARE(card.height(), double(side));
      QVERIFY2(TreatRules::AREA.contains(card), qPrintable(QString("card %1 leaves the area").arg(i)));
      // Each card is grown by one unit less than half the gap on every side. Two cards a whole GAP
      // apart then still have 2 units between them, so rounding cannot make them meet, while cards
      // clearly closer than that overlap and fail.
      for (int j = i + 1; j < count; ++j)
        QVERIFY(!card.adjusted(-near, -near, near, near)
                     .intersects(layout.cards[j].adjusted(-near, -near, near, near)));
    }
    // The block is centred in the area, and each row in its line, a short last row too.
    const double top = layout.cards.first().top(), bottom = layout.cards.last().bottom();
    // The first card stands for the top edge and the last for the bottom edge, which holds because
    // the cards are listed row by row.
    QCOMPARE(top - TreatRules::AREA.top(), TreatRules::AREA.bottom() - bottom);
    for (int row = 0; row < rows; ++row) {
      // The last row may be short. Five cards in three columns give row 1 the cards from 3 to
      // min(5, 6) - 1 = 4, and those two must still have equal space to their left and right.
      const int first = row * columns, last = std::min(count, first + columns) - 1;
      QCOMPARE(layout.cards[first].left() - TreatRules::AREA.left(),
               TreatRules::AREA.right() - layout.cards[last].right());
      // A row of one card has no neighbour to measure. With seven cards the last row starts at
      // index 6, and index 7 would be past the end of the list.
      if (last > first)
        QCOMPARE(layout.cards[first + 1].left() - layout.cards[first].right(), TreatRules::GAP);
    }
  }

  void no_cards_have_no_layout() { QVERIFY(TreatRules::layout(0).cards.isEmpty()); }

  // The result follows the level's own list, not the foods table. Foods missing from the table go
  // to the second list, also in the order the level names them.
  void options_keep_file_order_and_leave_out_unknown_foods() {
    const QJsonObject foods = QJsonDocument::fromJson(R"({"nuts": {"path": "n.png", "name_ru": "Орешки"},
                                                        "honey": {"path": "h.png", "name_ru": "Мёд"}})")
                                  .object();
    const QJsonObject level =
        QJsonDocument::fromJson(R"({"options": ["honey", "cake", "nuts", "stone"]})").object();
    QStringList unknown;
    QCOMPARE(TreatRules::known_options(level, TreatRules::read_foods(foods), &unknown),
             (QStringList{"honey", "nuts"}));
    QCOMPARE(unknown, (QStringList{"cake", "stone"}));
    QCOMPARE(TreatRules::read_foods(foods).value("honey").name, QString("Мёд"));
  }

  // Both categories end up in one table keyed by id. The record without an id is left out, so
  // three records give two animals.
  void every_category_of_the_catalogue_gives_animals() {
    const QJsonObject catalogue = QJsonDocument::fromJson(R"({"categories": {
        "mammals": [{"id": "fox", "path": "fox.png", "name_ru": "Лиса"}, {"path": "nobody.png"}],
        "birds": [{"id": "owl", "path": "owl.png", "name_ru": "Сова"}]}})")
                                      .object();
    const auto animals = TreatRules::read_animals(catalogue);
    QCOMPARE(animals.size(), 2);
    QCOMPARE(animals.value("owl").path, QString("owl.png"));
    QCOMPARE(animals.value("fox").name, QString("Лиса"));
  }

  // The lines are built while the table is filled, so the test itself only compares finished text.
  // In Russian the words after the number change with it: 21 takes the singular form, unlike 12.
  void texts_of_the_screen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("level line") << TreatRules::level_line(3, 12, "Серая мышка")
                                << "УРОВЕНЬ 3 ИЗ 12  •  Серая мышка";
    QTest::newRow("progress is the position") << TreatRules::progress_line(1, 12) << "♥  1/12";
    QTest::newRow("right") << TreatRules::right_spoken("Мышка любит сыр.") << "Правильно! Мышка любит сыр.";
    QTest::newRow("wrong line") << TreatRules::wrong_task("Мышка любит сыр.")
                                << "Попробуй ещё. Мышка любит сыр.";
    QTest::newRow("wrong spoken") << TreatRules::wrong_spoken("Мышка любит сыр.")
                                  << "Это угощение не подходит. Мышка любит сыр.";
    QTest::newRow("twelve friends") << TreatRules::completion_body(12)
                                    << "Угощение нашлось для всех 12 лесных друзей.";
    QTest::newRow("twenty-one friends")
        << TreatRules::completion_body(21) << "Угощение нашлось для всех 21 лесного друга.";
  }
  void texts_of_the_screen() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
  }

  // In English the guests and the foods take the data's English names, and the lines
  // around the level's own English read as one sentence.
  void the_screen_speaks_english_data() {
    QTest::addColumn<int>("friends");
    QTest::addColumn<QString>("completion");
    // One friend gets a sentence of its own, without "all". Unlike in Russian, 21 takes the same
    // plural as 12.
    QTest::newRow("one friend") << 1 << "A treat for your 1 forest friend.";
    QTest::newRow("twelve friends") << 12 << "There was a treat for all 12 forest friends.";
    QTest::newRow("twenty-one friends") << 21 << "There was a treat for all 21 forest friends.";
  }
  void the_screen_speaks_english() {
    QFETCH(int, friends);
    QFETCH(QString, completion);
    // Nothing below uses this object by name, but it must exist before the foods and animals are
    // read, because the name in the right language is chosen during reading. It lives until the
    // end of the test, so the lines built further down are in English too.
    LanguageManager english(LaunchArgs(QStringList{"zelvory", "--lang=en"}));
    const QJsonObject foods =
        QJsonDocument::fromJson(R"({"nuts": {"path": "n.png", "name_ru": "Орешки", "name_en": "Nuts"}})")
            .object();
    QCOMPARE(TreatRules::read_foods(foods).value("nuts").name, QString("Nuts"));
    const QJsonObject catalogue = QJsonDocument::fromJson(R"({"categories": {
        "mammals": [{"id": "fox", "path": "fox.png", "name_ru": "Лиса", "name_en": "Fox"}]}})")
                                      .object();
    QCOMPARE(TreatRules::read_animals(catalogue).value("fox").name, QString("Fox"));
    QCOMPARE(TreatRules::level_line(3, 12, "The Little Grey Mouse"),
             QString("LEVEL 3 OF 12  •  The Little Grey Mouse"));
    QCOMPARE(TreatRules::right_spoken("The mouse loves cheese."), QString("Yes! The mouse loves cheese."));
    QCOMPARE(TreatRules::wrong_spoken("The mouse loves cheese."),
             QString("That treat isn't right. The mouse loves cheese."));
    // Only this check depends on the row; the ones above repeat with the same values for each
    // number of friends.
    QCOMPARE(TreatRules::completion_body(friends), completion);
  }
};

QTEST_MAIN(TestTreatRules)
#include "test_treat_rules.moc"
