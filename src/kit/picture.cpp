#include "kit/picture.h"

#include <QPainter>

#include "kit/pixmap_cache.h"

Picture::Picture(QGraphicsItem* parent, const QString& path, const QRectF& rect, Mode fit)
    : QGraphicsObject(parent), source(path), image(PixmapCache::get(path)), area(rect), mode(fit) {
  setAcceptedMouseButtons(Qt::NoButton);
}

void Picture::set_path(const QString& path) {
  source = path;
  image = mirror ? PixmapCache::mirrored(path) : PixmapCache::get(path);
  update();
}

void Picture::set_pixmap(const QPixmap& pixmap) {
  source.clear();
  image = pixmap;
  update();
}

void Picture::set_rect(const QRectF& rect) {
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
  if (!source.isEmpty())
    set_path(source);
  else if (!image.isNull())
    image = QPixmap::fromImage(image.toImage().mirrored(true, false));
  update();
}

QRectF Picture::drawn_rect() const {
  if (image.isNull() || mode == Mode::Stretch) return area;
  const QSizeF size =
      QSizeF(image.size())
          .scaled(area.size(), mode == Mode::Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
  return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

QRectF Picture::boundingRect() const { return area; }

void Picture::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (image.isNull()) return;
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  if (mode == Mode::Cover) {
    painter->save();
    painter->setClipRect(area, Qt::IntersectClip);
    painter->drawPixmap(drawn_rect(), image, QRectF(image.rect()));
    painter->restore();
    return;
  }
  painter->drawPixmap(drawn_rect(), image, QRectF(image.rect()));
}
