#pragma once

#include <QPointer>
#include <memory>

#include "engine/screen.h"
#include "runner/gl/camera.h"
#include "runner/tinkuli_runner_route.h"

class Button;
class Renderer;
class StageItem;
class TinkuliRunnerWorld;

// The forest run (screen "scenes/forest_runner"). For now a view of the forest: the camera
// travels the route at running speed along the middle lane, behind and above where the fox
// will run, and the world moves; back leads to the level select. The 3D view is drawn under
// the 2D items inside the view's GL viewport; on the raster viewport (offscreen tests) the
// screen shows the fog colour instead and everything else still works.
class ForestRunnerScreen : public Screen {
  Q_OBJECT

 public:
  static constexpr double SPEED = 8.0;  // metres per second
  static constexpr double CAPTURE_WAIT = 1.0;
  double capture_wait() const override { return CAPTURE_WAIT; }

  explicit ForestRunnerScreen(App& app);
  ~ForestRunnerScreen() override;

  void process(double dt) override;
  void resized(const QSizeF& window) override;
  void draw_background(QPainter* painter, const QRectF& rect) override;
  QGraphicsObject* stage() const override;
  int level_index() const override { return 0; }
  bool started() const override { return true; }

  const TinkuliRunnerRoute& route() const { return runner_route; }
  TinkuliRunnerWorld& world() const { return *forest; }
  const Camera& camera() const { return view_camera; }
  double distance() const { return travelled; }
  // The GL renderer's name once the first 3D frame is drawn, empty before.
  QString renderer_name() const;

 private:
  void place_camera();
  void release_gl();

  TinkuliRunnerRoute runner_route;
  std::unique_ptr<TinkuliRunnerWorld> forest;
  std::unique_ptr<Renderer> renderer;
  bool renderer_failed = false;
  bool announced = false;
  Camera view_camera;
  double travelled = 0.0;
  QPointer<StageItem> stage_root;
  QPointer<Button> back;
};
