/*
 * Turns a level number into a fishing task, fills the pond for it and words the task for the
 * child. make_level_spec picks the skill with its colour, size and count, and spawn_fish places
 * fish that fulfil that spec before it adds decoys. matches_target is the shared test: it keeps
 * decoys from fitting and tells whether a given fish fits. The texts come from constant tables
 * looked up by the same colour and size keys, so a new colour needs entries there as well. No
 * state is kept between calls, as the generator is local to spawn_fish.
 */
#include "games/fishing/fishing_rules.h"

#include <cmath>
#include <iterator>
#include <utility>

#include "engine/pcg32_random.h"

namespace {

// Every task is a whole sentence of its own, so each language puts number, size and colour
// in its own order and agreement. A single fish of a kind is the only one in the pond
// ("Catch the big blue fish"); a counted text takes the number in words as %1 and its form
// from the count ("две оранжевые рыбки", "пять оранжевых рыбок").
struct TaskTexts {
  const char* size;   // "" for any size
  const char* color;  // "" for any colour
  const char* single;
  const char* counted;
};

// One row for each pair of size and colour: two sizes or any, times four colours or any, make 15
// rows. For a pair without a row task_text returns an empty line.
constexpr TaskTexts TASKS[] = {
    {"", "", QT_TRANSLATE_NOOP("FishingRules", "Поймай одну рыбку"),
     QT_TRANSLATE_N_NOOP("FishingRules", "Поймай %1 рыбок")},
    {"", "orange", QT_TRANSLATE_NOOP("FishingRules", "Поймай одну оранжевую рыбку"),
     QT_TRANSLATE_N_NOOP("FishingRules", "Поймай %1 оранжевых рыбок")},
    {"", "blue", QT_TRANSLATE_NOOP("FishingRules", "Поймай одну синюю рыбку"),
     QT_TRANSLATE_N_NOOP("FishingRules", "Поймай %1 синих рыбок")},
    {"", "red", QT_TRANSLATE_NOOP("FishingRules", "Поймай одну красную рыбку"),
     QT_TRANSLATE_N_NOOP("FishingRules", "Поймай %1 красных рыбок")},
    {"", "striped", QT_TRANSLATE_NOOP("FishingRules", "Поймай одну полосатую рыбку"),
     QT_TRANSLATE_N_NOOP("FishingRules", "Поймай %1 полосатых рыбок")},
    {"large", "", QT_TRANSLATE_NOOP("FishingRules", "Поймай одну большую рыбку"),
     QT_TRANSLATE_N_NOOP("FishingRules", "Поймай %1 больших рыбок")},
    {"small", "", QT_TRANSLATE_NOOP("FishingRules", "Поймай одну маленькую рыбку"),
     QT_TRANSLATE_N_NOOP("FishingRules", "Поймай %1 маленьких рыбок")},
    {"large", "orange", QT_TRANSLATE_NOOP("FishingRules", "Поймай одну большую оранжевую рыбку"),
     QT_TRANSLATE_N_NOOP("FishingRules", "Поймай %1 больших оранжевых рыбок")},
    {"large", "blue", QT_TRANSLATE_NOOP("FishingRules", "Поймай одну большую синюю рыбку"),
     QT_TRANSLATE_N_NOOP("FishingRules", "Поймай %1 больших синих рыбок")},
    {"large", "red", QT_TRANSLATE_NOOP("FishingRules", "Поймай одну большую красную рыбку"),
     QT_TRANSLATE_N_NOOP("FishingRules", "Поймай %1 больших красных рыбок")},
    {"large", "striped", QT_TRANSLATE_NOOP("FishingRules", "Поймай одну большую полосатую рыбку"),
     QT_TRANSLATE_N_NOOP("FishingRules", "Поймай %1 больших полосатых рыбок")},
    {"small", "orange", QT_TRANSLATE_NOOP("FishingRules", "Поймай одну маленькую оранжевую рыбку"),
     QT_TRANSLATE_N_NOOP("FishingRules", "Поймай %1 маленьких оранжевых рыбок")},
    {"small", "blue", QT_TRANSLATE_NOOP("FishingRules", "Поймай одну маленькую синюю рыбку"),
     QT_TRANSLATE_N_NOOP("FishingRules", "Поймай %1 маленьких синих рыбок")},
    {"small", "red", QT_TRANSLATE_NOOP("FishingRules", "Поймай одну маленькую красную рыбку"),
     QT_TRANSLATE_N_NOOP("FishingRules", "Поймай %1 маленьких красных рыбок")},
    {"small", "striped", QT_TRANSLATE_NOOP("FishingRules", "Поймай одну маленькую полосатую рыбку"),
     QT_TRANSLATE_N_NOOP("FishingRules", "Поймай %1 маленьких полосатых рыбок")},
};

// The counts a task says in words (from two: one fish is "the" fish); larger ones in digits.
constexpr const char* AMOUNTS[] = {
    QT_TRANSLATE_NOOP("FishingRules", "две"),    QT_TRANSLATE_NOOP("FishingRules", "три"),
    QT_TRANSLATE_NOOP("FishingRules", "четыре"), QT_TRANSLATE_NOOP("FishingRules", "пять"),
    QT_TRANSLATE_NOOP("FishingRules", "шесть"),  QT_TRANSLATE_NOOP("FishingRules", "семь"),
};
// AMOUNTS[0] stands for this count, so 2 reads index 0 and 7, the last count with a word, reads
// index 5.
constexpr int FIRST_AMOUNT = 2;

// By colour: the colour in an ordered row ("оранжевую"), and the fish by name.
struct ColorTexts {
  const char* color;
  // Accusative, as the object of the verb in task_text and next_in_sequence.
  const char* in_row;
  // Nominative with a capital, because it opens the sentence of released_line.
  const char* fish;
};

constexpr ColorTexts COLORS[] = {
    {"orange", QT_TRANSLATE_NOOP("FishingRules", "оранжевую"),
     QT_TRANSLATE_NOOP("FishingRules", "Оранжевая рыбка")},
    {"blue", QT_TRANSLATE_NOOP("FishingRules", "синюю"), QT_TRANSLATE_NOOP("FishingRules", "Синяя рыбка")},
    {"red", QT_TRANSLATE_NOOP("FishingRules", "красную"), QT_TRANSLATE_NOOP("FishingRules", "Красная рыбка")},
    {"striped", QT_TRANSLATE_NOOP("FishingRules", "полосатую"),
     QT_TRANSLATE_NOOP("FishingRules", "Полосатая рыбка")},
};

// Translates at call time, so the tables above can stay constants in the source language. The
// context must equal the one in their marks, or the text comes back untranslated.
QString translated(const char* text) { return QCoreApplication::translate("FishingRules", text); }

// Returns nullptr for a colour without a row, so callers test the pointer first. The row belongs
// to the constant table and stays valid.
const ColorTexts* color_texts(const QString& color) {
  for (const ColorTexts& texts : COLORS)
    if (color == QLatin1String(texts.color)) return &texts;
  return nullptr;
}

// A count of 5 gives index 3 and "пять"; 8 gives index 6, past the end, and so "8"; 1 gives -1 and
// so "1".
QString amount(int count) {
  const int at = count - FIRST_AMOUNT;
  return at >= 0 && at < int(std::size(AMOUNTS)) ? translated(AMOUNTS[at]) : QString::number(count);
}

// Wraps an index into the four colours. The remainder of a negative number is not positive in C++,
// hence the added 4: -1 stays -1, becomes 3 and gives "striped". The 4 must follow the length of
// FISH_COLORS.
QString color_at(int index) { return FishingRules::FISH_COLORS[((index % 4) + 4) % 4]; }

FishingRules::FishSpec random_fish(Pcg32Random& random) {
  // Colour first, then size: the order of draws is part of every level.
  const QString color = FishingRules::FISH_COLORS[int(random.below(4))];
  const QString size = random.below(2) == 0 ? FishingRules::LARGE : FishingRules::SMALL;
  return {color, size};
}

}  // namespace

