#pragma once

#include <QSurfaceFormat>

// The window's GL surface: 3.3 core on desktop (QPainter's GL engine works on core),
// OpenGL ES 3.0 on Android; depth 24, stencil 8, 4x multisampling. It must be installed
// before the application object exists.
class GlSurfaceFormat {
 public:
  static QSurfaceFormat app_format();
  static void install() { QSurfaceFormat::setDefaultFormat(app_format()); }
};
