/*
 * Draws a pixmap stretched over a rectangle whose size is set apart from the picture, so the image
 * can change without the geometry moving.
 */
#include "games/coloring/coloring_page_item.h"

#include <QCursor>
#include <QPainter>

ColoringPageItem::ColoringPageItem(QGraphicsItem* parent) : QGraphicsObject(parent) {
  setCursor(Qt::PointingHandCursor);
  setAcceptedMouseButtons(Qt::NoButton);  // painting comes through the pointer watcher
}

void ColoringPageItem::set_display(const QRectF& rect) {
  // Must come before size changes, since boundingRect reads it and the scene still holds the old
  // bounds.
  prepareGeometryChange();
  size = rect.size();
  setPos(rect.topLeft());
  setTransformOriginPoint(size.width() / 2, size.height() / 2);
}

void ColoringPageItem::show_image(const QImage& image) {
  picture = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
  update();
}

QRectF ColoringPageItem::boundingRect() const { return QRectF(QPointF(0, 0), size); }

void ColoringPageItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (picture.isNull()) return;
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawPixmap(boundingRect(), picture, QRectF(picture.rect()));
}
