/*
 * Paints a ring around the item's origin in layers, glow first, then border and fill, then the
 * mark, and builds the tweens that animate it. Because the origin is the centre, changing the
 * scale property grows the ring evenly without moving it. ripple() and the glow() motion end by
 * deleting the ring, so callers must not keep a bare pointer to it beyond that.
 */
#include "kit/ring_item.h"

#include <QPainter>
#include <QPainterPath>

#include "engine/frame_loop.h"
#include "engine/tween.h"
#include "kit/game_font.h"

RingItem::RingItem(QGraphicsItem* parent, double diameter, const QColor& border, double border_width,
                   const QColor& fill)
    : QGraphicsObject(parent), size(diameter), border_color(border), width(border_width), fill_color(fill) {
  setAcceptedMouseButtons(Qt::NoButton);
  setAcceptHoverEvents(false);
}

void RingItem::set_glow(const QColor& color, double reach) {
  // The bounds depend on glow_reach, so the scene must be told before it changes; set_mark()
  // leaves them alone and needs only a repaint.
  prepareGeometryChange();
  glow_color = color;
  glow_reach = reach;
}

void RingItem::set_mark(const QString& text, const QColor& color, const QColor& outline, double font_size) {
  mark_text = text;
  mark_color = color;
  mark_outline = outline;
  mark_size = font_size;
  update();
}

QRectF RingItem::boundingRect() const {
  // The widest glow band ends exactly at size / 2 + glow_reach, and 2 more units leave room for
  // smoothed edges. With diameter 120 and reach 12, r is 74.
  const double r = size / 2 + glow_reach + 2;
  return QRectF(-r, -r, 2 * r, 2 * r);
}

void RingItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  painter->setRenderHint(QPainter::Antialiasing);
  // The border lies inside the diameter.
  const double r = (size - width) / 2;
  const QRectF circle(-r, -r, 2 * r, 2 * r);
  if (glow_reach > 0 && glow_color.isValid()) {
    // Three widening bands, fainter outwards, read as a soft light at any scale.
    for (int k = 3; k >= 1; --k) {
      QColor band = glow_color;
      // The widest band gets 0.22 of the glow's alpha, the next 0.44 and the narrowest 0.66;
      // drawing the widest first lets them build up towards the border.
      band.setAlphaF(glow_color.alphaF() * 0.22 * (4 - k));
      painter->setPen(QPen(band, width + 2 * glow_reach * k / 3.0));
      painter->setBrush(Qt::NoBrush);
      painter->drawEllipse(circle);
    }
  }
  painter->setPen(QPen(border_color, width));
  painter->setBrush(fill_color);
  painter->drawEllipse(circle);
  if (mark_text.isEmpty()) return;
  QFont font = GameFont::standard(mark_size, true);
  QPainterPath text;
  text.addText(0, 0, font, mark_text);
  const QRectF bounds = text.boundingRect();
  // Centres the drawn shape itself, not the font's line box, so a mark with uneven space around
  // its glyph still sits in the middle.
  text.translate(-bounds.center());
  if (mark_outline.isValid()) {
    painter->setPen(
        QPen(mark_outline, std::max(2.0, mark_size * 0.12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(text);
  }
  // Stroked as well as filled: a thin symbol glyph then reads as a firm mark.
  painter->setPen(QPen(mark_color, mark_size * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter->setBrush(mark_color);
  painter->drawPath(text);
}

namespace {

// Gone after the current frame, so the tween that asked for it has finished its step.
void remove_soon(FrameLoop& loop, QGraphicsObject* item) {
  loop.defer(item, [item] { delete item; });
}

}  // namespace

Tween* RingItem::pop(FrameLoop& loop, RingItem* ring, double from_scale, double seconds) {
  // Set at once, so the ring is not shown at full size before the tween's first step.
  ring->setScale(from_scale);
  Tween* tween = loop.tween(ring);
  tween->property_from(ring, "scale", from_scale, 1.0, seconds, QEasingCurve::OutBack);
  return tween;
}

Tween* RingItem::ripple(FrameLoop& loop, RingItem* ring, double end_scale, double seconds) {
  Tween* tween = loop.tween(ring);
  tween->set_parallel()
      .property(ring, "scale", end_scale, seconds, QEasingCurve::OutQuad)
      .property(ring, "opacity", 0.0, seconds)
      .chain()
      .callback([&loop, ring] { remove_soon(loop, ring); });
  return tween;
}

// The steps follow one another; with the default Glow they take 0.18 + 0.45 + 0.35 + 0.45 + 0.35 =
// 1.78 seconds, as total() adds up.
Tween* RingItem::glow(FrameLoop& loop, RingItem* ring, const Glow& glow) {
  ring->setOpacity(0.0);
  Tween* tween = loop.tween(ring);
  tween->property(ring, "opacity", glow.peak_opacity, glow.fade_in_seconds)
      .property(ring, "scale", glow.swell, glow.swell_seconds, QEasingCurve::InOutSine)
      .property(ring, "scale", 1.0, glow.settle_seconds, QEasingCurve::InOutSine)
      .interval(glow.hold_seconds)
      .property(ring, "opacity", 0.0, glow.fade_out_seconds)
      .callback([&loop, ring] { remove_soon(loop, ring); });
  return tween;
}
