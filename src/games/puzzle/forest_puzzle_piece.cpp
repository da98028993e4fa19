/*
 * Draws one jigsaw piece filled with its part of the picture, tests whether a point hits it and
 * moves it between its resting place, the pointer and its target. setup() has to come first, as it
 * fixes the outline, the picture mapping and both places. A drag runs through begin_drag(),
 * drag_to() and end_drag(), and ends either locked, with snapped after the slide, or gliding back,
 * with missed. The locked and dragging flags decide which calls take effect, and a single tween
 * handle carries the current movement.
 */
#include "games/puzzle/forest_puzzle_piece.h"

#include <QEasingCurve>
#include <QGraphicsScene>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <QtMath>
#include <cmath>

#include "engine/frame_loop.h"
#include "engine/tween.h"
#include "games/puzzle/puzzle_rules.h"

namespace {

// A point where the outline bends by less than this (but bends) lies on a tab's curve;
// the corners of a piece turn by a right angle and stay sharp.
constexpr double MAX_CURVE_TURN = 80.0;
constexpr double MIN_CURVE_TURN = 0.5;

// The unsigned turn in degrees, from 0 to 180. Going (0,0), (10,0), (10,10) gives cross 100 and
// dot 0, so 90: a corner that stays sharp. A repeated point gives 0 and counts as straight.
double turn_at(const QPointF& before, const QPointF& at, const QPointF& after) {
  const QPointF a = at - before, b = after - at;
  const double cross = a.x() * b.y() - a.y() * b.x();
  const double dot = a.x() * b.x() + a.y() * b.y();
  return std::abs(qRadiansToDegrees(std::atan2(cross, dot)));
}

}  // namespace

ForestPuzzlePiece::ForestPuzzlePiece(FrameLoop& frame_loop, QGraphicsItem* parent)
    : QGraphicsObject(parent), loop(frame_loop) {
  // Held pieces only move, so the drawing made once is reused while the pointer drags.
  setCacheMode(QGraphicsItem::DeviceCoordinateCache);
  // The piece takes no mouse presses itself; its owner passes the pointer on through the drag
  // methods.
  setAcceptedMouseButtons(Qt::NoButton);
}

QPainterPath ForestPuzzlePiece::smooth_path(const QList<QPointF>& points) {
  QPainterPath path;
  const qsizetype n = points.size();
  if (n < 2) return path;
  // The outline repeats its first point as its last; neighbours wrap around past it.
  const bool closed = points.first() == points.last();
  const qsizetype ring = closed ? n - 1 : n;
  // In C++ the remainder of a negative number is negative, so the ring is added back: with four
  // distinct points, index -1 becomes (-1 + 4) % 4 = 3.
  const auto at = [&](qsizetype i) { return points[((i % ring) + ring) % ring]; };
  const auto curved = [&](qsizetype i) {
    const double turn = turn_at(at(i - 1), at(i), at(i + 1));
    return turn > MIN_CURVE_TURN && turn < MAX_CURVE_TURN;
  };
  path.moveTo(points[0]);
  for (qsizetype i = 0; i + 1 < n; ++i) {
    const QPointF p1 = at(i), p2 = at(i + 1);
    // Both ends must lie on a curve; a segment that touches a corner or a straight edge stays a
    // line, so the corner is not rounded.
    if (curved(i) && curved(i + 1)) {
      // Catmull-Rom through the tab's points: the same curve traced either way round.
      const QPointF p0 = at(i - 1), p3 = at(i + 2);
      path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    } else {
      path.lineTo(p2);
    }
  }
  // Adds the closing edge when the list does not repeat its first point.
  path.closeSubpath();
  return path;
}

