#include "engine/gl_surface_format.h"

QSurfaceFormat GlSurfaceFormat::app_format() {
  QSurfaceFormat format;
#ifdef Q_OS_ANDROID
  format.setRenderableType(QSurfaceFormat::OpenGLES);
  format.setVersion(3, 0);
#else
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
#endif
  format.setDepthBufferSize(24);
  format.setStencilBufferSize(8);
  format.setSamples(4);
  return format;
}
