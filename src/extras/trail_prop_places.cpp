/*
 * Places obstacles and buttons on a trail by trying spots in order and taking the first that
 * overlaps nothing it must avoid. Route distances become points, points become the walker's
 * rectangle, and the overlap tests compare rectangles. No state is kept between calls, so a result
 * depends only on the arguments and the constants.
 */
#include "extras/trail_prop_places.h"

#include <QLineF>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "games/trails/trails_screen.h"

// The two lists run in parallel, with distances rising. With distances 0 and 100, asking for 25
// gives the point a quarter of the way along; a negative distance gives the first point, one past
// the end the last.
QPointF TrailPropPlaces::Route::point_at(double distance) const {
  if (points.isEmpty()) return {};
  for (int i = 1; i < points.size(); ++i) {
    if (distances[i] < distance) continue;
    const double span = std::max(0.001, distances[i] - distances[i - 1]);
    const double t = std::clamp((distance - distances[i - 1]) / span, 0.0, 1.0);
    return points[i - 1] + (points[i] - points[i - 1]) * t;
  }
  return points.last();
}

// The result is the upright rectangle around the turned box: 100 by 20 turned 30 degrees covers
// about 97 by 67.
QRectF TrailPropPlaces::Gate::bounds() const {
  const QPointF c = box.center();
  return QTransform().translate(c.x(), c.y()).rotate(rotation).translate(-c.x(), -c.y()).mapRect(box);
}

QRectF TrailPropPlaces::walker_rect(const QPointF& feet) {
  return QRectF(feet - TrailsScreen::RABBIT_FEET, TrailsScreen::RABBIT_SIZE)
      .adjusted(-WALKER_MARGIN, -WALKER_MARGIN, WALKER_MARGIN, WALKER_MARGIN);
}

bool TrailPropPlaces::meets_walker(const QRectF& rect, const Route& route, double from, double to) {
  if (to < from) return false;
  if (rect.intersects(walker_rect(route.point_at(from))) || rect.intersects(walker_rect(route.point_at(to))))
    return true;
  for (int i = 0; i < route.points.size(); ++i)
    if (route.distances[i] >= from && route.distances[i] <= to &&
        rect.intersects(walker_rect(route.points[i])))
      return true;
  return false;
}

bool TrailPropPlaces::meets_any(const QRectF& rect, const QList<QRectF>& others) {
  return std::any_of(others.begin(), others.end(),
                     [&](const QRectF& other) { return rect.intersects(other); });
}

// Tests the closest spot the walker may reach, slack included: for an obstacle at 500 the first
// test is at 420, the next at 415.
double TrailPropPlaces::stop_before(const Route& route, double distance, const QRectF& bounds) {
  double stop = LEAST_STOP;
  while (stop < distance && bounds.intersects(walker_rect(route.point_at(distance - stop + STOP_SLACK))))
    stop += STOP_STEP;
  return stop;
}

TrailPropPlaces::Gate TrailPropPlaces::gate(const Route& route, double share, const QSizeF& size, double lift,
                                            bool across, const QList<QRectF>& apples) {
  QList<QRectF> apple_room;
  for (const QRectF& apple : apples)
    apple_room.append(apple.adjusted(-APPLE_MARGIN, -APPLE_MARGIN, APPLE_MARGIN, APPLE_MARGIN));
  auto at = [&](double s) {
    Gate g;
    g.distance = s * route.length();
    const QPointF p = route.point_at(g.distance);
    g.box = QRectF(p - QPointF(size.width() / 2, size.height() / 2 + lift), size);
    if (across) {
      const QPointF along = route.point_at(g.distance + 12) - route.point_at(g.distance - 12);
      // A right angle to the path, folded into half a turn, since turning by 180 covers the same
      // box, then limited: a heading of 70 gives 160, folded to -20; a heading of 0 gives 90,
      // limited to 30.
      double angle = std::atan2(along.y(), along.x()) * 180 / M_PI + 90;
      while (angle > 90) angle -= 180;
      while (angle <= -90) angle += 180;
      g.rotation = std::clamp(angle, -MOST_BRANCH_TILT, MOST_BRANCH_TILT);
    }
    g.stop = stop_before(route, g.distance, g.bounds());
    return g;
  };
  // Its usual place first, then ever further on and back: the first place where it hides
  // no apple and the walker, anywhere before its waiting place, stays clear of it.
  const int tries = 2 * int(std::ceil((LAST_GATE_SHARE - FIRST_GATE_SHARE) / GATE_SHARE_STEP)) + 1;
  for (int k = 0; k < tries; ++k) {
    // The offsets run 0, +1, -1, +2, -2 steps: a share of 0.5 tries 0.5, 0.52, 0.48, 0.54.
    const double s = share + GATE_SHARE_STEP * ((k + 1) / 2) * (k % 2 ? 1 : -1);
    if (s < FIRST_GATE_SHARE || s > LAST_GATE_SHARE) continue;
    const Gate g = at(s);
    if (meets_any(g.bounds(), apple_room)) continue;
    // stop_before looks at the waiting spot alone; a winding trail may pass the obstacle earlier,
    // so the way up to there is tested too.
    if (meets_walker(g.bounds(), route, 0, g.distance - g.stop + STOP_SLACK)) continue;
    return g;
  }
  return at(share);
}

QRectF TrailPropPlaces::side_button(const QList<QPointF>& side_path, const Route& route, const QSizeF& size,
                                    const QPointF& offset, const QList<QRectF>& taken) {
  if (side_path.isEmpty()) return {};
  for (int i = 1; i < side_path.size(); ++i) {
    const QLineF leg(side_path[i - 1], side_path[i]);
    // Each leg is sampled from its own start and stops short of its end, which the next leg tries
    // as its first spot.
    for (double d = 0; d < leg.length(); d += SIDE_STEP) {
      const QRectF place(leg.pointAt(d / std::max(0.001, leg.length())) - offset, size);
      if (!meets_walker(place, route, 0, route.length()) && !meets_any(place, taken)) return place;
    }
  }
  return QRectF(side_path.last() - offset, size);
}
