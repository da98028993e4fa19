#pragma once

#include <QString>
#include <algorithm>

// Whether a text holds a Russian (Cyrillic) letter: what an English screen must not show.
inline bool has_cyrillic(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x4ff; });
}