void ForestPuzzlePiece::setup(const QPixmap& texture, const QList<QPointF>& points,
                              const QList<QPointF>& texture_uv, const QPointF& target, const QPointF& start,
                              double tray_scale, int index) {
  // The scene has to hear of the change while boundingRect() still gives the old area.
  prepareGeometryChange();
  picture = texture;
  // Hit tests use the plain points with straight sides; painting uses the smoothed path.
  _hit_polygon = points;
  outline = smooth_path(points);
  outline_bounds = PuzzleRules::bounds_of(points);
  _hit_bounds = outline_bounds.adjusted(-PuzzleRules::HIT_MARGIN, -PuzzleRules::HIT_MARGIN,
                                        PuzzleRules::HIT_MARGIN, PuzzleRules::HIT_MARGIN);
  // The mapping is linear: from two outline points that differ in x and y (the first and
  // the third corner), the picture part under the whole outline's bounds.
  picture_source = QRectF();
  if (points.size() == texture_uv.size() && points.size() >= 2) {
    QPointF a, b, ua, ub;
    bool found = false;
    for (qsizetype i = 1; i < points.size() && !found; ++i) {
      // The two points must differ in both x and y, or the scales below would divide by zero.
      if (points[i].x() != points[0].x() && points[i].y() != points[0].y()) {
        a = points[0], b = points[i], ua = texture_uv[0], ub = texture_uv[i];
        found = true;
      }
    }
    if (found) {
      // Picture units for each outline unit. If (0,0) maps to (300,200) and (100,100) to
      // (350,250), both scales are 0.5, and a tab reaching out to x = -20 starts at picture x 290.
      const double sx = (ub.x() - ua.x()) / (b.x() - a.x());
      const double sy = (ub.y() - ua.y()) / (b.y() - a.y());
      const QPointF o = ua - QPointF(a.x() * sx, a.y() * sy);
      picture_source = QRectF(o + QPointF(outline_bounds.left() * sx, outline_bounds.top() * sy),
                              QSizeF(outline_bounds.width() * sx, outline_bounds.height() * sy));
    }
  }
  target_position = target;
  piece_index = index;
  locked = false;
  dragging = false;
  resting_position = start;
  resting_scale = tray_scale;
  setPos(start);
  setScale(tray_scale);
  setZValue(RESTING_Z + index);
  // Padded to two digits: index 7 is named Piece_07.
  setObjectName(QString("Piece_%1").arg(index, 2, 10, QChar('0')));
  set_state();
  update();
}

// The shadow's area is counted even for a locked piece, which draws none, so locking does not
// change the bounds and needs no prepareGeometryChange().
QRectF ForestPuzzlePiece::boundingRect() const {
  const double pad = EDGE_WIDTH;
  return outline_bounds.united(outline_bounds.translated(SHADOW_OFFSET)).adjusted(-pad, -pad, pad, pad);
}

QPainterPath ForestPuzzlePiece::shape() const { return outline; }

