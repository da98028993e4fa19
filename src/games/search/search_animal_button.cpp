#include "games/search/search_animal_button.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "kit/pixmap_cache.h"

namespace {

// Pictures are kept at twice their drawn size, so a found animal grown by 17 % stays sharp.
constexpr double PICTURE_DETAIL = 2.0;

QPixmap filled(const QPixmap& source, const QColor& color, QPainter::CompositionMode mode) {
  QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.setCompositionMode(mode);
  painter.fillRect(image.rect(), color);
  // Only where the picture is.
  painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  painter.drawPixmap(0, 0, source);
  painter.end();
  return QPixmap::fromImage(image);
}

}  // namespace

SearchAnimalButton::SearchAnimalButton(QGraphicsItem* parent, const QString& animal_id,
                                       const QString& texture, const QRectF& rect, bool mirrored,
                                       double rotation)
    : QGraphicsObject(parent), id(animal_id), stage_rect(rect), rotation_degrees(rotation) {
  setObjectName("Animal_" + animal_id);
  setAcceptedMouseButtons(Qt::LeftButton);
  setCursor(Qt::PointingHandCursor);
  setPos(rect.center());
  setRotation(rotation);

  const QPixmap source = mirrored ? PixmapCache::mirrored(texture) : PixmapCache::get(texture);
  QSizeF size = rect.size();
  if (!source.isNull()) size = QSizeF(source.size()).scaled(rect.size(), Qt::KeepAspectRatio);
  drawn = QRectF(QPointF(-size.width() / 2, -size.height() / 2), size);
  if (!source.isNull()) {
    picture =
        source.scaled((size * PICTURE_DETAIL).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    glow = filled(picture, FLASH_COLOR, QPainter::CompositionMode_SourceOver);
  }
}

void SearchAnimalButton::set_flash(double amount) {
  flash_amount = amount;
  update();
}

void SearchAnimalButton::set_tint(const QColor& color) {
  tint_color = color;
  rebuild_tinted();
  update();
}

void SearchAnimalButton::rebuild_tinted() {
  tinted = QPixmap();
  if (picture.isNull() || !tint_color.isValid()) return;
  tinted = filled(picture, tint_color, QPainter::CompositionMode_Multiply);
}

QRectF SearchAnimalButton::boundingRect() const { return drawn; }

QPainterPath SearchAnimalButton::shape() const {
  QPainterPath path;
  path.addRect(drawn);
  return path;
}

void SearchAnimalButton::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (picture.isNull()) return;
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawPixmap(drawn, tinted.isNull() ? picture : tinted, QRectF(picture.rect()));
  if (flash_amount > 0.0) {
    painter->setOpacity(painter->opacity() * flash_amount * 0.75);
    painter->drawPixmap(drawn, glow, QRectF(glow.rect()));
  }
}

void SearchAnimalButton::mousePressEvent(QGraphicsSceneMouseEvent* event) { event->accept(); }

void SearchAnimalButton::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  if (isEnabled() && shape().contains(event->pos())) emit pressed();
}
