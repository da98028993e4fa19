#pragma once

#include <QString>

// Packaged resources (data/, assets/, minigames/) under one root: next to the binary on
// desktop, `assets:/` on Android, or the folder named by ZELVORY_RESOURCES.
class Resources {
 public:
  static QString root();
  // "assets/backgrounds/forest-stream.png" -> a file path under the root. Absolute paths
  // and Qt resource paths are returned unchanged.
  static QString path(const QString& packaged);
  static bool exists(const QString& packaged);
  static void set_root(const QString& folder);
};
