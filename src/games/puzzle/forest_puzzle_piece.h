#pragma once
// One piece of the picture puzzle: the picture clipped to the piece's outline (its tabs
// show the picture beyond the cell), with a soft shadow and a cream edge. It lies in the
// board's coordinates; loose it waits in a tray at a small scale, held it follows the
// pointer at full size, and dropped near its place it glides in and stays for good.
//
// Pointer points are window points (scene units); the piece maps them itself.

#include <QGraphicsObject>
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QRectF>

class FrameLoop;
class Tween;

class ForestPuzzlePiece : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(int piece_index MEMBER piece_index CONSTANT)
  Q_PROPERTY(bool locked MEMBER locked)
  Q_PROPERTY(bool dragging MEMBER dragging)

 public:
  static inline const QColor SHADOW{"#2f4a3a"};
  static inline const QColor LOOSE_EDGE{"#fff6dc"};
  static inline const QColor PLACED_EDGE{"#ffffff"};
  static constexpr double SHADOW_OPACITY = 0.25;
  static constexpr QPointF SHADOW_OFFSET{7, 8};
  static constexpr double EDGE_WIDTH = 4;
  static constexpr double LOOSE_EDGE_OPACITY = 0.96;
  static constexpr double PLACED_EDGE_OPACITY = 0.38;
  static constexpr double SNAP_SECONDS = 0.18;
  static constexpr double BACK_SECONDS = 0.24;
  static constexpr double HELD_Z = 100;
  static constexpr double RESTING_Z = 20;

  ForestPuzzlePiece(FrameLoop& loop, QGraphicsItem* parent);

  // `texture_uv` holds the picture pixel of every outline point; the picture is mapped
  // linearly, so the first and third corner give the whole mapping.
  void setup(const QPixmap& texture, const QList<QPointF>& points, const QList<QPointF>& texture_uv,
             const QPointF& target, const QPointF& start, double tray_scale, int index);

  // Inside the outline or within the grown box around it: the touch area of a finger.
  bool contains_viewport_point(const QPointF& point) const;
  // Inside the outline itself (a tab's gap is not the piece).
  bool outline_contains_viewport_point(const QPointF& point) const;
  void begin_drag(const QPointF& point);
  void drag_to(const QPointF& point);
  void end_drag();
  // The pointer went away (focus lost, app paused): back to the tray, no mistake counted.
  void cancel_drag();
  void restore_placed();
  void solve_immediately();
  // Glides to `position` keeping its scale (the learning help's showing).
  void glide_to(const QPointF& position, double seconds);
  // A new resting place at once (sorting).
  void rest_at(const QPointF& position, double scale);
  QPointF pick_point_viewport() const;
  QPointF drop_point_viewport() const;
  double distance_to_place() const;
  // How far the finger carried the piece since it was picked up, in scene units.
  double carried() const { return QLineF(picked_at, finger_at).length(); }

  QRectF boundingRect() const override;
  QPainterPath shape() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  // The outline drawn with its tabs rounded (the polygon stays the hit test).
  static QPainterPath smooth_path(const QList<QPointF>& points);

  int piece_index = 0;
  QPointF target_position;
  QPointF resting_position;
  double resting_scale = 1;
  bool locked = false;
  bool dragging = false;
  QPointF grab_local;
  QPointF picked_at, finger_at;  // scene points of the finger at the pick and now
  double snap_distance = 58;
  QList<QPointF> _hit_polygon;
  QRectF _hit_bounds;
  QPointer<Tween> movement_tween;

 signals:
  void snapped(ForestPuzzlePiece* piece);
  // Dropped away from its place: it is gliding back to its tray.
  void missed(ForestPuzzlePiece* piece);

 private:
  void stop_glide();
  void glide_back();
  void set_state();
  QPointF in_parent(const QPointF& window_point) const;

  FrameLoop& loop;
  QPixmap picture;
  QRectF picture_source;  // the part of the picture under the outline's bounds
  QPainterPath outline;
  QRectF outline_bounds;
};
