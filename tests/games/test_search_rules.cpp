/*
 * Checks the rules of the search game without a screen: what a tap means, which line of text
 * follows, and how large that text is set. A test gives SearchRules the animals of a level through
 * reset, may tap some by id, and then asks for the lines. What has been found is kept in the rules
 * object between calls, so the order of taps matters. Corrections, found lines and font sizes are
 * static and depend on their arguments and, for the lines, on the current language.
 */
#include <QtTest>

#include "engine/launch_args.h"
#include "games/search/search_rules.h"
#include "services/language_manager.h"

namespace {

// The names as objects of a sentence, as the catalogue gives them.
const QHash<QString, QString> ACCUSATIVE = {
    {"Зайчик", "Зайчика"}, {"Ёжик", "Ёжика"}, {"Белка", "Белку"}, {"Волк", "Волка"}, {"Совушка", "Совушку"}};

// The id is the name in lower case, which is why the tests tap "зайчик" for "Зайчик". The records
// keep the order of the list, and the lines name the animals in that order.
QJsonArray animals(const QList<std::pair<QString, bool>>& list) {
  QJsonArray result;
  for (const auto& [name, target] : list)
    result.append(QJsonObject{{"id", name.toLower()},
                              {"name", name},
                              {"name_acc", ACCUSATIVE.value(name)},
                              {"color", "серый"},
                              {"target", target}});
  return result;
}

}  // namespace

class TestSearchRules : public QObject {
  Q_OBJECT
 private slots:
  void taps_before_play_on_found_animals_and_on_strangers_are_ignored() {
    SearchRules rules;
    rules.reset(animals({{"Зайчик", true}, {"Ёжик", false}}));
    // The second argument says whether play has begun. Before that, a target and a wrong animal
    // are treated alike, and the count of found animals stays at zero.
    QCOMPARE(rules.tap("зайчик", false), SearchRules::Tap::IGNORED);
    QCOMPARE(rules.tap("ёжик", false), SearchRules::Tap::IGNORED);
    QCOMPARE(rules.found_count(), 0);
    QCOMPARE(rules.tap("зайчик", true), SearchRules::Tap::FOUND);
    QCOMPARE(rules.tap("зайчик", true), SearchRules::Tap::IGNORED);  // no second mistake
    QCOMPARE(rules.tap("волк", true), SearchRules::Tap::IGNORED);
    QCOMPARE(rules.tap("ёжик", true), SearchRules::Tap::WRONG);
    QCOMPARE(rules.tap("ёжик", true), SearchRules::Tap::WRONG);  // never becomes found
    // The hedgehog is still in the level, but he is no target: one find out of one target is
    // enough.
    QVERIFY(rules.all_found());
  }

  void a_missing_target_flag_means_a_target() {
    SearchRules rules;
    // The record has no "target" key at all, so the total of 1 can come only from the default.
    rules.reset(QJsonArray{QJsonObject{{"id", "owl"}, {"name", "Совушка"}}});
    QCOMPARE(rules.target_total(), 1);
    QCOMPARE(rules.tap("owl", true), SearchRules::Tap::FOUND);
  }

  void still_searching_line_names_who_is_left_data() {
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QString>("line");
    // Whom we look for is the object: "Ищем белку", never "Ищем: Белка".
    QTest::newRow("nobody found") << QStringList{} << QString("Ищем зайчика, ёжика и белку");
    QTest::newRow("middle found") << QStringList{"ёжик"} << QString("Ищем зайчика и белку");
    QTest::newRow("two of three found") << QStringList{"зайчик", "белка"} << QString("Ищем ёжика");
    // With nobody left to name, the line is the text that was passed in, here the level's task.
    QTest::newRow("all found") << QStringList{"зайчик", "ёжик", "белка"} << QString("Найди трёх зверят");
  }
  void still_searching_line_names_who_is_left() {
    QFETCH(QStringList, found);
    QFETCH(QString, line);
    SearchRules rules;
    // The wolf is no target: he is never named as missing.
    rules.reset(animals({{"Зайчик", true}, {"Волк", false}, {"Ёжик", true}, {"Белка", true}}));
    for (const QString& id : found) QCOMPARE(rules.tap(id, true), SearchRules::Tap::FOUND);
    QCOMPARE(rules.still_searching_line("Найди трёх зверят"), line);
  }

  void completion_line_for_one_and_for_several_targets() {
    SearchRules rules;
    rules.reset(animals({{"Совушка", true}, {"Волк", false}}));
    // No animal has been tapped yet: completion_line names the targets of the level whether or not
    // they were found. With one target it uses the object form and leaves the wolf out.
    QCOMPARE(rules.completion_line(), QString("Нашли совушку!"));
    QCOMPARE(SearchRules::found_line(*rules.animal("волк")), QString("Нашли волка!"));
    // A second reset replaces the animals of the first. If the owl stayed, the line below would
    // name three.
    rules.reset(animals({{"Зайчик", true}, {"Ёжик", true}}));
    // Here the names are the subject.
    QCOMPARE(rules.completion_line(), QString("Все нашлись: Зайчик и Ёжик!"));
  }

