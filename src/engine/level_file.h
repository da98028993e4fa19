#pragma once

#include <QJsonObject>
#include <QString>

// What a packaged level file says about its level count. The one place that reads
// "target_level_count", so every reader caps it the same way.
struct LevelFile {
  // More levels than any level select or generator is ever asked for: a count near the top
  // of int would hang the level select, and a million take minutes and gigabytes.
  static constexpr int MAX_LEVEL_COUNT = 1000;

  struct TargetCount {
    enum class Status { Absent, Ok, Bad };
    Status status = Status::Absent;
    int value = 0;  // with Ok: 1 .. MAX_LEVEL_COUNT
  };

  // "target_level_count" of a level file object. A whole number of at least 1 is Ok, capped
  // at MAX_LEVEL_COUNT; anything else present is Bad. A capped or bad value logs one line
  // naming `path`.
  static TargetCount target_level_count(const QJsonObject& level_file, const QString& path = {});
  // The same as a number: `fallback` when the key is absent or bad.
  static int target_level_count_or(const QJsonObject& level_file, int fallback, const QString& path = {});
};
