/*
 * Draws a glowing ring around one rectangle and, while something is carried, a dashed ring around
 * a second. The setters store what KeyboardFocus hands them, and changed() asks for new bounds and
 * a repaint. An empty held name means nothing is carried; state(), boundingRect() and paint() all
 * go by it. Nothing here shows the ring: it starts hidden and its owner turns it on.
 */
#include "kit/focus_ring.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// The corner radius grows half as fast as the rectangle and stops at half the shorter side. Grown
// by 13.5, a large control gets 26 + 6.75 = 32.75, while a 20 by 20 one becomes 47 wide and is
// capped at 23.5, a circle.
QPainterPath rounded(const QRectF& rect, double grow) {
  QPainterPath path;
  const QRectF r = rect.adjusted(-grow, -grow, grow, grow);
  const double radius = std::min(FocusRing::RADIUS + grow * 0.5, std::min(r.width(), r.height()) / 2);
  path.addRoundedRect(r, radius, radius);
  return path;
}
}  // namespace

FocusRing::FocusRing() {
  setObjectName("FocusRing");
  setZValue(Z);
  setAcceptedMouseButtons(Qt::NoButton);
  setAcceptHoverEvents(false);
  setVisible(false);
}

void FocusRing::circle(const QRectF& rect, const QString& name) {
  // KeyboardFocus::sync() repeats this call on loop frames, mostly with unchanged values, so the
  // check avoids needless repaints.
  if (rect == target && name == target_name) return;
  target = rect;
  target_name = name;
  changed();
}

void FocusRing::set_held(const QRectF& rect, const QString& name) {
  if (rect == held && name == held_name) return;
  held = rect;
  held_name = name;
  changed();
}

// No repaint is needed: the flag shows up in state() and not in the drawing.
void FocusRing::set_scanning(bool on) { scan = on; }

QString FocusRing::state() const {
  QString out = !isVisible() ? "hidden" : held_name.isEmpty() ? "focused" : "holding " + held_name;
  if (scan) out += " scanning";
  return out;
}

void FocusRing::changed() {
  prepareGeometryChange();
  update();
}

QRectF FocusRing::boundingRect() const {
  // The reach is 9 + 9 + 22 = 40, exactly where the widest halo stroke ends: its middle lies 13.5
  // out and half its width of 53 is 26.5. A wider stroke needs a larger reach, or it leaves traces
  // when the ring moves.
  const double reach = GAP + WIDTH + HALO;
  QRectF out = target.adjusted(-reach, -reach, reach, reach);
  if (!held_name.isEmpty()) out |= held.adjusted(-reach, -reach, reach, reach);
  return out;
}

void FocusRing::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  Q_UNUSED(option);
  Q_UNUSED(widget);
  if (target.isEmpty()) return;
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setBrush(Qt::NoBrush);
  const QColor colour = held_name.isEmpty() ? HONEY : SKY;
  const QPainterPath ring = rounded(target, GAP + WIDTH / 2);

  // Soft white halo in a few widening, fading strokes.
  for (int i = 3; i >= 1; --i) {
    QColor halo(Qt::white);
    halo.setAlphaF(0.22 + 0.12 * (3 - i));
    painter->setPen(QPen(halo, WIDTH + HALO * i / 3.0 * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(ring);
  }
  // Four units wider than the coloured stroke painted over it, so two units of dark edge stay
  // visible on both sides.
  QColor edge = EDGE;
  edge.setAlphaF(0.55);
  painter->setPen(QPen(edge, WIDTH + 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter->drawPath(ring);
  painter->setPen(QPen(colour, WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter->drawPath(ring);
  QColor light = colour.lighter(135);
  light.setAlphaF(0.8);
  painter->setPen(QPen(light, 2.5));
  painter->drawPath(rounded(target, GAP + WIDTH / 2 - 2));

  if (!held_name.isEmpty()) {
    QColor faint = SKY;
    faint.setAlphaF(0.6);
    painter->setPen(QPen(faint, 5, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(rounded(held, GAP));
  }
}
