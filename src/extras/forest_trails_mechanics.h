#pragma once
// The journey's mechanics on the forest trails (host key "forest_trails"):
// - in easy play the corridor the walker may be led in is 30 units wider;
// - from the third trail a fallen branch lies across the path at about 0.52 of its length; a
//   tap clears it. From the fifth trail it is a broken bridge instead, mended only by
//   dragging the plank onto it. While it stands the walker is stopped at least 90 units of
//   path before it, where its picture no longer touches it;
// - every side path of the level has a "↪" button near its start, out of the walker's way:
//   taking it makes the walker go out to the puddle and back before the trail goes on (one
//   detour per level);
// Nothing pressable lies under the walker and no apple under an obstacle (TrailPropPlaces).
// - the walker changes with the level: rabbit, hedgehog, squirrel, and every text says its
//   own name.
// The walker's `travelled` never goes back: the stop before the obstacle only ends the drag.

#include <QCoreApplication>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "extras/activity_mechanics.h"
#include "extras/trail_prop_places.h"
#include "games/trails/trails_screen.h"

class Button;

class ForestTrailsMechanics : public ActivityMechanics {
  Q_DECLARE_TR_FUNCTIONS(ForestTrailsMechanics)

 public:
  static constexpr double EASY_WIDER = 30;
  static constexpr int BRANCH_FROM_INDEX = 2;
  static constexpr int BRIDGE_FROM_INDEX = 4;
  // Where the obstacle lies when nothing else is there.
  static constexpr double GATE_SHARE = 0.52;
  static constexpr QSizeF BRANCH_SIZE{170, 92};
  static constexpr QSizeF BRIDGE_SIZE{260, 124};
  // The bridge's deck lies this far below the middle of its picture: the path runs over it.
  static constexpr double BRIDGE_LIFT = 16;
  // Long enough to reach across the bridge's gap.
  static constexpr QSizeF PLANK_SIZE{200, 66};
  static constexpr double PLANK_CLEARANCE = 70;  // beyond the path's half width
  static constexpr double BRIDGE_REACH = 40;
  // The walker may step up to this much closer than where it is stopped.
  static constexpr double BLOCK_SLACK = TrailPropPlaces::STOP_SLACK;
  static constexpr QSizeF SIDE_BUTTON_SIZE{90, 80};
  static constexpr QPointF SIDE_BUTTON_OFFSET{45, 50};
  // A side path may still be taken this far (along the path) past its start; the walker
  // then stands a little way out on it.
  static constexpr double SIDE_REACH = 30;
  // The walker counts as at the puddle this far (along the path) before its middle.
  static constexpr double PUDDLE_REACH = 24;
  // The turn at the puddle counts as this much path: more than the walker's look ahead
  // (120) and look back (100), so the way back is never taken for the way out.
  static constexpr double TURN_GAP = 130;
  static inline const QColor GATE_COLOR{"#cda87a"};
  static inline const QColor SIDE_COLOR{"#bdd58f"};
  static inline const QString BRANCH_PICTURE = "assets/trails/fallen-branch.png";
  static inline const QString BRIDGE_PICTURE = "assets/trails/broken-bridge.png";
  static inline const QString PLANK_PICTURE = "assets/trails/plank.png";
  static inline const QString SIDE_TEXT = "↪";
  static constexpr const char* BRANCH_CLEARED = QT_TR_NOOP("Ветка убрана! Дорожка открыта!");
  static constexpr const char* BRIDGE_MENDED = QT_TR_NOOP("Мост починен. Можно идти!");
  static constexpr const char* GATE_LINE =
      QT_TR_NOOP("Помоги открыть дорожку: убери ветку или принеси доску");
  static constexpr const char* DETOUR_LINE = QT_TR_NOOP("Проверим боковую дорожку и вернёмся к домику.");
  static inline const TrailsScreen::Walker HEDGEHOG{
      "assets/animal_library/mammals/hedgehog.png", QT_TRANSLATE_NOOP("TrailsScreen", "ёжик"),
      QT_TRANSLATE_NOOP("TrailsScreen", "ёжика"),   QT_TRANSLATE_NOOP("TrailsScreen", "ёжику"),
      QT_TRANSLATE_NOOP("TrailsScreen", "ёжиком"),  QT_TRANSLATE_NOOP("TrailsScreen", "его")};
  static inline const TrailsScreen::Walker SQUIRREL{
      "assets/animal_library/mammals/squirrel.png",  QT_TRANSLATE_NOOP("TrailsScreen", "белочка"),
      QT_TRANSLATE_NOOP("TrailsScreen", "белочку"),  QT_TRANSLATE_NOOP("TrailsScreen", "белочке"),
      QT_TRANSLATE_NOOP("TrailsScreen", "белочкой"), QT_TRANSLATE_NOOP("TrailsScreen", "её")};

  explicit ForestTrailsMechanics(ForestActivityExtras& owner);

  void build() override;
  bool wants_frames() const override { return true; }
  void step(double dt) override;
  bool blocks_route(double candidate) override;
  // Watches, never takes: a finger that leads the walker over a button does not press it.
  bool pointer(const PointerEvent& event) override;
  // The plank, while the bridge stands: its place is the bridge's gap.
  QList<QGraphicsObject*> drag_items() const override;
  QList<Screen::DropPlace> drop_places(QGraphicsObject* item) const override;

  // The route with a side path walked out and back: the route's points up to the one
  // nearest the side path's start (`junction`), the start, the side path, the same
  // backwards, then the rest of the route.
  static QList<QPointF> detour_route(const QList<QPointF>& route, const QList<QPointF>& side_path,
                                     int junction);
  // Cumulative lengths from 0 (without the turn of a detour).
  static QList<double> distances_of(const QList<QPointF>& points);
  // The index of the point nearest to `to`, the first of equally near ones; -1 for none.
  static int nearest_index(const QList<QPointF>& points, const QPointF& to);
  // Where the plank waits: beside the bridge, off the path, inside the meadow, clear of
  // everything in `taken` and of the walker wherever it can stand before the bridge is mended
  // (up to `walker_until` along the route).
  static QRectF plank_place(const QRectF& bridge, const QList<QPointF>& route, double path_width,
                            const QList<QRectF>& taken, double walker_until);

  QPointer<Button> trail_gate;
  double destination = 0;
  // The walker waits this far (along the route) before the obstacle.
  double stop_before = 0;
  QList<QPointer<Button>> branch_buttons;

 private:
  bool gate_stands() const;
  void build_gate();
  void build_plank();
  void build_side_paths();
  // Everything the extension put on the trail so far that others must keep clear of.
  QList<QRectF> taken_places() const;
  void take_side_path(int index);
  void turn_at_puddle();
  void hold_before_gate();

  QPointer<TrailsScreen> host;
  QPointer<Button> plank;
  QList<QList<QPointF>> side_paths;
  QList<int> junctions;  // route index nearest to each side path's start
  QPointF gate_point;
  QRectF gate_bounds;
  bool detour_taken = false;
  int turn_index = -1;  // the puddle's first point on the detour route, until turned
  bool gate_announced = false;
  // The present touch has moved beyond a tap: the buttons under it ignore its release.
  bool gesture_moved = false;
  QPointF press_point;
};
