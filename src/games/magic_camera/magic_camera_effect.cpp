/*
 * Turns the chosen effect, the face pose and the elapsed time into a list of simple shapes and
 * paints them. The setters store state and request a repaint; paint() goes through draw(), which
 * asks marks() for the shapes and renders them in list order. Pose and sizes are kept as fractions
 * of the area and scaled only in marks() and face_point(), so a new area size needs no new pose.
 * No shape is remembered between frames: the same state and time give the same picture.
 */
#include "games/magic_camera/magic_camera_effect.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

const std::array<QColor, 7> MagicCameraEffect::RAINBOW = {
    QColor("#ff4f78"), QColor("#ff9f43"), QColor("#ffe45e"), QColor("#63d471"),
    QColor("#42c6e8"), QColor("#7b68ee"), QColor("#d85bea")};

namespace {
// Keeps the fractional part, so a growing phase restarts from 0: 1.28 gives 0.28. Using floor
// makes negative phases wrap too: -0.25 gives 0.75.
double loop_value(double value) { return value - std::floor(value); }

QColor rgba(double r, double g, double b, double a) {
  return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}

// A ten-point star, its first point straight up; never turned with the face.
QPolygonF star_points(const QPointF& centre, double radius) {
  QPolygonF points;
  for (int k = 0; k < 10; ++k) {
    // Steps of 36 degrees alternate between the outer radius and 0.38 of it, so a radius of 10 has
    // its notches at 3.8. The first point is not repeated; drawPolygon closes the outline.
    const double angle = -M_PI / 2 + k * M_PI / 5;
    const double r = k % 2 == 0 ? radius : 0.38 * radius;
    points << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
  }
  return points;
}

// Mixes channel by channel, `a` at t = 0 and `b` at t = 1. Alpha is not carried over, so the
// result is opaque.
QColor blend(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                          float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t));
}
}  // namespace

MagicCameraEffect::MagicCameraEffect(QGraphicsItem* parent, const QSizeF& size)
    : QGraphicsObject(parent), area(size) {
  setObjectName("MagicCameraEffect");
  setAcceptedMouseButtons(Qt::NoButton);
  setAcceptTouchEvents(false);
  // Stays hidden until there is both an active pose and an effect other than "none".
  setVisible(false);
}

void MagicCameraEffect::set_effect(const QString& value) {
  effect = value;
  refresh_visibility();
  update();
}

void MagicCameraEffect::set_pose(const QPointF& center, double width, double height, double roll,
                                 bool active) {
  face_center = center;
  face_width = width;
  face_height = height;
  face_roll = roll;
  pose_visible = active;
  refresh_visibility();
  update();
}

void MagicCameraEffect::set_size(const QSizeF& size) {
  if (size == area) return;
  // Must come before `area` changes, because boundingRect() is computed from `area` and the scene
  // has to be told while the old bounds still hold.
  prepareGeometryChange();
  area = size;
}

void MagicCameraEffect::advance_time(double dt) {
  // Time runs on while the overlay is hidden, so an effect reappears at its current phase, not
  // where it was last seen.
  elapsed += dt;
  if (isVisible()) update();
}

void MagicCameraEffect::refresh_visibility() { setVisible(pose_visible && effect != "none"); }

QPointF MagicCameraEffect::turned(const QPointF& o) const {
  const double c = std::cos(face_roll), s = std::sin(face_roll);
  // Clockwise on the screen for a positive roll (y points down).
  return QPointF(o.x() * c - o.y() * s, o.x() * s + o.y() * c);
}

// The offset is in overlay units while the face centre is a fraction. On an 800 by 600 area, a
// centre of (0.5, 0.5) and an offset of (20, 0) without roll give (420, 300). Offsets are scaled
// before being turned, so an area that is not square does not skew them.
QPointF MagicCameraEffect::face_point(double sideways, double down) const {
  return QPointF(face_center.x() * area.width(), face_center.y() * area.height()) +
         turned(QPointF(sideways, down));
}

void MagicCameraEffect::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) { draw(painter); }

