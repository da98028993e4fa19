// Counted texts take Russian's one / few / many forms from the built-in file, which is in place
// from the start, and English on top of it takes its own.
#include <QCoreApplication>
#include <QTest>

#include "engine/launch_args.h"
#include "services/language_manager.h"

namespace {
QString pairs(int count) { return QCoreApplication::translate("ForestOptionsScreen", "%n пар", nullptr, count); }
}  // namespace

class TestRussianForms : public QObject {
  Q_OBJECT

 private slots:
  void counts_take_their_word_form_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");
    QTest::newRow("0") << 0 << "0 пар" << "0 pairs";
    QTest::newRow("1") << 1 << "1 пара" << "1 pair";
    QTest::newRow("2") << 2 << "2 пары" << "2 pairs";
    QTest::newRow("4") << 4 << "4 пары" << "4 pairs";
    QTest::newRow("5") << 5 << "5 пар" << "5 pairs";
    QTest::newRow("11") << 11 << "11 пар" << "11 pairs";
    QTest::newRow("12") << 12 << "12 пар" << "12 pairs";
    QTest::newRow("14") << 14 << "14 пар" << "14 pairs";
    QTest::newRow("21") << 21 << "21 пара" << "21 pairs";
    QTest::newRow("22") << 22 << "22 пары" << "22 pairs";
    QTest::newRow("101") << 101 << "101 пара" << "101 pairs";
    QTest::newRow("111") << 111 << "111 пар" << "111 pairs";
  }
  void counts_take_their_word_form() {
    QFETCH(int, count);
    QFETCH(QString, russian);
    QFETCH(QString, english);
    QCOMPARE(pairs(count), russian);
    {
      const LanguageManager language(LaunchArgs({"zelvory", "--lang=en"}));
      QCOMPARE(pairs(count), english);
    }
    // The English goes with its service; the Russian forms stay.
    QCOMPARE(pairs(count), russian);
  }
};

QTEST_GUILESS_MAIN(TestRussianForms)
#include "test_russian_forms.moc"
