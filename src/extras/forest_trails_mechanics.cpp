#include "extras/forest_trails_mechanics.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineF>
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app.h"
#include "extras/forest_activity_extras.h"
#include "kit/button.h"
#include "kit/forest_drag_item.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/picture.h"
#include "kit/pressable.h"
#include "kit/stage_item.h"
#include "services/forest_journey.h"
#include "services/voice_manager.h"

namespace {

const ActivityMechanics::Registration registration("forest_trails",
                                                   ActivityMechanics::make<ForestTrailsMechanics>());

constexpr double SIDE_FONT = 32;
// Where on the stage the plank may wait: below the header, above the counter line.
const QRectF MEADOW_AREA(20, 140, 1632, 710);
// Above the trail drawing and the walker inside the extension's layer.
constexpr double CONTROL_Z = 10;

double length(const QPointF& a, const QPointF& b) { return QLineF(a, b).length(); }

}  // namespace

ForestTrailsMechanics::ForestTrailsMechanics(ForestActivityExtras& owner)
    : ActivityMechanics(owner), host(qobject_cast<TrailsScreen*>(owner.host())) {}

void ForestTrailsMechanics::build() {
  if (!host || !extras.root() || host->points().size() < 2) return;
  // The drawing stays as it is; only the corridor the walker may be led in grows.
  if (extras.journey().easy()) host->set_path_width(host->width() + EASY_WIDER);
  build_gate();
  build_side_paths();
  build_plank();
  const int walker = host->level_index() % 3;
  if (walker == 1) host->set_walker(HEDGEHOG);
  if (walker == 2) host->set_walker(SQUIRREL);
}

void ForestTrailsMechanics::build_gate() {
  const int index = host->level_index();
  if (index < BRANCH_FROM_INDEX) return;
  StageItem* root = extras.root();
  const bool branch = index < BRIDGE_FROM_INDEX;
  QList<QRectF> apples;
  for (const QPointer<Picture>& apple : host->berries())
    if (apple) apples.append(root->mapRectFromItem(apple, apple->rect()));
  const TrailPropPlaces::Gate gate = TrailPropPlaces::gate(
      {host->points(), host->distances()}, GATE_SHARE, branch ? BRANCH_SIZE : BRIDGE_SIZE,
      branch ? 0.0 : BRIDGE_LIFT, /*across=*/branch, apples);
  destination = gate.distance;
  stop_before = gate.stop;
  gate_point = host->_point_at(destination);
  gate_bounds = gate.bounds();

  if (branch) {
    trail_gate = ForestUI::prop_button(root, BRANCH_PICTURE, gate.box, [this] {
      if (gesture_moved) return;
      trail_gate->hide();
      trail_gate->setProperty("state", "cleared");
      host->refresh_counter();
      extras.app().voice().say(host, tr(BRANCH_CLEARED));
    });
    trail_gate->setObjectName("TrailBranch");
  } else {
    // The bridge itself does nothing when tapped: only the plank mends it.
    trail_gate = ForestUI::prop_button(root, BRIDGE_PICTURE, gate.box, [] {});
    trail_gate->setObjectName("TrailBridge");
    // The keys reach it as the carried plank's place instead.
    Pressable::set_keyboard_skip(trail_gate);
  }
  trail_gate->setTransformOriginPoint(gate.box.center());
  trail_gate->setRotation(gate.rotation);
  trail_gate->setProperty("state", "standing");
  trail_gate->setZValue(CONTROL_Z);
}

void ForestTrailsMechanics::build_plank() {
  if (!trail_gate || trail_gate->objectName() != "TrailBridge") return;
  StageItem* root = extras.root();
  QList<QRectF> taken = taken_places();
  for (const QPointer<Picture>& apple : host->berries())
    if (apple) taken.append(root->mapRectFromItem(apple, apple->rect()));
  const QRectF place =
      plank_place(gate_bounds, host->points(), host->width(), taken, destination - stop_before + BLOCK_SLACK);
  plank = ForestUI::prop_button(root, PLANK_PICTURE, QRectF(QPointF(0, 0), place.size()), [] {});
  plank->setPos(place.topLeft());
  plank->setObjectName("TrailPlank");
  plank->setProperty("state", "waiting");
  plank->setZValue(CONTROL_Z + 1);
  ForestDragItem::setup(
      extras.app(), plank,
      [this](const QPointF& window_centre) {
        QGraphicsObject* stage = host ? host->stage() : nullptr;
        if (!stage || !gate_stands() || !plank) return;
        const QPointF centre = stage->mapFromScene(window_centre);
        const QRectF bridge = stage->mapRectFromItem(trail_gate, trail_gate->rect())
                                  .adjusted(-BRIDGE_REACH, -BRIDGE_REACH, BRIDGE_REACH, BRIDGE_REACH);
        if (!bridge.contains(centre)) {
          extras.journey().mistake(host);
          return;
        }
        trail_gate->hide();
        trail_gate->setProperty("state", "cleared");
        plank->hide();
        plank->setProperty("state", "placed");
        host->refresh_counter();
        extras.app().voice().say(host, tr(BRIDGE_MENDED));
      },
      [this] { return gate_stands(); },
      // A tap on the plank is not a wrong drop: it only waits to be carried.
      [] {});
}

