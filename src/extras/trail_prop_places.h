#pragma once
// Where the journey's things lie on a trail, so that none of them hides another: the fallen
// branch or broken bridge, how far before it the walker waits, the side-path buttons and the
// plank. Nothing a child presses may lie under the walker anywhere it can stand, and no apple
// lies under an obstacle. Plain geometry on the route's points, in stage units.

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

class TrailPropPlaces {
 public:
  struct Route {
    QList<QPointF> points;
    QList<double> distances;
    QPointF point_at(double distance) const;
    double length() const { return distances.isEmpty() ? 0.0 : distances.last(); }
  };
  struct Gate {
    double distance = 0;    // along the route, where the obstacle lies
    double stop = 0;        // the walker is stopped once it comes this close (along the route)
    double rotation = 0;    // degrees, about the prop's centre
    QRectF box;             // the prop's own rectangle, before it is turned
    QRectF bounds() const;  // what it covers once turned
  };

  // Room kept around the walker's picture for its sway, and around an apple.
  static constexpr double WALKER_MARGIN = 6;
  static constexpr double APPLE_MARGIN = 8;
  // The walker waits at least this far before the obstacle, further where its picture would
  // still touch it.
  static constexpr double LEAST_STOP = 90;
  // Once stopped, the walker may still step this much closer (it is held back there).
  static constexpr double STOP_SLACK = 10;
  static constexpr double STOP_STEP = 5;
  // Where along the trail the obstacle may lie: from its usual place, tried ever further on
  // and back by this much of the trail, within these shares of it.
  static constexpr double GATE_SHARE_STEP = 0.02;
  static constexpr double FIRST_GATE_SHARE = 0.34;
  static constexpr double LAST_GATE_SHARE = 0.7;
  // A branch lies across the path, turned at most this much from level.
  static constexpr double MOST_BRANCH_TILT = 30;
  // Side-path buttons are looked for this often along their side path.
  static constexpr double SIDE_STEP = 8;

  // The walker's picture with its feet at `feet`, and the room for its sway.
  static QRectF walker_rect(const QPointF& feet);
  // Whether `rect` meets the walker standing anywhere from `from` to `to` along the route.
  static bool meets_walker(const QRectF& rect, const Route& route, double from, double to);
  static bool meets_any(const QRectF& rect, const QList<QRectF>& others);

  // The obstacle of `size`, centred on the route `lift` above the path point (a bridge's deck
  // lies below the middle of its picture), at `share` of the trail where it is free there,
  // else at the nearest free share tried; `across` turns it across the path (a branch).
  // `apples` are the apples' pictures.
  static Gate gate(const Route& route, double share, const QSizeF& size, double lift, bool across,
                   const QList<QRectF>& apples);
  // A side-path button of `size` whose corner is `offset` before its place: at the first
  // spot of the side path, from its start, where it meets neither the walker anywhere on the
  // route nor anything in `taken`; at the side path's end when no spot is free.
  static QRectF side_button(const QList<QPointF>& side_path, const Route& route, const QSizeF& size,
                            const QPointF& offset, const QList<QRectF>& taken);

 private:
  static double stop_before(const Route& route, double distance, const QRectF& bounds);
};
