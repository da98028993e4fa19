#include "kit/keyboard_focus.h"

#include <QApplication>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "engine/app.h"
#include "engine/game_registry.h"
#include "engine/screen.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "kit/focus_ring.h"
#include "kit/pressable.h"

namespace {
// A mouse that drifts less than this (window units) is a hand resting on it, not a move.
constexpr double MOUSE_SLACK = 3;
// Along the arrow's way counts once, off to its side twice: the arrow finds what lies most
// nearly straight ahead.
constexpr double ACROSS_WEIGHT = 2;

bool is_press_key(int key) {
  return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}

bool arrow(int key, int* dx, int* dy) {
  *dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
  *dy = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
  return *dx || *dy;
}
}  // namespace

KeyboardFocus::KeyboardFocus(App& owner) : app(owner) {
  scan_settings = SwitchScanSettings::load(app.user_dir());
  if (app.args().has("--scan")) scan_settings.on = true;
  if (const auto seconds = app.args().last_value("--scan-interval="))
    scan_settings.interval = SwitchScanSettings::sane_interval(seconds->toDouble());
  if (app.view()) app.view()->viewport()->installEventFilter(this);
  connect(&app.host(), &ScreenHost::screen_changed, this, &KeyboardFocus::screen_changed);
  // Only while something else keeps the loop awake does anything move under the ring.
  app.loop().on_process(
      this, [this](double) { sync(); }, [] { return false; });
}

KeyboardFocus::~KeyboardFocus() = default;

FocusRing* KeyboardFocus::ring() const { return ring_item; }

void KeyboardFocus::set_scan(const SwitchScanSettings& settings, bool store) {
  scan_settings = settings;
  scan_settings.interval = SwitchScanSettings::sane_interval(settings.interval);
  if (store) scan_settings.save(app.user_dir());
  if (ring_item) ring_item->set_scanning(scan_settings.on);
  if (scan_settings.on) show_ring();
  schedule_scan();
}

QString KeyboardFocus::focused_name() const { return visible ? focus.name : QString(); }

bool KeyboardFocus::keys_allowed() const {
  Screen* screen = app.host().current();
  if (!screen) return false;
  const GameInfo* info = GameRegistry::by_scene(screen->name());
  return !info || !info->handles_keys;
}

QList<KeyboardFocus::Target> KeyboardFocus::targets() const {
  QList<Target> out;
  Screen* screen = app.host().current();
  if (!screen) return out;
  if (held) {
    for (const Screen::DropPlace& place : screen->all_drop_places(held))
      out.append({nullptr, place.name, place.rect, place.point, place.via});
  } else {
    for (QGraphicsObject* control : Pressable::all(screen, app.view()))
      out.append({control, control->objectName(), Pressable::scene_rect(control), {}, {}});
    for (const Screen::DropPlace& place : screen->key_places())
      out.append({nullptr, place.name, place.rect, place.point, {}});
  }
  return in_reading_order(out);
}

QList<KeyboardFocus::Target> KeyboardFocus::in_reading_order(QList<Target> list) {
  // Rows first, top to bottom: a control joins a row when its middle lies within the height
  // of the row's first control; then left to right along each row.
  std::sort(list.begin(), list.end(), [](const Target& a, const Target& b) {
    return a.centre().y() < b.centre().y() ||
           (a.centre().y() == b.centre().y() && a.centre().x() < b.centre().x());
  });
  QList<Target> out;
  int row_start = 0;
  for (int i = 0; i <= list.size(); ++i) {
    const bool ends = i == list.size() || list[i].centre().y() > std::max(list[row_start].rect.bottom(),
                                                                          list[row_start].centre().y() + 1);
    if (!ends) continue;
    std::stable_sort(list.begin() + row_start, list.begin() + i,
                     [](const Target& a, const Target& b) { return a.centre().x() < b.centre().x(); });
    for (int j = row_start; j < i; ++j) out.append(list[j]);
    row_start = i;
  }
  return out;
}

