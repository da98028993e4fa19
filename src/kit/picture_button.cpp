#include "kit/picture_button.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QtMath>

#include "kit/pixmap_cache.h"
#include "kit/tween_recipes.h"

namespace {

// Pictures are kept at twice their drawn size, so a popped picture (17 % bigger) or a
// large window stays sharp.
constexpr double PICTURE_DETAIL = 2.0;
// The halo is blurred at a quarter of the picture's detail; smaller is softer and cheaper.
constexpr double HALO_BLUR_SHRINK = 0.25;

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

// A glow around the picture's outline: its silhouette grown by `reach` pixels, a bright
// rim near the outline fading outwards. `reach` pixels of room are added on every side.
QPixmap halo_of(const QPixmap& source, double reach) {
  const int margin = qCeil(reach);
  const QSize size = source.size() + QSize(2 * margin, 2 * margin);
  const QPixmap core = filled(source, PictureButton::HALO_EDGE, QPainter::CompositionMode_SourceOver);
  const QPixmap outer = filled(source, PictureButton::HALO_COLOR, QPainter::CompositionMode_SourceOver);

  QImage grown(size, QImage::Format_ARGB32_Premultiplied);
  grown.fill(Qt::transparent);
  QPainter painter(&grown);
  // Stamping the silhouette around two rings grows it (a cheap dilation).
  for (const auto& [radius, stamp] : {std::pair{reach * 0.8, outer}, std::pair{reach * 0.4, core}}) {
    constexpr int directions = 16;
    for (int k = 0; k < directions; ++k) {
      const double angle = 2 * M_PI * k / directions;
      painter.drawPixmap(QPointF(margin + radius * std::cos(angle), margin + radius * std::sin(angle)),
                         stamp);
    }
  }
  painter.end();

  // Shrinking and growing again with smooth scaling blurs the rim softly.
  const QSize small = (QSizeF(size) * HALO_BLUR_SHRINK).toSize().expandedTo(QSize(1, 1));
  const QImage blurred = grown.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return QPixmap::fromImage(blurred);
}

}  // namespace

PictureButton::PictureButton(QGraphicsItem* parent, const QString& texture, const QRectF& rect, bool mirrored,
                             double rotation)
    : QGraphicsObject(parent), texture_path(texture), stage_rect(rect), rotation_degrees(rotation) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setCursor(Qt::PointingHandCursor);
  setPos(rect.center());
  setRotation(rotation);

  const QPixmap source = mirrored ? PixmapCache::mirrored(texture) : PixmapCache::get(texture);
  QSizeF size = rect.size();
  if (!source.isNull()) size = QSizeF(source.size()).scaled(rect.size(), Qt::KeepAspectRatio);
  drawn = QRectF(QPointF(-size.width() / 2, -size.height() / 2), size);
  if (!source.isNull() && !size.isEmpty()) {
    image = source.scaled((size * PICTURE_DETAIL).toSize().expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
    glow = filled(image, FLASH_COLOR, QPainter::CompositionMode_SourceOver);
  }
  // Turning or moving the button redraws its cached picture, not the layers inside it.
  update_cache_size();
}

void PictureButton::update_cache_size() {
  if (image.isNull()) return;
  // A cache of a given pixel size is drawn at that size in item units here, not fitted to
  // the item (the picture showed twice as large), so the cache keeps one pixel a unit.
  setCacheMode(ItemCoordinateCache);
}

void PictureButton::set_flash(double amount) {
  if (amount == flash_amount) return;
  flash_amount = amount;
  update();
}

void PictureButton::set_tint(const QColor& color) {
  tint_color = color;
  tinted = QPixmap();
  if (!image.isNull() && tint_color.isValid())
    tinted = filled(image, tint_color, QPainter::CompositionMode_Multiply);
  update();
}

void PictureButton::set_halo(double amount) {
  amount = std::clamp(amount, 0.0, 1.0);
  if (amount == halo_amount) return;
  const bool grows = halo_amount == 0.0 || amount == 0.0;
  if (amount > 0.0 && halo_picture.isNull() && !image.isNull())
    halo_picture = halo_of(image, HALO_REACH * image.width() / drawn.width());
  if (grows) prepareGeometryChange();
  halo_amount = amount;
  if (grows) update_cache_size();
  update();
}

void PictureButton::set_held(bool value) {
  if (held == value) return;
  held = value;
  update();
}

Tween* PictureButton::glide_home(FrameLoop& loop, double seconds) {
  return TweenRecipes::glide_back(loop, this, home(), seconds);
}

QRectF PictureButton::boundingRect() const {
  if (halo_amount > 0.0) return drawn.adjusted(-HALO_REACH, -HALO_REACH, HALO_REACH, HALO_REACH);
  return drawn;
}

QPainterPath PictureButton::shape() const {
  QPainterPath path;
  path.addRect(drawn);
  return path;
}

void PictureButton::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (image.isNull()) return;
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  // The pictures have transparent margins: smoothing the edge of a turned one only costs
  // Qt several pieces a row, each handed to its threads.
  painter->setRenderHint(QPainter::Antialiasing, false);
  if (held) painter->scale(HELD_SCALE, HELD_SCALE);
  const double opacity = painter->opacity();
  if (halo_amount > 0.0 && !halo_picture.isNull()) {
    painter->setOpacity(opacity * halo_amount);
    const QRectF around = drawn.adjusted(-HALO_REACH, -HALO_REACH, HALO_REACH, HALO_REACH);
    painter->drawPixmap(around, halo_picture, QRectF(halo_picture.rect()));
    painter->setOpacity(opacity);
  }
  painter->drawPixmap(drawn, tinted.isNull() ? image : tinted, QRectF(image.rect()));
  if (flash_amount > 0.0) {
    painter->setOpacity(opacity * flash_amount * 0.75);
    painter->drawPixmap(drawn, glow, QRectF(glow.rect()));
  }
}

void PictureButton::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  event->accept();
  set_held(shape().contains(event->pos()));
}

void PictureButton::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
  set_held(shape().contains(event->pos()));
}

void PictureButton::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  set_held(false);
  if (isEnabled() && shape().contains(event->pos())) emit pressed();
}

QVariant PictureButton::itemChange(GraphicsItemChange change, const QVariant& value) {
  if (change == ItemEnabledHasChanged) set_held(false);
  return QGraphicsObject::itemChange(change, value);
}
