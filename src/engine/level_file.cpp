/*
 * Reads the level count and sorts it into Absent, Ok or Bad, with target_level_count_or() turning
 * that into a plain number. Both calls log again each time they meet a bad or capped value.
 */
#include "engine/level_file.h"

#include <QDebug>
#include <QJsonValue>
#include <cmath>

LevelFile::TargetCount LevelFile::target_level_count(const QJsonObject& level_file, const QString& path) {
  TargetCount result;
  if (!level_file.contains("target_level_count")) return result;
  const QJsonValue value = level_file.value("target_level_count");
  const double number = value.toDouble(std::nan(""));
  // Text for the log alone: strings get quotes, so "12" can be told from the number 12, and arrays
  // or objects shrink to a short mark.
  QString shown = value.isString() ? '"' + value.toString() + '"' : value.toVariant().toString();
  if (value.isDouble()) shown = QString::number(number, 'g', 12);
  if (value.isArray() || value.isObject() || value.isNull()) shown = value.isNull() ? "null" : "{…}";
  const QString file = path.isEmpty() ? QString("файла уровней") : path;
  // 0, -3, 2.5 and the string "12" are all Bad; 1 and 12.0 pass.
  if (!value.isDouble() || !std::isfinite(number) || number < 1 || number != std::floor(number)) {
    qWarning().noquote() << QString("Неверный формат %1: target_level_count=%2").arg(file, shown);
    result.status = TargetCount::Status::Bad;
    return result;
  }
  result.status = TargetCount::Status::Ok;
  // Compared as a double before the cast, because converting a double beyond int's range is
  // undefined.
  if (number > MAX_LEVEL_COUNT) {
    qWarning().noquote() << QString("Слишком много уровней в %1: target_level_count=%2, взято %3")
                                .arg(path.isEmpty() ? QString("файле уровней") : path, shown)
                                .arg(MAX_LEVEL_COUNT);
    result.value = MAX_LEVEL_COUNT;
  } else {
    result.value = int(number);
  }
  return result;
}

int LevelFile::target_level_count_or(const QJsonObject& level_file, int fallback, const QString& path) {
  const TargetCount count = target_level_count(level_file, path);
  // A capped count is still Ok: 5000 gives 1000 here, not the fallback.
  return count.status == TargetCount::Status::Ok ? count.value : fallback;
}