void ForestPuzzlePiece::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  if (!locked) {
    painter->setPen(Qt::NoPen);
    QColor shadow = SHADOW;
    shadow.setAlphaF(SHADOW_OPACITY);
    painter->setBrush(shadow);
    painter->drawPath(outline.translated(SHADOW_OFFSET));
  }
  if (!picture.isNull() && picture_source.isValid()) {
    // The outline filled with the picture as its texture: one antialiased fill, no clip mask.
    QBrush texture(picture);
    // The steps act on a picture point from the last to the first: move the source corner to the
    // origin, scale to outline size, then move to the outline's corner.
    texture.setTransform(QTransform()
                             .translate(outline_bounds.left(), outline_bounds.top())
                             .scale(outline_bounds.width() / picture_source.width(),
                                    outline_bounds.height() / picture_source.height())
                             .translate(-picture_source.left(), -picture_source.top()));
    painter->setPen(Qt::NoPen);
    painter->setBrush(texture);
    painter->drawPath(outline);
  }
  QColor edge = locked ? PLACED_EDGE : LOOSE_EDGE;
  edge.setAlphaF(locked ? PLACED_EDGE_OPACITY : LOOSE_EDGE_OPACITY);
  painter->setPen(QPen(edge, EDGE_WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter->setBrush(Qt::NoBrush);
  painter->drawPath(outline);
}

// pos() is in the parent's coordinates, so pointer positions are converted before they are used
// for a move.
QPointF ForestPuzzlePiece::in_parent(const QPointF& window_point) const {
  return parentItem() ? parentItem()->mapFromScene(window_point) : window_point;
}

// The strict test: only the outline counts. contains_viewport_point() also takes the widened
// rectangle around it, so there two neighbouring pieces can both claim a point.
bool ForestPuzzlePiece::outline_contains_viewport_point(const QPointF& point) const {
  if (locked || !isVisible()) return false;
  return PuzzleRules::polygon_contains(_hit_polygon, mapFromScene(point));
}

bool ForestPuzzlePiece::contains_viewport_point(const QPointF& point) const {
  if (locked || !isVisible()) return false;
  const QPointF local = mapFromScene(point);
  return PuzzleRules::polygon_contains(_hit_polygon, local) || _hit_bounds.contains(local);
}

// Called before a new movement or a direct setPos(), since a tween still running would go on
// writing the position and scale.
void ForestPuzzlePiece::stop_glide() {
  if (movement_tween) movement_tween->kill();
  movement_tween = nullptr;
}

// Has to be called after each change of the flags; the property does not follow them by itself.
void ForestPuzzlePiece::set_state() { setProperty("state", locked ? "placed" : dragging ? "held" : "loose"); }

void ForestPuzzlePiece::begin_drag(const QPointF& point) {
  if (dragging || locked) return;
  stop_glide();
  // Measured before the scale changes, so the same spot stays under the finger. At tray scale 0.5
  // and position (100,100), a touch at (120,110) is local (40,20); at full size the piece moves to
  // (80,90).
  grab_local = mapFromScene(point);
  picked_at = finger_at = point;
  dragging = true;
  setZValue(HELD_Z + piece_index);
  setScale(1);
  setPos(in_parent(point) - grab_local);
  set_state();
}

void ForestPuzzlePiece::drag_to(const QPointF& point) {
  if (!dragging || locked) return;
  finger_at = point;
  setPos(in_parent(point) - grab_local);
}

double ForestPuzzlePiece::distance_to_place() const {
  const QPointF d = pos() - target_position;
  return std::hypot(d.x(), d.y());
}

void ForestPuzzlePiece::end_drag() {
  if (!dragging) return;
  dragging = false;
  stop_glide();
  if (PuzzleRules::snaps(distance_to_place(), snap_distance)) {
    // Locked before the slide starts, so the piece cannot be picked up on its way; snapped is
    // emitted only when the slide has ended.
    locked = true;
    setZValue(piece_index);
    set_state();
    update();
    movement_tween = loop.tween(this);
    movement_tween->set_parallel()
        .property(this, "pos", target_position, SNAP_SECONDS, QEasingCurve::OutBack)
        .property(this, "scale", 1.0, SNAP_SECONDS, QEasingCurve::OutBack)
        .chain()
        .callback([this] {
          // Sets the exact place and size before listeners hear of it, so they do not depend on
          // the tween's last value.
          setPos(target_position);
          setScale(1);
          emit snapped(this);
        });
    return;
  }
  // The glide starts before missed is emitted, so a listener that calls rest_at() or glide_to()
  // replaces it.
  glide_back();
  emit missed(this);
}

// Expects dragging to be false and any older tween stopped, as both callers see to.
void ForestPuzzlePiece::glide_back() {
  setZValue(RESTING_Z + piece_index);
  set_state();
  movement_tween = loop.tween(this);
  movement_tween->set_parallel()
      .property(this, "pos", resting_position, BACK_SECONDS, QEasingCurve::OutBack)
      .property(this, "scale", resting_scale, BACK_SECONDS, QEasingCurve::OutBack);
}

// Sends the piece back without testing for a snap, even right over its place, and emits no missed.
void ForestPuzzlePiece::cancel_drag() {
  if (!dragging) return;
  dragging = false;
  stop_glide();
  glide_back();
}

// Places the piece at once and emits nothing; solve_immediately() adds the signal, and skips a
// locked piece so that it is not announced twice.
void ForestPuzzlePiece::restore_placed() {
  stop_glide();
  locked = true;
  dragging = false;
  setPos(target_position);
  setScale(1);
  setZValue(piece_index);
  set_state();
  update();
}

void ForestPuzzlePiece::solve_immediately() {
  if (locked) return;
  restore_placed();
  emit snapped(this);
}

// Moves only the position and leaves the resting place as it was, so a later missed drop returns
// there and not to this point.
void ForestPuzzlePiece::glide_to(const QPointF& position, double seconds) {
  if (locked || dragging) return;
  stop_glide();
  movement_tween = loop.tween(this);
  movement_tween->property(this, "pos", position, seconds, QEasingCurve::InOutQuad);
}

// While the piece is held, only the new resting place and scale are stored; it stays under the
// finger and goes there after a miss.
void ForestPuzzlePiece::rest_at(const QPointF& position, double scale) {
  if (locked) return;
  stop_glide();
  resting_position = position;
  resting_scale = scale;
  if (dragging) return;
  setPos(position);
  setScale(scale);
}

QPointF ForestPuzzlePiece::pick_point_viewport() const { return mapToScene(_hit_bounds.center()); }

// Where the pick point lies once the piece is in place at full size. A drag from
// pick_point_viewport() to here therefore leaves the piece exactly on its target.
QPointF ForestPuzzlePiece::drop_point_viewport() const {
  const QPointF place = target_position + _hit_bounds.center();
  return parentItem() ? parentItem()->mapToScene(place) : place;
}
