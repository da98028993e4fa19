/*
 * Tests the two halves of the voice check on small samples, then runs both over the app's real
 * texts. SourceScan gathers the lines that code hands to the voice, and SpokenCheck names what is
 * wrong with a line, or gives an empty string. The last test joins the scanned lines with those
 * from DataLines, judges each one and makes sure the expected groups turned up.
 */
#include <QSet>
#include <QtTest>

#include "data_lines.h"
#include "engine/resources.h"
#include "source_scan.h"
#include "spoken_check.h"

// The voice coverage check: what it judges wrong, what it finds in code, then the whole app.
class TestVoiceCover : public QObject {
  Q_OBJECT

  static QStringList texts_of(const QString& code) {
    // A new scan for each sample keeps constants and functions of one row from reaching the next.
    SourceScan scan;
    scan.add_file("games/demo/demo_screen.cpp", code);
    QStringList texts;
    for (const SpokenLine& line : scan.lines()) texts.append(line.text);
    return texts;
  }

 private slots:
  // An empty problem means the text passes; otherwise the column holds the exact word the check
  // must return.
  void a_text_is_judged_as_the_voice_reads_it_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::newRow("plain") << "Найди ёжика!"
                           << "";
    QTest::newRow("signs the cleaning drops") << "✓ Лёгкий › 🔊"
                                              << "";
    // Placeholders pass even with a Latin letter in them, as in %L2, while a real Latin word is
    // refused.
    QTest::newRow("placeholders") << "Пройдено %1 из %L2"
                                  << "";
    QTest::newRow("nothing") << ""
                             << "empty";
    QTest::newRow("blanks") << "   "
                            << "empty";
    // The same sign passes beside words above; alone it leaves nothing to read, so the result is
    // the same as for a blank text.
    QTest::newRow("a sign alone") << "🔊"
                                  << "empty";
    QTest::newRow("latin word") << "Нажми OK"
                                << "latin";
    QTest::newRow("latin with an accent") << "Кафе «Café»"
                                          << "latin";
    QTest::newRow("another alphabet") << "Угол α"
                                      << "sign";
  }
  void a_text_is_judged_as_the_voice_reads_it() {
    QFETCH(QString, text);
    QFETCH(QString, problem);
    QCOMPARE(SpokenCheck::problem(text), problem);
  }

  // Each row gives a piece of C++ and the texts expected from it. The comparison covers order and
  // number too, so an extra, missing or swapped text fails the row.
  void the_scan_follows_what_a_call_hands_to_the_voice_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("literal, owner left out")
        << R"(void S::f() { app().voice().say(this, "Привет!"); })" << QStringList{"Привет!"};
    QTest::newRow("constant") << R"(static inline const QString DONE = "Готово!";
void S::f() { say(DONE); })" << QStringList{"Готово!"};
    // The text is found through the function's return value, and %1 stays as written because
    // nothing is run.
    QTest::newRow("function of another class")
        << R"(QString Rules::pair(int n) { return QString("Пара %1!").arg(n); }
void S::f() { say(Rules::pair(2)); })"
        << QStringList{"Пара %1!"};
    // Both branches of a condition count, since either may be spoken.
    QTest::newRow("variable")
        << R"(void S::f(bool ok) { const QString line = ok ? "Да" : "Нет"; say(line); })"
        << QStringList{"Да", "Нет"};
    // Only the first argument of t() is expected; the second one is left out.
    QTest::newRow("english variant") << R"(void S::f() { app().voice().hint(this, t("Смотри", "Look")); })"
                                     << QStringList{"Смотри"};
    // The one expected text comes from set_status(), which counts as speech here. The name
    // say_count must not be mistaken for a call.
    QTest::newRow("comments, logs, labels") << R"(void S::f() {
  // say("Старое");
  qWarning() << "Ошибка" << say_count;
  ForestUI::label(root, "Метка", rect);
  set_status("Новое");
})" << QStringList{"Новое"};
    // Adjacent literals join into one text, the lone blank is dropped, and the constant's text
    // follows the literals of the call itself.
    QTest::newRow("joined parts") << R"(const QString A = "Раз";