// The ranges are tested in rising order and rely on the earlier returns: n <= 10 means 6 to 10
// here, and the last return is left with 36 to 40. The concert story wins over any level number.
FishingRules::LevelSpec FishingRules::make_level_spec(int n, bool concert_story) {
  if (concert_story) return {"sequence", {}, {}, 3, {"orange", "blue", "red"}};
  // Three neighbours in the ring of colours, moved on by one each level: 41 asks for orange, blue,
  // red, 42 for blue, red, striped, and 45 equals 41 again. The offsets are written as plain
  // numbers and have to move along with FIRST_CYCLE_LEVEL.
  if (n >= FIRST_CYCLE_LEVEL)
    return {"sequence", {}, {}, 3, {color_at(n - 41), color_at(n - 40), color_at(n - 39)}};
  if (n <= 5) return {"color", color_at(n - 1), {}, 1, {}};
  if (n <= 10) return {"size", {}, n % 2 == 0 ? LARGE : SMALL, 1, {}};
  // Starts again at orange: 11 gives index 12, which wraps to 0.
  if (n <= 15) return {"color", color_at(n + 1), {}, 2, {}};
  // Levels 16 to 20 ask for 1, 2, 3, 1 and 2 fish.
  if (n <= 20) return {"any", {}, {}, 1 + (n - 16) % 3, {}};
  // Colour and size change together: 21 is large orange, 22 small blue, 23 large red, 24 small
  // striped, 25 large orange again.
  if (n <= 25) return {"combo", color_at(n - 21), n % 2 == 1 ? LARGE : SMALL, 1, {}};
  if (n <= 30) return {"color", color_at(n - 26), {}, 2, {}};
  if (n <= 35) return {"size", {}, n % 2 == 1 ? SMALL : LARGE, 2, {}};
  return {"color", "striped", {}, 2, {}};
}

