/*
 * Builds the surface format for the platform, then corrects its sample count once the driver has
 * named its renderer. The order matters: install() first, then the application object, then
 * fit_to_renderer(), then the GL windows that take the default format.
 */
#include "engine/gl_surface_format.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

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
  format.setSamples(HARDWARE_SAMPLES);
  return format;
}

bool GlSurfaceFormat::software_renderer(const QString& renderer) {
  // Matches a part of the name in any letter case, since drivers add details: "llvmpipe (LLVM
  // ...)" counts as software.
  for (const char* name : {"llvmpipe", "softpipe", "swrast"})
    if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive)) return true;
  return false;
}

QString GlSurfaceFormat::fit_to_renderer() {
  static bool asked = false;
  static QString renderer;
  // A call before the application object exists leaves `asked` unset, so a later call can still
  // probe.
  if (asked || !QGuiApplication::instance()) return renderer;
  // Set before the probe, so a failed context is not tried again and the default format keeps its
  // samples.
  asked = true;
  QSurfaceFormat format = QSurfaceFormat::defaultFormat();
  QOpenGLContext context;
  context.setFormat(format);
  QOffscreenSurface surface;
  surface.setFormat(format);
  surface.create();
  if (!context.create() || !context.makeCurrent(&surface)) return renderer;
  if (const auto* name = context.functions()->glGetString(GL_RENDERER))
    renderer = QString::fromLatin1(reinterpret_cast<const char*>(name));
  context.doneCurrent();
  format.setSamples(samples_for(renderer));
  QSurfaceFormat::setDefaultFormat(format);
  return renderer;
}
