#pragma once

#include <QOpenGLWindow>
#include <functional>

class QPainter;

// The GL surface of the 3D run: a native child window laid over the view's raster viewport
// while a screen that wants GL is shown. It paints the whole picture (the 3D view and the 2D
// items above it) through the given function, and lets every touch and click through to the
// viewport below, so input reaches the controls exactly as on a 2D screen.
class GlStageWindow : public QOpenGLWindow {
  Q_OBJECT

 public:
  using Painter = std::function<void(QPainter*)>;
  explicit GlStageWindow(Painter paint);

 protected:
  void paintGL() override;

 private:
  Painter paint;
};
