#pragma once

#include <QFont>

// Fonts of the app. The game font is the first available of the families the older
// screens ask for, falling back to a soft font for beginning readers that covers Cyrillic
// (Andika, installed by scripts/setup-debian.sh).
class GameFont {
 public:
  static QFont game(double pixel_size, bool bold = true);
  // What kit-built controls use.
  static QFont standard(double pixel_size, bool bold = false);
  // Families that cover the symbols and emoji of button texts.
  static QStringList fallback_families();
};
