#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "engine/pointer_event.h"

class QWidget;

// Turns the view's mouse and touch events into PointerEvents and offers them to watchers
// first (swipes, drag items, the fishing hook), which may consume them; only then do the
// controls see them. A finger the watchers leave alone reaches the controls as a mouse
// press, so controls handle mouse events only, and mouse events the system synthesises from
// touch are dropped, so nothing is delivered twice.
class PointerRouter : public QObject {
  Q_OBJECT

 public:
  using Watcher = std::function<bool(const PointerEvent&)>;

  explicit PointerRouter(QObject* parent = nullptr);

  void attach(QWidget* viewport);
  // The watcher lives as long as owner; later watchers are asked first.
  void add_watcher(QObject* owner, Watcher fn);
  // Offers an event to the watchers; true when one consumed it.
  bool offer(const PointerEvent& event);

  // Whether the last pointer was a finger: controls that treat touch and mouse
  // differently (tap slop) ask this.
  bool last_was_touch() const { return touch_last; }
  // Real keyboard focus was lost: watchers reset what they track.
  void cancel_all();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    QPointer<QObject> owner;
    Watcher fn;
  };
  void send_mouse(QEvent::Type type, const QPointF& pos, bool from_touch);
  // A watcher took over a gesture whose press the controls already have: the control
  // holding it gets a release far outside everything, so it lets go without acting.
  void release_controls(bool from_touch);

  QPointer<QWidget> viewport;
  std::vector<Entry> watchers;
  int primary_finger = -2;
  bool primary_consumed = false;
  bool primary_at_controls = false;
  bool mouse_consumed = false;
  bool mouse_at_controls = false;
  bool synthesizing = false;
  bool touch_last = false;
};
