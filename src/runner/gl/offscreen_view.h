#pragma once

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <memory>

#include "runner/gl/renderer.h"

// A renderer drawing into a 4x multisampled picture instead of a window: for captures,
// checks and benchmarks. Needs a platform that can make a GL context (xcb under Xvfb).
class OffscreenView {
 public:
  OffscreenView(const QSize& size, const QString& shader_directory);
  ~OffscreenView();

  bool valid() const { return ok; }
  QString error() const { return problem; }
  Renderer& renderer() { return *drawer; }
  bool make_current();

  // Draws one frame and reads it back.
  QImage render(SceneNode& root, const Camera& camera, const Environment& environment,
                RenderStats* stats = nullptr);
  // Draws one frame without reading it back (for timing the CPU side).
  RenderStats draw(SceneNode& root, const Camera& camera, const Environment& environment);
  void finish();

 private:
  QSize pixels;
  bool ok = false;
  QString problem;
  QOffscreenSurface surface;
  QOpenGLContext context;
  std::unique_ptr<QOpenGLFramebufferObject> target;
  std::unique_ptr<Renderer> drawer;
};
