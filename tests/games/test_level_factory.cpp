/*
 * Checks the level generator that lengthens hand-made level lists for the search, memory and
 * mother-and-baby games. Small helpers invent catalogue entries, hand-made levels and family ids
 * of a chosen count, so each expected value can be worked out by hand. Some tests build a single
 * level from a zero-based position i, others grow whole lists towards 50 and compare length, order
 * and content. The last test reads a catalogue fixture from disk. Table-driven tests take their
 * rows from the function of the same name ending in _data.
 */
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtTest>

#include "engine/launch_args.h"
#include "games/level_factory.h"
#include "packaged_data.h"
#include "services/language_manager.h"

namespace {

// Entries differ only by their index, so a test can tell from an id such as c7 which catalogue
// position was picked. A count of 0 gives an empty list, which stands for having no catalogue.
QJsonArray characters(int count) {
  QJsonArray list;
  for (int k = 0; k < count; ++k)
    list.append(QJsonObject{{"id", QString("c%1").arg(k)},
                            {"name_ru", QString("Зверь%1").arg(k)},
                            {"color_ru", "серый"},
                            {"path", QString("assets/animal_library/c%1.png").arg(k)}});
  return list;
}

// Number, title and decoration texture all change with k, so a level that was moved, replaced or
// regenerated cannot equal the one expected at its place. Numbers start at 1 while textures start
// at 0. The tests also hand this list to the memory and mother-and-baby expanders, which must
// carry it over untouched.
QJsonArray hand_made_search(int count) {
  QJsonArray list;
  for (int k = 0; k < count; ++k)
    list.append(
        QJsonObject{{"number", k + 1},
                    {"title", QString("Ручной %1").arg(k + 1)},
                    {"task", "Найди"},
                    {"spoken_task", "Найди всех."},
                    {"background", "assets/backgrounds/pine-meadow.png"},
                    {"animals", QJsonArray{}},
                    {"decorations", QJsonArray{QJsonObject{{"texture", QString("bush%1.png").arg(k)}}}}});
  return list;
}

// Ids are single letters from A on, so expected combinations read as plain text: ids(5) is A to E.
// The letters run out after 26.
QStringList ids(int count) {
  QStringList list;
  for (int k = 0; k < count; ++k) list.append(QString(QChar('A' + k)));
  return list;
}

// A missing fixture ends the whole test program through qFatal, so no test goes on to compare
// against empty bytes. The name is relative to the games folder of the fixtures.
QByteArray fixture(const char* name) {
  QFile file(QString(ZELVORY_FIXTURES_DIR) + "/games/" + name);
  if (!file.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", name);
  return file.readAll();
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills a table first, and its
// partner then runs once per row, with QFETCH reading columns by name; the name and type there
// must match addColumn.
class TestLevelFactory : public QObject {
  Q_OBJECT
 private slots:
  void a_longer_hand_made_list_is_cut_and_nothing_is_generated() {
    // Sixty levels against a target of 50: the first fifty must come back in order and the last
    // ten are dropped. The catalogue passed along is not empty, so a generated level slipping in
    // would show as a mismatch.
    const QJsonArray base = hand_made_search(60);
    for (const QJsonArray& grown : {LevelFactory::expand_search(base, 50, characters(30)),
                                    LevelFactory::expand_memory(base, 50, characters(30)),
                                    LevelFactory::expand_mother_baby(base, ids(6), 50)}) {
      QCOMPARE(grown.size(), 50);
      for (int k = 0; k < 50; ++k) QCOMPARE(grown.at(k), base.at(k));
    }
  }

  void the_same_inputs_give_the_same_levels() {
    const QJsonArray base = hand_made_search(3);
    // Calling twice with equal arguments exposes a random draw or state kept between calls. Search
    // grows from three hand-made levels here, while the other two games start from an empty list.
    QCOMPARE(LevelFactory::expand_search(base, 50, characters(29)),
             LevelFactory::expand_search(base, 50, characters(29)));
    QCOMPARE(LevelFactory::expand_mother_baby({}, ids(7), 50),
             LevelFactory::expand_mother_baby({}, ids(7), 50));
    QCOMPARE(LevelFactory::expand_memory({}, 50, characters(29)),
             LevelFactory::expand_memory({}, 50, characters(29)));
  }

  void mother_baby_families_and_mothers_by_position_data() {
    QTest::addColumn<int>("families");
    QTest::addColumn<int>("i");
    QTest::addColumn<QStringList>("pairs");
    // The rotation in these rows is 1 + i mod (n - 1) for n families, so it lies between 1 and n -
    // 1 and no mother lands opposite her own baby. For i = 20 and n = 4 that is 1 + 2 = 3.
    QTest::addColumn<QStringList>("mothers");
    // Five ids, size 3: combination 3 is ACD; rotated left by 1.
    QTest::newRow("first level") << 5 << 0 << QStringList{"A", "C", "D"} << QStringList{"C", "D", "A"};
    // (7 + 3) mod 10 = 0: ABC, rotated left by 2.
    QTest::newRow("second level") << 5 << 1 << QStringList{"A", "B", "C"} << QStringList{"C", "A", "B"};
    // i = 35 needs five families: the only combination, rotated by 1 + 35 mod 4 = 4.
    QTest::newRow("five families at 35")
        << 5 << 35 << QStringList{"A", "B", "C", "D", "E"} << QStringList{"E", "A", "B", "C", "D"};
    // i = 20, four of six: combination (140 + 4) mod 15 = 9 is ADEF; rotated left by 3.
    QTest::newRow("four of six at 20")
        << 6 << 20 << QStringList{"A", "D", "E", "F"} << QStringList{"F", "A", "D", "E"};
  }
  void mother_baby_families_and_mothers_by_position() {
    QFETCH(int, families);
    QFETCH(int, i);
    QFETCH(QStringList, pairs);
    QFETCH(QStringList, mothers);
    const QJsonObject level = LevelFactory::mother_baby_level(ids(families), i);
    QCOMPARE(strings(level.value("pairs")), pairs);
    QCOMPARE(strings(level.value("parent_order")), mothers);
    QCOMPARE(level.value("number").toInt(), i + 1);
    // Russian needs one noun form after 3 and 4 and another after 5. A level with some other
    // number of pairs finds no entry, gets an empty string and fails the comparison.
    const QHash<int, QString> tasks{{3, "Соедини 3 семьи"}, {4, "Соедини 4 семьи"}, {5, "Соедини 5 семей"}};
    QCOMPARE(level.value("task").toString(), tasks.value(pairs.size()));
    // Pins the exact number of fields in a generated level, so adding or dropping one has to be
    // matched here.
    QCOMPARE(level.keys().size(), 7);
  }

  // A generated level is made in the language the app speaks: its title, its shown and its
  // spoken task, the count with its noun in the right form.
  void generated_texts_read_in_russian_and_english_data() {
    QTest::addColumn<int>("i");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("3 families, Russian") << 0 << "ru"
                                         << "Утро в лесу · 1"
                                         << "Соедини 3 семьи"
                                         << "Нажми на малыша, а потом найди его маму. Собери 3 семьи.";
    QTest::newRow("4 families, Russian") << 20 << "ru"
                                         << "Утро в лесу · 21"
                                         << "Соедини 4 семьи"
                                         << "Нажми на малыша, а потом найди его маму. Собери 4 семьи.";
    QTest::newRow("5 families, Russian") << 35 << "ru"
                                         << "Мамы спешат домой · 36"
                                         << "Соедини 5 семей"
                                         << "Нажми на малыша, а потом найди его маму. Собери 5 семей.";
    QTest::newRow("3 families, English") << 0 << "en"
                                         << "Morning in the Forest · 1"
                                         << "Join 3 families"
                                         << "Tap a baby, then find its mum. Bring 3 families together.";
    QTest::newRow("5 families, English") << 35 << "en"
                                         << "Mums Hurry Home · 36"
                                         << "Join 5 families"
                                         << "Tap a baby, then find its mum. Bring 5 families together.";
  }
  void generated_texts_read_in_russian_and_english() {
    QFETCH(int, i);
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, task);
    QFETCH(QString, spoken);
    // The level functions take no language argument, so this object, though not used by name
    // again, has to be built before them and stay alive while they run. The first list entry takes
    // the place of the program name.
    LanguageManager speaking(LaunchArgs(QStringList{"zelvory", "--lang=" + language}));
    const QJsonObject level = LevelFactory::mother_baby_level(ids(6), i);
    QCOMPARE(level.value("title").toString(), title);
    QCOMPARE(level.value("task").toString(), task);
    QCOMPARE(level.value("spoken_task").toString(), spoken);
    // Memory's deal of six pairs, and its title from the same position.
    const QJsonObject memory = LevelFactory::memory_level(characters(40), 16);
    QCOMPARE(memory.value("spoken_task").toString(),
             language == "en" ? QString("Look and remember 6 pairs of forest friends.")
                              : QString("Посмотри и запомни 6 пар лесных друзей."));
    QCOMPARE(memory.value("title").toString(),
             language == "en" ? QString("Guests by the Pond · 17") : QString("Гости у пруда · 17"));
  }

  void memory_pairs_and_columns_by_position_data() {
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("columns");
    // Most rows sit on the edges where the pair count steps up, such as 16 and 17 for six to seven
    // pairs. Position 80 shows that the count stays at 12 after position 52.
    const int rows[][3] = {{0, 5, 4},   {3, 5, 4},   {4, 6, 4},   {16, 6, 4}, {17, 7, 4},
                           {23, 7, 4},  {24, 8, 4},  {30, 8, 4},  {31, 9, 5}, {38, 10, 5},
                           {45, 11, 6}, {51, 11, 6}, {52, 12, 6}, {80, 12, 6}};
    for (const auto& row : rows) QTest::addRow("i=%d", row[0]) << row[0] << row[1] << row[2];
  }
  void memory_pairs_and_columns_by_position() {
    QFETCH(int, i);
    QFETCH(int, pairs);
    QFETCH(int, columns);
    // Forty characters leave enough distinct ones for the largest deal of 12 pairs.
    const QJsonObject level = LevelFactory::memory_level(characters(40), i);
    QCOMPARE(level.value("pairs").toArray().size(), pairs);
    QCOMPARE(level.value("columns").toInt(), columns);
    // The second character dealt pins the formula that walks the catalogue. For i = 4 it is 9 * 4
    // + 7 = 43, which wraps round 40 to c3.
    QCOMPARE(level.value("pairs").toArray().at(1).toString(), QString("c%1").arg((9 * i + 7) % 40));
  }

  void memory_columns_by_pair_count_data() {
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("columns");
    // With two cards to a pair, these widths keep the table within four rows: 8 pairs are 16 cards
    // in 4 columns, 9 pairs are 18 cards and need 5, 11 pairs are 22 cards and need 6.
    const int rows[][2] = {{1, 2}, {2, 2}, {3, 4}, {8, 4}, {9, 5}, {10, 5}, {11, 6}, {12, 6}};
    for (const auto& row : rows) QTest::addRow("%d pairs", row[0]) << row[0] << row[1];
  }
  void memory_columns_by_pair_count() {
    QFETCH(int, pairs);
    QFETCH(int, columns);
    QCOMPARE(LevelFactory::memory_columns(pairs), columns);
  }

  void too_small_inputs_stop_the_list_at_the_last_level_that_can_be_formed_data() {
    QTest::addColumn<QString>("game");
    QTest::addColumn<int>("size");
    // The expected length is also the first position i that cannot be formed, since positions
    // count from 0: a length of 18 holds i = 0 to 17.
    QTest::addColumn<int>("expected");
    // Four characters: from i = 18 on five animals would need a character twice.
    QTest::newRow("search, four characters") << "search" << 4 << 18;
    // Eleven characters: slots 0 and 1 always meet, nothing can be generated.
    QTest::newRow("search, eleven characters") << "search" << 11 << 12;
    QTest::newRow("search, no catalogue") << "search" << 0 << 12;
    // 55 and 77 characters: slots five and seven apart meet once six and eight animals hide.
    QTest::newRow("search, 55 characters") << "search" << 55 << 27;
    // These sizes fit slots that lie 11 catalogue places apart: 5 * 11 = 55 and 7 * 11 = 77 both
    // come back to the character of slot 0. The larger catalogue therefore lasts until eight
    // animals are needed, at i = 45.
    QTest::newRow("search, 77 characters") << "search" << 77 << 45;
    // Four families carry positions below 35, three positions below 20.
    QTest::newRow("mother and baby, four families") << "mother_baby" << 4 << 35;
    QTest::newRow("mother and baby, three families") << "mother_baby" << 3 << 20;
    // Even the smallest generated level needs three families, so only the 12 hand-made levels
    // remain.
    QTest::newRow("mother and baby, two families") << "mother_baby" << 2 << 12;
    QTest::newRow("memory, no catalogue") << "memory" << 0 << 12;
  }
  void too_small_inputs_stop_the_list_at_the_last_level_that_can_be_formed() {
    QFETCH(QString, game);
    QFETCH(int, size);
    QFETCH(int, expected);
    const QJsonArray base = hand_made_search(12);
    // Must be set before the call. Qt Test fails the row if this warning does not arrive, and one
    // registration absorbs one message, so a second warning falls through to the rule below.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("остановлены на"));
    QTest::failOnWarning(QRegularExpression(".*"));  // once, not once per missing level
    QJsonArray grown;
    // One branch runs per row. A game name that matches none leaves the list empty, and the length
    // check then fails.
    if (game == "search") grown = LevelFactory::expand_search(base, 50, characters(size));
    if (game == "mother_baby") grown = LevelFactory::expand_mother_baby(base, ids(size), 50);
    if (game == "memory") grown = LevelFactory::expand_memory(base, 50, characters(size));
    QCOMPARE(grown.size(), expected);
    for (int k = 0; k < 12; ++k) QCOMPARE(grown.at(k), base.at(k));
  }

  void catalogue_characters_keep_file_order_and_leave_out_aquatic_for_the_search() {
    const QByteArray text = fixture("catalog_order.json");
    auto id_list = [](const QJsonArray& list) {
      QStringList result;
      for (const QJsonValue& item : list) result.append(item.toObject().value("id").toString());
      return result;
    };
    // The flag decides whether aquatic animals are kept: false drops the fish and true puts it
    // back between fox and owl, its place in the file.
    QCOMPARE(id_list(LevelFactory::characters_from_catalog(text, false)),
             (QStringList{"hare", "fox", "owl"}));
    QCOMPARE(id_list(LevelFactory::characters_from_catalog(text, true)),
             (QStringList{"hare", "fox", "fish", "owl"}));
    QCOMPARE(LevelFactory::characters_from_catalog("{\"categories\": []}", true).size(), 0);
    // Text that cannot be parsed gives an empty list, just like a valid catalogue without
    // categories.
    QCOMPARE(LevelFactory::characters_from_catalog("not json", true).size(), 0);
    // QJsonObject sorts its keys, which would give bear, hare, zebra. The expected order is that
    // of the text itself, so the keys cannot simply be taken from a parsed object.
    QCOMPARE(LevelFactory::keys_in_file_order(text, "families"), (QStringList{"zebra", "hare", "bear"}));
  }
};

// Runs the tests with a core application and no GUI, so no display is needed. The moc include
// after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestLevelFactory)
#include "test_level_factory.moc"
