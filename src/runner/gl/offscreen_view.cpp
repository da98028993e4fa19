/*
 * Renders frames into a framebuffer object on an offscreen surface and hands them back as an
 * image. The constructor builds surface, context, framebuffers and renderer in that order, and a
 * failed step leaves a message and `ok` false, which turns the drawing methods into no-ops.
 * `render()` goes through `draw()` and then reads the target back, while `draw()` with `finish()`
 * leaves the pixels on the GL side.
 */
#include "runner/gl/offscreen_view.h"

#include <QOpenGLFunctions>

#include "engine/gl_surface_format.h"

OffscreenView::OffscreenView(const QSize& size, const QString& shader_directory, int samples) : pixels(size) {
  QSurfaceFormat format = QSurfaceFormat::defaultFormat();
  // A default format below 3.3 is raised to 3.3 core; a higher one or an OpenGL ES one is kept.
  if (format.renderableType() != QSurfaceFormat::OpenGLES && format.version() < qMakePair(3, 3)) {
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
  }
  format.setDepthBufferSize(24);
  surface.setFormat(format);
  surface.create();
  context.setFormat(format);
  if (!context.create()) {
    problem = QStringLiteral("no OpenGL context can be made on this platform");
    return;
  }
  if (!context.makeCurrent(&surface)) {
    problem = QStringLiteral("the OpenGL context cannot be made current");
    return;
  }
  // `create()` may succeed with a lower version than requested, so the version actually obtained
  // is checked.
  const QSurfaceFormat made = context.format();
  if (!context.isOpenGLES() && made.version() < qMakePair(3, 3)) {
    problem = QStringLiteral("OpenGL 3.3 is not available (got %1.%2)")
                  .arg(made.majorVersion())
                  .arg(made.minorVersion());
    return;
  }
  QOpenGLFramebufferObjectFormat target_format;
  target_format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
  const auto* renderer = context.functions()->glGetString(GL_RENDERER);
  // Zero is an explicit request for no multisampling; only a negative count is derived from the
  // renderer's name.
  sample_count =
      samples >= 0 ? samples
                   : GlSurfaceFormat::samples_for(
                         renderer ? QString::fromLatin1(reinterpret_cast<const char*>(renderer)) : QString());
  target_format.setSamples(sample_count);
  target = std::make_unique<QOpenGLFramebufferObject>(pixels, target_format);
  if (!target->isValid()) {
    problem = QStringLiteral("the framebuffer cannot be made");
    return;
  }
  if (sample_count > 0) resolved = std::make_unique<QOpenGLFramebufferObject>(pixels);
  drawer = std::make_unique<Renderer>(shader_directory);
  ok = drawer->initialize();
  if (!ok) problem = QStringLiteral("the renderer cannot start");
}

OffscreenView::~OffscreenView() {
  // GL objects go while their context is still current.
  if (context.isValid()) context.makeCurrent(&surface);
  drawer.reset();
  resolved.reset();
  target.reset();
  if (context.isValid()) context.doneCurrent();
}

bool OffscreenView::make_current() { return context.makeCurrent(&surface); }

RenderStats OffscreenView::draw(SceneNode& root, const Camera& camera, const Environment& environment) {
  if (!ok) return {};
  make_current();
  // The renderer draws into whichever framebuffer is bound when it is called, so the target is
  // bound first.
  target->bind();
  const RenderStats stats = drawer->render(root, camera, environment, pixels.width(), pixels.height());
  target->release();
  return stats;
}

void OffscreenView::resolve() {
  if (!ok || !resolved) return;
  make_current();
  QOpenGLFramebufferObject::blitFramebuffer(resolved.get(), target.get());
}

void OffscreenView::finish() {
  // Does not make the context current itself, so it relies on the preceding `draw()` having done
  // so.
  if (ok) context.functions()->glFinish();
}

QImage OffscreenView::render(SceneNode& root, const Camera& camera, const Environment& environment,
                             RenderStats* stats) {
  if (!ok) return {};
  const RenderStats drawn = draw(root, camera, environment);
  if (stats) *stats = drawn;
  // `toImage()` resolves a multisampled target by itself, so `resolve()` is not needed first;
  // `true` puts the top row first.
  return target->toImage(true);
}
