/*
 * Checks the levels generated for the search game: their texts in Russian and English, their
 * animals, targets, places and covers. Small builders make the input as JSON, with names and
 * textures numbered so that an expected value tells which record it came from. Results come from
 * the generator's static functions or through LevelFactory, which gives one level by its
 * zero-based index or a whole grown list. The language is no argument of these calls: a
 * LanguageManager built inside a test sets it for the calls that follow, and tests that build none
 * expect Russian.
 */
#include <QtTest>

#include "engine/data_text.h"
#include "engine/launch_args.h"
#include "games/level_factory.h"
#include "games/search/search_level_generator.h"
#include "services/language_manager.h"

namespace {

// The lake test compares the background with this picture first. If the level were drawn on
// another one, its checks of the lily pads would say nothing about the water rule.
const QString LAKE = "assets/backgrounds/forest-lake.png";

// The id ends in the character's index in the list, so "c20" in a result shows that entry 20 was
// chosen. The name and its object form differ ("Зверь20", "Зверя20"), which lets a test see which
// of the two was used. No "on_water" key is set; the lake test adds it where an animal may float.
QJsonObject character(int k) {
  return QJsonObject{{"id", QString("c%1").arg(k)},
                     {"name_ru", QString("Зверь%1").arg(k)},
                     {"name_ru_acc", QString("Зверя%1").arg(k)},
                     {"color_ru", "серый"},
                     {"path", QString("assets/animal_library/c%1.png").arg(k)}};
}

QJsonArray characters(int count) {
  QJsonArray list;
  for (int k = 0; k < count; ++k) list.append(character(k));
  return list;
}

// `k` counts from zero, while "number" and the title count from one. The bush texture carries `k`
// itself, so the covers of a generated level show which hand-made level lent them: "bush1.png"
// comes from hand_made(1). "animals" is empty, so an animal in a generated level cannot have come
// from here.
QJsonObject hand_made(int k, const QString& background = "assets/backgrounds/pine-meadow.png") {
  return QJsonObject{{"number", k + 1},
                     {"title", QString("Ручной %1").arg(k + 1)},
                     {"task", "Найди"},
                     {"spoken_task", "Найди всех."},
                     {"background", background},
                     {"animals", QJsonArray{}},
                     {"decorations", QJsonArray{QJsonObject{{"texture", QString("bush%1.png").arg(k)}}}}};
}

QJsonArray hand_made_search(int count) {
  QJsonArray list;
  for (int k = 0; k < count; ++k) list.append(hand_made(k));
  return list;
}

// The catalogue's record of a few animals, in both languages.
QJsonObject animal(const QString& id, const QString& name_ru, const QString& acc_ru, const QString& name_en) {
  return QJsonObject{{"id", id},
                     {"name_ru", name_ru},
                     {"name_en", name_en},
                     {"name_ru_acc", acc_ru},
                     {"name_en_acc", "the " + name_en.toLower()},
                     {"color_ru", "рыжая"},
                     {"color_en", "red"},
                     {"path", "assets/animal_library/" + id + ".png"}};
}

// A level stores a place as left, top, width and height, and all four must match an entry of
// POSITIONS. The result is the index of the first match, or -1 for a rectangle that is not in the
// list.
int place_of(const QJsonValue& rect) {
  const QJsonArray r = rect.toArray();
  for (int p = 0; p < int(SearchLevelGenerator::POSITIONS.size()); ++p) {
    const QRect place = SearchLevelGenerator::POSITIONS[p];
    if (r == QJsonArray{place.left(), place.top(), place.width(), place.height()}) return p;
  }
  return -1;
}

}  // namespace

