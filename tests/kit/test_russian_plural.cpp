/*
 * Checks that russian_count writes the number followed by whichever of three word forms fits it.
 */
#include <QTest>

#include "kit/russian_plural.h"

class TestRussianPlural : public QObject {
  Q_OBJECT

 private slots:
  void counts_take_their_word_form_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    // The last digit alone doesn't decide: 21 and 101 take the first form as 1 does, but 11 and
    // 111 take the third, so the last two digits matter as well.
    QTest::newRow("0") << 0 << "0 пар";
    QTest::newRow("1") << 1 << "1 пара";
    QTest::newRow("2") << 2 << "2 пары";
    QTest::newRow("4") << 4 << "4 пары";
    QTest::newRow("5") << 5 << "5 пар";
    QTest::newRow("11") << 11 << "11 пар";
    QTest::newRow("12") << 12 << "12 пар";
    QTest::newRow("14") << 14 << "14 пар";
    QTest::newRow("21") << 21 << "21 пара";
    QTest::newRow("22") << 22 << "22 пары";
    QTest::newRow("111") << 111 << "111 пар";
    QTest::newRow("101") << 101 << "101 пара";
  }
  void counts_take_their_word_form() {
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(russian_count(count, "пара", "пары", "пар"), expected);
  }
};

QTEST_APPLESS_MAIN(TestRussianPlural)
#include "test_russian_plural.moc"
