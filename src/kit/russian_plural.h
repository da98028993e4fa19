#pragma once

#include <QString>

// The Russian word form for a count: 1, 21, 31 ... take `one` ("пара"), 2-4, 22-24 ...
// take `few` ("пары"), everything else, 11-14 included, takes `many` ("пар").
inline const QString& russian_plural(int count, const QString& one, const QString& few,
                                     const QString& many) {
  const int n = count < 0 ? -count : count;
  const int last_two = n % 100, last = n % 10;
  if (last_two >= 11 && last_two <= 14) return many;
  if (last == 1) return one;
  if (last >= 2 && last <= 4) return few;
  return many;
}

// "3 пары": the count and its word.
inline QString russian_count(int count, const QString& one, const QString& few, const QString& many) {
  return QString::number(count) + QLatin1Char(' ') + russian_plural(count, one, few, many);
}
