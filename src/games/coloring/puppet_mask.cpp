/*
 * Turns a puppet file into checked pixel runs, or into the reason they cannot be used. read()
 * loads the bytes and logs, parse() judges the JSON, and runs_damage() checks one list of triples
 * against the page size. The actor and the prop are judged separately, so a bad prop does not stop
 * the animal.
 */
#include "games/coloring/puppet_mask.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>

#include "engine/resources.h"

namespace {

// A value that is not a number becomes NaN and fails here. The 1e9 limit keeps the later toInt()
// within int range.
bool whole(const QJsonValue& value) {
  const double number = value.toDouble(std::nan(""));
  return value.isDouble() && std::isfinite(number) && number == std::floor(number) && std::abs(number) < 1e9;
}

}  // namespace

QString PuppetMask::runs_damage(const QJsonArray& runs, const QSize& page, qint64* pixels) {
  // Stays 0 when a triple is bad; the total is handed over only after all have passed.
  if (pixels) *pixels = 0;
  if (runs.size() % 3 != 0) return QString("%1 чисел, не тройки").arg(runs.size());
  qint64 covered = 0;
  for (qsizetype i = 0; i < runs.size(); i += 3) {
    if (!whole(runs[i]) || !whole(runs[i + 1]) || !whole(runs[i + 2]))
      return QString("тройка %1 не из целых чисел").arg(i / 3 + 1);
    const int first = runs[i].toInt(), count = runs[i + 1].toInt(), row = runs[i + 2].toInt();
    // On a page 100 wide, first 90 with count 10 fits exactly and 91 with 10 does not. The sum is
    // 64-bit so that it cannot overflow.
    if (first < 0 || count < 1 || first + qint64(count) > page.width() || row < 0 || row >= page.height())
      return QString("тройка %1 (%2, %3, %4) вне рисунка %5 на %6")
          .arg(i / 3 + 1)
          .arg(first)
          .arg(count)
          .arg(row)
          .arg(page.width())
          .arg(page.height());
    // Overlapping runs are counted twice.
    covered += count;
  }
  if (pixels) *pixels = covered;
  return {};
}

PuppetMask PuppetMask::parse(const QByteArray& bytes, const QSize& page) {
  PuppetMask mask;
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    mask.damage = "не JSON-объект";
    return mask;
  }
  const QJsonObject object = document.object();
  const QJsonValue actor = object.value("actor");
  qint64 pixels = 0;
  if (!actor.isArray() || actor.toArray().isEmpty()) {
    mask.damage = "нет списка actor";
  } else if (const QString bad = runs_damage(actor.toArray(), page, &pixels); !bad.isEmpty()) {
    mask.damage = "actor: " + bad;
  } else if (pixels < MIN_ACTOR_PIXELS) {
    mask.damage = QString("actor: всего %1 точек").arg(pixels);
  } else {
    mask.actor = actor.toArray();
  }
  // Checked even when the actor is damaged. A missing prop is no damage, but a JSON null is
  // present and counts as "не список".
  const QJsonValue prop = object.value("prop");
  if (prop.isUndefined()) return mask;
  const QString bad = prop.isArray() ? runs_damage(prop.toArray(), page) : QString("не список");
  if (bad.isEmpty())
    mask.prop = prop.toArray();
  else
    mask.prop_damage = "prop: " + bad;
  return mask;
}

PuppetMask PuppetMask::read(const QString& path, const QSize& page) {
  QFile file(Resources::path(path));
  PuppetMask mask;
  if (!file.open(QIODevice::ReadOnly))
    mask.damage = "не удалось открыть";
  else
    mask = parse(file.readAll(), page);
  if (!mask.damage.isEmpty())
    qWarning().noquote()
        << QString("Повреждён файл %1 (%2): рисунок показан без движения").arg(path, mask.damage);
  if (!mask.prop_damage.isEmpty())
    qWarning().noquote()
        << QString("Повреждён файл %1 (%2): фон рисунка пропущен").arg(path, mask.prop_damage);
  return mask;
}
