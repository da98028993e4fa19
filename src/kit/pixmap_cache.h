#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

// Pictures loaded once per packaged path. A picture that cannot be loaded is a null pixmap,
// remembered too, so a missing file is looked for once.
//
// The cache keeps what it loaded within a budget of bytes: when a new picture takes it over
// the budget, the pictures nothing else holds any more (those of screens that have gone)
// are let go, the longest unused first. Pictures still shown are never dropped, so the
// budget may be exceeded while a screen needs more.
class PixmapCache {
 public:
  static constexpr qint64 DEFAULT_BUDGET = 64LL * 1024 * 1024;

  // The picture at its full size.
  static QPixmap get(const QString& packaged_path);
  // Starts reading pictures whole on worker threads while the app starts; get() of one still
  // being read waits for it instead of reading it again.
  static void prefetch(const QStringList& packaged_paths);
  // False while a prefetched picture is still being read.
  static bool ready(const QString& packaged_path);
  // The picture decoded at no more than `shown` pixels (in proportion), for pictures that
  // are only ever shown small; the full picture when it is no larger, or `shown` is empty.
  static QPixmap get(const QString& packaged_path, const QSize& shown);
  // The same picture mirrored left-right, made once.
  static QPixmap mirrored(const QString& packaged_path);
  // The picture multiplied by a colour (white keeps the colour, transparency is kept), made
  // once per picture and colour, so a tinted picture never costs anything per frame.
  static QPixmap tinted(const QString& packaged_path, const QColor& colour);
  static QPixmap tinted(const QPixmap& picture, const QColor& colour);

  static void set_budget(qint64 bytes);
  static qint64 budget();
  // Bytes of the pictures held now.
  static qint64 held_bytes();
  // Drops what nothing else holds until the cache is within its budget.
  static void trim();
  // Drops every picture nothing else holds (tests start clean with it).
  static void release_unused();
};
