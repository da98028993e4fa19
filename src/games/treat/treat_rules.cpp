/*
 * Works out card positions, turns the JSON tables into lookups by id, and composes the game's
 * phrases. The functions keep no state: each result depends on the arguments, the layout constants
 * and, for texts, the language in use. A level's options are checked against the food table first,
 * and the number that remains is what the layout should be asked for.
 */
#include "games/treat/treat_rules.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

#include "engine/data_text.h"

TreatRules::Layout TreatRules::layout(int count) {
  Layout result;
  if (count <= 0) return result;
  // One card also counts as three columns, so it is 307 wide, not 350; the rows are the count
  // divided by the columns, rounded up: 5 cards give (5 + 2) / 3 = 2.
  result.columns = count == 2 || count == 4 ? 2 : 3;
  result.rows = (count + result.columns - 1) / result.columns;
  const double by_width = (AREA.width() - GAP * (result.columns - 1)) / result.columns;
  const double by_height = (AREA.height() - GAP * (result.rows - 1)) / result.rows;
  // The tightest of the three limits wins, rounded down: 4 cards have 473 by width and 343 by
  // height, so the side is 343; 5 cards get 307.
  result.side = int(std::floor(std::min({double(MAX_SIDE), by_width, by_height})));

  const double s = result.side;
  const double block_height = result.rows * s + (result.rows - 1) * GAP;
  double top = AREA.top() + (AREA.height() - block_height) / 2;
  for (int row = 0; row < result.rows; ++row) {
    // The last row takes what is left. With 5 cards it holds 2, is 638 wide and starts at x 786.
    const int in_row = std::min(result.columns, count - row * result.columns);
    const double row_width = in_row * s + (in_row - 1) * GAP;
    double left = AREA.left() + (AREA.width() - row_width) / 2;
    for (int k = 0; k < in_row; ++k) {
      result.cards.append(QRectF(left, top, s, s));
      left += s + GAP;
    }
    top += s + GAP;
  }
  return result;
}

QHash<QString, TreatRules::Food> TreatRules::read_foods(const QJsonObject& foods) {
  QHash<QString, Food> table;
  for (auto it = foods.begin(); it != foods.end(); ++it) {
    const QJsonObject record = it.value().toObject();
    table.insert(it.key(), {it.key(), record.value("path").toString(), DataText::pick(record, "name_ru")});
  }
  return table;
}

// Entries without an id are skipped. An id met twice keeps the later record.
QHash<QString, TreatRules::Animal> TreatRules::read_animals(const QJsonObject& catalogue) {
  QHash<QString, Animal> table;
  const QJsonObject categories = catalogue.value("categories").toObject();
  for (auto it = categories.begin(); it != categories.end(); ++it) {
    for (const QJsonValue& value : it.value().toArray()) {
      const QJsonObject record = value.toObject();
      const QString id = record.value("id").toString();
      if (id.isEmpty()) continue;
      table.insert(id, {id, record.value("path").toString(), DataText::pick(record, "name_ru")});
    }
  }
  return table;
}

// Repeated ids stay repeated, and each gives a card. With a null `unknown` the ids that have no
// food are dropped silently.
QStringList TreatRules::known_options(const QJsonObject& level, const QHash<QString, Food>& foods,
                                      QStringList* unknown) {
  QStringList known;
  for (const QJsonValue& value : level.value("options").toArray()) {
    const QString id = value.toString();
    if (foods.contains(id))
      known.append(id);
    else if (unknown)
      unknown->append(id);
  }
  return known;
}

// The title goes in last, so a "%1" inside it is not taken for a place marker.
QString TreatRules::level_line(int number, int count, const QString& title) {
  return tr("УРОВЕНЬ %1 ИЗ %2  •  %3").arg(number).arg(count).arg(title);
}

QString TreatRules::progress_line(int position, int count) {
  return QString("♥  %1/%2").arg(position).arg(count);
}

QString TreatRules::right_spoken(const QString& explanation) { return tr("Правильно! %1").arg(explanation); }

QString TreatRules::wrong_task(const QString& hint) { return tr("Попробуй ещё. %1").arg(hint); }

QString TreatRules::wrong_spoken(const QString& hint) { return tr("Это угощение не подходит. %1").arg(hint); }

QString TreatRules::completion_body(int count) {
  // "для всех 12 лесных друзей", "для всех 21 лесного друга".
  return tr("Угощение нашлось для всех %n лесных друзей.", nullptr, count);
}
