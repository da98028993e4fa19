/*
 * Applies a list of rules to the JSON of a level and returns a corrected copy. checked_levels()
 * makes one checker per level object, checked() runs the rules in turn, and checked_value()
 * follows a rule's dotted path down to the value that applied() then tests by kind. An Undefined
 * result means "drop this" and makes the enclosing object lose the member. The typed readers
 * point(), points(), rect() and number() do the testing and logging, and also serve callers
 * directly.
 */
#include "engine/level_checker.h"

#include <QDebug>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// Twelve significant digits keep a stray value readable in the log: 1e9 prints as 1000000000, not
// as 1e+09.
QString shown(double number) { return QString::number(number, 'g', 12); }

bool finite_number(const QJsonValue& value) { return value.isDouble() && std::isfinite(value.toDouble()); }

}  // namespace

LevelChecker::LevelChecker(const QString& file, int level, const QString& item)
    : file(file), level(level), item(item) {}

// With the margin, x may run from -400 to 2072 and y from -400 to 1341, ends included.
bool LevelChecker::on_stage(const QPointF& p) {
  return std::isfinite(p.x()) && std::isfinite(p.y()) && p.x() >= -MARGIN && p.y() >= -MARGIN &&
         p.x() <= STAGE.width() + MARGIN && p.y() <= STAGE.height() + MARGIN;
}

void LevelChecker::warn(const QString& key, const QString& what) const {
  // Levels count from 0 in code but from 1 in the log, so level 0 is reported as 1.
  qWarning().noquote()
      << QString("Неверное значение в %1, %2 %3, %4: %5").arg(file, item).arg(level + 1).arg(key, what);
}

std::optional<QPointF> LevelChecker::point(const QJsonValue& value, const QString& key) const {
  // A value that is not an array turns into an empty one here and fails the size test below.
  const QJsonArray xy = value.toArray();
  if (xy.size() != 2 || !finite_number(xy.at(0)) || !finite_number(xy.at(1))) {
    warn(key, "не точка, пропущена");
    return std::nullopt;
  }
  const QPointF p(xy.at(0).toDouble(), xy.at(1).toDouble());
  if (!on_stage(p)) {
    warn(key, QString("точка (%1, %2) вне сцены, пропущена").arg(shown(p.x()), shown(p.y())));
    return std::nullopt;
  }
  return p;
}

QList<QPointF> LevelChecker::points(const QJsonValue& value, const QString& key) const {
  QList<QPointF> result;
  const QJsonArray pairs = value.toArray();
  for (qsizetype i = 0; i < pairs.size(); ++i) {
    // The cap counts kept points, not entries read, so bad points do not use up places. It is
    // tested before the next entry is read, so a list of exactly 400 good points ends without a
    // warning.
    if (result.size() == MAX_POINTS) {
      warn(key, QString("%1 точек, взято %2").arg(pairs.size()).arg(MAX_POINTS));
      break;
    }
    if (const auto p = point(pairs.at(i), QString("%1[%2]").arg(key).arg(i))) result.append(*p);
  }
  return result;
}

std::optional<QRectF> LevelChecker::rect(const QJsonValue& value, const QString& key) const {
  const QJsonArray r = value.toArray();
  if (r.size() != 4 || !std::all_of(r.begin(), r.end(), finite_number)) {
    warn(key, "не прямоугольник, пропущен");
    return std::nullopt;
  }
  const double x = r.at(0).toDouble(), y = r.at(1).toDouble(), w = r.at(2).toDouble(), h = r.at(3).toDouble();
  // Corner and sides are clamped separately: [3000, 10, 0, 50] becomes [2072, 10, 1, 50]. The far
  // edge is not limited, so a wide rectangle may still reach beyond the margin. The minimum side
  // of 1 rules out empty and negative sizes.
  const QRectF kept(std::clamp(x, -MARGIN, STAGE.width() + MARGIN),
                    std::clamp(y, -MARGIN, STAGE.height() + MARGIN), std::clamp(w, 1.0, STAGE.width()),
                    std::clamp(h, 1.0, STAGE.height()));
  if (kept != QRectF(x, y, w, h))
    warn(key, QString("[%1, %2, %3, %4] вне сцены, взято [%5, %6, %7, %8]")
                  .arg(shown(x), shown(y), shown(w), shown(h), shown(kept.x()), shown(kept.y()),
                       shown(kept.width()), shown(kept.height())));
  return kept;
}

double LevelChecker::number(const QJsonValue& value, const QString& key, double low, double high,
                            double fallback) const {
  // An absent key is normal and gives no warning; a JSON null is not Undefined and is reported
  // below. The fallback is returned as given, without clamping.
  if (value.isUndefined()) return fallback;
  if (!finite_number(value)) {
    warn(key, "не число, взято " + shown(fallback));
    return fallback;
  }
  const double given = value.toDouble();
  // std::clamp requires low <= high, so a caller or rule must not swap them.
  const double kept = std::clamp(given, low, high);
  if (kept != given)
    warn(key, QString("%1 вне %2 … %3, взято %4").arg(shown(given), shown(low), shown(high), shown(kept)));
  return kept;
}

