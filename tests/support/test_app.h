#pragma once

#include <QGraphicsObject>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "engine/app.h"
#include "engine/platform.h"

class FakeDisplay;
class HeardRecorder;
class QPointingDevice;

// A fresh app for one test: its own empty user-data folder, fake platform parts, the
// window shown on the offscreen platform and the clock stepped by hand.
class TestApp {
 public:
  // `seed` writes into the user-data folder before the app starts (what an earlier run left).
  explicit TestApp(const QStringList& arguments = {}, Platform platform = {},
                   const std::function<void(const QString& folder)>& seed = {});
  ~TestApp();

  App& app() { return *instance; }
  App* operator->() { return instance.get(); }
  QString user_dir() const { return folder.path(); }
  // What the child has heard since the app began (voice texts as read, sound effects).
  HeardRecorder& heard() { return *recorder; }

  // Steps the frame loop (and lets Qt deliver what it posted).
  void advance(double seconds);
  // Switches to a screen now, as the app would after the current frame.
  void show(const QString& screen);
  // The visible, enabled control of the current screen with this objectName.
  QGraphicsObject* control(const QString& name);
  // Taps a control's centre through the view with a finger; false when there is none.
  bool press(const QString& name);
  // Taps a point of the current screen's stage (or the window without a stage).
  void tap(const QPointF& stage_point);
  void click(const QPointF& stage_point);
  // Carries a finger from one stage point to another in four steps and lifts it.
  void drag(const QPointF& from, const QPointF& to);
  QPointF to_window(const QPointF& stage_point);
  // The one touch screen every test's fingers go down on.
  static QPointingDevice* finger();

 private:
  QTemporaryDir folder;
  std::unique_ptr<App> instance;
  HeardRecorder* recorder = nullptr;  // a child of the app
};