  void a_record_without_its_object_form_is_named_as_it_is() {
    SearchRules rules;
    rules.reset(QJsonArray{QJsonObject{{"id", "owl"}, {"name", "Сова"}}});
    // "name_acc" is missing, so the plain name is used, in lower case as it stands inside a
    // sentence.
    QCOMPARE(rules.still_searching_line("Найди"), QString("Ищем сова"));
    QCOMPARE(rules.completion_line(), QString("Нашли сова!"));
  }

  void correction_names_colour_and_animal_then_the_task() {
    SearchRules rules;
    rules.reset(
        QJsonArray{QJsonObject{{"id", "fox"}, {"name", "Лисичка"}, {"color", "рыжая"}, {"target", false}}});
    // The name stays in its basic form here, since "Это" is followed by the subject form, and it
    // is lowered to "лисичка". The task is added unchanged after a space.
    QCOMPARE(SearchRules::correction(*rules.animal("fox"), "Найди ёжика."),
             QString("Это рыжая лисичка. Найди ёжика."));
  }

  // What the child hears while searching in English: the level's English names, the object
  // form with its article, "and" before the last one left.
  void the_lines_of_a_search_read_as_english_data() {
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QString>("still_searching");
    QTest::addColumn<QString>("last_find");
    QTest::newRow("nobody found") << QStringList{}
                                  << "Still looking for the bunny, the hedgehog and the squirrel"
                                  << "";
    QTest::newRow("one found") << QStringList{"hedgehog"} << "Still looking for the bunny and the squirrel"
                               << "You found the hedgehog!";
    QTest::newRow("two found") << QStringList{"hedgehog", "rabbit"} << "Still looking for the squirrel"
                               << "You found the bunny!";
    QTest::newRow("all found") << QStringList{"hedgehog", "rabbit", "squirrel"} << "Find three animals"
                               << "You found the squirrel!";
  }
  void the_lines_of_a_search_read_as_english() {
    QFETCH(QStringList, found);
    QFETCH(QString, still_searching);
    QFETCH(QString, last_find);
    LanguageManager english(LaunchArgs(QStringList{"zelvory", "--lang=en"}));
    // Ids and English names differ on purpose in one record: "rabbit" is called "Bunny", so a line
    // built from the id would fail. "name_acc" holds the Russian name, which would show up if the
    // English form were passed over.
    auto record = [](const char* id, const char* ru, const char* en, const char* colour_en, bool target) {
      return QJsonObject{{"id", id},
                         {"name", ru},
                         {"name_en", en},
                         {"name_acc", ru},
                         {"name_acc_en", QString("the ") + QString(en).toLower()},
                         {"color", "серый"},
                         {"color_en", colour_en},
                         {"target", target}};
    };
    SearchRules rules;
    rules.reset(QJsonArray{record("rabbit", "Зайчик", "Bunny", "white", true),
                           record("wolf", "Волк", "Wolf", "grey", false),
                           record("hedgehog", "Ёжик", "Hedgehog", "prickly", true),
                           record("squirrel", "Белка", "Squirrel", "red", true)});
    for (const QString& id : found) QCOMPARE(rules.tap(id, true), SearchRules::Tap::FOUND);
    QCOMPARE(rules.still_searching_line("Find three animals"), still_searching);
    // The find line is about the animal tapped last: after "hedgehog", "rabbit" it names the
    // bunny. The first row has no find to speak of and skips the check.
    if (!found.isEmpty()) QCOMPARE(SearchRules::found_line(*rules.animal(found.last())), last_find);
    // This holds in every row, even with nobody found. Unlike the Russian line for several
    // targets, the English one uses the object forms with their articles.
    QCOMPARE(rules.completion_line(),
             QString("You found them all: the bunny, the hedgehog and the squirrel!"));
    QCOMPARE(SearchRules::correction(*rules.animal("wolf"), "Find the bunny."),
             QString("That's the grey wolf. Find the bunny."));
  }

  void text_sizes_shrink_with_length_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("task");
    QTest::addColumn<int>("intro");
    // Most rows stand in pairs on the two sides of a limit. The task is set at 34 up to 32
    // characters, 25 up to 48, 20 up to 70 and 17 beyond; the intro at 27 up to 48, 24 up to 68,
    // 22 up to 96 and 20 beyond.
    const int rows[][3] = {{32, 34, 27}, {33, 25, 27}, {48, 25, 27}, {49, 20, 24}, {68, 20, 24},
                           {69, 20, 22}, {70, 20, 22}, {71, 17, 22}, {96, 17, 22}, {97, 17, 20}};
    for (const auto& row : rows) QTest::addRow("%d characters", row[0]) << row[0] << row[1] << row[2];
  }
  void text_sizes_shrink_with_length() {
    QFETCH(int, length);
    QFETCH(int, task);
    QFETCH(int, intro);
    // In UTF-8 this letter takes two bytes. A length counted in bytes would make 64 of the 32 in
    // the first row and choose 20 instead of 34.
    const QString text(length, QChar(u'ж'));  // Cyrillic counts as one character each
    QCOMPARE(SearchRules::task_font_size(text), task);
    QCOMPARE(SearchRules::intro_body_font_size(text), intro);
  }
};

QTEST_GUILESS_MAIN(TestSearchRules)
#include "test_search_rules.moc"
