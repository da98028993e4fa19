/*
 * Paints one animal body from flat, overlapping shapes inside a given box. paint_body() chooses
 * the frog or the sitting figure, and that painter reads its colours from the spec, falling back
 * to built-in or derived ones. Shapes are given as fractions of the box through Frame, so a body
 * stretches with it. Later shapes cover earlier ones, so the order of the fill() calls is part of
 * the drawing.
 */
#include "body_painter.h"

#include "art_kit.h"

#include <QPainterPath>

namespace art {

namespace {

// Maps fractions of the body box to painter coordinates.
struct Frame {
  QRectF box;
  // Fractions below 0 or above 1 are allowed and land outside the box. For a box at (100, 50)
  // sized 200 by 300, (0.5, 1) gives (200, 350) and (1.5, 0) gives (400, 50).
  QPointF at(double fx, double fy) const { return {box.x() + fx * box.width(), box.y() + fy * box.height()}; }
  QRectF rect(double fx, double fy, double fw, double fh) const {
    return {at(fx, fy), QSizeF(fw * box.width(), fh * box.height())};
  }
};

void fill(QPainter& p, const QPainterPath& path, QColor c) {
  // Without this, a pen left on the painter would outline the shape.
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPath(path);
}

void paint_tail(QPainter& p, const Frame& f, const QJsonObject& spec, QColor body, QColor shade) {
  const QString tail = spec.value("tail").toString("none");
  // Without a tip colour the tail has the body's colour. The round and long tails are painted
  // entirely in the tip colour; a name not handled below draws no tail.
  const QColor tip = colour(spec.value("tail_tip").toString(), body);
  if (tail == "bushy") {
    // A big tail curling up beside the body, its tip lighter.
    QPainterPath path;
    path.moveTo(f.at(0.55, 0.98));
    path.cubicTo(f.at(1.10, 1.08), f.at(1.50, 0.78), f.at(1.42, 0.36));
    path.cubicTo(f.at(1.38, 0.14), f.at(1.18, 0.08), f.at(1.08, 0.22));
    path.cubicTo(f.at(1.22, 0.42), f.at(1.18, 0.74), f.at(0.70, 0.76));
    path.closeSubpath();
    fill(p, path, body);
    QPainterPath top;
    top.addEllipse(f.rect(1.0, -0.05, 0.6, 0.42));
    // The ellipse is larger than the end of the tail; intersecting it keeps the tip's colour
    // within the outline.
    fill(p, path.intersected(top), tip);
    QPainterPath inner;
    inner.moveTo(f.at(0.62, 0.94));
    inner.cubicTo(f.at(1.10, 1.00), f.at(1.38, 0.80), f.at(1.40, 0.52));
    inner.cubicTo(f.at(1.28, 0.72), f.at(1.05, 0.86), f.at(0.66, 0.84));
    inner.closeSubpath();
    fill(p, inner, shade);
  } else if (tail == "round") {
    QPainterPath path;
    path.addEllipse(f.rect(0.78, 0.62, 0.26, 0.24));
    fill(p, path, tip);
  } else if (tail == "long") {
    QPainterPath path;
    path.moveTo(f.at(0.70, 0.90));
    path.cubicTo(f.at(1.05, 0.98), f.at(1.20, 0.80), f.at(1.12, 0.55));
    path.cubicTo(f.at(1.10, 0.50), f.at(1.05, 0.52), f.at(1.06, 0.58));
    path.cubicTo(f.at(1.10, 0.80), f.at(0.98, 0.86), f.at(0.70, 0.82));
    path.closeSubpath();
    fill(p, path, tip);
  }
}

void paint_sitting(QPainter& p, const Frame& f, const QJsonObject& spec) {
  const QColor body = colour(spec.value("color").toString(), QColor("#a56953"));
  // The missing colours build on each other, so the order matters: shade and belly come from the
  // body colour, and the paws from the shade. A spec with just "color" still gives a matching
  // figure.
  const QColor shade = colour(spec.value("shade").toString(), body.darker(115));
  const QColor belly = colour(spec.value("belly").toString(), body.lighter(130));
  const QColor paw = colour(spec.value("paw").toString(), shade);
  // Painted first so that the torso hides the root of the tail.
  paint_tail(p, f, spec, body, shade);

  QPainterPath torso;
  torso.moveTo(f.at(0.30, 0.02));
  torso.cubicTo(f.at(0.10, 0.25), f.at(0.02, 0.70), f.at(0.10, 0.92));
  torso.cubicTo(f.at(0.20, 1.02), f.at(0.80, 1.02), f.at(0.90, 0.92));
  torso.cubicTo(f.at(0.98, 0.70), f.at(0.90, 0.25), f.at(0.70, 0.02));
  torso.closeSubpath();
  fill(p, torso, body);

  QPainterPath chest;
  chest.addEllipse(f.rect(0.28, 0.10, 0.44, 0.78));
  // Cut to the torso so that the lighter patch cannot spill over the body's edge.
  fill(p, chest.intersected(torso), belly);

  // Hind legs: round haunches at the sides with feet in front.
  QPainterPath haunches;
  // The two ellipses end at 0.36 and start at 0.64. Overlapping shapes in one path would leave a
  // hole under the default odd-even fill.
  haunches.addEllipse(f.rect(0.02, 0.55, 0.34, 0.42));
  haunches.addEllipse(f.rect(0.64, 0.55, 0.34, 0.42));
  fill(p, haunches, shade);
  QPainterPath feet;
  feet.addRoundedRect(f.rect(0.02, 0.88, 0.30, 0.12), 0.06 * f.box.width(), 0.06 * f.box.height());
  feet.addRoundedRect(f.rect(0.68, 0.88, 0.30, 0.12), 0.06 * f.box.width(), 0.06 * f.box.height());
  fill(p, feet, paw);

  // Front legs straight down the chest.
  QPainterPath legs;
  // Both radii use the box width, so the corners stay circular in a tall box. At 0.075 they are
  // half the leg's 0.15 and round its ends off completely.
  legs.addRoundedRect(f.rect(0.31, 0.42, 0.15, 0.58), 0.075 * f.box.width(), 0.075 * f.box.width());
  legs.addRoundedRect(f.rect(0.54, 0.42, 0.15, 0.58), 0.075 * f.box.width(), 0.075 * f.box.width());
  fill(p, legs, body);
  QPainterPath paws;
  // Each paw is centred on its leg: 0.295 + 0.09 equals 0.31 + 0.075.
  paws.addEllipse(f.rect(0.295, 0.89, 0.18, 0.11));
  paws.addEllipse(f.rect(0.525, 0.89, 0.18, 0.11));
  fill(p, paws, paw);
}

void paint_frog(QPainter& p, const Frame& f, const QJsonObject& spec) {
  const QColor body = colour(spec.value("color").toString(), QColor("#00d26a"));
  // Unlike the sitting body, shade and belly have fixed defaults here, so a frog with another
  // "color" should bring its own. The "tail" entry is not read.
  const QColor shade = colour(spec.value("shade").toString(), QColor("#00a656"));
  const QColor belly = colour(spec.value("belly").toString(), QColor("#fcd53f"));
  const QColor paw = colour(spec.value("paw").toString(), shade);

  // Folded back legs at both sides, then the round body, then the front feet.
  QPainterPath legs;
  legs.addEllipse(f.rect(-0.04, 0.38, 0.42, 0.56));
  legs.addEllipse(f.rect(0.62, 0.38, 0.42, 0.56));
  fill(p, legs, shade);
  QPainterPath back_feet;
  // The feet reach from -0.10 to 1.10 of the width, so the caller needs free room on both sides of
  // the box.
  back_feet.addEllipse(f.rect(-0.10, 0.84, 0.36, 0.16));
  back_feet.addEllipse(f.rect(0.74, 0.84, 0.36, 0.16));
  fill(p, back_feet, paw);

  QPainterPath torso;
  torso.addEllipse(f.rect(0.12, 0.0, 0.76, 0.96));
  fill(p, torso, body);
  QPainterPath tummy;
  tummy.addEllipse(f.rect(0.27, 0.18, 0.46, 0.70));
  fill(p, tummy, belly);

  QPainterPath arms;
  arms.addRoundedRect(f.rect(0.26, 0.50, 0.13, 0.46), 0.06 * f.box.width(), 0.06 * f.box.width());
  arms.addRoundedRect(f.rect(0.61, 0.50, 0.13, 0.46), 0.06 * f.box.width(), 0.06 * f.box.width());
  // The arms share the torso's colour and stand out only where they cross the belly, which must be
  // painted before them.
  fill(p, arms, body);
  QPainterPath hands;
  hands.addEllipse(f.rect(0.20, 0.88, 0.22, 0.12));
  hands.addEllipse(f.rect(0.58, 0.88, 0.22, 0.12));
  fill(p, hands, paw);
}

}  // namespace

void paint_body(QPainter& painter, const QJsonObject& spec, QRectF box) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const Frame frame{box};
  // A missing or different "body" value gives the sitting figure.
  if (spec.value("body").toString() == "frog")
    paint_frog(painter, frame, spec);
  else
    paint_sitting(painter, frame, spec);
  painter.restore();
}

}  // namespace art