QJsonValue LevelChecker::applied(const QJsonValue& value, const Rule& rule, const QString& key) const {
  switch (rule.kind) {
    case Kind::Point: {
      const auto p = point(value, key);
      return p ? QJsonValue(QJsonArray{p->x(), p->y()}) : QJsonValue(QJsonValue::Undefined);
    }
    case Kind::Points: {
      QJsonArray kept;
      for (const QPointF& p : points(value, key)) kept.append(QJsonArray{p.x(), p.y()});
      return kept;
    }
    case Kind::PointLists: {
      QJsonArray lists = value.toArray(), kept;
      for (qsizetype i = 0; i < lists.size(); ++i) {
        // A rule of this kind has to set `high`: its default of 0 would keep no list.
        if (kept.size() >= rule.high) {
          warn(key, QString("%1 списков, взято %2").arg(lists.size()).arg(kept.size()));
          break;
        }
        // A list that loses its points stays as an empty list, so the indexes of the lists after
        // it still match the file.
        kept.append(applied(lists.at(i), {rule.key, Kind::Points}, QString("%1[%2]").arg(key).arg(i)));
      }
      return kept;
    }
    case Kind::Rect: {
      const auto r = rect(value, key);
      return r ? QJsonValue(QJsonArray{r->x(), r->y(), r->width(), r->height()})
               : QJsonValue(QJsonValue::Undefined);
    }
    case Kind::Number:
    case Kind::Whole: {
      // Tested here as well because number() would put its fallback of 0 in place of a bad value,
      // while a rule has to drop it.
      if (!finite_number(value)) {
        warn(key, "не число, пропущено");
        return QJsonValue(QJsonValue::Undefined);
      }
      double kept = number(value, key, rule.low, rule.high, 0);
      // Rounding follows clamping: with limits 1 to 5, 7.2 gives 5 and 2.5 gives 3. The result
      // stays in range as long as the limits are whole.
      if (rule.kind == Kind::Whole) kept = std::round(kept);
      return kept;
    }
    case Kind::List: {
      // Anything but an array passes through unchanged and unreported.
      if (!value.isArray() || value.toArray().size() <= rule.high) return value;
      QJsonArray list = value.toArray();
      warn(key, QString("%1 элементов, взято %2").arg(list.size()).arg(shown(rule.high)));
      while (list.size() > rule.high) list.removeLast();
      return list;
    }
  }
  return value;
}

// Handles one path step per call and returns a changed copy. For "animals[].rect" the first call
// strips the "[]" and visits the entries of "animals"; the next finds "rect" in an entry, logged
// as "animals[2].rect"; the last has an empty path and applies the rule.
QJsonValue LevelChecker::checked_value(const QJsonValue& value, const QStringList& path, const Rule& rule,
                                       const QString& shown_key) const {
  if (path.isEmpty()) return applied(value, rule, shown_key);
  QString member = path.first();
  const bool each = member.endsWith("[]");
  if (each) member.chop(2);
  // Where the level lacks the shape the path describes, it comes back untouched: a rule neither
  // adds a missing member nor warns about it.
  if (!value.isObject()) return value;
  QJsonObject object = value.toObject();
  if (!object.contains(member)) return value;
  const QString key = shown_key.isEmpty() ? member : shown_key + '.' + member;
  QJsonValue inner = object.value(member);
  if (each) {
    if (!inner.isArray()) return value;
    QJsonArray items = inner.toArray();
    for (qsizetype i = 0; i < items.size(); ++i)
      items[i] = checked_value(items.at(i), path.mid(1), rule, QString("%1[%2]").arg(key).arg(i));
    inner = items;
  } else {
    inner = checked_value(inner, path.mid(1), rule, key);
  }
  if (inner.isUndefined())
    object.remove(member);
  else
    object.insert(member, inner);
  return object;
}

QJsonObject LevelChecker::checked(const QJsonObject& level, const QList<Rule>& rules) const {
  QJsonValue result = level;
  // Later rules see what earlier ones left, so a List rule placed first spares the rules for its
  // entries the part it cut off.
  for (const Rule& rule : rules) result = checked_value(result, rule.key.split('.'), rule, QString());
  return result.toObject();
}

QJsonArray LevelChecker::checked_levels(const QJsonArray& levels, const QList<Rule>& rules,
                                        const QString& file) {
  if (rules.isEmpty()) return levels;
  QJsonArray result;
  for (qsizetype i = 0; i < levels.size(); ++i) {
    const QJsonValue level = levels.at(i);
    // Entries that are not objects are copied as they are, which keeps level positions equal to
    // those in the file.
    result.append(level.isObject() ? QJsonValue(LevelChecker(file, int(i)).checked(level.toObject(), rules))
                                   : level);
  }
  return result;
}
