#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class QGraphicsItem;
class QGraphicsObject;
class QGraphicsView;
class Screen;

// What "a control a child can press" means, shared by the QA script's presses and the
// keyboard's focus ring, so that both reach exactly what a finger would.
class Pressable {
 public:
  // Set true on something that takes a finger but does nothing when pressed (a row that
  // only scrolls its buttons, a bridge only a carried plank mends): the ring passes it by,
  // while taps and drags still reach it as before.
  static constexpr const char* KEYBOARD_SKIP = "keyboard_skip";
  static void set_keyboard_skip(QGraphicsObject* object, bool skip = true);
  // The control's own rectangle where it has one (a button without its shadow), else what it
  // draws on; in the item's units.
  static QRectF rect(QGraphicsItem* item);
  // The same in scene (window) units.
  static QRectF scene_rect(QGraphicsItem* item);
  // Locked controls (a level tile not open yet) stay enabled for their cursor but take no press.
  static bool is_locked(const QGraphicsObject* object);
  // How a failure names an item: by its own objectName or that of the nearest named item it
  // is part of (a button's label is the button), else by its class.
  static QString name_of(QGraphicsItem* item);
  // The control a finger at the centre of `control` would press, or null when none would;
  // the control itself (or a part of it) when nothing lies over it there.
  static QGraphicsObject* under_finger(QGraphicsView* view, QGraphicsObject* control);
  // The ancestors that scroll the control into view (a row of masks), nearest first: each has
  // a Q_INVOKABLE `double ensure_visible(QGraphicsObject*)`.
  static QList<QGraphicsObject*> holders(QGraphicsObject* control);
  // Every named control of the screen a finger can reach and that takes a press (or that the
  // screen lets a child pick up), in no particular order; one scrolled out of its row counts.
  static QList<QGraphicsObject*> all(Screen* screen, QGraphicsView* view);
  // Whether that holds for one control; `pickable` is the screen's all_drag_items().
  static bool can_press(Screen* screen, QGraphicsView* view, QGraphicsObject* object,
                        const QList<QGraphicsObject*>& pickable);
};
