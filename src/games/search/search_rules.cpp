#include "games/search/search_rules.h"

#include <QJsonObject>

void SearchRules::reset(const QJsonArray& animals) {
  list.clear();
  target_ids.clear();
  found.clear();
  for (const QJsonValue& value : animals) {
    const QJsonObject record = value.toObject();
    Animal animal;
    animal.id = record.value("id").toString();
    animal.name = record.value("name").toString();
    animal.accusative = record.value("name_acc").toString();
    if (animal.accusative.isEmpty()) animal.accusative = animal.name;
    animal.color = record.value("color").toString();
    animal.target = record.value("target").toBool(true);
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
  for (const Animal& animal : list)
    if (animal.target) names.append(animal.name);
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
  return names.isEmpty() ? task : "Ищем " + join_names(names);
}

QString SearchRules::completion_line() const {
  const QStringList names = target_names();
  if (names.size() == 1) return found_line(*first_target());
  return QString("Все нашлись: %1!").arg(join_names(names));
}

QString SearchRules::join_names(const QStringList& names) {
  if (names.size() <= 1) return names.join(QString());
  return names.mid(0, names.size() - 1).join(", ") + " и " + names.last();
}

QString SearchRules::found_line(const Animal& animal) {
  return QString("Нашли %1!").arg(animal.accusative.toLower());
}

QString SearchRules::correction(const Animal& animal, const QString& spoken_task) {
  return QString("Это %1 %2. %3").arg(animal.color, animal.name.toLower(), spoken_task);
}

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
