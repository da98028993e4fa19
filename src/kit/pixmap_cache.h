#pragma once

#include <QPixmap>
#include <QString>

// Pictures loaded once per packaged path. A picture that cannot be loaded is a null pixmap,
// remembered too, so a missing file is looked for once.
class PixmapCache {
 public:
  static QPixmap get(const QString& packaged_path);
  // The same picture mirrored left-right, made once.
  static QPixmap mirrored(const QString& packaged_path);
};