int KeyboardFocus::index_of_focus(const QList<Target>& list) const {
  for (int i = 0; i < list.size(); ++i) {
    if (focus.item ? list[i].item == focus.item : (!list[i].item && list[i].name == focus.name)) return i;
  }
  return -1;
}

void KeyboardFocus::show_ring() {
  visible = true;
  sync();
}

void KeyboardFocus::hide_ring() {
  if (scan_settings.on || carrying) return;
  visible = false;
  held = nullptr;
  if (ring_item) {
    ring_item->set_held({}, {});
    ring_item->setVisible(false);
  }
}

void KeyboardFocus::focus_on(const Target& target) {
  focus = target;
  if (target.item) reveal(target.item, 0);
  visible = true;
  sync();
}

void KeyboardFocus::reveal(QPointer<QGraphicsObject> item, int asks) {
  // A control scrolled out of its row glides into view, the ring following it there. A row
  // still gliding toward another control is asked again once it stands still.
  if (!item || focus.item != item || asks > MOST_REVEAL_ASKS) return;
  for (QGraphicsObject* holder : Pressable::holders(item)) {
    double seconds = 0;
    QMetaObject::invokeMethod(holder, "ensure_visible", Qt::DirectConnection, Q_RETURN_ARG(double, seconds),
                              Q_ARG(QGraphicsObject*, item.data()));
    if (seconds > 0) {
      app.loop().after(seconds + FrameLoop::STEP, this, [this, item, asks] { reveal(item, asks + 1); });
      return;
    }
  }
}

bool KeyboardFocus::step(int by) {
  const QList<Target> list = targets();
  if (list.isEmpty()) return false;
  const int at = index_of_focus(list);
  const int n = int(list.size());
  const int next = at < 0 ? (by > 0 ? 0 : n - 1) : ((at + by) % n + n) % n;
  focus_on(list[next]);
  return true;
}

bool KeyboardFocus::move(int dx, int dy) {
  const QList<Target> list = targets();
  if (list.isEmpty()) return false;
  const int at = index_of_focus(list);
  if (at < 0) {
    focus_on(list.first());
    return true;
  }
  // What lies straight that way (overlapping the focused control across the arrow, like the
  // next card in a row) comes first, the nearest of it; only when nothing does, what lies
  // most nearly that way.
  const QRectF from_rect = list[at].rect;
  const QPointF from = from_rect.center();
  const auto span = [&](const QRectF& r) {
    return dx ? std::pair(r.top(), r.bottom()) : std::pair(r.left(), r.right());
  };
  const auto [from_low, from_high] = span(from_rect);
  int best = -1;
  bool best_in_beam = false;
  double best_score = 0;
  for (int i = 0; i < list.size(); ++i) {
    // What holds the focused control (the row of masks around a mask) lies no way from it.
    if (i == at || (list[i].item && list[at].item && list[i].item->isAncestorOf(list[at].item))) continue;
    const QPointF d = list[i].centre() - from;
    const double along = d.x() * dx + d.y() * dy;
    if (along < 1) continue;
    const QRectF& r = list[i].rect;
    const auto [low, high] = span(r);
    const bool in_beam = low < from_high && high > from_low;
    // Gaps between the edges, so a wide button near one corner does not beat the card across.
    const double gap_along = std::max(0.0, dx > 0   ? r.left() - from_rect.right()
                                           : dx < 0 ? from_rect.left() - r.right()
                                           : dy > 0 ? r.top() - from_rect.bottom()
                                                    : from_rect.top() - r.bottom());
    const double gap_across = std::max(0.0, std::max(low, from_low) - std::min(high, from_high));
    const double score = in_beam ? gap_along + along * 1e-3 : gap_along + ACROSS_WEIGHT * gap_across;
    if (best >= 0 && (best_in_beam > in_beam || (best_in_beam == in_beam && score >= best_score))) continue;
    best = i;
    best_in_beam = in_beam;
    best_score = score;
  }
  if (best < 0) return false;
  focus_on(list[best]);
  return true;
}

