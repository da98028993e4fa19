#include "games/fishing/fish_button.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <cmath>

#include "kit/pixmap_cache.h"

FishButton::FishButton(QGraphicsItem* parent, const QString& picture, const QSizeF& size, bool mirrored)
    : QGraphicsObject(parent),
      box(size),
      mirror(mirrored),
      plain(mirrored ? PixmapCache::mirrored(picture) : PixmapCache::get(picture)),
      shown(plain) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setCursor(Qt::PointingHandCursor);
  setTransformOriginPoint(rect().center());
}

void FishButton::set_tint(const QColor& tint) {
  tint_color = tint;
  if (!tint.isValid() || plain.isNull()) {
    shown = plain;
  } else {
    QImage image = plain.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(image.rect(), tint);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawPixmap(0, 0, plain);
    painter.end();
    shown = QPixmap::fromImage(image);
  }
  update();
}

void FishButton::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (shown.isNull()) return;
  const QSizeF fitted = QSizeF(shown.size()).scaled(box, Qt::KeepAspectRatio);
  const QRectF target(rect().center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  // The picture has transparent margins: smoothing the edge of the turned fish only costs
  // Qt several pieces a row, each handed to its threads.
  painter->setRenderHint(QPainter::Antialiasing, false);
  // A fish shows at a fraction of its picture's size and swims on every frame: a copy at the
  // size it shows in the window is far cheaper to turn, and smoother than the large picture
  // sampled afresh.
  const double scale = std::sqrt(std::abs(painter->deviceTransform().determinant()));
  const QSize pixels = (fitted * scale).toSize();
  if (pixels.isEmpty() || pixels.width() >= shown.width()) {
    painter->drawPixmap(target, shown, QRectF(shown.rect()));
    return;
  }
  if (small.size() != pixels || small_from != shown.cacheKey()) {
    small = shown.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    small_from = shown.cacheKey();
  }
  painter->drawPixmap(target, small, QRectF(small.rect()));
}

void FishButton::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  // A fish swims: it answers the press itself rather than waiting for a release on it.
  emit pressed();
}