QList<MagicCameraEffect::Mark> MagicCameraEffect::marks() const {
  QList<Mark> out;
  // The same condition as in refresh_visibility(), repeated because marks() and draw() can be
  // called directly, whatever the item's visibility.
  if (!pose_visible || effect == "none") return out;
  const double W = face_width * area.width();
  const double H = face_height * area.height();
  const double t = elapsed;
  auto circle = [&out](const QPointF& centre, double radius, const QColor& colour) {
    out.append({Mark::Kind::Circle, centre, {}, radius, colour, {}});
  };
  auto line = [&out](const QPointF& a, const QPointF& b, const QColor& colour, double width) {
    out.append({Mark::Kind::Line, a, b, width, colour, {}});
  };
  auto star = [&out](const QPointF& centre, double radius, const QColor& colour) {
    out.append({Mark::Kind::Star, centre, {}, radius, colour, star_points(centre, radius)});
  };

  if (effect == "tears") {
    for (int s : {-1, 1}) {
      const QPointF eye = face_point(0.22 * s * W, -0.08 * H);
      const QPointF end = face_point(0.22 * s * W, 0.42 * H);
      line(eye, end, rgba(0.38, 0.82, 1.0, 0.78), std::max(5.0, 0.035 * W));
      for (int j = 0; j < 3; ++j) {
        // Three drops per stream, 0.34 of a cycle apart, with the second stream 0.12 ahead so the
        // two do not fall in step. At t = 1, drop 1 of that stream has phase 0.82 + 0.34 + 0.12 =
        // 1.28, so it is 0.28 of the way down.
        const double progress = loop_value(0.82 * t + 0.34 * j + (s > 0 ? 0.12 : 0.0));
        const QPointF drop = eye + (end - eye) * progress;
        const double r = std::max(7.0, W * (0.035 + 0.016 * progress));
        circle(drop, r, rgba(0.45, 0.88, 1.0, 0.9));
        circle(drop + QPointF(-0.25 * r, -0.3 * r), 0.25 * r, rgba(1, 1, 1, 0.72));
      }
    }
  } else if (effect == "rainbow") {
    const QPointF start = face_point(0, 0.17 * H);
    const double pulse = 1 + 0.035 * std::sin(5 * t);
    for (int b = 0; b < 7; ++b) {
      QPolygonF band;
      for (int k = 0; k <= 18; ++k) {
        const double a = k / 18.0;
        // Each band is a curve of 19 points that falls ever more steeply and sits 0.038 W below
        // the previous one. The pen is at least 0.042 W wide, so neighbours overlap a little and
        // no gaps show: for W = 200, steps of 7.6 under lines of 8.4. The pulse stretches only the
        // sideways reach.
        band << start + turned(QPointF(0.72 * W * a * pulse, H * (0.18 * a + 0.58 * a * a) + 0.038 * W * b));
      }
      out.append(
          {Mark::Kind::Band, band.first(), band.last(), std::max(5.0, 0.042 * W), RAINBOW[size_t(b)], band});
    }
    for (int k = 0; k < 4; ++k) {
      const double a = loop_value(0.45 * t + 0.25 * k);
      star(start + turned(QPointF(W * (0.2 + 0.65 * a), H * (0.25 + 0.55 * a))), std::max(5.0, 0.035 * W),
           Qt::white);
    }
  } else if (effect == "hearts") {
    for (int i = 0; i < 8; ++i) {
      const double progress = loop_value(t * (0.22 + 0.008 * i) + 0.137 * i);
      const double sway = 0.28 * W * std::sin(2.2 * t + 1.7 * i);
      // The phase runs from 0.25 H below the face centre to 1.0 H above it, while the heart
      // shrinks from 0.08 W to 0.045 W, but never under 7 units. Each heart has its own speed, so
      // the group does not move as one.
      const QPointF at = face_point(sway, 0.25 * H - 1.25 * H * progress);
      const double r = std::max(7.0, W * (0.045 + 0.035 * (1 - progress)));
      out.append({Mark::Kind::Heart, at, {}, r, blend(QColor("#ff5a9e"), QColor("#ff9dcc"), progress), {}});
    }
  } else if (effect == "sparkles") {
    for (int i = 0; i < 12; ++i) {
      // Twelve stars start 30 degrees apart; even ones circle one way and odd ones the other, more
      // slowly.
      const double angle = 2 * M_PI * i / 12 + t * (i % 2 == 0 ? 0.22 : -0.16);
      const QPointF at = face_point(0.68 * W * std::cos(angle), 0.69 * H * std::sin(angle));
      const double pulse = 0.55 + 0.45 * std::sin(4 * t + i);
      // The pulse swings between 0.1 and 1, so the lower limit of 4 keeps a star visible at its
      // smallest. Seven colours serve twelve stars, hence the remainder.
      star(at, std::max(4.0, 0.045 * W * pulse), RAINBOW[size_t(i % 7)]);
    }
  } else if (effect == "confetti") {
    for (int i = 0; i < 24; ++i) {
      const double progress = loop_value(t * (0.3 + 0.025 * (i % 5)) + 0.071 * i);
      const double x = 0.88 * W * std::sin(7.13 * i + 1.4 * t);
      const double y = -0.8 * H + 1.75 * H * progress;
      const QPointF centre = face_point(x, y);
      const double spin = 4 * t + i;
      // Half of the strip, turned by its own spin alone; the face's roll moves the strip's centre
      // but does not add to its tilt.
      const QPointF d(0.055 * W * std::cos(spin), 0.055 * W * std::sin(spin));
      line(centre - d, centre + d, RAINBOW[size_t(i % 7)], std::max(3.0, 0.022 * W));
    }
  } else if (effect == "bubbles") {
    for (int i = 0; i < 10; ++i) {
      const double progress = loop_value(t * (0.16 + 0.006 * i) + 0.103 * i);
      const double x = 0.7 * W * std::sin(1.3 * t + 2.1 * i);
      const double y = 0.45 * H - 1.45 * H * progress;
      const QPointF centre = face_point(x, y);
      const double r = std::max(7.0, W * (0.035 + 0.018 * (i % 3)));
      circle(centre, r, rgba(0.55, 0.9, 1.0, 0.18));
      QPolygonF ring;
      // Point 24 falls on point 0 again, which closes the ring, since it is drawn as an open
      // polyline.
      for (int k = 0; k <= 24; ++k) {
        const double a = 2 * M_PI * k / 24;
        ring << centre + QPointF(r * std::cos(a), r * std::sin(a));
      }
      out.append({Mark::Kind::Ring, centre, {}, std::max(2.0, 0.012 * W), rgba(0.72, 0.95, 1.0, 0.82), ring});
      circle(centre + QPointF(-0.3 * r, -0.35 * r), 0.16 * r, rgba(1, 1, 1, 0.85));
    }
  }
  return out;
}

