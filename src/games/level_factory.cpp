/*
 * Lengthens hand-made level lists with levels computed from their index and the input data. Each
 * expand function gives grow() a callback; grow() copies the base list, then asks for one position
 * after another until the target count is reached or an empty object comes back. Family sets are
 * chosen by combination number and memory cards by stepping through the character list, so
 * reordering families or characters changes the generated levels.
 */
#include "games/level_factory.h"

#include <QFile>
#include <QJsonDocument>
#include <QtGlobal>
#include <nlohmann/json.hpp>

#include "engine/level_file.h"
#include "engine/resources.h"

namespace {

QJsonArray deep_copy_prefix(const QJsonArray& base, int count) {
  // QJsonArray is copy-on-write: copying values gives an independent list.
  QJsonArray result;
  for (int i = 0; i < base.size() && i < count; ++i) result.append(base.at(i));
  return result;
}

// Multiplying before dividing stays exact, because after step j the result is itself a binomial, n
// - k + j over j. For n = 5 and k = 3 it runs 3, 6, 10.
std::int64_t binomial(int n, int k) {
  if (k < 0 || k > n) return 0;
  std::int64_t result = 1;
  for (int j = 1; j <= k; ++j) result = result * (n - k + j) / j;
  return result;
}

// Positions of combination number `rank` of `size` out of `count`, lexicographic order.
QList<int> combination(int count, int size, std::int64_t rank) {
  // The rank must lie from 0 to binomial(count, size) - 1; a larger one runs out of candidates and
  // yields fewer than `size` positions.
  QList<int> picked;
  int next = 0;
  for (int slot = 0; slot < size; ++slot) {
    for (int candidate = next; candidate < count; ++candidate) {
      // Counts the sets that take this candidate next. A rank below the count lies among them;
      // otherwise they are all skipped. For 3 out of 6 and rank 13, candidate 0 covers 10 sets,
      // leaving 3; candidate 1 covers 6 and is taken; candidate 2 covers 3 and is skipped; 3 and 4
      // complete {1, 3, 4}.
      const std::int64_t with_candidate = binomial(count - candidate - 1, size - slot - 1);
      if (rank < with_candidate) {
        picked.append(candidate);
        next = candidate + 1;
        break;
      }
      rank -= with_candidate;
    }
  }
  return picked;
}

QJsonArray string_array(const QStringList& values) {
  QJsonArray result;
  for (const QString& value : values) result.append(value);
  return result;
}

}  // namespace

const QStringList LevelFactory::BACKGROUNDS = {
    "assets/backgrounds/forest-clearing-base-v2.png", "assets/backgrounds/spring-birch-glade.png",
    "assets/backgrounds/autumn-clearing.png",         "assets/backgrounds/pine-meadow.png",
    "assets/backgrounds/forest-stream.png",           "assets/backgrounds/forest-lake.png",
    "assets/backgrounds/forest-pond-small.png",       "assets/backgrounds/spring-flower-meadow.png",
    "assets/backgrounds/mossy-forest-trail.png",      "assets/backgrounds/birch-woodland-edge.png",
};

// Stored as Russian source text and only marked for translation; generated_title() looks the
// translation up when a level is made, since these lists are filled during static initialisation.
const QStringList LevelFactory::SEARCH_TITLES = {
    QT_TRANSLATE_NOOP("LevelFactory", "Тихая полянка"),
    QT_TRANSLATE_NOOP("LevelFactory", "Берёзовые секреты"),
    QT_TRANSLATE_NOOP("LevelFactory", "Осенний хоровод"),
    QT_TRANSLATE_NOOP("LevelFactory", "Хвойная тропа"),
    QT_TRANSLATE_NOOP("LevelFactory", "Гости у ручья"),
    QT_TRANSLATE_NOOP("LevelFactory", "Озёрные прятки"),
    QT_TRANSLATE_NOOP("LevelFactory", "Тайна маленького пруда"),
    QT_TRANSLATE_NOOP("LevelFactory", "Цветочная поляна"),
    QT_TRANSLATE_NOOP("LevelFactory", "Мшистая дорожка"),
    QT_TRANSLATE_NOOP("LevelFactory", "Лесная опушка"),
};

