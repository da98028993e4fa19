/*
 * Draws a pixmap fitted, cropped or stretched into a rectangle, from a copy at device size when
 * one is ready and from the full image otherwise. Later image changes go through set_image, which
 * drops the copy; a new rectangle or mode leaves it, and paint_window_copy compares sizes at the
 * next paint.
 */
#include "kit/picture.h"

#include <QPainter>

#include "kit/pixmap_cache.h"

Picture::Picture(QGraphicsItem* parent, const QString& path, const QRectF& rect, Mode fit)
    : QGraphicsObject(parent), source(path), image(PixmapCache::get(path)), area(rect), mode(fit) {
  setAcceptedMouseButtons(Qt::NoButton);
}

void Picture::set_image(const QPixmap& pixmap) {
  image = pixmap;
  scaled = QPixmap();
  asked = QSize();
  update();
}

void Picture::set_path(const QString& path) {
  source = path;
  set_image(mirror ? PixmapCache::mirrored(path) : PixmapCache::get(path));
}

void Picture::set_pixmap(const QPixmap& pixmap) {
  source.clear();
  set_image(pixmap);
}

void Picture::set_rect(const QRectF& rect) {
  // Screens set their moving parts every frame; an unchanged one costs no repaint.
  if (rect == area) return;
  prepareGeometryChange();
  area = rect;
}

void Picture::set_mode(Mode fit) {
  mode = fit;
  update();
}

void Picture::set_mirrored(bool mirrored) {
  if (mirror == mirrored) return;
  mirror = mirrored;
  // The flag is already flipped, so set_path picks the matching picture; a pixmap without a path
  // is flipped itself, and a second flip restores it.
  if (!source.isEmpty())
    set_path(source);
  else if (!image.isNull())
    set_image(QPixmap::fromImage(image.toImage().mirrored(true, false)));
  update();
}

QRectF Picture::drawn_rect() const {
  if (image.isNull() || mode == Mode::Stretch) return area;
  // A 200x100 image in a 100x100 area gives 100x50 at y 25 for Fit, and 200x100 at x -50 for
  // Cover.
  const QSizeF size =
      QSizeF(image.size())
          .scaled(area.size(), mode == Mode::Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
  return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

QRectF Picture::boundingRect() const { return area; }

bool Picture::paint_window_copy(QPainter* painter, const QRectF& target) {
  const QTransform transform = painter->worldTransform();
  // The copy is drawn with the transform reset, so turned, sheared or flipped views must be drawn
  // directly.
  if (transform.type() > QTransform::TxScale || transform.m11() <= 0 || transform.m22() <= 0) return false;
  const QRectF device = transform.mapRect(target);
  const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  const QSize size(qRound(device.width() * ratio), qRound(device.height() * ratio));
  if (size.isEmpty()) return false;
  if (scaled.isNull() || scaled.size() != size || scaled_from != image.cacheKey()) {
    // The first paint at a new size only notes it; a second at the same size makes the copy.
    if (size != asked) {
      asked = size;  // not settled yet: perhaps zooming
      scaled = QPixmap();
      return false;
    }
    scaled = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    scaled_from = image.cacheKey();
  }
  painter->save();
  painter->resetTransform();
  painter->drawPixmap(QPointF(qRound(device.x()), qRound(device.y())), scaled);
  painter->restore();
  return true;
}

void Picture::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (image.isNull()) return;
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF target = drawn_rect();
  const bool cover = mode == Mode::Cover;
  if (cover) {
    painter->save();
    // Cover's target can overhang the area, and painting must stay inside boundingRect().
    painter->setClipRect(area, Qt::IntersectClip);
  }
  if (!paint_window_copy(painter, target)) painter->drawPixmap(target, image, QRectF(image.rect()));
  if (cover) painter->restore();
}
