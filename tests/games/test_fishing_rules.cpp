/*
 * Checks the fishing rules by calling them directly: which task a level sets, which fish fit it,
 * which fish are spawned and how the task reads in Russian and English. Most slots come in pairs,
 * where the one ending in _data fills a table and its partner runs once for each row. The rule
 * functions take no language argument, so the texts depend on whether an English LanguageManager
 * is alive. The Russian texts are therefore made before one is created, and it is gone again
 * before the next row or slot starts.
 */
#include <QSet>
#include <QtTest>

#include "games/fishing/fishing_rules.h"
#include "services/language_manager.h"

using Spec = FishingRules::LevelSpec;
using FishSpec = FishingRules::FishSpec;

// QFETCH and addColumn carry these structs through Qt's meta-type system. The macro has to stand
// at global scope, outside the unnamed namespace below, and ahead of the first use as a column
// type.
Q_DECLARE_METATYPE(FishingRules::LevelSpec)
Q_DECLARE_METATYPE(FishingRules::FishSpec)

struct Expected {
  // Plain literals keep the struct an aggregate, so the tables below can be written as brace
  // lists. They become QString when compared.
  const char* color;
  const char* size;
  int place;
  // Written with six decimals, so this and the speed are compared with a tolerance and not for
  // equality.
  double phase;
  double speed;
};
// A row of the table holds the whole list for one level, so the list is the type that gets
// registered.
Q_DECLARE_METATYPE(QList<Expected>)

namespace {

// Level 1 asks for one orange fish; level 42 for blue, red and striped in turn. These lists
// are what every device must show; any change to the generator or the order of its draws
// changes them.
const QList<Expected> LEVEL_1_FISH{
    {"blue", "small", 0, 4.618831, 0.778076},    {"striped", "large", 1, 1.607069, 0.792811},
    {"striped", "large", 2, 6.212671, 0.965498}, {"red", "large", 3, 3.103659, 0.692958},
    {"orange", "small", 4, 4.502586, 0.877637},  {"red", "small", 5, 5.570392, 0.900390},
    {"striped", "small", 6, 2.367949, 0.954231},
};
// The three turns of level 42 can be followed here: blue is at place 1, red at places 0, 4 and 6,
// and striped at place 5. Three red fish are no fault, because in a sequence the colour whose turn
// it is decides, not the number of fish that share it.
const QList<Expected> LEVEL_42_FISH{
    {"red", "small", 0, 3.772095, 0.673349},    {"blue", "large", 1, 2.570981, 0.873160},
    {"orange", "small", 2, 1.060907, 1.030708}, {"orange", "large", 3, 4.625463, 0.851880},
    {"red", "large", 4, 5.083992, 1.004432},    {"striped", "large", 5, 5.689125, 0.799625},
    {"red", "large", 6, 1.692469, 0.876176},
};

}  // namespace

