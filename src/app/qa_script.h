#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>

class App;
class QGraphicsObject;
class QJsonObject;
class QPointingDevice;

// Drives the app from a line-based script, like a child's taps, for automated runs:
//   wait S | press NAME | tap X Y | drag X1 Y1 X2 Y2 [S] | key NAME | back |
//   capture PATH | dump PATH | expect-screen NAME | mark NAME | quit   (# starts a comment)
// A press first brings a control that lies in a scrolling row into view: every ancestor with a
// Q_INVOKABLE `double ensure_visible(QGraphicsObject*)` (seconds until it stands still with
// the control in view, 0 when it already does) is asked, nearest first, until it answers 0.
// A press whose finger would land on another control fails instead of pressing that one.
// A failing command prints "QA_SCRIPT_FAILED line=N reason=..." and quits with code 3; the
// end prints "QA_SCRIPT_DONE" and quits with 0.
class QaScript : public QObject {
  Q_OBJECT

 public:
  static constexpr double DRAG_SECONDS = 0.3;
  static constexpr double DRAG_STEP = 1.0 / 30.0;

  QaScript(App& app, const QString& path);
  void start();

  // The visible, enabled control of the current screen with this objectName.
  static QGraphicsObject* find_control(App& app, const QString& name);
  // Why no control of that name can be pressed: none, hidden, disabled or locked.
  static QString why_not_pressable(App& app, const QString& name);
  // The control a finger at the centre of `control` would press, or null when none would;
  // the control itself (or a part of it) when nothing lies over it there.
  static QGraphicsObject* control_under_finger(App& app, QGraphicsObject* control);
  static QJsonObject dump_screen(App& app);

 private:
  void next();
  void run(const QString& line);
  void fail(const QString& reason);
  void finish();
  void touch(int kind, const QPointF& window_pos);
  void drag_step(QPointF from, QPointF to, int step, int steps);
  // Asks the holders left (nearest first) to bring the control into view, then taps it.
  void reveal_and_press(QPointer<QGraphicsObject> control, QList<QPointer<QGraphicsObject>> holders,
                        int asks);
  void press_now(QGraphicsObject* control);
  QPointF stage_to_window(const QPointF& stage_pos) const;

  App& app;
  QStringList lines;
  QString unreadable;  // the script's path when it cannot be read
  int line_index = 0;
  bool done = false;
  QPointingDevice* device = nullptr;
};
