/*
 * Paints small meadow props from fixed coordinates laid out for a box of about 190 units, choosing
 * the drawing by the text in `kind`. The frame loop calls process(), which advances the clock `t`,
 * runs `active` down and asks for a repaint; paint() then reads both. `t` drives the motion and
 * `active` above zero means playing, so play() has only to refill `active`. Table, bench, nest and
 * arch stand still; the swing and the flowers move even when idle.
 */
#include "kit/forest_decoration.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "engine/frame_loop.h"
#include "kit/forest_ui.h"

namespace {

const QColor GOLD("#f9d77b");
const QColor STEM("#658347");
const QColor WATER("#83bfc7");
const QColor GLOW(255, 244, 170);
constexpr double GLOW_OPACITY = 0.15;

void line(QPainter* painter, QPointF from, QPointF to, const QColor& color, double width) {
  painter->setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter->setBrush(Qt::NoBrush);
  painter->drawLine(from, to);
}

void circle(QPainter* painter, QPointF centre, double radius, const QColor& color) {
  painter->setPen(Qt::NoPen);
  painter->setBrush(color);
  painter->drawEllipse(centre, radius, radius);
}

void draw_box(QPainter* painter, const QRectF& rect, const QColor& color, double radius) {
  ForestUI::style(color, radius).paint(painter, rect);
}

}  // namespace

const QStringList ForestDecoration::KINDS = {"swing", "flowers",     "lantern", "table", "nest",
                                             "bench", "butterflies", "pond",    "arch"};

ForestDecoration::ForestDecoration(FrameLoop& loop, const QString& kind_name, QGraphicsItem* parent)
    : QGraphicsObject(parent), kind(kind_name) {
  setAcceptedMouseButtons(Qt::NoButton);
  loop.on_process(this, [this](double dt) { process(dt); });
}

void ForestDecoration::set_kind(const QString& value) {
  kind = value;
  // A repaint is enough, because the bounds depend on the box and not on the kind.
  update();
}

void ForestDecoration::set_tint(const QColor& value) {
  tint = value;
  update();
}

void ForestDecoration::set_box_size(const QSizeF& size) {
  // Must come before `box` changes, so the scene still sees the old bounds and can clear them. The
  // new size changes the bounds alone; the drawing is not scaled to it.
  prepareGeometryChange();
  box = size;
}

void ForestDecoration::play() {
  // A second play restarts the four seconds rather than adding to them.
  active = PLAY_SECONDS;
  update();
}

void ForestDecoration::process(double dt) {
  t += dt;
  // Stops at zero, so a long frame cannot leave a debt that would shorten the next play().
  active = qMax(0.0, active - dt);
  update();
}

QColor ForestDecoration::wood() const {
  // Three quarters of the tint's brightness, so frames and legs follow a new tint by themselves.
  // The default #c6a867 (198, 168, 103) gives about (148, 126, 77). The tint's alpha is not
  // carried over.
  return QColor::fromRgbF(tint.redF() * 0.75, tint.greenF() * 0.75, tint.blueF() * 0.75);
}

QRectF ForestDecoration::boundingRect() const {
  // The drawing keeps its fixed coordinates; the swing's sway and the lantern's glow
  // reach a little past the box.
  return QRectF(QPointF(0, 0), box).adjusted(-30, -30, 30, 30);
}

