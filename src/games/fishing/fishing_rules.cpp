#include "games/fishing/fishing_rules.h"

#include <QHash>
#include <cmath>
#include <utility>

#include "engine/pcg32_random.h"
#include "kit/russian_plural.h"

namespace {

// A word in the three forms a count asks for: "одну оранжевую рыбку", "две оранжевые
// рыбки", "пять оранжевых рыбок".
struct Forms {
  QString one, few, many;
  const QString& for_count(int count) const { return russian_plural(count, one, few, many); }
};

const QHash<QString, Forms>& russian_words() {
  static const QHash<QString, Forms> words{
      {"orange", {"оранжевую", "оранжевые", "оранжевых"}},
      {"blue", {"синюю", "синие", "синих"}},
      {"red", {"красную", "красные", "красных"}},
      {"striped", {"полосатую", "полосатые", "полосатых"}},
      {"large", {"большую", "большие", "больших"}},
      {"small", {"маленькую", "маленькие", "маленьких"}},
  };
  return words;
}

const Forms FISH_NOUN{"рыбку", "рыбки", "рыбок"};
const QStringList RUSSIAN_AMOUNTS{"", "одну", "две", "три", "четыре", "пять", "шесть", "семь"};
const QStringList ENGLISH_AMOUNTS{"", "one", "two", "three", "four", "five", "six", "seven"};

QString russian_amount(int count) {
  return count > 0 && count < RUSSIAN_AMOUNTS.size() ? RUSSIAN_AMOUNTS[count] : QString::number(count);
}

QString english_amount(int count) {
  return count > 0 && count < ENGLISH_AMOUNTS.size() ? ENGLISH_AMOUNTS[count] : QString::number(count);
}

QString russian_word(const QString& key, int count) { return russian_words().value(key).for_count(count); }

QString color_at(int index) { return FishingRules::FISH_COLORS[((index % 4) + 4) % 4]; }

FishingRules::FishSpec random_fish(Pcg32Random& random) {
  // Colour first, then size: the order of draws is part of every level.
  const QString color = FishingRules::FISH_COLORS[int(random.below(4))];
  const QString size = random.below(2) == 0 ? FishingRules::LARGE : FishingRules::SMALL;
  return {color, size};
}

}  // namespace

FishingRules::LevelSpec FishingRules::make_level_spec(int n, bool concert_story) {
  if (concert_story) return {"sequence", {}, {}, 3, {"orange", "blue", "red"}};
  if (n >= FIRST_CYCLE_LEVEL)
    return {"sequence", {}, {}, 3, {color_at(n - 41), color_at(n - 40), color_at(n - 39)}};
  if (n <= 5) return {"color", color_at(n - 1), {}, 1, {}};
  if (n <= 10) return {"size", {}, n % 2 == 0 ? LARGE : SMALL, 1, {}};
  if (n <= 15) return {"color", color_at(n + 1), {}, 2, {}};
  if (n <= 20) return {"any", {}, {}, 1 + (n - 16) % 3, {}};
  if (n <= 25) return {"combo", color_at(n - 21), n % 2 == 1 ? LARGE : SMALL, 1, {}};
  if (n <= 30) return {"color", color_at(n - 26), {}, 2, {}};
  if (n <= 35) return {"size", {}, n % 2 == 1 ? SMALL : LARGE, 2, {}};
  return {"color", "striped", {}, 2, {}};
}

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

QList<FishingRules::Fish> FishingRules::spawn_fish(const LevelSpec& spec, int n) {
  Pcg32Random random(seed_for(n));
  QList<FishSpec> specs;
  for (int i = 0; i < spec.count && specs.size() < FISH_COUNT; ++i) {
    if (spec.skill == "sequence") {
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
    const FishSpec decoy = random_fish(random);
    if (spec.skill == "any" || !matches_target(spec, decoy, 0)) specs.append(decoy);
  }
  for (int i = FISH_COUNT - 1; i >= 1; --i) specs.swapItemsAt(i, int(random.below(uint32_t(i + 1))));

  QList<Fish> fish;
  for (int i = 0; i < FISH_COUNT; ++i) {
    Fish one;
    one.spec = specs[i];
    one.place = i;
    one.mirrored = i % 2 == 1;
    one.phase = random.uniform(0.0, 2.0 * M_PI);
    one.speed = random.uniform(MIN_SPEED, MAX_SPEED);
    fish.append(one);
  }
  return fish;
}

QString FishingRules::picture_of(const QString& color) {
  return "assets/library/water/" + color + "-fish.png";
}

QString FishingRules::task_text_ru(const LevelSpec& spec) {
  const int count = spec.count;
  const QString amount = russian_amount(count);
  const QString noun = FISH_NOUN.for_count(count);
  if (spec.skill == "color")
    return QString("Поймай %1 %2 %3").arg(amount, russian_word(spec.color, count), noun);
  if (spec.skill == "size")
    return QString("Поймай %1 %2 %3").arg(amount, russian_word(spec.size, count), noun);
  if (spec.skill == "combo")
    return QString("Поймай %1 %2 %3 %4")
        .arg(amount, russian_word(spec.size, count), russian_word(spec.color, count), noun);
  if (spec.skill == "sequence") {
    QStringList colors;
    for (const QString& color : spec.sequence) colors.append(russian_word(color, 1));
    return "Поймай рыбок по порядку: " + colors.join(", ");
  }
  return QString("Поймай %1 %2").arg(amount, noun);
}

QString FishingRules::task_text_en(const LevelSpec& spec) {
  const QString amount = english_amount(spec.count);
  if (spec.skill == "color") return QString("Catch %1 %2 fish").arg(amount, spec.color);
  if (spec.skill == "size") return QString("Catch %1 %2 fish").arg(amount, spec.size);
  if (spec.skill == "combo") return QString("Catch %1 %2 %3 fish").arg(amount, spec.size, spec.color);
  if (spec.skill == "sequence") return "Catch the fish in order: " + spec.sequence.join(", ");
  return QString("Catch %1 fish").arg(amount);
}

QString FishingRules::next_in_sequence_ru(const QString& color) {
  return "Теперь поймай " + russian_word(color, 1) + " рыбку";
}

QString FishingRules::next_in_sequence_en(const QString& color) { return "Now catch the " + color + " fish"; }

QString FishingRules::fish_name_ru(const QString& color) {
  static const QHash<QString, QString> names{{"orange", "Оранжевая рыбка"},
                                             {"blue", "Синяя рыбка"},
                                             {"red", "Красная рыбка"},
                                             {"striped", "Полосатая рыбка"}};
  return names.value(color);
}

QString FishingRules::fish_name_en(const QString& color) {
  static const QHash<QString, QString> names{
      {"orange", "Orange fish"}, {"blue", "Blue fish"}, {"red", "Red fish"}, {"striped", "Striped fish"}};
  return names.value(color);
}
