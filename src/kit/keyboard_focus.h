#pragma once
// The keyboard and the one big switch, for every screen at once: the focus ring moves over
// the controls a finger could press (Pressable), in reading order with Tab and Shift+Tab and
// to the nearest control that way with the arrows; Space or Enter presses the focused one by
// sending the view the same press and release a mouse click sends, so every game's own rules
// run. What a screen lets a child pick up (Screen::all_drag_items: its own and its drag
// sources') is carried instead: Space picks it up, the keys choose among its places
// (Screen::all_drop_places), Space puts it down by a pointer drag there, Escape puts it back.
//
// The ring appears with the first key a screen does not use itself and hides with the first
// touch or mouse move. While it shows, the arrows move it first; a screen still gets an arrow
// that leads to no control (the hub's next page). A screen whose descriptor says it handles
// keys itself (the run) never sees the ring.
//
// With the switch's scan on, the ring steps by itself along the reading order every interval
// (on the frame loop) and Space or Enter presses.

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>

#include "engine/frame_loop.h"
#include "kit/switch_scan_settings.h"

class App;
class FocusRing;
class QGraphicsObject;
class QKeyEvent;
class Screen;

class KeyboardFocus : public QObject {
  Q_OBJECT

 public:
  // Frames a carried item takes from where it lies to its place.
  static constexpr int CARRY_STEPS = 8;
  // How long a put-down item may glide (into its place or back) before the ring finds it.
  static constexpr double SETTLE_SECONDS = 0.35;
  // A scrolling row that never stands still is left alone after this many asks.
  static constexpr int MOST_REVEAL_ASKS = 20;

  explicit KeyboardFocus(App& app);
  ~KeyboardFocus() override;

  // Keys come here twice: before the screen's own handler (true when the ring used the key,
  // so the screen never sees it) and after it, for keys the screen left.
  bool key_before_screen(QKeyEvent* event);
  bool key_after_screen(QKeyEvent* event);

  // The scan for this run only; `store` keeps it for the next runs too.
  void set_scan(const SwitchScanSettings& settings, bool store = false);
  const SwitchScanSettings& scan() const { return scan_settings; }

  bool shown() const { return visible; }
  // The focused control's name (a place's while something is carried), empty when none.
  QString focused_name() const;
  FocusRing* ring() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Target {
    QPointer<QGraphicsObject> item;  // a control, or null for a place
    QString name;
    QRectF rect;    // window units
    QPointF point;  // where a finger goes, when not the rect's middle
    QPointF aim() const { return point.isNull() ? rect.center() : point; }
    QList<QPointF> via;  // the way a finger carrying something there goes
    QPointF centre() const { return rect.center(); }
  };

  bool keys_allowed() const;
  QList<Target> targets() const;
  static QList<Target> in_reading_order(QList<Target> list);
  int index_of_focus(const QList<Target>& list) const;
  void show_ring();
  void hide_ring();
  bool step(int by);
  bool move(int dx, int dy);
  void focus_on(const Target& target);
  void reveal(QPointer<QGraphicsObject> item, int asks);
  void sync();
  void activate();
  void tap(const QPointF& window_pos);
  void carry(QPointer<QGraphicsObject> item, QList<QPointF> way, int frame);
  void send_mouse(int type, const QPointF& window_pos);
  void drop_hold();
  void screen_changed(Screen* screen);
  void schedule_scan();

  App& app;
  QPointer<FocusRing> ring_item;
  bool visible = false;
  Target focus;
  QPointer<QGraphicsObject> held;
  QRectF held_rect;
  bool carrying = false;
  bool settling = false;
  bool sending = false;
  bool mouse_known = false;
  QPointF mouse_at;
  SwitchScanSettings scan_settings;
  FrameLoop::TimerId scan_timer = 0;
};
