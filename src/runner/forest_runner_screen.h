#pragma once

#include <QPointF>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/screen.h"
#include "runner/gl/camera.h"
#include "runner/tinkuli_runner_route.h"

class Material;
class Mesh;
class Renderer;
class SceneNode;
class StageItem;
class TinkuliRunnerFox;
class TinkuliRunnerHud;
class TinkuliRunnerWorld;
struct PointerEvent;

// The forest run (screen "scenes/forest_runner"): the fox runs the 200 m route at a constant
// speed; the child changes lanes, jumps and ducks to collect leaves and seeds and to pass the
// rocks, the root arch and the water. A mistake opens the rescue dialog, from which the run
// goes on at the last checkpoint with everything collected kept; the finish records the best
// result. The screen owns the run's state and the fox's physics, reads keys, touches and
// swipes, moves the camera, plays the small particle bursts and leads between the menu, the
// run, the pause, the rescue and the finish.
//
// The 3D view is drawn under the 2D overlay inside the GL viewport the view makes for this
// screen; on the raster viewport (offscreen tests, `--raster`) the screen shows the fog colour
// and the run works the same.
class ForestRunnerScreen : public Screen {
  Q_OBJECT

 public:
  enum class Mode { MENU, RUNNING, PAUSED, RESCUE, FINISHED };
  enum class KeyAction { None, Left, Right, Jump, Slide, Back, Pause, Enter };

  static constexpr double SPEED = 7.8;
  static constexpr double GRAVITY = 22.0;
  static constexpr double JUMP_SPEED = 8.4;
  static constexpr double MAX_STEP = 0.04;
  static constexpr double LANE_RATE = 17.0;
  static constexpr double SLIDE_TIME = 0.78;
  static constexpr double JUMP_BUFFER = 0.15;
  static constexpr double DIVE_SPEED = -9.5;
  static constexpr double SWIPE_MIN = 38.0;
  static constexpr double CAPTURE_WAIT = 1.0;
  static constexpr double CHECKPOINTS[3] = {54.0, 100.0, 145.0};

  struct Particle {
    SceneNode* node = nullptr;
    glm::vec3 velocity{0.0f};
    double age = 0.0;
  };

  double capture_wait() const override { return CAPTURE_WAIT; }

  explicit ForestRunnerScreen(App& app);
  ~ForestRunnerScreen() override;

  void ready() override;
  void process(double dt) override;
  void resized(const QSizeF& window) override;
  void draw_background(QPainter* painter, const QRectF& rect) override;
  bool wants_gl_surface() const override { return true; }
  bool key_pressed(QKeyEvent* event) override;
  bool handle_back() override;
  QGraphicsObject* stage() const override;
  int level_index() const override { return 0; }
  bool started() const override { return true; }

  // Operations of the run.
  void change_lane(int direction);
  void jump();
  void slide();
  void start_run();
  void show_menu();
  void toggle_pause();
  void rescue(const QString& message);
  void retry_checkpoint();
  void finish_run();
  void _request_exit();
  void _start_requested();
  void _menu_requested();
  void _return_to_hub();
  // One step of the fox's physics (also the checkpoints and the water), and the object checks.
  void player_step(double dt);
  void check_objects();
  // A tracked touch or press ended after moving by `movement` screen units.
  void judge_swipe(const QPointF& movement);
  bool pointer_event(const PointerEvent& event);

  // The action of a key by its physical place: the scan code where the platform gives one,
  // else the key's meaning (Latin or Cyrillic letter), so that A D W S work on any layout.
  static KeyAction key_action(int key, quint32 scan_code, const QString& platform);
  QString hint_text() const;

  const TinkuliRunnerRoute& route() const { return runner_route; }
  TinkuliRunnerWorld& world() const { return *forest; }
  TinkuliRunnerFox& fox() const { return *runner_fox; }
  TinkuliRunnerHud& hud() const { return *overlay; }
  const Camera& camera() const { return view_camera; }
  // The GL renderer's name once the first 3D frame is drawn, empty before.
  QString renderer_name() const;

  Mode mode = Mode::MENU;
  double distance = 0.0;
  double x = 0.0;
  double y = 0.0;
  int lane = 0;
  double lateral_velocity = 0.0;
  double vertical_velocity = 0.0;
  bool grounded = true;
  double slide_timer = 0.0;
  double jump_buffer = 0.0;
  double air_age = 0.0;
  double flight_phase = 0.0;
  double checkpoint = 0.0;
  int leaves = 0;
  int seeds = 0;
  std::vector<Particle> bursts;
  QPointF touch_origin;
  int touch_id = -1;
  bool qa_mode = false;
  int level_number = 1;
  bool result_saved = false;
  bool ad_gate_pending = false;
  bool camera_snap = true;

 private:
  void reset_player();
  void after_completed_pause(std::function<void()> action);
  void burst(const glm::vec3& at, int count, const QString& colour);
  void update_bursts(double dt);
  void place_fox(double dt);
  void update_camera(double dt);
  void lost_focus();
  void release_gl();

  TinkuliRunnerRoute runner_route;
  std::unique_ptr<TinkuliRunnerWorld> forest;
  std::unique_ptr<TinkuliRunnerFox> runner_fox;
  TinkuliRunnerHud* overlay = nullptr;
  SceneNode* fox_node = nullptr;
  std::shared_ptr<Mesh> particle_mesh;
  std::map<QString, std::shared_ptr<Material>> particle_materials;
  std::unique_ptr<Renderer> renderer;
  bool renderer_failed = false;
  bool announced = false;
  Camera view_camera;
  QPointer<StageItem> stage_root;
};