void ForestDecoration::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  painter->setRenderHint(QPainter::Antialiasing);
  const QColor wood_color = wood();
  const bool playing = active > 0.0;

  if (kind == "swing") {
    line(painter, {20, 160}, {45, 20}, wood_color, 10);
    line(painter, {160, 160}, {140, 20}, wood_color, 10);
    line(painter, {40, 20}, {150, 20}, wood_color, 13);
    // One swing to and fro takes 2 pi / 3, about 2.1 seconds, reaching 22 units while playing and
    // 3 at rest. The ropes' lower ends and the seat share this value, so they stay joined while
    // the upper ends keep still.
    const double sway = std::sin(3 * t) * (playing ? 22 : 3);
    line(painter, {70, 25}, {70 + sway, 120}, GOLD, 5);
    line(painter, {120, 25}, {120 + sway, 120}, GOLD, 5);
    draw_box(painter, QRectF(58 + sway, 114, 75, 20), tint, 8);
  } else if (kind == "lantern") {
    line(painter, {90, 170}, {90, 20}, wood_color, 10);
    line(painter, {90, 20}, {140, 20}, wood_color, 8);
    draw_box(painter, QRectF(110, 35, 55, 75), playing ? GOLD : tint, 12);
    if (playing) {
      // The lowered opacity must not outlast the glow, hence the save and restore. The glow
      // reaches x = 138 + 60 = 198, past the 190 box but within the margin of boundingRect().
      painter->save();
      painter->setOpacity(GLOW_OPACITY);
      circle(painter, {138, 70}, 60, GLOW);
      painter->restore();
    }
  } else if (kind == "table" || kind == "bench") {
    // A bench is the table with a back rest, painted first so the seat and legs lie over it.
    if (kind == "bench") draw_box(painter, QRectF(25, 35, 140, 32), tint, 8);
    draw_box(painter, QRectF(20, 75, 145, 28), tint, 8);
    line(painter, {45, 100}, {35, 165}, wood_color, 12);
    line(painter, {140, 100}, {150, 165}, wood_color, 12);
    if (playing) circle(painter, {90, 65}, 22, GOLD);
  } else if (kind == "flowers" || kind == "butterflies") {
    for (int i = 0; i < 5; ++i) {
      // Five heads at x = 30 to 150, bobbing between y = 85 and 115. The 2 * i shifts the phase,
      // so neighbours do not move together.
      const QPointF p(30 + 30 * i, 100 + std::sin(2 * i + t) * 15);
      if (kind == "flowers") line(painter, p, {p.x(), 165}, STEM, 5);
      // Five discs 72 degrees apart around the head, which the golden centre then partly covers.
      // Flowers and butterflies share this shape; the stem drawn beforehand is the one difference.
      for (int k = 0; k < 5; ++k) {
        const double angle = 2 * M_PI * k / 5;
        circle(painter, p + 12 * QPointF(std::cos(angle), std::sin(angle)), 10, tint);
      }
      circle(painter, p, 7, GOLD);
    }
  } else if (kind == "pond") {
    painter->save();
    painter->translate(90, 115);
    // Flattens circles into ellipses: the radius of 55 becomes 82.5 across and 33 down. The ripple
    // is drawn under the same scale and so keeps the pond's shape.
    painter->scale(1.5, 0.6);
    circle(painter, {0, 0}, 55, WATER);
    if (playing) {
      // The ripple grows from 25 to just under 50 and starts over about every 1.4 seconds (25 /
      // 18), staying inside the water's radius of 55.
      const double radius = 25 + std::fmod(18 * t, 25.0);
      painter->setPen(QPen(Qt::white, 2));
      painter->setBrush(Qt::NoBrush);
      painter->drawEllipse(QPointF(0, 0), radius, radius);
    }
    painter->restore();
  } else if (kind == "nest") {
    draw_box(painter, QRectF(20, 80, 140, 75), wood_color, 45);
    circle(painter, {80, 110}, 15, GOLD);
    circle(painter, {115, 110}, 15, Qt::white);
  } else if (kind == "arch") {
    QPainterPath arc;
    // The upper half: from angle pi to 2 pi with y pointing down.
    arc.arcMoveTo(QRectF(20, 30, 140, 140), 180);
    arc.arcTo(QRectF(20, 30, 140, 140), 180, -180);
    painter->setPen(QPen(wood_color, 14, Qt::SolidLine, Qt::RoundCap));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(arc);
    line(painter, {20, 100}, {20, 170}, wood_color, 12);
    line(painter, {160, 100}, {160, 170}, wood_color, 12);
  }
}