void KeyboardFocus::sync() {
  if (!visible || settling) return;
  Screen* screen = app.host().current();
  if (!screen || !keys_allowed()) {
    if (ring_item) ring_item->setVisible(false);
    return;
  }
  if (!ring_item || ring_item->scene() != screen->scene()) {
    ring_item = new FocusRing;
    screen->scene()->addItem(ring_item);
    ring_item->set_scanning(scan_settings.on);
  }
  if (held) {
    held_rect = Pressable::scene_rect(held);
    ring_item->set_held(held_rect, held->objectName());
  } else {
    ring_item->set_held({}, {});
  }
  // A control that is still there only moved (a page sliding, a card turning): follow it.
  // One that went away hands the focus to whatever now lies nearest where it was.
  const bool gone =
      focus.name.isEmpty() ||
      (focus.item ? !Pressable::can_press(screen, app.view(), focus.item, screen->all_drag_items())
                  : index_of_focus(targets()) < 0);
  if (focus.item && !gone) {
    focus.rect = Pressable::scene_rect(focus.item);
  } else if (gone) {
    const QList<Target> list = targets();
    if (list.isEmpty()) {
      ring_item->setVisible(false);
      return;
    }
    const QPointF was = focus.rect.center();
    const bool had = !focus.rect.isEmpty();
    auto nearest = list.begin();
    if (had)
      nearest = std::min_element(list.begin(), list.end(), [&](const Target& a, const Target& b) {
        const QPointF da = a.centre() - was, db = b.centre() - was;
        return QPointF::dotProduct(da, da) < QPointF::dotProduct(db, db);
      });
    focus = *nearest;
  }
  ring_item->circle(focus.rect, focus.name);
  ring_item->setVisible(true);
}

void KeyboardFocus::activate() {
  Screen* screen = app.host().current();
  if (!screen) return;
  const QList<Target> list = targets();
  const int at = index_of_focus(list);
  if (at < 0) {
    step(1);
    return;
  }
  const Target target = list[at];
  if (held) {
    const QPointF from = Pressable::scene_rect(held).center();
    carrying = true;
    // The way the finger goes: along the place's own way, else straight in a few frames.
    QList<QPointF> way{from};
    if (target.via.isEmpty()) {
      for (int k = 1; k < CARRY_STEPS; ++k)
        way.append(from + (target.aim() - from) * (double(k) / CARRY_STEPS));
    } else {
      way += target.via;
    }
    way.append(target.aim());
    carry(held, way, 0);
    return;
  }
  if (target.item && screen->all_drag_items().contains(target.item.data()) &&
      !screen->all_drop_places(target.item).isEmpty()) {
    held = target.item;
    focus = {};
    step(1);
    return;
  }
  tap(target.aim());
}

