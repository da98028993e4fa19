/*
 * Draws rounded boxes with border and shadow, keeping finished pictures so that a repeated box
 * costs one pixmap copy. paint() builds a key from looks, size and scale: a new key is noted and
 * drawn directly, a noted one is rendered to a pixmap through paint_directly(), and later calls
 * copy that pixmap while it stays cached. The cache and the noted keys are shared by all boxes and
 * have no lock, so painting belongs on one thread.
 */
#include "kit/box_style.h"

#include <QCache>
#include <QHash>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QSet>
#include <algorithm>
#include <cmath>

// The sum is an upper bound: the defaults give 7 + 5 + 4 = 16, while the shadow reaches 12 and the
// border 4. The pixmap's size relies on nothing being drawn past it.
double BoxStyle::margin() const {
  return shadow_size + std::max(std::abs(shadow_offset.x()), std::abs(shadow_offset.y())) + border_width;
}

namespace {

// Everything that changes the look of a box in the window, sizes in device pixels.
struct BoxKey {
  QRgb fill, border, shadow;
  qint64 radius, border_width, shadow_size, offset_x, offset_y, width, height, scale_x, scale_y;
  bool operator==(const BoxKey&) const = default;
};

size_t qHash(const BoxKey& k, size_t seed = 0) {
  return qHashMulti(seed, k.fill, k.border, k.shadow, k.radius, k.border_width, k.shadow_size, k.offset_x,
                    k.offset_y, k.width, k.height, k.scale_x, k.scale_y);
}

// Rounds to 1/64 so that tiny floating-point differences still give equal keys; the scale is
// multiplied by 16 beforehand, which makes its step 1/1024.
qint64 fixed(double value) { return qRound64(value * 64.0); }

struct BoxPictures {
  QCache<BoxKey, QPixmap> pictures{int(BoxStyle::CACHE_BYTES / 1024)};  // cost in KiB
  QSet<BoxKey> seen_once;
};

BoxPictures& box_pictures() {
  static BoxPictures cache;
  return cache;
}

constexpr int SEEN_ONCE_LIMIT = 4096;

}  // namespace

int BoxStyle::cached_pictures() { return int(box_pictures().pictures.count()); }

void BoxStyle::paint(QPainter* painter, const QRectF& rect) const {
  const QTransform transform = painter->worldTransform();
  const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  // An upright pixmap can't stand for a rotated, sheared or mirrored box, and a QPicture records
  // drawing commands, which stay scalable if no pixmap is put in their place.
  if (transform.type() > QTransform::TxScale || transform.m11() <= 0 || transform.m22() <= 0 ||
      rect.isEmpty() || painter->paintEngine() == nullptr ||
      painter->paintEngine()->type() == QPaintEngine::Picture) {
    paint_directly(painter, rect);
    return;
  }
  const double sx = transform.m11() * ratio, sy = transform.m22() * ratio;
  const BoxKey key{fill.rgba(),
                   border.rgba(),
                   shadow.rgba(),
                   fixed(radius),
                   fixed(border_width),
                   fixed(shadow_size),
                   fixed(shadow_offset.x()),
                   fixed(shadow_offset.y()),
                   fixed(rect.width()),
                   fixed(rect.height()),
                   fixed(sx * 16.0),
                   fixed(sy * 16.0)};
  BoxPictures& cache = box_pictures();
  QPixmap* picture = cache.pictures.object(key);
  if (!picture) {
    if (!cache.seen_once.contains(key)) {
      // A box being resized leaves a new key at each size; emptying the set bounds its memory and
      // costs a forgotten box one more direct drawing.
      if (cache.seen_once.size() > SEEN_ONCE_LIMIT) cache.seen_once.clear();
      cache.seen_once.insert(key);
      paint_directly(painter, rect);
      return;
    }
    cache.seen_once.remove(key);
    const double m = margin();
    const QSize size(int(std::ceil((rect.width() + 2 * m) * sx)),
                     int(std::ceil((rect.height() + 2 * m) * sy)));
    QPixmap made(size);
    made.fill(Qt::transparent);
    {
      QPainter p(&made);
      p.scale(sx, sy);
      paint_directly(&p, QRectF(QPointF(m, m), rect.size()));
    }
    // Set after painting: sx and sy already include the ratio, so setting it earlier would scale
    // the box twice.
    made.setDevicePixelRatio(ratio);
    const qint64 kib = std::max<qint64>(1, qint64(size.width()) * size.height() * 4 / 1024);
    // insert() takes ownership and deletes a pixmap that costs more than the whole cache may hold,
    // hence the direct drawing on false.
    if (!cache.pictures.insert(key, new QPixmap(made), kib)) {
      paint_directly(painter, rect);
      return;
    }
    picture = cache.pictures.object(key);
  }
  const double m = margin();
  const QPointF corner = transform.map(rect.topLeft() - QPointF(m, m));
  painter->save();
  painter->resetTransform();
  painter->drawPixmap(QPointF(qRound(corner.x()), qRound(corner.y())), *picture);
  painter->restore();
}

void BoxStyle::paint_directly(QPainter* painter, const QRectF& rect) const {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  const double r = std::min(radius, std::min(rect.width(), rect.height()) / 2.0);
  if (shadow.alphaF() > 0 && shadow_size > 0) {
    // A few widening layers fade the shadow out softly; where all of them overlap, next to
    // the box, the shadow has exactly its colour's opacity.
    constexpr int LAYERS = 5;
    // For a shadow alpha of 0.17 each layer gets 1 - 0.83^(1/5), about 0.037; five of them
    // together let 0.83 through again.
    const double layer_alpha = 1.0 - std::pow(1.0 - shadow.alphaF(), 1.0 / LAYERS);
    for (int i = LAYERS; i >= 1; --i) {
      const double grow = shadow_size * i / LAYERS;
      QColor c = shadow;
      c.setAlphaF(layer_alpha);
      painter->setBrush(c);
      const QRectF s = rect.translated(shadow_offset).adjusted(-grow, -grow, grow, grow);
      painter->drawRoundedRect(s, r + grow, r + grow);
    }
  }
  // The border is a larger box under the fill, so a translucent fill shows its colour through.
  if (border_width > 0) {
    painter->setBrush(border);
    const double b = border_width;
    painter->drawRoundedRect(rect.adjusted(-b, -b, b, b), r + b, r + b);
  }
  painter->setBrush(fill);
  painter->drawRoundedRect(rect, r, r);
  painter->restore();
}

QColor BoxStyle::mixed(const QColor& color, const QColor& toward, double amount) {
  const auto mix = [amount](double a, double b) { return a + (b - a) * amount; };
  return QColor::fromRgbF(mix(color.redF(), toward.redF()), mix(color.greenF(), toward.greenF()),
                          mix(color.blueF(), toward.blueF()), mix(color.alphaF(), toward.alphaF()));
}