const QStringList LevelFactory::FAMILY_TITLES = {
    QT_TRANSLATE_NOOP("LevelFactory", "Утро в лесу"),
    QT_TRANSLATE_NOOP("LevelFactory", "Семьи на поляне"),
    QT_TRANSLATE_NOOP("LevelFactory", "Прогулка у ручья"),
    QT_TRANSLATE_NOOP("LevelFactory", "Встреча под берёзами"),
    QT_TRANSLATE_NOOP("LevelFactory", "Лесной детский сад"),
    QT_TRANSLATE_NOOP("LevelFactory", "Мамы спешат домой"),
    QT_TRANSLATE_NOOP("LevelFactory", "Семейная тропинка"),
    QT_TRANSLATE_NOOP("LevelFactory", "Большая прогулка"),
    QT_TRANSLATE_NOOP("LevelFactory", "Праздник малышей"),
    QT_TRANSLATE_NOOP("LevelFactory", "Все семьи вместе"),
};

const QStringList LevelFactory::MEMORY_TITLES = {
    QT_TRANSLATE_NOOP("LevelFactory", "Зелёная поляна"),
    QT_TRANSLATE_NOOP("LevelFactory", "Берёзовая роща"),
    QT_TRANSLATE_NOOP("LevelFactory", "Осенние пары"),
    QT_TRANSLATE_NOOP("LevelFactory", "Тайна хвойного леса"),
    QT_TRANSLATE_NOOP("LevelFactory", "Карточки у ручья"),
    QT_TRANSLATE_NOOP("LevelFactory", "Озёрные друзья"),
    QT_TRANSLATE_NOOP("LevelFactory", "Гости у пруда"),
    QT_TRANSLATE_NOOP("LevelFactory", "Цветочные прятки"),
    QT_TRANSLATE_NOOP("LevelFactory", "Мшистая тропа"),
    QT_TRANSLATE_NOOP("LevelFactory", "Большой лесной сбор"),
};