void KeyboardFocus::send_mouse(int type, const QPointF& window_pos) {
  StageView* view = app.view();
  if (!view) return;
  QWidget* viewport = view->viewport();
  const QPointF at = view->mapFromScene(window_pos);
  const auto kind = QEvent::Type(type);
  const Qt::MouseButtons buttons = kind == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent mouse(kind, at, viewport->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
  sending = true;
  QApplication::sendEvent(viewport, &mouse);
  sending = false;
}

void KeyboardFocus::tap(const QPointF& window_pos) {
  send_mouse(QEvent::MouseButtonPress, window_pos);
  send_mouse(QEvent::MouseButtonRelease, window_pos);
}

void KeyboardFocus::carry(QPointer<QGraphicsObject> item, QList<QPointF> way, int frame) {
  if (!item) {
    // The screen went away under the carried item: whatever held the press lets go.
    carrying = false;
    held = nullptr;
    return;
  }
  if (frame == 0) {
    send_mouse(QEvent::MouseButtonPress, way.first());
  } else if (frame < way.size()) {
    send_mouse(QEvent::MouseMove, way[frame]);
  }
  if (frame + 1 < way.size()) {
    app.loop().after(FrameLoop::STEP, this, [=, this] { carry(item, way, frame + 1); });
    return;
  }
  const QPointF from = way.first();
  send_mouse(QEvent::MouseButtonRelease, way.last());
  carrying = false;
  // Once the item has settled: on it again while it can still be carried (it glided back, or
  // the walker goes on from where it stopped), else on the next loose one lying nearest where
  // it was picked up (a baby home with its mother is done with), else on whatever lies nearest.
  held = nullptr;
  settling = true;
  if (ring_item) ring_item->setVisible(false);
  app.loop().after(SETTLE_SECONDS, this, [this, item, from] {
    settling = false;
    Screen* screen = app.host().current();
    if (!screen) return;
    const QList<QGraphicsObject*> pickable = screen->all_drag_items();
    focus = {nullptr, QString(), QRectF(from, QSizeF(1, 1)), {}};
    if (item && pickable.contains(item.data()) && Pressable::can_press(screen, app.view(), item, pickable)) {
      focus = {item, item->objectName(), Pressable::scene_rect(item), {}};
    } else {
      double best = -1;
      for (QGraphicsObject* next : pickable) {
        if (!Pressable::can_press(screen, app.view(), next, pickable)) continue;
        const QPointF d = Pressable::scene_rect(next).center() - from;
        const double distance = QPointF::dotProduct(d, d);
        if (best >= 0 && distance >= best) continue;
        best = distance;
        focus = {next, next->objectName(), Pressable::scene_rect(next), {}};
      }
    }
    sync();
  });
}

void KeyboardFocus::drop_hold() {
  if (!held || carrying) return;
  focus = {held, held->objectName(), held_rect, {}};
  held = nullptr;
  sync();
}

void KeyboardFocus::screen_changed(Screen* screen) {
  Q_UNUSED(screen);
  ring_item = nullptr;  // it went with the old scene
  focus = {};
  held = nullptr;
  carrying = false;
  settling = false;
  if (scan_settings.on) visible = true;
  schedule_scan();
}

void KeyboardFocus::schedule_scan() {
  if (scan_timer) app.loop().cancel(scan_timer);
  scan_timer = 0;
  if (!scan_settings.on) return;
  scan_timer = app.loop().after(scan_settings.interval, this, [this] {
    scan_timer = 0;
    if (!carrying && keys_allowed()) {
      visible = true;
      step(1);
    }
    schedule_scan();
  });
}

bool KeyboardFocus::key_before_screen(QKeyEvent* event) {
  if (!keys_allowed()) return false;
  if (carrying || settling) return true;
  const int key = event->key();
  if (held && (key == Qt::Key_Escape || key == Qt::Key_Backspace || key == Qt::Key_Back)) {
    drop_hold();
    return true;
  }
  if (!visible) return false;
  int dx = 0, dy = 0;
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    step(key == Qt::Key_Tab ? 1 : -1);
    return true;
  }
  if (is_press_key(key)) {
    if (!event->isAutoRepeat()) activate();
    if (scan_settings.on) schedule_scan();
    return true;
  }
  if (arrow(key, &dx, &dy)) return move(dx, dy) || held;
  return false;
}

bool KeyboardFocus::key_after_screen(QKeyEvent* event) {
  if (!keys_allowed() || visible) return false;
  const int key = event->key();
  int dx = 0, dy = 0;
  if (key != Qt::Key_Tab && key != Qt::Key_Backtab && !is_press_key(key) && !arrow(key, &dx, &dy))
    return false;
  // The first key only shows where the focus is.
  visible = true;
  focus = {};
  sync();
  return true;
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event) {
  if (sending) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseMove: {
      const QPointF at = static_cast<QMouseEvent*>(event)->position();
      const QPointF moved = at - mouse_at;
      if (mouse_known && std::hypot(moved.x(), moved.y()) > MOUSE_SLACK) hide_ring();
      mouse_known = true;
      mouse_at = at;
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
      hide_ring();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}
