#include "runner/forest_runner_screen.h"

#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QPaintEngine>
#include <QPainter>
#include <cstdio>

#include "engine/app.h"
#include "engine/resources.h"
#include "engine/stage_view.h"
#include "engine/window_capture.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/stage_item.h"
#include "runner/gl/colour.h"
#include "runner/gl/renderer.h"
#include "runner/tinkuli_runner_world.h"
#include "services/app_navigator.h"
#include "services/progress_store.h"
#include "services/ui_layout.h"

namespace {

// The running camera: 7.8 m behind and 4.6 m above the fox's place, looking 5.5 m ahead of it.
constexpr double EYE_BEHIND = 7.8;
constexpr double EYE_HEIGHT = 4.6;
constexpr double LOOK_AHEAD = 5.5;
constexpr double LOOK_HEIGHT = 1.2;
// The preview starts over a little past the finish gate.
constexpr double LOOP_AFTER = TinkuliRunnerRoute::LENGTH + 6.0;

const QRectF BACK_RECT(28, 22, 96, 80);
const QColor BACK_COLOUR("#f4e7b8");

QOpenGLWidget* gl_viewport(App& app) {
  return app.view() ? qobject_cast<QOpenGLWidget*>(app.view()->viewport()) : nullptr;
}

}  // namespace

ForestRunnerScreen::ForestRunnerScreen(App& app)
    : Screen(app, "scenes/forest_runner"), forest(std::make_unique<TinkuliRunnerWorld>(this)) {
  app.progress().take_requested_level("runner");
  forest->build(runner_route);
  view_camera.fov_y_degrees = 58.0f;
  view_camera.near_plane = 0.15f;
  view_camera.far_plane = 220.0f;
  place_camera();

  stage_root = new StageItem(ForestUI::BASE);
  stage_root->setObjectName("RunnerStage");
  scene()->addItem(stage_root);
  back = ForestUI::button(
      stage_root, QStringLiteral("‹"), BACK_RECT, [this] { this->app().navigator()._go_back(); }, BACK_COLOUR,
      44);
  back->setObjectName("BackButton");
  resized(window_size());
}

ForestRunnerScreen::~ForestRunnerScreen() { release_gl(); }

void ForestRunnerScreen::release_gl() {
  // GL objects are freed while their context is current; afterwards they would leak.
  QOpenGLWidget* widget = gl_viewport(app());
  const bool current = widget && widget->context();
  if (current) widget->makeCurrent();
  renderer.reset();
  forest.reset();
  if (current) widget->doneCurrent();
}


void ForestRunnerScreen::place_camera() {
  const double d = travelled;
  view_camera.look_at(runner_route.point(d - EYE_BEHIND, 0.0, EYE_HEIGHT),
                      runner_route.point(d + LOOK_AHEAD, 0.0, LOOK_HEIGHT));
}

void ForestRunnerScreen::process(double dt) {
  travelled += SPEED * dt;
  if (travelled > LOOP_AFTER) {
    travelled = 0.0;
    forest->reset_pickups();
  }
  forest->animate(dt, travelled);
  forest->environment.time = float(forest->time);
  place_camera();
  // Nothing in the 2D scene changes, so the view is asked for the next 3D frame here.
  if (app().view()) app().view()->viewport()->update();
}

void ForestRunnerScreen::resized(const QSizeF& window) {
  if (stage_root) app().layout().fit_stage(stage_root, ForestUI::BASE, window);
}

QGraphicsObject* ForestRunnerScreen::stage() const { return stage_root; }

QString ForestRunnerScreen::renderer_name() const {
  return renderer && announced ? renderer->renderer_name() : QString();
}

void ForestRunnerScreen::draw_background(QPainter* painter, const QRectF& rect) {
  const bool on_gl = painter->paintEngine() && (painter->paintEngine()->type() == QPaintEngine::OpenGL2) &&
                     QOpenGLContext::currentContext();
  if (!on_gl || renderer_failed || !forest) {
    const glm::vec3 fog = forest ? forest->environment.fog_colour : glm::vec3(0.7f, 0.82f, 0.71f);
    painter->fillRect(rect, QColor::fromRgbF(fog.r, fog.g, fog.b));
    return;
  }
  painter->beginNativePainting();
  if (!renderer) {
    renderer = std::make_unique<Renderer>(Resources::path(TinkuliRunnerWorld::SHADER_FOLDER));
    if (!renderer->initialize()) {
      renderer_failed = true;
      renderer.reset();
      painter->endNativePainting();
      return;
    }
    // A lost context (the app sent away on a phone) takes our GL objects with it; the next
    // frame starts a new renderer and the meshes and pictures upload again.
    connect(
        QOpenGLContext::currentContext(), &QOpenGLContext::aboutToBeDestroyed, this,
        [this] { renderer.reset(); }, Qt::DirectConnection);
  }
  QWidget* target = app().view() ? app().view()->viewport() : nullptr;
  const qreal ratio = target ? target->devicePixelRatioF() : 1.0;
  const int width = int(std::lround((target ? target->width() : rect.width()) * ratio));
  const int height = int(std::lround((target ? target->height() : rect.height()) * ratio));
  renderer->render(*forest->root(), view_camera, forest->environment, width, height);
  painter->endNativePainting();
  if (!announced) {
    announced = true;
    std::printf("[TINKULI_RUNNER_READY] renderer=%s\n", qPrintable(renderer->renderer_name()));
    std::fflush(stdout);
  }
}
