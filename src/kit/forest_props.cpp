/*
 * Paints one still prop, picked by `kind`: a picnic cloth drawn from shapes, or a picture
 * stretched over its bounding rectangle. boundingRect() and paint() branch on the same text and
 * must agree. A kind that neither of them knows is treated as the bridge in both.
 */
#include "kit/forest_props.h"

#include <QPainter>
#include <QtMath>

#include "kit/pixmap_cache.h"

namespace {

const QRectF BRIDGE_RECT(-25, -90, 370, 200);
const QRectF HOUSE_RECT(-35, -140, 340, 330);
const QColor CLOTH("#fff0c8");
const QColor STRIPE("#e89980");
const QColor PLATE("#fffdf0");
const QColor FRUIT("#ce654c");

void draw_picnic(QPainter* painter) {
  painter->setPen(Qt::NoPen);
  painter->setBrush(CLOTH);
  painter->drawPolygon(QPolygonF({{-25, 0}, {270, 0}, {330, 140}, {-80, 140}}));

  painter->setPen(QPen(STRIPE, 12, Qt::SolidLine, Qt::FlatCap));
  // The stripes start 38 apart at the top and end 49 apart at the bottom, fanning out with the
  // cloth. The first runs from x = -20 to -70, the last from 246 to 273.
  for (int i = 0; i < 8; ++i) painter->drawLine(QPointF(38 * i - 20, 4), QPointF(49 * i - 70, 136));
  painter->setPen(QPen(STRIPE, 9, Qt::SolidLine, Qt::FlatCap));
  // The ends follow the slanted sides: at y = 60 the line runs from -45 to 295, just within the
  // cloth.
  for (double y : {22.0, 60.0, 102.0}) painter->drawLine(QPointF(-30 - y / 4, y), QPointF(275 + y / 3, y));

  QPolygonF plate;
  for (int k = 0; k < 40; ++k) {
    const double angle = 2 * M_PI * k / 40;
    plate << QPointF(120 + 54 * std::cos(angle), 60 + 24 * std::sin(angle));
  }
  painter->setPen(Qt::NoPen);
  painter->setBrush(PLATE);
  painter->drawPolygon(plate);
  painter->setBrush(FRUIT);
  for (int i = 0; i < 3; ++i) painter->drawEllipse(QPointF(97 + 22 * i, 55), 14, 14);
}

}  // namespace

ForestProps::ForestProps(const QString& kind_name, QGraphicsItem* parent)
    : QGraphicsObject(parent), kind(kind_name) {
  setAcceptedMouseButtons(Qt::NoButton);
}

// For the house and the bridge this is also the size of the picture, so changing a rectangle
// rescales the prop.
QRectF ForestProps::boundingRect() const {
  if (kind == "house") return HOUSE_RECT;
  if (kind == "picnic") return QRectF(-90, -10, 430, 160);
  return BRIDGE_RECT;
}

void ForestProps::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  if (kind == "picnic") {
    draw_picnic(painter);
    return;
  }
  const QPixmap picture = PixmapCache::get(kind == "house" ? HOUSE_PICTURE : BRIDGE_PICTURE);
  // A missing picture shows nothing.
  if (!picture.isNull()) painter->drawPixmap(boundingRect(), picture, picture.rect());
}
