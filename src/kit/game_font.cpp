#include "kit/game_font.h"

#include <QFontDatabase>
#include <QStringList>

QStringList GameFont::fallback_families() {
  return {"Noto Sans", "Noto Sans Symbols", "Noto Sans Symbols 2", "Noto Sans Math", "Noto Color Emoji"};
}

QFont GameFont::game(double pixel_size, bool bold) {
  // Only installed families count: fontconfig would otherwise stand in a plain face for
  // the first name and never reach the fallback. The fallback is a face made for children
  // learning to read: open, rounded shapes and the Cyrillic letters as a first book prints
  // them (т, п, и, л upright, not in their handwritten forms).
  static const QStringList families = [] {
    // One look at the installed families: asking for each name resolves aliases through
    // fontconfig, which costs the start several milliseconds.
    const QStringList installed = QFontDatabase::families();
    QStringList found;
    for (const char* f : {"Trebuchet MS", "Arial Rounded MT Bold", "Arial", "Andika"})
      if (installed.contains(QLatin1String(f), Qt::CaseInsensitive)) found << f;
    return found + GameFont::fallback_families();
  }();
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(std::max(1, int(pixel_size + 0.5)));
  font.setBold(bold);
  return font;
}

QFont GameFont::standard(double pixel_size, bool bold) {
  QFont font;
  font.setFamilies(fallback_families());
  font.setPixelSize(std::max(1, int(pixel_size + 0.5)));
  font.setBold(bold);
  return font;
}
