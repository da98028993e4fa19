/*
 * Turns control points into evenly spaced samples with a running distance for each, and answers
 * questions in both directions: _point_at() goes from distance to point, nearest() from point to
 * distance. Both walk the two lists with one index, so samples and lengths must be equally long.
 * The constructor fills them from a flattened curve, while from_route() takes them ready made.
 * Fewer than two control points leave the path empty.
 */
#include "games/trails/trail_path.h"

#include <QJsonArray>
#include <QLineF>
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/level_checker.h"

namespace {

// Pieces each Bézier is cut into before the even steps are measured along it.
constexpr int FLATTEN_PIECES = 64;

double length(const QPointF& v) { return std::hypot(v.x(), v.y()); }

QPointF cubic(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d, double t) {
  const double u = 1 - t;
  return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

// A fine polyline through the whole curve, its first and last points the control ends.
QList<QPointF> flatten(const QList<QPointF>& p) {
  const int last = int(p.size()) - 1;
  QList<QPointF> tangents;
  for (int i = 0; i <= last; ++i) {
    // At either end the missing neighbour is the point itself, so the reach below becomes 0 and
    // the end handles collapse onto the end points. Inside, neighbours 100 and 200 units away give
    // handles 23 long.
    const QPointF before = p[std::max(0, i - 1)], after = p[std::min(last, i + 1)];
    const QPointF direction = after - before;
    const double span = length(direction);
    const double reach = std::min(length(p[i] - before), length(p[i] - after)) * TrailPath::HANDLE_SHARE;
    // Neighbours that coincide give no direction, so the handle is zero instead of a division by
    // zero.
    tangents.append(span > 0 ? direction / span * reach : QPointF());
  }
  QList<QPointF> fine{p.first()};
  for (int i = 0; i < last; ++i) {
    const QPointF a = p[i], b = p[i] + tangents[i], c = p[i + 1] - tangents[i + 1], d = p[i + 1];
    for (int k = 1; k <= FLATTEN_PIECES; ++k) fine.append(cubic(a, b, c, d, double(k) / FLATTEN_PIECES));
  }
  return fine;
}

}  // namespace

TrailPath::TrailPath(const QList<QPointF>& control_points) {
  if (control_points.size() < 2) return;
  const QList<QPointF> fine = flatten(control_points);
  // Walk the fine polyline and drop a sample every STEP units of its length.
  samples.append(fine.first());
  double walked = 0, next_mark = STEP;
  for (int i = 1; i < fine.size(); ++i) {
    const QPointF a = fine[i - 1], b = fine[i];
    const double piece = length(b - a);
    // One piece can hold several marks: a first piece 20 units long yields samples at 8 and 16 and
    // leaves next_mark at 24.
    while (piece > 0 && walked + piece >= next_mark) {
      samples.append(a + (b - a) * ((next_mark - walked) / piece));
      next_mark += STEP;
    }
    walked += piece;
  }
  // The house stands on the last control point; a sliver of a last piece is merged into it.
  if (samples.size() > 1 && length(samples.last() - fine.last()) < STEP * 0.25) samples.removeLast();
  // Even when all control points coincide this leaves two samples, with a path length of 0. The
  // lengths below follow the straight pieces between samples, not the curve.
  samples.append(fine.last());
  lengths.append(0);
  for (int i = 1; i < samples.size(); ++i)
    lengths.append(lengths.last() + length(samples[i] - samples[i - 1]));
}

QList<QPointF> TrailPath::points_of(const QJsonValue& pairs) {
  QList<QPointF> points;
  for (const QJsonValue& pair : pairs.toArray()) {
    const QJsonArray xy = pair.toArray();
    // Longer entries pass, and only their first two values are read; a value that is not a number
    // reads as 0.
    if (xy.size() < 2) continue;
    // A point far off the stage would stretch the path over millions of samples.
    const QPointF p(xy.at(0).toDouble(), xy.at(1).toDouble());
    if (LevelChecker::on_stage(p)) points.append(p);
  }
  return points;
}

// Lists of different lengths give an empty route, since every lookup reads both at the same index.
TrailPath TrailPath::from_route(const QList<QPointF>& points, const QList<double>& distances) {
  TrailPath route;
  if (points.size() != distances.size()) return route;
  route.samples = points;
  route.lengths = distances;
  return route;
}

QPointF TrailPath::_point_at(double distance) const {
  if (samples.isEmpty()) return {};
  for (int i = 1; i < samples.size(); ++i) {
    if (lengths[i] >= distance) {
      // The floor avoids dividing by zero where two samples share a distance. Between distances 8
      // and 16, asking for 10 gives t = 0.25; a negative distance is clamped to the first point.
      const double span = std::max(0.001, lengths[i] - lengths[i - 1]);
      const double t = std::clamp((distance - lengths[i - 1]) / span, 0.0, 1.0);
      return samples[i - 1] + (samples[i] - samples[i - 1]) * t;
    }
  }
  return samples.last();
}

TrailPath::Nearest TrailPath::nearest(const QPointF& q, double travelled, double path_width) const {
  Nearest best;
  double best_offset = std::numeric_limits<double>::infinity();
  for (int i = 1; i < samples.size(); ++i) {
    // The window keeps the finger from jumping to a distant stretch of trail that happens to pass
    // close by. A piece that only partly overlaps it is still searched whole.
    if (lengths[i] < travelled - LOOK_BACK || lengths[i - 1] > travelled + LOOK_AHEAD) continue;
    const QPointF a = samples[i - 1], ab = samples[i] - a;
    const double span2 = ab.x() * ab.x() + ab.y() * ab.y();
    const double t =
        span2 > 0 ? std::clamp(((q.x() - a.x()) * ab.x() + (q.y() - a.y()) * ab.y()) / span2, 0.0, 1.0) : 0.0;
    const QPointF closest = a + ab * t;
    const double offset = length(q - closest);
    if (offset < best_offset) {
      best_offset = offset;
      best.distance = lengths[i - 1] + length(closest - a);
      best.offset = offset;
    }
  }
  // With no piece in the window the offset stays infinite and nothing is found. A path 60 wide
  // accepts a finger up to 52 units from its middle.
  best.found = best_offset <= path_width / 2 + EDGE_SLACK;
  return best;
}
