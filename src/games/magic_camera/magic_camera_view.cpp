/*
 * Shows the latest camera picture in a rounded area that also clips the child items. set_frame()
 * stores a picture and asks for a repaint, and paint() then takes one of two ways: a picture of
 * the area's own size is copied in pieces, while a missing or differently sized one goes through a
 * single rounded clip over a dark ground.
 */
#include "games/magic_camera/magic_camera_view.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {
const QColor DARK("#2b2440");
}

MagicCameraView::MagicCameraView(QGraphicsItem* parent) : QGraphicsObject(parent) {
  setObjectName("CameraStage");
  setFlag(ItemClipsChildrenToShape);
  setAcceptedMouseButtons(Qt::NoButton);
}

void MagicCameraView::set_size(const QSizeF& size) {
  // An unchanged size ends here, so size_changed() tells of real changes alone.
  if (size == area) return;
  prepareGeometryChange();
  area = size;
  emit size_changed();
}

void MagicCameraView::set_frame(const QImage& frame) {
  picture = frame;
  update();
}

void MagicCameraView::clear_frame() {
  picture = QImage();
  update();
}

QPainterPath MagicCameraView::shape() const {
  QPainterPath path;
  path.addRoundedRect(boundingRect(), CORNER, CORNER);
  return path;
}

void MagicCameraView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const QRectF all = boundingRect();
  const QSizeF pixels = picture.deviceIndependentSize();
  // Compared in units that leave the pixel ratio out: 1600 by 1200 pixels at ratio 2 match an area
  // of 800 by 600.
  const bool exact = !picture.isNull() && std::abs(pixels.width() - area.width()) < 0.5 &&
                     std::abs(pixels.height() - area.height()) < 0.5;
  if (!exact) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setClipPath(shape());
    painter->fillRect(all, DARK);
    if (!picture.isNull()) {
      painter->setRenderHint(QPainter::SmoothPixmapTransform);
      painter->drawImage(all, picture);
    }
    painter->restore();
    return;
  }
  // The picture was made at the area's size: most of it is copied without a clip, only the
  // four rounded corners go through the rounded outline.
  const double c = std::min({CORNER, area.width() / 2, area.height() / 2});
  const double ratio = picture.devicePixelRatio();
  auto copy = [&](const QRectF& part) {
    // The source rectangle counts in image pixels, the target in item units, hence the ratio.
    painter->drawImage(part, picture, QRectF(part.topLeft() * ratio, part.size() * ratio));
  };
  // With `c` at 22, an area of 800 by 600 splits into a middle band 556 high and two bands 756
  // wide, which leaves four corners of 22 by 22.
  copy(QRectF(0, c, area.width(), area.height() - 2 * c));
  copy(QRectF(c, 0, area.width() - 2 * c, c));
  copy(QRectF(c, area.height() - c, area.width() - 2 * c, c));
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setClipPath(shape());
  for (const QPointF& corner : {QPointF(0, 0), QPointF(area.width() - c, 0), QPointF(0, area.height() - c),
                                QPointF(area.width() - c, area.height() - c)})
    copy(QRectF(corner, QSizeF(c, c)));
  painter->restore();
}