// For a sequence, `caught` is the index of the colour due now: with orange, blue, red and one fish
// caught, only blue fits, whatever its size. The bounds are tested before the list is indexed, so
// a finished sequence fits no fish. An unknown skill fits none either.
bool FishingRules::matches_target(const LevelSpec& spec, const FishSpec& fish, int caught) {
  if (spec.skill == "color") return fish.color == spec.color;
  if (spec.skill == "size") return fish.size == spec.size;
  if (spec.skill == "combo") return fish.color == spec.color && fish.size == spec.size;
  if (spec.skill == "any") return true;
  if (spec.skill == "sequence")
    return caught >= 0 && caught < spec.count && caught < spec.sequence.size() &&
           fish.color == spec.sequence[caught];
  return false;
}

// The order and number of draws shape the pond: adding, dropping or moving one changes the fish of
// existing levels. The seed depends on n alone, but the spec decides how many draws are used, so
// the same fish need the same spec too.
QList<FishingRules::Fish> FishingRules::spawn_fish(const LevelSpec& spec, int n) {
  Pcg32Random random(seed_for(n));
  QList<FishSpec> specs;
  // Fitting fish go in first, which makes the level solvable.
  for (int i = 0; i < spec.count && specs.size() < FISH_COUNT; ++i) {
    if (spec.skill == "sequence") {
      // The sizes alternate large, small, large without a draw.
      specs.append({spec.sequence.value(i), i % 2 == 0 ? LARGE : SMALL});
    } else if (spec.skill == "color") {
      specs.append({spec.color, random.below(2) == 0 ? LARGE : SMALL});
    } else if (spec.skill == "size") {
      specs.append({FISH_COLORS[int(random.below(4))], spec.size});
    } else if (spec.skill == "combo") {
      specs.append({spec.color, spec.size});
    } else {
      specs.append(random_fish(random));
    }
  }
  // Decoys: for a sequence only its first colour counts now, so later colours may be among them.
  while (specs.size() < FISH_COUNT) {
    // A rejected decoy has still used up its two draws. For colour, size and combo this leaves
    // exactly spec.count fitting fish in the pond. With "any" everything fits, so without that
    // exception the loop would not end.
    const FishSpec decoy = random_fish(random);
    if (spec.skill == "any" || !matches_target(spec, decoy, 0)) specs.append(decoy);
  }
  // Fisher-Yates shuffle; without it the fitting fish would take the first places. Drawing below i
  // + 1 lets a fish keep its place.
  for (int i = FISH_COUNT - 1; i >= 1; --i) specs.swapItemsAt(i, int(random.below(uint32_t(i + 1))));

  QList<Fish> fish;
  for (int i = 0; i < FISH_COUNT; ++i) {
    Fish one;
    one.spec = specs[i];
    one.place = i;
    one.mirrored = i % 2 == 1;
    // A start anywhere on the full circle keeps the fish from swaying in step.
    one.phase = random.uniform(0.0, 2.0 * M_PI);
    one.speed = random.uniform(MIN_SPEED, MAX_SPEED);
    fish.append(one);
  }
  return fish;
}

QString FishingRules::picture_of(const QString& color) {
  return "assets/library/water/" + color + "-fish.png";
}

QString FishingRules::task_text(const LevelSpec& spec) {
  if (spec.skill == "sequence") {
    QStringList colors;
    // A colour without a row is left out of the spoken order.
    for (const QString& color : spec.sequence)
      if (const ColorTexts* texts = color_texts(color)) colors.append(translated(texts->in_row));
    return tr("Поймай рыбок по порядку: %1").arg(colors.join(", "));
  }
  const bool by_size = spec.skill == "size" || spec.skill == "combo";
  const bool by_color = spec.skill == "color" || spec.skill == "combo";
  // Only the filters the skill uses take part in the lookup, just as matches_target looks at no
  // others.
  const QString size = by_size ? spec.size : QString();
  const QString color = by_color ? spec.color : QString();
  for (const TaskTexts& task : TASKS) {
    if (size != QLatin1String(task.size) || color != QLatin1String(task.color)) continue;
    if (spec.count == 1) return translated(task.single);
    // The count first picks the plural form, then %1 takes the number from amount().
    return QCoreApplication::translate("FishingRules", task.counted, nullptr, spec.count)
        .arg(amount(spec.count));
  }
  return {};
}

// An unknown colour gives an empty string, which after_lift does not speak.
QString FishingRules::next_in_sequence(const QString& color) {
  const ColorTexts* texts = color_texts(color);
  return texts ? tr("Теперь поймай %1 рыбку").arg(translated(texts->in_row)) : QString();
}

QString FishingRules::released_line(const QString& color) {
  const ColorTexts* texts = color_texts(color);
  return texts ? tr("%1 познакомилась с тобой и вернулась в пруд").arg(translated(texts->fish)) : QString();
}