void S::f() { say(A + " " + "два" "три"); })"
                                  << QStringList{"дватри", "Раз"};
    // The scan keeps texts that the check would refuse. Dropping them here would hide them from
    // the last test.
    QTest::newRow("own latin and sign texts count")
        << R"(void S::f() { say("Hello"); say("🔊"); })" << QStringList{"Hello", "🔊"};
    // The second argument of tr() is a note for translators and must not appear among the texts.
    QTest::newRow("tr and its note") << R"(void S::f() { say(tr("Ура!")); say(tr("Лук", "the vegetable")); })"
                                     << QStringList{"Ура!", "Лук"};
    QTest::newRow("counted text") << R"(void S::f(int n) { say(tr("Осталось: %n", nullptr, n)); })"
                                  << QStringList{"Осталось: %n"};
    QTest::newRow("constant marked for translation")
        << R"(static inline const QString DONE = QT_TR_NOOP("Готово!");
void S::f() { say(tr(qUtf8Printable(DONE))); })"
        << QStringList{"Готово!"};
    // An index known only at run time brings in the whole table, in its written order. The context
    // "Rules" is not a text.
    QTest::newRow("table marked with its context")
        << R"(const char* const NAMES[] = {QT_TRANSLATE_NOOP("Rules", "Лиса"), QT_TRANSLATE_NOOP("Rules", "Ёж")};
void S::f(int i) { say(QCoreApplication::translate("Rules", NAMES[i])); })"
        << QStringList{"Лиса", "Ёж"};
    QTest::newRow("translate with its context")
        << R"(void S::f() { say(QCoreApplication::translate("Rules", "Привет, %1!").arg(name)); })"
        << QStringList{"Привет, %1!"};
    // Neither the declaration nor the wrapper's own parameter holds a literal, so the list is
    // empty.
    QTest::newRow("declarations are no calls") << R"(void say(const QString& text);
void S::say(const QString& text) { app().voice().say(this, text); })"
                                               << QStringList{};
  }
  void the_scan_follows_what_a_call_hands_to_the_voice() {
    QFETCH(QString, code);
    QFETCH(QStringList, texts);
    QCOMPARE(texts_of(code), texts);
  }

  // Groups are worked out from the path alone. These names must agree with the list at the end of
  // the last test.
  void a_text_belongs_to_the_part_it_is_written_in_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("group");
    QTest::newRow("game") << "games/memory/memory_rules.cpp"
                          << "memory";
    QTest::newRow("journey mechanics") << "extras/forest_trails_mechanics.h"
                                       << "trails";
    QTest::newRow("three games in one") << "games/forest_activity/forest_activity_screen.h"
                                        << "workshop/orchestra/garden";
    QTest::newRow("frame") << "kit/mini_game_screen.cpp"
                           << "kit";
    QTest::newRow("stories") << "services/world_state.cpp"
                             << "journey";
  }
  void a_text_belongs_to_the_part_it_is_written_in() {
    QFETCH(QString, path);
    QFETCH(QString, group);
    QCOMPARE(SourceScan::group_of(path), group);
  }

  // Failures are collected and reported together, each with its problem, source and text, so one
  // run shows them all.
  void every_text_of_the_app_reads_well() {
    QList<SpokenLine> lines = DataLines::all();
    SourceScan scan;
    scan.add_folder(QString(ZELVORY_SOURCE_DIR) + "/src");
    lines.append(scan.lines());
    QSet<QString> groups;
    QStringList failures;
    for (const SpokenLine& line : lines) {
      // The group is noted before the text is judged, so a group counts as found even when its
      // text fails.
      groups.insert(line.group);
      const QString problem = SpokenCheck::problem(line.text);
      if (!problem.isEmpty()) failures.append(problem + ": " + line.source + ": " + line.text);
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    // Every part of the app was found: a scan that finds nothing passes nothing.
    for (const char* group : {"search", "mother-baby", "memory", "treat", "spot-difference", "coloring",
                              "puzzle", "fishing", "trails", "workshop/orchestra/garden", "disco", "camera",
                              "runner", "hub", "journey", "meadow", "title", "level select", "kit"})
      QVERIFY2(groups.contains(QString::fromUtf8(group)), group);
  }
};

QTEST_MAIN(TestVoiceCover)
#include "test_voice_cover.moc"