class TestSearchLevelGenerator : public QObject {
  Q_OBJECT
 private slots:
  // The spoken task of one, two, three and more animals: a comma between them and "и" /
  // "and" before the last, each English name with its article.
  void the_spoken_task_lists_the_animals_in_either_language_data() {
    // Qt Test runs the function with the `_data` suffix first and then the test once per row.
    // QFETCH finds a column by its name and type, so these must stay the same in both functions.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("task");
    // The Russian names come capitalised but stand in lower case in the expected sentences, so
    // spoken_task has to lower them: "Ёжика" becomes "ёжика". mid(0, n) takes the first n names,
    // so a longer row extends a shorter one.
    const QStringList ru{"Лису", "Ёжика", "Белку", "Сову", "Медведя"};
    const QStringList en{"the fox", "the hedgehog", "the squirrel", "the owl", "the bear"};
    QTest::newRow("one, Russian") << ru.mid(0, 1) << "ru"
                                  << "Найди лису.";
    QTest::newRow("two, Russian") << ru.mid(0, 2) << "ru"
                                  << "Найди лису и ёжика.";
    QTest::newRow("three, Russian") << ru.mid(0, 3) << "ru"
                                    << "Найди лису, ёжика и белку.";
    QTest::newRow("five, Russian") << ru << "ru"
                                   << "Найди лису, ёжика, белку, сову и медведя.";
    QTest::newRow("one, English") << en.mid(0, 1) << "en"
                                  << "Find the fox.";
    QTest::newRow("two, English") << en.mid(0, 2) << "en"
                                  << "Find the fox and the hedgehog.";
    QTest::newRow("three, English") << en.mid(0, 3) << "en"
                                    << "Find the fox, the hedgehog and the squirrel.";
    QTest::newRow("five, English") << en << "en"
                                   << "Find the fox, the hedgehog, the squirrel, the owl and the bear.";
  }
  void the_spoken_task_lists_the_animals_in_either_language() {
    QFETCH(QStringList, names);
    QFETCH(QString, language);
    QFETCH(QString, task);
    // spoken_task is given no language, so the manager has to be built before the call: the
    // "--lang=" argument decides which joining words and verb the sentence gets.
    LanguageManager speaking(LaunchArgs(QStringList{"zelvory", "--lang=" + language}));
    QCOMPARE(SearchLevelGenerator::spoken_task(names), task);
  }

