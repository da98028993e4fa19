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
  prepareGeometryChange();
  area = size;
}

void MagicCameraView::set_frame(const QImage& frame, bool mirrored) {
  picture = frame;
  mirror = mirrored;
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
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setClipPath(shape());
  painter->fillRect(boundingRect(), DARK);
  if (!picture.isNull()) {
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (mirror) {
      painter->translate(area.width(), 0);
      painter->scale(-1, 1);
    }
    painter->drawImage(boundingRect(), picture);
  }
  painter->restore();
}