void MagicCameraEffect::draw(QPainter* p) const {
  const QList<Mark> all = marks();
  if (all.isEmpty()) return;
  p->save();
  p->setRenderHint(QPainter::Antialiasing);
  // Each case sets both pen and brush, because the painter still holds those of the previous mark.
  // Later marks cover earlier ones, which is why highlights are appended after their drops and
  // bubbles.
  for (const Mark& m : all) {
    switch (m.kind) {
      case Mark::Kind::Line:
        p->setPen(QPen(m.colour, m.size, Qt::SolidLine, Qt::RoundCap));
        p->setBrush(Qt::NoBrush);
        p->drawLine(m.a, m.b);
        break;
      case Mark::Kind::Band:
      case Mark::Kind::Ring:
        p->setPen(QPen(m.colour, m.size, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p->setBrush(Qt::NoBrush);
        p->drawPolyline(m.points);
        break;
      case Mark::Kind::Circle:
        p->setPen(Qt::NoPen);
        p->setBrush(m.colour);
        p->drawEllipse(m.a, m.size, m.size);
        break;
      case Mark::Kind::Star:
        p->setPen(Qt::NoPen);
        p->setBrush(m.colour);
        p->drawPolygon(m.points);
        break;
      case Mark::Kind::Heart: {
        // Upright: two round tops and a point below.
        const QPointF c = m.a;
        const double r = m.size;
        p->setPen(Qt::NoPen);
        p->setBrush(m.colour);
        // For r = 10 the round tops have radius 5.2 and centres 3.8 to either side, so they
        // overlap in the middle, and the triangle's tip lies 10 below the centre. Heart colours
        // are opaque, so the overlaps do not show.
        p->drawEllipse(c + QPointF(-0.38 * r, -0.22 * r), 0.52 * r, 0.52 * r);
        p->drawEllipse(c + QPointF(0.38 * r, -0.22 * r), 0.52 * r, 0.52 * r);
        QPolygonF triangle;
        triangle << c + QPointF(-0.86 * r, -0.14 * r) << c + QPointF(0.86 * r, -0.14 * r)
                 << c + QPointF(0, r);
        p->drawPolygon(triangle);
        break;
      }
    }
  }
  p->restore();
}
