#pragma once

#include <QString>
#include <QSurfaceFormat>

// The window's GL surface: 3.3 core on desktop (QPainter's GL engine works on core),
// OpenGL ES 3.0 on Android; depth 24, stencil 8, 4x multisampling. It must be installed
// before the application object exists.
//
// A software rasteriser (Mesa's llvmpipe, softpipe or swrast) pays more than twice the frame
// for 4 samples, so once the application object exists `fit_to_renderer` asks the driver
// which renderer it is and drops multisampling there; a hardware GPU keeps it.
class GlSurfaceFormat {
 public:
  static constexpr int HARDWARE_SAMPLES = 4;

  static QSurfaceFormat app_format();
  static void install() { QSurfaceFormat::setDefaultFormat(app_format()); }
  // True for a GL renderer string of a software rasteriser.
  static bool software_renderer(const QString& renderer);
  static int samples_for(const QString& renderer) {
    return software_renderer(renderer) ? 0 : HARDWARE_SAMPLES;
  }
  // Reads the renderer string from a small offscreen context (once; later calls answer from
  // memory) and sets the default format's samples for it, before any GL window is made.
  // Returns the renderer string, empty where no context can be made.
  static QString fit_to_renderer();
};