  void the_shown_task_counts_the_friends_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");
    QTest::newRow("3") << 3 << "Найди лесных друзей: 3"
                       << "Find 3 forest friends";
    QTest::newRow("4") << 4 << "Найди лесных друзей: 4"
                       << "Find 4 forest friends";
    QTest::newRow("5") << 5 << "Найди лесных друзей: 5"
                       << "Find 5 forest friends";
  }
  void the_shown_task_counts_the_friends() {
    QFETCH(int, count);
    QFETCH(QString, russian);
    QFETCH(QString, english);
    // This check must stay ahead of the English manager below. In the rows for 4 and 5 it also
    // relies on the language being Russian again after the previous row's manager has gone out of
    // scope.
    QCOMPARE(SearchLevelGenerator::task(count), russian);
    LanguageManager english_app(LaunchArgs(QStringList{"zelvory", "--lang=en"}));
    QCOMPARE(SearchLevelGenerator::task(count), english);
  }

  // A generated level is made in the language of the moment, from the catalogue's English,
  // and keeps none of the English of the hand-made level it grows from.
  void a_generated_level_speaks_the_language_it_was_made_in() {
    QJsonObject base = hand_made(0);
    base["title_en"] = "Hand-made 1";
    base["task_en"] = "Find";
    base["spoken_task_en"] = "Find everyone.";
    base["intro_title_en"] = "Who is here?";
    // Slot s takes entry (7 * i + 11 * s) mod 4 here. With i = 1 that is 7, 18 and 29 mod 4, so
    // entries 3, 2 and 1: the wolf, the bear and the owl, in the order the spoken task names them.
    // The fox is left over.
    const QJsonArray catalogue{animal("fox", "Лиса", "Лису", "Fox"), animal("owl", "Сова", "Сову", "Owl"),
                               animal("bear", "Медведь", "Медведя", "Bear"),
                               animal("wolf", "Волк", "Волка", "Wolf")};
    LanguageManager english_app(LaunchArgs(QStringList{"zelvory", "--lang=en"}));
    const QJsonObject level = SearchLevelGenerator::level(QJsonArray{base}, catalogue, 1);
    QVERIFY(!level.isEmpty());
    QCOMPARE(level.value("intro_title").toString(), QString("Look closely!"));
    QCOMPARE(level.value("task").toString(), QString("Find 3 forest friends"));
    QCOMPARE(level.value("spoken_task").toString(), QString("Find the wolf, the bear and the owl."));
    QCOMPARE(level.value("title").toString(), QString("Birch Secrets · 2"));
    // The generated text sits under the plain key. A "title_en" left from the base, "Hand-made 1",
    // would be a rival English title, so the language-aware lookup must end at the same text as
    // the plain one.
    for (const char* key : {"title", "intro_title", "task", "spoken_task"})
      QCOMPARE(DataText::pick(level, key), level.value(key).toString());
    const QJsonObject first = level.value("animals").toArray().first().toObject();
    QCOMPARE(first.value("name").toString(), QString("Wolf"));
    QCOMPARE(first.value("name_acc").toString(), QString("the wolf"));
    QCOMPARE(first.value("color").toString(), QString("red"));
  }

  void twelve_hand_made_levels_grow_to_fifty_and_stay_unchanged() {
    const QJsonArray base = hand_made_search(12);
    const QJsonArray grown = LevelFactory::expand_search(base, 50, characters(30));
    QCOMPARE(grown.size(), 50);
    // Whole JSON values are compared, so even one key added to a hand-made level fails here.
    for (int k = 0; k < 12; ++k) QCOMPARE(grown.at(k), base.at(k));
    const QJsonObject thirteenth = grown.at(12).toObject();
    QCOMPARE(thirteenth.value("number").toInt(), 13);
    QCOMPARE(thirteenth.value("title").toString(), QString("Осенний хоровод · 13"));
    // Keys the generator does not set come from hand-made level i mod 12; with no
    // hand-made level on its background, so do the covers.
    QCOMPARE(thirteenth.value("decorations"), base.at(0).toObject().value("decorations"));
    QCOMPARE(grown.at(13).toObject().value("title").toString(), QString("Хвойная тропа · 14"));
  }

  void search_level_twenty_with_thirty_characters() {
    // The last argument is a zero-based index, hence number 21 below. Slot 0 takes character 7 *
    // 20 mod 30 = 20 and slot 1 takes (140 + 11) mod 30 = 1.
    const QJsonObject level = LevelFactory::search_level(hand_made_search(12), characters(30), 20);
    const QJsonArray animals = level.value("animals").toArray();
    QCOMPARE(animals.size(), 5);
    // The targets fill the first slots and the animal that is not searched for comes last, so
    // slots 0 to 3 are true and slot 4 is false.
    for (int s = 0; s < 5; ++s) QCOMPARE(animals.at(s).toObject().value("target").toBool(), s < 4);
    const QJsonObject first = animals.at(0).toObject();
    QCOMPARE(first.value("id").toString(), QString("c20"));
    QCOMPARE(first.value("name").toString(), QString("Зверь20"));
    QCOMPARE(first.value("name_acc").toString(), QString("Зверя20"));
    QCOMPARE(first.value("texture").toString(), QString("assets/animal_library/c20.png"));
    QCOMPARE(first.value("rect").toArray(), (QJsonArray{340, 650, 185, 185}));
    QCOMPARE(first.value("flip_h").toBool(), true);
    QCOMPARE(first.value("rotation").toInt(), 2);
    QCOMPARE(animals.at(1).toObject().value("flip_h").toBool(), false);
    QCOMPARE(level.value("number").toInt(), 21);
    QCOMPARE(level.value("background").toString(), LevelFactory::BACKGROUNDS.at(0));
    QCOMPARE(level.value("task").toString(), QString("Найди лесных друзей: 4"));
    // Character numbers 20, 1, 12, 23 for slots 0 to 3, named as the object of "Найди".
    QCOMPARE(level.value("spoken_task").toString(), QString("Найди зверя20, зверя1, зверя12 и зверя23."));
  }

  void a_catalogue_without_object_forms_still_names_every_target() {
    QJsonArray list;
    // Without "name_ru_acc" the sentence has to fall back to "name_ru". "Найди зверь20" is poor
    // grammar, but it still names the four targets instead of leaving gaps.
    for (int k = 0; k < 30; ++k) {
      QJsonObject plain = character(k);
      plain.remove("name_ru_acc");
      list.append(plain);
    }
    const QJsonObject level = LevelFactory::search_level(hand_made_search(1), list, 20);
    QCOMPARE(level.value("spoken_task").toString(), QString("Найди зверь20, зверь1, зверь12 и зверь23."));
  }

  void search_animal_and_target_counts_follow_the_position_data() {
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("animals");
    QTest::addColumn<int>("targets");
    // The rows stand at the steps of both counts. They fit 3 + i / 9 animals up to 8 and 3 + i /
    // 18 targets up to 5, in whole division: i = 26 gives 3 + 2 = 5 and 3 + 1 = 4, i = 27 gives 6
    // and 4. The row for 90 checks the upper limits, since the division alone would give 13 and 8.
    const int rows[][3] = {{0, 3, 3},  {8, 3, 3},  {9, 4, 3},  {17, 4, 3}, {18, 5, 4}, {26, 5, 4},
                           {27, 6, 4}, {36, 7, 5}, {44, 7, 5}, {45, 8, 5}, {49, 8, 5}, {90, 8, 5}};
    for (const auto& row : rows) QTest::addRow("i=%d", row[0]) << row[0] << row[1] << row[2];
  }
  void search_animal_and_target_counts_follow_the_position() {
    QFETCH(int, i);
    QFETCH(int, animals);
    QFETCH(int, targets);
    const QJsonObject level = LevelFactory::search_level(hand_made_search(1), characters(30), i);
    const QJsonArray list = level.value("animals").toArray();
    QCOMPARE(list.size(), animals);
    int counted = 0;
    // toBool answers false when the key is missing, so an animal is counted here only if the level
    // marks it with an explicit true.
    for (const QJsonValue& animal : list) counted += animal.toObject().value("target").toBool();
    QCOMPARE(counted, targets);
  }

  void covers_come_from_the_hand_made_level_on_the_same_background() {
    // Hand-made level 2 is autumn; generated level 13 (i = 12, base 12 mod 12 = 0) is drawn
    // on the autumn picture too, so it takes level 2's covers, not level 1's spring ones.
    QJsonArray base = hand_made_search(12);
    // The covers of this entry are "bush1.png" and those of entry 0 are "bush0.png", so the
    // comparison of "decorations" can tell the two sources apart.
    base[1] = hand_made(1, LevelFactory::BACKGROUNDS.at(2));
    const QJsonObject level = LevelFactory::search_level(base, characters(30), 12);
    QCOMPARE(level.value("background").toString(), LevelFactory::BACKGROUNDS.at(2));
    QCOMPARE(level.value("decorations"), base.at(1).toObject().value("decorations"));
    QCOMPARE(level.value("title").toString(), QString("Осенний хоровод · 13"));  // the rest stays
  }

  void on_the_lake_only_water_animals_sit_on_the_lily_pads_data() {
    QTest::addColumn<int>("i");
    QTest::addColumn<QList<int>>("floating");
    // i = 15: places 7, 0, 1, 2 for slots 0-3. Slot 0 may float: it changes places with the
    // land animal of slot 2 on place 1; slot 3 on place 2 has nobody left and goes ashore.
    QTest::newRow("one swimmer, two on the water") << 15 << QList<int>{0};
    // Nobody may float: every animal on a pad goes to a shore place.
    QTest::newRow("nobody swims, 8 animals") << 45 << QList<int>{};
    // Everybody may float: nobody moves.
    QTest::newRow("everybody swims") << 45 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
  }
  void on_the_lake_only_water_animals_sit_on_the_lily_pads() {
    QFETCH(int, i);
    QFETCH(QList<int>, floating);
    QJsonArray list = characters(30);
    // Mark the characters that slots `floating` take, as the catalogue marks ducks.
    for (int s : floating) {
      // The index repeats the generator's own choice of character for a slot and must change
      // together with it, or the wrong animals get the mark. For i = 45 slots 0 to 7 take 15, 26,
      // 7, 18, 29, 10, 21 and 2: no repeats, so marking one slot's character never marks
      // another's.
      QJsonObject c = list.at((7 * i + 11 * s) % 30).toObject();
      c["on_water"] = true;
      list[(7 * i + 11 * s) % 30] = c;
    }
    // The same level without marks is the reference: a mark may change where an animal sits, but
    // not who it is or whether it is a target.
    const QJsonObject plain = LevelFactory::search_level(hand_made_search(12), characters(30), i);
    const QJsonObject level = LevelFactory::search_level(hand_made_search(12), list, i);
    QCOMPARE(level.value("background").toString(), LAKE);
    const QJsonArray animals = level.value("animals").toArray();
    // The pads are read from the first entry of WATER_SIDES, so the test holds only while that
    // entry describes the lake.
    const auto& side = SearchLevelGenerator::WATER_SIDES.front();
    QSet<QString> rects;
    for (int s = 0; s < animals.size(); ++s) {
      const QJsonObject animal = animals.at(s).toObject();
      const int place = place_of(animal.value("rect"));
      const bool on_water =
          std::find(side.water_places.begin(), side.water_places.end(), place) != side.water_places.end();
      QVERIFY2(!on_water || floating.contains(s), qPrintable(QString("slot %1 on a lily pad").arg(s)));
      // Who is found, where and how stays the level's own; only places change.
      const QJsonObject before = plain.value("animals").toArray().at(s).toObject();
      QCOMPARE(animal.value("id"), before.value("id"));
      QCOMPARE(animal.value("target"), before.value("target"));
      // The rectangle's JSON text is the key of the set. This catches two animals sent to the very
      // same place, not places that overlap in part.
      const QString key = QJsonDocument(animal.value("rect").toArray()).toJson();
      QVERIFY2(!rects.contains(key), "two animals in one place");
      rects.insert(key);
      // With every animal allowed on the water the starting places must remain. For i = 45 slot 0
      // sits on 45 mod 8 = 5 and slot 3 on 48 mod 8 = 0.
      if (floating.size() == animals.size()) QCOMPARE(place, (s + i) % 8);
    }
  }

  void a_level_away_from_the_lake_keeps_every_animal_in_its_place() {
    // Index 14 starts the slots at places 6, 7, 0 and 1. Place 1 is a lily pad on the lake and no
    // character here may float, so a water rule applied to this background too would move slot 3
    // and fail the test.
    const QJsonObject level = LevelFactory::search_level(hand_made_search(12), characters(30), 14);
    const QJsonArray animals = level.value("animals").toArray();
    for (int s = 0; s < animals.size(); ++s)
      QCOMPARE(place_of(animals.at(s).toObject().value("rect")), (s + 14) % 8);
  }
};

// The tests handle JSON, strings and rectangles, so an application object without a GUI is enough.
// A Q_OBJECT class defined in a .cpp needs its generated .moc included after it, or the program
// does not link.
QTEST_GUILESS_MAIN(TestSearchLevelGenerator)
#include "test_search_level_generator.moc"