class TestFishingRules : public QObject {
  Q_OBJECT
 private slots:
  void each_level_asks_for_what_its_rule_says_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("concert");
    QTest::addColumn<Spec>("expected");
    // The braces give skill, color, size, count and sequence in that order. A field left as {} is
    // one the task doesn't use; QString compares null and empty as equal, so it doesn't matter
    // which of the two the rules leave there.
    QTest::newRow("1: one orange") << 1 << false << Spec{"color", "orange", {}, 1, {}};
    QTest::newRow("10: one large") << 10 << false << Spec{"size", {}, "large", 1, {}};
    QTest::newRow("11: two orange") << 11 << false << Spec{"color", "orange", {}, 2, {}};
    QTest::newRow("16: any one") << 16 << false << Spec{"any", {}, {}, 1, {}};
    QTest::newRow("18: any three") << 18 << false << Spec{"any", {}, {}, 3, {}};
    QTest::newRow("21: large orange") << 21 << false << Spec{"combo", "orange", "large", 1, {}};
    QTest::newRow("24: small striped") << 24 << false << Spec{"combo", "striped", "small", 1, {}};
    QTest::newRow("35: two small") << 35 << false << Spec{"size", {}, "small", 2, {}};
    QTest::newRow("36: two striped") << 36 << false << Spec{"color", "striped", {}, 2, {}};
    // Levels 36 and 40 are four apart and ask for the same colour, which pins the step of the
    // colour cycle as well as its values.
    QTest::newRow("40: two striped") << 40 << false << Spec{"color", "striped", {}, 2, {}};
    QTest::newRow("41: orange blue red")
        << 41 << false << Spec{"sequence", {}, {}, 3, {"orange", "blue", "red"}};
    QTest::newRow("44: striped orange blue")
        << 44 << false << Spec{"sequence", {}, {}, 3, {"striped", "orange", "blue"}};
    // Four orders are in use from level 41 on, so level 45 is back at the order of level 41.
    QTest::newRow("45: the cycle starts again")
        << 45 << false << Spec{"sequence", {}, {}, 3, {"orange", "blue", "red"}};
    // The concert flag outranks the level number: level 7 gets the three-colour order that level
    // 41 has without the flag.
    QTest::newRow("concert story on level 7")
        << 7 << true << Spec{"sequence", {}, {}, 3, {"orange", "blue", "red"}};
  }
  void each_level_asks_for_what_its_rule_says() {
    QFETCH(int, level);
    QFETCH(bool, concert);
    QFETCH(Spec, expected);
    const Spec spec = FishingRules::make_level_spec(level, concert);
    // Comparing field by field lets a failure point at the part of the task that differs.
    QCOMPARE(spec.skill, expected.skill);
    QCOMPARE(spec.color, expected.color);
    QCOMPARE(spec.size, expected.size);
    QCOMPARE(spec.count, expected.count);
    QCOMPARE(spec.sequence, expected.sequence);
  }

  void a_fish_fits_the_task_data() {
    QTest::addColumn<Spec>("spec");
    QTest::addColumn<FishSpec>("fish");
    // How many fish were caught before this one. In a sequence it is also the index of the colour
    // wanted now.
    QTest::addColumn<int>("caught");
    QTest::addColumn<bool>("fits");
    const Spec color{"color", "blue", {}, 2, {}};
    const Spec size{"size", {}, "small", 1, {}};
    const Spec combo{"combo", "red", "large", 1, {}};
    const Spec any{"any", {}, {}, 3, {}};
    const Spec sequence{"sequence", {}, {}, 3, {"orange", "blue", "red"}};
    // One of the two blue fish is already caught here, and another blue one must still fit.
    QTest::newRow("colour: same colour, any size") << color << FishSpec{"blue", "large"} << 1 << true;
    QTest::newRow("colour: other colour") << color << FishSpec{"red", "small"} << 0 << false;
    QTest::newRow("size: same size, any colour") << size << FishSpec{"striped", "small"} << 0 << true;
    QTest::newRow("size: other size") << size << FishSpec{"striped", "large"} << 0 << false;
    QTest::newRow("combo: both") << combo << FishSpec{"red", "large"} << 0 << true;
    QTest::newRow("combo: colour only") << combo << FishSpec{"red", "small"} << 0 << false;
    QTest::newRow("combo: size only") << combo << FishSpec{"blue", "large"} << 0 << false;
    QTest::newRow("any: every fish") << any << FishSpec{"orange", "small"} << 2 << true;
    QTest::newRow("sequence: first colour first") << sequence << FishSpec{"orange", "small"} << 0 << true;
    // Blue belongs to the sequence, but with nothing caught the wanted colour is entry 0, orange.
    // Being somewhere in the list is not enough.
    QTest::newRow("sequence: second colour too early") << sequence << FishSpec{"blue", "large"} << 0 << false;
    QTest::newRow("sequence: second colour, either size")
        << sequence << FishSpec{"blue", "small"} << 1 << true;
    // After one catch the wanted colour is entry 1, blue, so a second orange fish must be turned
    // down.
    QTest::newRow("sequence: the first colour again later")
        << sequence << FishSpec{"orange", "large"} << 1 << false;
    QTest::newRow("sequence: third colour in turn") << sequence << FishSpec{"red", "large"} << 2 << true;
    // With three caught the index is one past the last colour. The answer has to be a plain false,
    // without reading beyond the sequence.
    QTest::newRow("sequence: nothing once all are caught")
        << sequence << FishSpec{"red", "large"} << 3 << false;
  }
  void a_fish_fits_the_task() {
    QFETCH(Spec, spec);
    QFETCH(FishSpec, fish);
    QFETCH(int, caught);
    QFETCH(bool, fits);
    QCOMPARE(FishingRules::matches_target(spec, fish, caught), fits);
  }

  void the_seeded_fish_of_a_level_are_the_same_everywhere_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<Expected>>("expected");
    QTest::newRow("level 1") << 1 << LEVEL_1_FISH;
    QTest::newRow("level 42") << 42 << LEVEL_42_FISH;
  }
  void the_seeded_fish_of_a_level_are_the_same_everywhere() {
    QFETCH(int, level);
    QFETCH(QList<Expected>, expected);
    // The level is used twice: it shapes the task, and it is passed on its own to spawn_fish, so
    // the expected lists hold for this pairing of task and number.
    const QList<FishingRules::Fish> fish =
        FishingRules::spawn_fish(FishingRules::make_level_spec(level), level);
    // Has to come before the loop, which runs over the spawned fish and indexes the expected list
    // with the same i. A failed QCOMPARE leaves the slot, so a longer list never reads past the
    // end.
    QCOMPARE(fish.size(), expected.size());
    for (int i = 0; i < fish.size(); ++i) {
      QCOMPARE(fish[i].spec.color, QString(expected[i].color));
      QCOMPARE(fish[i].spec.size, QString(expected[i].size));
      QCOMPARE(fish[i].place, expected[i].place);
      // Mirroring follows from the index alone, every second fish starting with index 1, so the
      // tables have no column for it.
      QCOMPARE(fish[i].mirrored, i % 2 == 1);
      // Rounding to six decimals shifts a table value by at most 0.0000005, far below the limit of
      // 0.00001, while a different draw would almost surely exceed it.
      QVERIFY2(qAbs(fish[i].phase - expected[i].phase) < 1e-5, qPrintable(QString("fish %1 phase").arg(i)));
      QVERIFY2(qAbs(fish[i].speed - expected[i].speed) < 1e-5, qPrintable(QString("fish %1 speed").arg(i)));
    }
  }

  // Over every level of the file and the concert story: exactly `count` fish fit before the
  // first catch in the plain tasks (every fish in "any"), the swimming values stay in range,
  // and a sequence can always be finished in its order.
  void every_level_can_be_finished_and_shows_no_extra_fitting_fish() {
    for (int n = 1; n <= 48; ++n) {
      // Each number is tried with and without the concert flag, which makes 96 combinations of
      // task and number.
      for (bool concert : {false, true}) {
        const Spec spec = FishingRules::make_level_spec(n, concert);
        const QList<FishingRules::Fish> fish = FishingRules::spawn_fish(spec, n);
        const QString where = QString("level %1%2").arg(n).arg(concert ? " (concert)" : "");
        QCOMPARE(fish.size(), FishingRules::FISH_COUNT);
        int fitting = 0;
        for (const FishingRules::Fish& one : fish) {
          // Counted as if nothing had been caught yet. For a sequence this gives just the fish of
          // its first colour, so the count is not compared with spec.count there.
          if (FishingRules::matches_target(spec, one.spec, 0)) ++fitting;
          // The phase is an angle within one turn: zero is allowed, a full turn is not. The speed
          // below may touch both of its limits.
          QVERIFY2(one.phase >= 0 && one.phase < 2 * M_PI, qPrintable(where));
          QVERIFY2(one.speed >= 0.65 && one.speed <= 1.05, qPrintable(where));
        }
        // In an "any" task all seven fish fit although it asks for three at most, so it can't be
        // held to spec.count like the other plain tasks.
        if (spec.skill == "any")
          QCOMPARE(fitting, 7);
        else if (spec.skill != "sequence")
          QVERIFY2(fitting == spec.count, qPrintable(where));
        // The turn stands in for the number already caught, so in a sequence turn 1 looks for the
        // second colour. Caught fish are not taken out of the list; that suffices for plain tasks
        // because the count above has shown there are enough, and for a sequence as long as its
        // colours differ.
        for (int turn = 0; turn < spec.count; ++turn) {
          bool found = false;
          for (const FishingRules::Fish& one : fish)
            found |= FishingRules::matches_target(spec, one.spec, turn);
          QVERIFY2(found, qPrintable(where + QString(", turn %1").arg(turn)));
        }
      }
    }
    // Loading a level again brings the same fish.
    const Spec spec = FishingRules::make_level_spec(12);
    // If the generator carried its state from one call to the next, the second call would continue
    // with later draws and its first phase would differ.
    QCOMPARE(FishingRules::spawn_fish(spec, 12).first().phase,
             FishingRules::spawn_fish(spec, 12).first().phase);
  }

  // Every task the game makes, once: number, gender and case agree for every count.
  void every_generated_task_reads_right_in_russian_and_english() {
    // The 48 levels produce 23 different sentences, and a set folds the repeats together.
    // Comparing whole sets catches a missing sentence as well as an unexpected one, but not a
    // sentence made by the wrong level; the table of level rules covers that.
    const QSet<QString> expected_ru{
        "Поймай одну оранжевую рыбку",
        "Поймай одну синюю рыбку",
        "Поймай одну красную рыбку",
        "Поймай одну полосатую рыбку",
        "Поймай одну большую рыбку",
        "Поймай одну маленькую рыбку",
        "Поймай две оранжевые рыбки",
        "Поймай две синие рыбки",
        "Поймай две красные рыбки",
        "Поймай две полосатые рыбки",
        "Поймай одну рыбку",
        "Поймай две рыбки",
        "Поймай три рыбки",
        "Поймай одну большую оранжевую рыбку",
        "Поймай одну маленькую синюю рыбку",
        "Поймай одну большую красную рыбку",
        "Поймай одну маленькую полосатую рыбку",
        "Поймай две маленькие рыбки",
        "Поймай две большие рыбки",
        "Поймай рыбок по порядку: оранжевую, синюю, красную",
        "Поймай рыбок по порядку: синюю, красную, полосатую",
        "Поймай рыбок по порядку: красную, полосатую, оранжевую",
        "Поймай рыбок по порядку: полосатую, оранжевую, синюю",
    };
    // One entry for each Russian sentence above, in the same order. The noun "fish" keeps its form
    // for every count, so here the article and the number word carry the difference.
    const QSet<QString> expected_en{
        "Catch the orange fish",
        "Catch the blue fish",
        "Catch the red fish",
        "Catch the striped fish",
        "Catch the big fish",
        "Catch the small fish",
        "Catch two orange fish",
        "Catch two blue fish",
        "Catch two red fish",
        "Catch two striped fish",
        "Catch a fish",
        "Catch two fish",
        "Catch three fish",
        "Catch the big orange fish",
        "Catch the small blue fish",
        "Catch the big red fish",
        "Catch the small striped fish",
        "Catch two small fish",
        "Catch two big fish",
        "Catch the fish in order: orange, blue, red",
        "Catch the fish in order: blue, red, striped",
        "Catch the fish in order: red, striped, orange",
        "Catch the fish in order: striped, orange, blue",
    };
    QSet<QString> made_ru, made_en;
    // Has to run before the English manager below exists, or the Russian set would fill with
    // English text.
    for (int n = 1; n <= 48; ++n) made_ru.insert(FishingRules::task_text(FishingRules::make_level_spec(n)));
    {
      // The inner block limits how long English is in force; the manager is destroyed at its
      // closing brace.
      LanguageManager english(LaunchArgs(QStringList{"zelvory", "--lang=en"}));
      for (int n = 1; n <= 48; ++n) made_en.insert(FishingRules::task_text(FishingRules::make_level_spec(n)));
    }
    QCOMPARE(made_ru, expected_ru);
    QCOMPARE(made_en, expected_en);
  }

  // Every colour and size, alone and together, for one fish and for counts that take each
  // Russian form; English says "the" for the one fish of its kind and counts in words.
  void every_colour_and_size_is_counted_in_both_languages_data() {
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QStringList>("russian");  // for 1, 2, 5 and 21 fish
    QTest::addColumn<QStringList>("english");
    // Written out by hand because no adjective is involved and English says "a fish" here, where
    // the named kinds take "the".
    QTest::newRow("any") << ""
                         << ""
                         << QStringList{"Поймай одну рыбку", "Поймай две рыбки", "Поймай пять рыбок",
                                        "Поймай 21 рыбку"}
                         << QStringList{"Catch a fish", "Catch two fish", "Catch five fish", "Catch 21 fish"};
    // Russian picks the form by the number: 1 takes one, 2 takes few, 5 takes many, and 21 takes
    // one again because it ends in a single 1. The empty last entry means no colour, so the loops
    // below also make the rows that name just a size.
    const struct {
      const char* color;
      const char* one;
      const char* few;
      const char* many;
      const char* english;
    } colors[] = {{"orange", "оранжевую", "оранжевые", "оранжевых", "orange"},
                  {"blue", "синюю", "синие", "синих", "blue"},
                  {"red", "красную", "красные", "красных", "red"},
                  {"striped", "полосатую", "полосатые", "полосатых", "striped"},
                  {"", "", "", "", ""}};
    const struct {
      const char* size;
      const char* one;
      const char* few;
      const char* many;
      const char* english;
    } sizes[] = {{"large", "большую", "большие", "больших", "big"},
                 {"small", "маленькую", "маленькие", "маленьких", "small"},
                 {"", "", "", "", ""}};
    for (const auto& size : sizes) {
      for (const auto& color : colors) {
        // With both empty there is no adjective to place, and the sentences built below would get
        // two spaces in a row. That case is the "any" row above, so 3 sizes times 5 colours leave
        // 14 rows here.
        if (!*size.size && !*color.color) continue;
        // "большую синюю", "big blue": the words that name the fish, in each language's order.
        const auto words = [](const char* a, const char* b) {
          QStringList both{QString(a), QString(b)};
          both.removeAll(QString());
          return both.join(' ');
        };
        // An empty part is dropped before joining, so size "large" without a colour gives
        // "большую" and no trailing space.
        const QString one = words(size.one, color.one), few = words(size.few, color.few),
                      many = words(size.many, color.many), english = words(size.english, color.english);
        QTest::addRow("%s %s", size.size, color.color)
            << color.color << size.size
            << QStringList{"Поймай одну " + one + " рыбку", "Поймай две " + few + " рыбки",
                           "Поймай пять " + many + " рыбок", "Поймай 21 " + one + " рыбку"}
            << QStringList{"Catch the " + english + " fish", "Catch two " + english + " fish",
                           "Catch five " + english + " fish", "Catch 21 " + english + " fish"};
      }
    }
  }
  void every_colour_and_size_is_counted_in_both_languages() {
    QFETCH(QString, color);
    QFETCH(QString, size);
    QFETCH(QStringList, russian);
    QFETCH(QStringList, english);
    // The skill follows from which columns are filled: neither gives "any", size alone "size",
    // colour alone "color", and both, such as blue and small, "combo".
    const QString skill =
        color.isEmpty() ? (size.isEmpty() ? "any" : "size") : (size.isEmpty() ? "color" : "combo");
    // In the same order as the four sentences of each row, since the lists are compared position
    // by position.
    const QList<int> counts{1, 2, 5, 21};
    QStringList made_ru, made_en;
    // The spec is built by hand and not from a level, which allows counts and pairs of colour and
    // size that no level asks for, such as 21 fish or a small orange one.
    for (int count : counts) made_ru << FishingRules::task_text({skill, color, size, count, {}});
    // Created after the Russian sentences are made. It lives to the end of the slot, so the next
    // row starts in Russian again.
    LanguageManager in_english(LaunchArgs(QStringList{"zelvory", "--lang=en"}));
    for (int count : counts) made_en << FishingRules::task_text({skill, color, size, count, {}});
    QCOMPARE(made_ru, russian);
    QCOMPARE(made_en, english);
  }

  // The lines of a caught fish: the next one of an ordered row, and the fish going home.
  void the_lines_after_a_catch_name_the_colour_in_both_languages_data() {
    QTest::addColumn<QString>("color");
    // Each list holds the next_in_sequence line first and the released_line second. In Russian the
    // two need different cases of the same colour: "оранжевую" for the fish to catch, "Оранжевая",
    // capitalised, for the one that swims home.
    QTest::addColumn<QStringList>("russian");
    QTest::addColumn<QStringList>("english");
    QTest::newRow("orange") << "orange"
                            << QStringList{"Теперь поймай оранжевую рыбку",
                                           "Оранжевая рыбка познакомилась с тобой и вернулась в пруд"}
                            << QStringList{"Now catch the orange fish",
                                           "The orange fish said hello and swam back to the pond"};
    QTest::newRow("blue") << "blue"
                          << QStringList{"Теперь поймай синюю рыбку",
                                         "Синяя рыбка познакомилась с тобой и вернулась в пруд"}
                          << QStringList{"Now catch the blue fish",
                                         "The blue fish said hello and swam back to the pond"};
    QTest::newRow("red") << "red"
                         << QStringList{"Теперь поймай красную рыбку",
                                        "Красная рыбка познакомилась с тобой и вернулась в пруд"}
                         << QStringList{"Now catch the red fish",
                                        "The red fish said hello and swam back to the pond"};
    QTest::newRow("striped") << "striped"
                             << QStringList{"Теперь поймай полосатую рыбку",
                                            "Полосатая рыбка познакомилась с тобой и вернулась в пруд"}
                             << QStringList{"Now catch the striped fish",
                                            "The striped fish said hello and swam back to the pond"};
  }
  void the_lines_after_a_catch_name_the_colour_in_both_languages() {
    QFETCH(QString, color);
    QFETCH(QStringList, russian);
    QFETCH(QStringList, english);
    // The extra parentheses are needed because the preprocessor doesn't treat braces as grouping:
    // without them the comma inside the list would split it into two macro arguments.
    QCOMPARE((QStringList{FishingRules::next_in_sequence(color), FishingRules::released_line(color)}),
             russian);
    // From here on the same two calls must answer in English, so the Russian comparison has to
    // stay above this line.
    LanguageManager in_english(LaunchArgs(QStringList{"zelvory", "--lang=en"}));
    QCOMPARE((QStringList{FishingRules::next_in_sequence(color), FishingRules::released_line(color)}),
             english);
  }

  void larger_counts_take_the_many_form() {
    QCOMPARE(FishingRules::task_text({"size", {}, "large", 5, {}}), QString("Поймай пять больших рыбок"));
    // Four is the last count before the form changes: it still takes "синие рыбки" like two, while
    // five above already takes "больших рыбок".
    QCOMPARE(FishingRules::task_text({"color", "blue", {}, 4, {}}), QString("Поймай четыре синие рыбки"));
  }
};

QTEST_MAIN(TestFishingRules)
#include "test_fishing_rules.moc"
