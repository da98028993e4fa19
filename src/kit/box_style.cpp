#include "kit/box_style.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

double BoxStyle::margin() const {
  return shadow_size + std::max(std::abs(shadow_offset.x()), std::abs(shadow_offset.y())) + border_width;
}

void BoxStyle::paint(QPainter* painter, const QRectF& rect) const {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  const double r = std::min(radius, std::min(rect.width(), rect.height()) / 2.0);
  if (shadow.alphaF() > 0 && shadow_size > 0) {
    // A few widening layers fade the shadow out softly; where all of them overlap, next to
    // the box, the shadow has exactly its colour's opacity.
    constexpr int LAYERS = 5;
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
