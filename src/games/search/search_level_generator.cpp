#include "games/search/search_level_generator.h"

#include <QStringList>

#include "engine/data_text.h"
#include "games/level_factory.h"
#include "kit/spoken_list.h"

const std::vector<SearchLevelGenerator::WaterSide> SearchLevelGenerator::WATER_SIDES = {
    // The lake's three lily pads; the shore places lie on the meadow left of the water and
    // on the flower strip below it, clear of the other places.
    {"assets/backgrounds/forest-lake.png",
     {1, 2, 3},
     {QRect(95, 500, 150, 150), QRect(575, 770, 150, 150), QRect(1020, 770, 150, 150)}},
};

namespace {

QJsonArray rect_array(const QRect& r) { return QJsonArray{r.left(), r.top(), r.width(), r.height()}; }

// The covers of the last hand-made level on `background`, or none. The last, because the
// first level of a background may keep a place free for something of its own (the picnic
// of level 1).
QJsonValue decorations_for(const QJsonArray& base_levels, const QString& background) {
  QJsonValue covers = QJsonValue::Undefined;
  for (const QJsonValue& value : base_levels) {
    const QJsonObject level = value.toObject();
    if (level.value("background").toString() == background && level.contains("decorations"))
      covers = level.value("decorations");
  }
  return covers;
}

const SearchLevelGenerator::WaterSide* water_side(const QString& background) {
  for (const auto& side : SearchLevelGenerator::WATER_SIDES)
    if (side.background == background) return &side;
  return nullptr;
}

// Keeps characters off the water unless they may sit there: first by changing places with
// a character on land that may, then by moving to a spare shore place.
void keep_off_the_water(QJsonArray& animals, const QList<bool>& may_float, const QList<int>& places,
                        const SearchLevelGenerator::WaterSide& side) {
  auto on_water = [&](int place) {
    return std::find(side.water_places.begin(), side.water_places.end(), place) != side.water_places.end();
  };
  QList<int> where = places;
  size_t next_shore = 0;
  QList<QJsonArray> rects;
  for (int s = 0; s < animals.size(); ++s) rects.append(animals.at(s).toObject().value("rect").toArray());
  for (int s = 0; s < animals.size(); ++s) {
    if (where[s] < 0 || !on_water(where[s]) || may_float[s]) continue;
    int partner = -1;
    for (int other = 0; other < animals.size() && partner < 0; ++other)
      if (may_float[other] && where[other] >= 0 && !on_water(where[other])) partner = other;
    if (partner >= 0) {
      std::swap(rects[s], rects[partner]);
      std::swap(where[s], where[partner]);
    } else if (next_shore < side.shore_places.size()) {
      rects[s] = rect_array(side.shore_places[next_shore++]);
      where[s] = -1;
    }
  }
  for (int s = 0; s < animals.size(); ++s) {
    QJsonObject animal = animals.at(s).toObject();
    animal["rect"] = rects[s];
    animals[s] = animal;
  }
}

}  // namespace

QString SearchLevelGenerator::accusative(const QJsonObject& character) {
  const QString name = DataText::pick(character, "name_ru_acc");
  return name.isEmpty() ? DataText::pick(character, "name_ru") : name;
}

QString SearchLevelGenerator::spoken_task(const QStringList& accusative_names) {
  QStringList lower;
  for (const QString& name : accusative_names) lower.append(name.toLower());
  return tr("Найди %1.").arg(SpokenList::join(lower));
}

QString SearchLevelGenerator::task(int target_count) {
  return tr("Найди лесных друзей: %n", nullptr, target_count);
}

QJsonObject SearchLevelGenerator::level(const QJsonArray& base_levels, const QJsonArray& characters, int i) {
  const int n = characters.size();
  if (n == 0 || base_levels.isEmpty()) return {};
  const int animal_count = qMin(8, 3 + i / 9);
  const int target_count = qMin(5, 3 + i / 18);
  const QString background = LevelFactory::BACKGROUNDS.at(i % LevelFactory::BACKGROUNDS.size());

  QJsonObject level = base_levels.at(i % base_levels.size()).toObject();
  // Its texts are made below in the language of the moment: the English of the hand-made
  // level it grows from would be another level's.
  for (const char* key : {"title", "intro_title", "task", "spoken_task"})
    level.remove(DataText::english_key(key));
  QJsonArray animals;
  QStringList target_names;
  QStringList ids;
  QList<bool> may_float;
  QList<int> places;
  for (int s = 0; s < animal_count; ++s) {
    const QJsonObject character = characters.at((7 * i + 11 * s) % n).toObject();
    const QString id = character.value("id").toString();
    // The screen tells animals apart by id; two with the same id make a level that
    // cannot be finished or that looks wrong (one fox right, the other fox wrong).
    if (ids.contains(id)) return {};
    ids.append(id);
    const int place = (s + i) % int(POSITIONS.size());
    const bool target = s < target_count;
    QJsonObject animal;
    animal["id"] = id;
    // Generated levels are made for the language the app speaks now.
    animal["name"] = DataText::pick(character, "name_ru");
    animal["name_acc"] = accusative(character);
    animal["color"] = DataText::pick(character, "color_ru");
    animal["texture"] = character.value("path").toString();
    animal["rect"] = rect_array(POSITIONS[place]);
    animal["target"] = target;
    animal["flip_h"] = (i + s) % 2 == 0;
    animal["rotation"] = ((3 * i + 5 * s) % 9) - 4;
    animals.append(animal);
    may_float.append(character.value("on_water").toBool());
    places.append(place);
    if (target) target_names.append(animal["name_acc"].toString());
  }
  if (const WaterSide* side = water_side(background)) keep_off_the_water(animals, may_float, places, *side);

  level["number"] = i + 1;
  level["title"] = LevelFactory::generated_title(LevelFactory::SEARCH_TITLES, i);
  level["intro_title"] = tr("Смотри внимательно!");
  level["background"] = background;
  level["background_tint"] = "#ffffff";
  const QJsonValue covers = decorations_for(base_levels, background);
  if (!covers.isUndefined()) level["decorations"] = covers;
  level["animals"] = animals;
  level["task"] = task(target_count);
  level["spoken_task"] = spoken_task(target_names);
  return level;
}
