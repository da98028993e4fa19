/*
 * Keeps the animals of one level and the set of ids found so far, and derives from these two what
 * a tap means, how far the search has come and which sentence fits. reset() begins a level and
 * tap() is the only place that adds a find, so the counts and the lists of missing names change
 * through nothing else. The static functions hold no state: they build sentences, choose font
 * sizes and read the animals' boxes, falling back on the hiding places of SearchLevelGenerator.
 */
#include "games/search/search_rules.h"

#include <QJsonObject>
#include <cmath>

#include "engine/data_text.h"
#include "games/search/search_level_generator.h"
#include "kit/spoken_list.h"

void SearchRules::reset(const QJsonArray& animals) {
  list.clear();
  target_ids.clear();
  // Ids can come back in a later level, so an old find left here would make that animal ignore
  // taps.
  found.clear();
  for (const QJsonValue& value : animals) {
    const QJsonObject record = value.toObject();
    Animal animal;
    animal.id = record.value("id").toString();
    animal.name = DataText::pick(record, "name");
    animal.accusative = DataText::pick(record, "name_acc");
    if (animal.accusative.isEmpty()) animal.accusative = animal.name;
    animal.color = DataText::pick(record, "color");
    animal.target = record.value("target").toBool(true);
    // An id listed twice counts once; otherwise one tap would raise found_count() by two.
    if (animal.target && !target_ids.contains(animal.id)) target_ids.append(animal.id);
    list.append(animal);
  }
}

SearchRules::Tap SearchRules::tap(const QString& id, bool playing) {
  const Animal* tapped = animal(id);
  if (!playing || tapped == nullptr || found.contains(id)) return Tap::IGNORED;
  if (!tapped->target) return Tap::WRONG;
  found.insert(id);
  return Tap::FOUND;
}

bool SearchRules::all_found() const { return found_count() == target_total(); }

int SearchRules::found_count() const {
  int count = 0;
  for (const QString& id : target_ids)
    if (found.contains(id)) ++count;
  return count;
}

// The pointer leads into `list`, so it must not be kept past the next reset().
const SearchRules::Animal* SearchRules::animal(const QString& id) const {
  for (const Animal& animal : list)
    if (animal.id == id) return &animal;
  return nullptr;
}

const SearchRules::Animal* SearchRules::first_target() const {
  for (const Animal& animal : list)
    if (animal.target) return &animal;
  return nullptr;
}

const SearchRules::Animal* SearchRules::first_missing_target() const {
  for (const Animal& animal : list)
    if (animal.target && !found.contains(animal.id)) return &animal;
  return nullptr;
}

QStringList SearchRules::target_names() const {
  QStringList names;
  // The names follow the level's order, not the order in which the animals were found.
  for (const Animal& animal : list)
    if (animal.target) names.append(DataText::english() ? animal.accusative.toLower() : animal.name);
  return names;
}

QStringList SearchRules::missing_target_objects() const {
  QStringList names;
  for (const Animal& animal : list)
    if (animal.target && !found.contains(animal.id)) names.append(animal.accusative.toLower());
  return names;
}

QString SearchRules::still_searching_line(const QString& task) const {
  const QStringList names = missing_target_objects();
  return names.isEmpty() ? task : tr("Ищем %1").arg(SpokenList::join(names));
}

QString SearchRules::completion_line() const {
  const QStringList names = target_names();
  // A single name means that a target exists, so first_target() is not null here.
  if (names.size() == 1) return found_line(*first_target());
  return tr("Все нашлись: %1!").arg(SpokenList::join(names));
}

QString SearchRules::found_line(const Animal& animal) {
  return tr("Нашли %1!").arg(animal.accusative.toLower());
}

// With the colour "рыжая", the name "Лиса" and the task "Найди утку." this gives "Это рыжая лиса.
// Найди утку."
QString SearchRules::correction(const Animal& animal, const QString& spoken_task) {
  //: %1 the animal's colour, %2 its name, %3 the level's task said again
  return tr("Это %1 %2. %3").arg(animal.color, animal.name.toLower(), spoken_task);
}

std::optional<QRectF> SearchRules::readable_rect(const QJsonValue& value, const QRectF& stage) {
  const QJsonArray r = value.toArray();
  if (r.size() != 4) return std::nullopt;
  double numbers[4];
  for (int k = 0; k < 4; ++k) {
    if (!r.at(k).isDouble() || !std::isfinite(r.at(k).toDouble())) return std::nullopt;
    numbers[k] = r.at(k).toDouble();
  }
  const QRectF rect(numbers[0], numbers[1], numbers[2], numbers[3]);
  // Only the centre has to be on the stage: -50, 100, 150, 150 has its centre at 25, 175 and
  // passes, though its left edge is outside.
  if (!(rect.width() > 0 && rect.height() > 0) || !stage.contains(rect.center())) return std::nullopt;
  return rect;
}

QList<QRectF> SearchRules::animal_boxes(const QJsonArray& animals, const QRectF& stage,
                                        QList<int>* repaired) {
  // All boxes are read before any place is given out, so a repaired animal also avoids those that
  // come after it in the list.
  QList<std::optional<QRectF>> read;
  for (const QJsonValue& animal : animals) read.append(readable_rect(animal.toObject().value("rect"), stage));
  QList<QRectF> boxes;
  for (int k = 0; k < read.size(); ++k) {
    if (read[k]) {
      boxes.append(*read[k]);
      continue;
    }
    const int count = int(SearchLevelGenerator::POSITIONS.size());
    // Stays in use when no hiding place is free; the animal may then overlap another.
    QRectF place = SearchLevelGenerator::POSITIONS[k % count];
    for (int step = 0; step < count; ++step) {
      // The index wraps round: with 8 places, animal 9 tries place 1 first, then 2 to 7, and 0
      // last.
      const QRectF candidate = SearchLevelGenerator::POSITIONS[(k + step) % count];
      bool free = true;
      for (int other = 0; other < read.size() && free; ++other)
        if (other != k && read[other] && read[other]->intersects(candidate)) free = false;
      // `boxes` holds one entry for each animal before k, so its indices match those of `read`;
      // this pass looks at the places already given to repaired animals.
      for (int other = 0; other < boxes.size() && free; ++other)
        if (!read[other] && boxes[other].intersects(candidate)) free = false;
      if (free) {
        place = candidate;
        break;
      }
    }
    boxes.append(place);
    if (repaired) repaired->append(k);
  }
  return boxes;
}

// The limits belong to the larger size: 32 characters still get 34, and 33 get 25.
int SearchRules::task_font_size(const QString& text) {
  const int length = text.size();
  if (length > 70) return 17;
  if (length > 48) return 20;
  if (length > 32) return 25;
  return 34;
}

int SearchRules::intro_body_font_size(const QString& text) {
  const int length = text.size();
  if (length > 96) return 20;
  if (length > 68) return 22;
  if (length > 48) return 24;
  return 27;
}