QJsonArray LevelFactory::characters_from_catalog(const QByteArray& catalog_json, bool keep_aquatic) {
  QJsonArray result;
  // The ordered parser keeps categories in file order, which memory_level() depends on through its
  // indexes. With exceptions switched off, malformed text gives a discarded value instead of
  // throwing.
  const auto root =
      nlohmann::ordered_json::parse(catalog_json.constBegin(), catalog_json.constEnd(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) return result;
  const auto categories = root.find("categories");
  if (categories == root.end() || !categories->is_object()) return result;
  for (const auto& [name, members] : categories->items()) {
    if (!keep_aquatic && name == "aquatic") continue;
    if (!members.is_array()) continue;
    for (const auto& member : members) {
      if (!member.is_object()) continue;
      // The two JSON libraries share no value type, so each character crosses over as text.
      const QByteArray text = QByteArray::fromStdString(member.dump());
      result.append(QJsonDocument::fromJson(text).object());
    }
  }
  return result;
}

QJsonArray LevelFactory::catalog_characters(bool keep_aquatic) {
  QFile file(Resources::path(CATALOG_PATH));
  // An unreadable catalogue becomes an empty list, which leaves the memory game with its hand-made
  // levels.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return characters_from_catalog(file.readAll(), keep_aquatic);
}

QStringList LevelFactory::keys_in_file_order(const QByteArray& json, const QString& member) {
  QStringList keys;
  const auto root = nlohmann::ordered_json::parse(json.constBegin(), json.constEnd(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) return keys;
  const auto found = root.find(member.toStdString());
  // A missing member, or one that is not an object, gives no keys, and mother_baby_level() then
  // forms no level.
  if (found == root.end() || !found->is_object()) return keys;
  for (const auto& item : found->items()) keys.append(QString::fromStdString(item.key()));
  return keys;
}

int LevelFactory::target_count_of(const QJsonObject& level_file) {
  return LevelFile::target_level_count_or(level_file, DEFAULT_TARGET_COUNT);  // capped, bad values logged
}

QString LevelFactory::generated_title(const QStringList& stems, int i) {
  // Stems repeat while the number keeps growing: with ten stems, position 13 takes stem 3 and
  // shows 14. The list must not be empty.
  return QString("%1 · %2").arg(tr(qUtf8Printable(stems.at(i % stems.size())))).arg(i + 1);
}

// For the generated sizes, 5 to 8 pairs use four columns, 9 and 10 use five, 11 and 12 use six.
int LevelFactory::memory_columns(int pair_count) {
  if (pair_count <= 2) return 2;
  if (pair_count <= 8) return 4;
  if (pair_count <= 10) return 5;
  return 6;
}

QJsonObject LevelFactory::search_level(const QJsonArray& base_levels, const QJsonArray& characters, int i) {
  return SearchLevelGenerator::level(base_levels, characters, i);
}

QJsonObject LevelFactory::mother_baby_level(const QStringList& family_ids, int i) {
  const int pairs = i < 20 ? 3 : (i < 35 ? 4 : 5);
  const int m = family_ids.size();
  // Also keeps the modulo below from dividing by zero, since binomial(m, pairs) is at least 1 from
  // here on. Three families therefore end the list at i = 20, where four pairs are first wanted.
  if (m < pairs) return {};
  // Steps of 7 move neighbouring levels to distant sets. With six families, i = 10 gives 73 % 20 =
  // 13.
  const std::int64_t rank = (7 * std::int64_t(i) + pairs) % binomial(m, pairs);
  QStringList families;
  for (int position : combination(m, pairs, rank)) families.append(family_ids.at(position));
  // The shift runs from 1 to pairs - 1, never 0 or a full turn, so no mother stands at her own
  // baby's index. For i = 11 and three pairs it is 2, giving the order 2, 0, 1.
  const int shift = 1 + i % (pairs - 1);
  QStringList mothers;
  for (int j = 0; j < pairs; ++j) mothers.append(families.at((j + shift) % pairs));

  QJsonObject level;
  level["number"] = i + 1;
  level["title"] = generated_title(FAMILY_TITLES, i);
  // "3 семьи", "5 семей": the count is said as a child hears it.
  level["task"] = tr("Соедини %n семей", nullptr, pairs);
  level["spoken_task"] = tr("Нажми на малыша, а потом найди его маму. Собери %n семей.", nullptr, pairs);
  level["background"] = BACKGROUNDS.at(i % BACKGROUNDS.size());
  level["pairs"] = string_array(families);
  level["parent_order"] = string_array(mothers);
  return level;
}

QJsonObject LevelFactory::memory_level(const QJsonArray& characters, int i) {
  const int n = characters.size();
  if (n == 0) return {};
  // Six pairs at i = 10, one more every seven levels, and twelve from i = 52 on.
  const int pairs = qMin(12, 6 + (i - 10) / 7);  // C++ division truncates toward zero
  QJsonArray ids;
  // The start moves by 9 per level and the picks by 7, wrapping at n. With n = 50 and i = 10 the
  // indexes are 40, 47, 4, 11, 18, 25.
  for (int s = 0; s < pairs; ++s)
    ids.append(characters.at((9 * i + 7 * s) % n).toObject().value("id").toString());

  QJsonObject level;
  level["number"] = i + 1;
  level["title"] = generated_title(MEMORY_TITLES, i);
  level["spoken_task"] = tr("Посмотри и запомни %n пар лесных друзей.", nullptr, pairs);
  level["background"] = BACKGROUNDS.at(i % BACKGROUNDS.size());
  level["columns"] = memory_columns(pairs);
  level["pairs"] = ids;
  return level;
}

namespace {

template <typename MakeLevel>
QJsonArray grow(const QJsonArray& base_levels, int target_count, const char* game, MakeLevel make_level) {
  QJsonArray result = deep_copy_prefix(base_levels, target_count);
  // Starts right after the copied levels, so i is always the index the new level will get. With 10
  // base levels and a target of 50 it makes 10 to 49; a target within the base list only shortens
  // the copy.
  for (int i = result.size(); i < target_count; ++i) {
    const QJsonObject level = make_level(i);
    // Stopping at the first empty level leaves no gap in the numbering and limits the warning to
    // one per call.
    if (level.isEmpty()) {
      qWarning().noquote() << QString(
                                  "Уровни игры %1 остановлены на %2 из %3: не хватает "
                                  "зверей или семей в данных")
                                  .arg(game)
                                  .arg(result.size())
                                  .arg(target_count);
      break;
    }
    result.append(level);
  }
  return result;
}

}  // namespace

QJsonArray LevelFactory::expand_search(const QJsonArray& base_levels, int target_count) {
  // The search game leaves out the "aquatic" category, while expand_memory() keeps it.
  return expand_search(base_levels, target_count, catalog_characters(false));
}

QJsonArray LevelFactory::expand_search(const QJsonArray& base_levels, int target_count,
                                       const QJsonArray& characters) {
  return grow(base_levels, target_count, "search",
              [&](int i) { return search_level(base_levels, characters, i); });
}

QJsonArray LevelFactory::expand_mother_baby(const QJsonArray& base_levels, const QStringList& family_ids,
                                            int target_count) {
  // The callback may capture by reference because grow() finishes with it before returning.
  return grow(base_levels, target_count, "mother_baby",
              [&](int i) { return mother_baby_level(family_ids, i); });
}

QJsonArray LevelFactory::expand_memory(const QJsonArray& base_levels, int target_count) {
  return expand_memory(base_levels, target_count, catalog_characters(true));
}

QJsonArray LevelFactory::expand_memory(const QJsonArray& base_levels, int target_count,
                                       const QJsonArray& characters) {
  return grow(base_levels, target_count, "memory", [&](int i) { return memory_level(characters, i); });
}
