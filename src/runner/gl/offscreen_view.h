#pragma once

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <memory>

#include "runner/gl/renderer.h"

// A renderer drawing into a picture instead of a window: for captures, checks and
// benchmarks. Needs a platform that can make a GL context (xcb under Xvfb). It is
// multisampled as the window would be on this renderer (4x on a GPU, none on a software
// rasteriser) unless `samples` says how many.
class OffscreenView {
 public:
  static constexpr int SAMPLES_AS_WINDOW = -1;

  OffscreenView(const QSize& size, const QString& shader_directory, int samples = SAMPLES_AS_WINDOW);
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
  int samples() const { return sample_count; }
  // The drawn picture resolved into a plain one, as a window shows it (a no-op without samples).
  void resolve();

 private:
  QSize pixels;
  bool ok = false;
  QString problem;
  QOffscreenSurface surface;
  QOpenGLContext context;
  int sample_count = 0;
  std::unique_ptr<QOpenGLFramebufferObject> target;
  std::unique_ptr<QOpenGLFramebufferObject> resolved;
  std::unique_ptr<Renderer> drawer;
};