QList<QGraphicsObject*> ForestTrailsMechanics::drag_items() const {
  if (!plank || !plank->isVisible() || !gate_stands()) return {};
  return {plank.data()};
}

QList<Screen::DropPlace> ForestTrailsMechanics::drop_places(QGraphicsObject* item) const {
  if (!item || item != plank.data() || !gate_stands()) return {};
  return {{trail_gate->objectName(),
           trail_gate->mapRectToScene(trail_gate->rect()),
           trail_gate->mapToScene(trail_gate->rect().center()),
           {}}};
}

QList<QRectF> ForestTrailsMechanics::taken_places() const {
  QList<QRectF> taken;
  if (trail_gate) taken.append(gate_bounds);
  for (const QPointer<Button>& button : branch_buttons)
    if (button) taken.append(button->mapRectToParent(button->rect()));
  return taken;
}

QRectF ForestTrailsMechanics::plank_place(const QRectF& bridge, const QList<QPointF>& route,
                                          double path_width, const QList<QRectF>& taken,
                                          double walker_until) {
  const QSizeF size = PLANK_SIZE;
  const QPointF half(size.width() / 2, size.height() / 2);
  const TrailPropPlaces::Route walk{route, distances_of(route)};
  // The nearest free spot on rings around the bridge: below it first, then above, left,
  // right and between. With none off the sand, the spot farthest from it that stays clear of
  // the walker; with none of those either, the one farthest from the sand.
  QList<QPointF> directions{{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  for (int k = 0; k < 12; ++k) {
    const double a = M_PI / 12 + k * M_PI / 6;
    if (std::abs(std::cos(a)) > 0.01 && std::abs(std::sin(a)) > 0.01)
      directions.append({std::cos(a), std::sin(a)});
  }
  const double clearance = path_width / 2 + PLANK_CLEARANCE;
  QRectF best, farthest;
  double best_gap = -1, farthest_gap = -1;
  for (const double radius : {150.0, 250.0, 350.0, 450.0, 550.0, 650.0}) {
    for (const QPointF& direction : directions) {
      const QRectF place(bridge.center() + direction * radius - half, size);
      if (!MEADOW_AREA.contains(place) || place.intersects(bridge) ||
          TrailPropPlaces::meets_any(place, taken))
        continue;
      double gap = std::numeric_limits<double>::infinity();
      for (const QPointF& p : route) {
        const QPointF nearest(std::clamp(p.x(), place.left(), place.right()),
                              std::clamp(p.y(), place.top(), place.bottom()));
        gap = std::min(gap, length(p, nearest));
      }
      const bool clear = !TrailPropPlaces::meets_walker(place, walk, 0, walker_until);
      if (clear && gap >= clearance) return place;
      if (clear && gap > best_gap) {
        best_gap = gap;
        best = place;
      }
      if (gap > farthest_gap) {
        farthest_gap = gap;
        farthest = place;
      }
    }
  }
  if (best_gap >= 0) return best;
  return farthest_gap >= 0 ? farthest : QRectF(bridge.bottomLeft() + QPointF(0, 70), size);
}

void ForestTrailsMechanics::build_side_paths() {
  StageItem* root = extras.root();
  const QJsonArray levels = host->levels();
  const QJsonObject level = levels.at(host->level_index()).toObject();
  const TrailPropPlaces::Route route{host->points(), host->distances()};
  for (const QJsonValue& value : level.value("branches").toArray()) {
    const QList<QPointF> side = TrailPath::points_of(value);
    if (side.isEmpty()) continue;
    const int index = int(side_paths.size());
    side_paths.append(side);
    junctions.append(nearest_index(host->points(), side.first()));
    // Out on the side path, never under the walker: a touch on the walker that hardly
    // moves must not take the detour.
    QList<QRectF> taken = taken_places();
    for (const QPointer<Picture>& apple : host->berries())
      if (apple) taken.append(root->mapRectFromItem(apple, apple->rect()));
    const QRectF place =
        TrailPropPlaces::side_button(side, route, SIDE_BUTTON_SIZE, SIDE_BUTTON_OFFSET, taken);
    Button* button = ForestUI::button(
        root, SIDE_TEXT, place,
        [this, index] {
          if (!gesture_moved) take_side_path(index);
        },
        SIDE_COLOR, SIDE_FONT);
    button->setObjectName(QString("SidePath_%1").arg(index + 1));
    button->setProperty("state", "open");
    button->setZValue(CONTROL_Z);
    branch_buttons.append(button);
  }
}

QList<QPointF> ForestTrailsMechanics::detour_route(const QList<QPointF>& route,
                                                   const QList<QPointF>& side_path, int junction) {
  if (side_path.isEmpty() || junction < 0 || junction >= route.size()) return route;
  QList<QPointF> out{side_path.first()};
  out += side_path;
  QList<QPointF> points = route.mid(0, junction + 1);
  points += out;
  for (auto it = out.crbegin(); it != out.crend(); ++it) points.append(*it);
  points += route.mid(junction + 1);
  return points;
}

QList<double> ForestTrailsMechanics::distances_of(const QList<QPointF>& points) {
  QList<double> distances;
  for (int i = 0; i < points.size(); ++i)
    distances.append(i == 0 ? 0.0 : distances.last() + length(points[i - 1], points[i]));
  return distances;
}

int ForestTrailsMechanics::nearest_index(const QList<QPointF>& points, const QPointF& to) {
  int best = -1;
  double best_distance = std::numeric_limits<double>::infinity();
  for (int i = 0; i < points.size(); ++i) {
    const double d = length(points[i], to);
    if (d < best_distance) {
      best_distance = d;
      best = i;
    }
  }
  return best;
}

void ForestTrailsMechanics::take_side_path(int index) {
  if (!host || index < 0 || index >= side_paths.size() || detour_taken) return;
  const int junction = junctions[index];
  // Well past its start the side path can no longer be taken: the walker never goes back.
  if (junction < 0 || host->travelled_distance() > host->distances().value(junction) + SIDE_REACH) return;
  const QList<QPointF> side = side_paths[index];
  const QList<QPointF> points = detour_route(host->points(), side, junction);
  QList<double> distances = distances_of(points);
  // The way back lies over the way out. Counting the turn at the puddle as a stretch longer
  // than the walker looks ahead or back keeps the two apart: going out the walker cannot
  // slip onto the way back, and coming back it cannot fall onto the way out.
  turn_index = junction + 1 + int(side.size());
  for (int i = turn_index + 1; i < distances.size(); ++i) distances[i] += TURN_GAP;
  host->set_route(points, distances);
  const QList<QPointer<Picture>>& apples = host->berries();
  for (int k = 0; k < apples.size(); ++k) {
    if (!apples[k]) continue;
    const int nearest = nearest_index(points, apples[k]->pos() + TrailsScreen::APPLE_ANCHOR);
    host->set_berry_distance(k, distances.value(nearest));
  }
  // The obstacle stays where it lies on the trail, further along it now.
  if (trail_gate) destination = distances.value(nearest_index(points, gate_point));
  detour_taken = true;
  extras.app().voice().say(host, tr(DETOUR_LINE));
  for (const QPointer<Button>& button : branch_buttons) {
    if (!button) continue;
    button->hide();
    button->setProperty("state", "taken");
  }
}

void ForestTrailsMechanics::turn_at_puddle() {
  const QList<double>& distances = host->distances();
  if (turn_index < 0 || turn_index + 1 >= distances.size()) return;
  if (host->travelled_distance() < distances[turn_index] - PUDDLE_REACH) return;
  // At the puddle: the walker is carried over the turn onto the way back.
  const double way_back = distances[turn_index + 1];
  turn_index = -1;
  host->set_travelled(way_back);
}

void ForestTrailsMechanics::step(double) {
  if (!host || host->is_finished()) return;
  turn_at_puddle();
  // A side path whose start the walker has left behind can no longer be taken.
  for (int k = 0; k < branch_buttons.size(); ++k) {
    Button* button = branch_buttons[k];
    if (button && button->isVisible() &&
        host->travelled_distance() >
            host->distances().value(junctions[k], host->path_length()) + SIDE_REACH) {
      button->hide();
      button->setProperty("state", "passed");
    }
  }
  hold_before_gate();
}

void ForestTrailsMechanics::hold_before_gate() {
  if (!gate_stands() || host->travelled_distance() <= destination - stop_before) return;
  // The walker waits where it stands: `travelled` is never taken back.
  const bool was_led = host->is_dragging();
  if (was_led) host->_release();
  if (Label* counter = host->counter(); counter && counter->text() != tr(GATE_LINE))
    counter->set_text(tr(GATE_LINE));
  if (!gate_announced) {
    gate_announced = true;
    extras.app().voice().say(host, tr(GATE_LINE));
  } else if (was_led) {
    extras.app().voice().hint(host, tr(GATE_LINE));
  }
}

bool ForestTrailsMechanics::pointer(const PointerEvent& event) {
  // The side-path buttons and the branch lie on the path, under the walker: they answer
  // taps only, and a drag that leads the walker across them leaves them alone.
  if (event.kind == PointerEvent::Kind::Press) {
    press_point = event.pos;
    gesture_moved = false;
  } else if (event.kind != PointerEvent::Kind::Cancel && ForestDragItem::beyond_tap(press_point, event.pos)) {
    gesture_moved = true;
  }
  return false;
}

bool ForestTrailsMechanics::gate_stands() const { return trail_gate && trail_gate->isVisible(); }

bool ForestTrailsMechanics::blocks_route(double candidate) {
  return gate_stands() && candidate >= destination - (stop_before - BLOCK_SLACK);
}
