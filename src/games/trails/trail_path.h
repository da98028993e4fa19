#pragma once
// The forest trail as the rabbit walks it: a smooth curve through the level's control
// points (a cubic Bézier knot at every point, its handles along the line through its
// neighbours), sampled into short straight pieces about STEP units long. All progress is
// measured as distance along these pieces.

#include <QJsonValue>
#include <QList>
#include <QPointF>

class TrailPath {
 public:
  static constexpr double STEP = 8;
  static constexpr double HANDLE_SHARE = 0.23;
  // How far back and ahead of the rabbit the finger is looked for.
  static constexpr double LOOK_BACK = 100;
  static constexpr double LOOK_AHEAD = 120;
  // How far beside the path's middle, beyond half its width, the finger may stray.
  static constexpr double EDGE_SLACK = 22;

  TrailPath() = default;
  explicit TrailPath(const QList<QPointF>& control_points);
  // A route given whole: its points and the path distance of each (the side-path detours
  // of the mechanics extension).
  static TrailPath from_route(const QList<QPointF>& points, const QList<double>& distances);
  // The points of a level file's [[x, y], ...] list; pairs that are not two numbers long or
  // lie far off the stage are left out.
  static QList<QPointF> points_of(const QJsonValue& pairs);

  const QList<QPointF>& points() const { return samples; }
  const QList<double>& distances() const { return lengths; }
  double path_length() const { return lengths.isEmpty() ? 0.0 : lengths.last(); }
  bool is_empty() const { return samples.size() < 2; }

  // The point at a path distance; the last point beyond the end.
  QPointF _point_at(double distance) const;

  // Where the finger at q means on the path, looking only at the pieces from `travelled`
  // - LOOK_BACK to `travelled` + LOOK_AHEAD: the path distance of the nearest point, or
  // none when that point is more than half the width + EDGE_SLACK from q.
  struct Nearest {
    bool found = false;
    double distance = 0;  // along the path
    double offset = 0;    // from q to the path
  };
  Nearest nearest(const QPointF& q, double travelled, double path_width) const;

 private:
  QList<QPointF> samples;
  QList<double> lengths;
};
