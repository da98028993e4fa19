#pragma once
// Makes any item draggable by one finger or the mouse, with a tap action, a drop action
// and a glide back to `origin`. It watches pointer input before the controls do, attaches
// itself to the item and lives as long as the item does.

#include <QGraphicsObject>
#include <QPointF>
#include <QPointer>
#include <functional>

#include "engine/pointer_event.h"

class App;
class Tween;

class ForestDragItem : public QObject {
  Q_OBJECT
 public:
  // A pointer that moved no further than this from its press, in window units, taps.
  static constexpr double TAP_DISTANCE = 14.0;
  static constexpr double SETTLE_SECONDS = 0.2;

  // Receives the item's centre in window coordinates.
  using DropAction = std::function<void(const QPointF& window_centre)>;
  using CanDrag = std::function<bool()>;
  using TapAction = std::function<void()>;

  static ForestDragItem* setup(App& app, QGraphicsObject* item, DropAction drop, CanDrag can_drag = {},
                               TapAction tap = {});

  // True when `point` lies more than TAP_DISTANCE from `press`.
  static bool beyond_tap(const QPointF& press, const QPointF& point);

  QPointer<QGraphicsObject> target;
  DropAction drop_action;
  CanDrag allowed;
  TapAction tap_action;
  bool dragging = false;
  bool moved = false;
  int pointer_id = PointerEvent::MOUSE;
  QPointF offset;       // grab point minus the item's position, in its container's units
  QPointF press_point;  // window units
  QPointF origin;       // where the item glides back to; a drop may move it
  // Where a press takes the item, in its own units; empty: its bounding rectangle (which
  // may reach over a close neighbour with a card's shadow).
  QRectF grab_area;
  QPointer<Tween> settle;

 private:
  ForestDragItem(App& app, QGraphicsObject* item);
  bool handle(const PointerEvent& event);
  bool can_start() const;
  bool covered_by_card(const QPointF& window_point) const;
  QPointF in_container(const QPointF& window_point) const;
  // The drag ends at once with the item back at `origin` (focus lost, app paused).
  void abandon();

  App& app;
};
