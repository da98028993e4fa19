#pragma once

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QColor>
#include <QRectF>
#include <QString>
#include <functional>

class App;
class AudioStreamPlayer;
class QKeyEvent;
class QPainter;

// One screen of the app: a QObject that owns its QGraphicsScene. Scene units are window
// units; 2D screens put a 1672 x 941 stage into the scene and fit it to the window.
//
// The members below are the fields and operations other parts (the voice service, the
// journey, the mechanics extension) read by name; the defaults are neutral, and a screen
// overrides what it has. Per-screen fields beyond these (start_button, puppet_view, ...) are
// Qt properties of the concrete class, read with QObject::property().
class Screen : public QObject {
  Q_OBJECT

 public:
  Screen(App& app, const QString& name);
  ~Screen() override;

  App& app() const { return owner; }
  const QString& name() const { return screen_name; }
  QGraphicsScene* scene() const { return graphics_scene; }
  QSizeF window_size() const;

  // Called once the screen is current and shown, so it can build and start.
  virtual void ready() {}
  // Every frame while current.
  virtual void process(double dt) { Q_UNUSED(dt); }
  // False while process() has nothing to do, so the app may stop drawing frames until a
  // tween, a timer, a sound or the child's touch needs one. Tweens and timers keep the loop
  // awake by themselves.
  virtual bool wants_frames() const { return true; }
  // The window changed size.
  virtual void resized(const QSizeF& window) { Q_UNUSED(window); }
  // Drawn under every item of the scene (the 3D view of the runner).
  virtual void draw_background(QPainter* painter, const QRectF& rect) {
    Q_UNUSED(painter);
    Q_UNUSED(rect);
  }
  // True for a screen drawn by OpenGL under its items (the 3D run): the view gives it a GL
  // surface while it is shown; every other screen draws through the raster backing store.
  virtual bool wants_gl_surface() const { return false; }
  // A key press no control used; true when the screen used it.
  virtual bool key_pressed(QKeyEvent* event) {
    Q_UNUSED(event);
    return false;
  }

  // Read by name.
  virtual QGraphicsObject* stage() const { return nullptr; }
  // The name by which the voice service and the mechanics extension know the screen.
  virtual QString voice_key() const;
  virtual QJsonArray levels() const { return {}; }
  virtual int level_index() const { return -1; }
  virtual bool started() const { return false; }
  virtual int round_id() const { return 0; }
  virtual QGraphicsObject* intro_overlay() const { return nullptr; }
  virtual QGraphicsObject* complete_overlay() const { return nullptr; }
  virtual QGraphicsObject* complete_panel() const { return nullptr; }
  virtual QGraphicsObject* task_label() const { return nullptr; }
  // True when the screen dealt with the back request itself.
  virtual bool handle_back() { return false; }
  // False when the screen has no learning help of its own.
  virtual bool show_learning_help(bool demonstrate) {
    Q_UNUSED(demonstrate);
    return false;
  }
  virtual void _load_level(int index, bool show_intro) {
    Q_UNUSED(index);
    Q_UNUSED(show_intro);
  }
  virtual void _refresh_mechanics() {}
  // Makes the mechanics extension for a screen (set by the app's composition); until it is
  // set, _refresh_mechanics() attaches nothing.
  static inline std::function<QObject*(Screen&)> mechanics_factory;
  virtual QString _direct_game_scene() const { return {}; }
  // How long after the screen is ready `--capture=` waits before it takes the picture.
  virtual double capture_wait() const { return DEFAULT_CAPTURE_WAIT; }
  static constexpr double DEFAULT_CAPTURE_WAIT = 0.4;

  // What the voice service and the journey ask the screen; each screen answers for itself.
  // The task spoken after the guide (the level's task, whose turn it is, ...).
  virtual QString current_task() const { return {}; }
  // The control the spoken help lights up; an empty rect means the item's own rect.
  struct HelpTarget {
    QGraphicsObject* item = nullptr;
    QRectF rect;
  };
  virtual HelpTarget highlight_target() const { return {}; }
  // A child left idle here hears the guide again once a level.
  virtual bool idle_hints() const { return false; }
  // The song the voice lowers while it speaks (the disco's), else none.
  virtual AudioStreamPlayer* ducked_player() const { return nullptr; }
  // A view that counts like the completion card for the story button (the coloring puppet).
  virtual QGraphicsObject* puppet_view() const { return nullptr; }

  // The keyboard's form of a drag: what a child can pick up here, and the places a picked
  // item can be put down (window units); the keys then carry it there as a finger would.
  struct DropPlace {
    QString name;   // how the focus ring names the place
    QRectF rect;    // what the ring circles
    QPointF point;  // where the finger goes; the rect's middle when null
    QPointF aim() const { return point.isNull() ? rect.center() : point; }
    // Where a finger carrying an item there passes on the way (a path to follow), if not straight.
    QList<QPointF> via;
  };
  virtual QList<QGraphicsObject*> drag_items() const { return {}; }
  virtual QList<DropPlace> drop_places(QGraphicsObject* item) const {
    Q_UNUSED(item);
    return {};
  }
  // Places a tap means something on that are no control of their own (the regions of a
  // coloring page): the keys reach them beside the controls.
  virtual QList<DropPlace> key_places() const { return {}; }
  // Something beside the screen's own rules that lets a child carry things on it too (the
  // journey's mechanics on a game). A QObject child of the screen that is also a DragSource
  // adds its items and places to the screen's own.
  class DragSource {
   public:
    virtual ~DragSource() = default;
    virtual QList<QGraphicsObject*> drag_items() const = 0;
    virtual QList<DropPlace> drop_places(QGraphicsObject* item) const = 0;
  };
  // What the keys may pick up here: the screen's own drag items and its sources'.
  QList<QGraphicsObject*> all_drag_items() const;
  // Where `item` may go, whoever offers it.
  QList<DropPlace> all_drop_places(QGraphicsObject* item) const;

  // A control a service puts on the screen (the voice help, the story button). The service
  // says what and where; the screen builds it with its own controls through control_builder
  // (set by the app's composition) and may place it elsewhere or decline (nullptr).
  struct ServiceControl {
    QString name;  // objectName
    QString text;
    QString tooltip;
    QRectF rect;   // stage units
    QColor color;  // the kit's green when not set
    double font_size = 27;
    bool on_top = false;  // above everything the stage holds
    std::function<void()> pressed;
  };
  virtual QGraphicsObject* add_service_control(const ServiceControl& control);
  static inline std::function<QGraphicsObject*(Screen&, const ServiceControl&)> control_builder;

 private:
  App& owner;
  QString screen_name;
  QGraphicsScene* graphics_scene;
};
