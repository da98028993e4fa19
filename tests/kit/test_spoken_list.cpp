/*
 * Checks how SpokenList::join turns a list into one phrase in Russian and English: commas between
 * items, the language's word for "and" before the last, and no comma ahead of it.
 */
#include <QtTest>

#include "engine/launch_args.h"
#include "kit/spoken_list.h"
#include "services/language_manager.h"

class TestSpokenList : public QObject {
  Q_OBJECT
 private slots:
  void a_list_is_said_with_commas_and_and_before_the_last_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("said");
    const QStringList ru{"лису", "ёжика", "белку", "сову"};
    const QStringList en{"the fox", "the hedgehog", "the squirrel", "the owl"};
    // An empty list gives an empty phrase, and a single item is said without any joining word.
    QTest::newRow("nothing") << "ru" << QStringList{} << "";
    QTest::newRow("one, Russian") << "ru" << ru.mid(0, 1) << "лису";
    QTest::newRow("two, Russian") << "ru" << ru.mid(0, 2) << "лису и ёжика";
    QTest::newRow("three, Russian") << "ru" << ru.mid(0, 3) << "лису, ёжика и белку";
    QTest::newRow("four, Russian") << "ru" << ru << "лису, ёжика, белку и сову";
    QTest::newRow("one, English") << "en" << en.mid(0, 1) << "the fox";
    QTest::newRow("two, English") << "en" << en.mid(0, 2) << "the fox and the hedgehog";
    QTest::newRow("three, English") << "en" << en.mid(0, 3) << "the fox, the hedgehog and the squirrel";
    QTest::newRow("four, English") << "en" << en << "the fox, the hedgehog, the squirrel and the owl";
    // An item that holds a placeholder of its own is said as it is.
    QTest::newRow("items with %1") << "en" << QStringList{"%1", "%2"} << "%1 and %2";
  }
  void a_list_is_said_with_commas_and_and_before_the_last() {
    QFETCH(QString, language);
    QFETCH(QStringList, items);
    QFETCH(QString, said);
    // join() is not told the language, so the manager has to be built first and stay alive during
    // the call.
    LanguageManager speaking(LaunchArgs(QStringList{"zelvory", "--lang=" + language}));
    QCOMPARE(SpokenList::join(items), said);
  }
};

QTEST_GUILESS_MAIN(TestSpokenList)
#include "test_spoken_list.moc"
