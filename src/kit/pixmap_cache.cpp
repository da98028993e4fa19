#include "kit/pixmap_cache.h"

#include <QHash>
#include <QImage>

#include "engine/resources.h"

QPixmap PixmapCache::get(const QString& packaged_path) {
  static QHash<QString, QPixmap> cache;
  const auto it = cache.constFind(packaged_path);
  if (it != cache.constEnd()) return *it;
  QPixmap pixmap(Resources::path(packaged_path));
  cache.insert(packaged_path, pixmap);
  return pixmap;
}

QPixmap PixmapCache::mirrored(const QString& packaged_path) {
  static QHash<QString, QPixmap> cache;
  const auto it = cache.constFind(packaged_path);
  if (it != cache.constEnd()) return *it;
  const QPixmap source = get(packaged_path);
  QPixmap pixmap = source.isNull() ? source : QPixmap::fromImage(source.toImage().mirrored(true, false));
  cache.insert(packaged_path, pixmap);
  return pixmap;
}
