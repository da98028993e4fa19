#pragma once

#include <QString>

// Packaged resources (data/, assets/, minigames/) under one root: the folder named by
// ZELVORY_RESOURCES; else, on desktop, `../share/zelvory` beside the binary when it is
// installed, or the binary's own folder in a build tree; `assets:/` on Android.
class Resources {
 public:
  static QString root();
  // "assets/backgrounds/forest-stream.png" -> a file path under the root. Absolute paths
  // and Qt resource paths are returned unchanged.
  static QString path(const QString& packaged);
  static bool exists(const QString& packaged);
  static void set_root(const QString& folder);
  // The root for a binary in this folder: the installed data beside it, else the folder.
  static QString root_beside(const QString& binary_folder);
};
