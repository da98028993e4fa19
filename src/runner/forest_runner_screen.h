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
// The run's rules step on a fixed clock of STEP seconds, however long a frame takes, so a
// slow frame never slows the game; the fox and the camera are shown between the last two
// steps. In the journey's easy mode (a new child's) the run helps: a checkpoint before every
// obstacle, the fox jumps the stream, keeps to the log and ducks under the root by itself
// when the child has not by the last moment, and the first obstacle of each kind is said
// aloud with its touch button pulsing. Rescues and the finish are spoken.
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
  // The rules' clock, and the most of a long frame that is caught up (a stall of the app
  // itself, not a slow renderer, is what goes past it).
  static constexpr double STEP = 1.0 / 120.0;
  static constexpr double MAX_CATCH_UP = 0.25;
  static constexpr double LANE_RATE = 17.0;
  static constexpr double SLIDE_TIME = 0.78;
  static constexpr double JUMP_BUFFER = 0.15;
  static constexpr double DIVE_SPEED = -9.5;
  static constexpr double SWIPE_MIN = 38.0;
  static constexpr double CAPTURE_WAIT = 1.0;
  static constexpr double CHECKPOINTS[3] = {54.0, 100.0, 145.0};
  // Easy mode: a checkpoint about a second before every rock, the stream, the log and the arch.
  static constexpr double EASY_CHECKPOINTS[9] = {16.0, 35.0, 54.0, 59.0, 89.0, 100.0, 145.0, 153.0, 170.0};
  // What easy mode does at the last moment, in metres before the danger.
  static constexpr double LAST_MOMENT = 0.25;
  // The log over the lake: from a little before it easy mode keeps the fox in the middle lane.
  static constexpr double LOG_KEEP_FROM = 106.0, LOG_KEEP_TO = 139.0;
  // How far ahead the first obstacle of each kind is announced, and how long its button pulses.
  static constexpr double ANNOUNCE_AHEAD = 13.0;
  static constexpr double PULSE_SECONDS = 3.0;

  // The kinds of danger on the route (the pond only ever stops a fox that strays into it).
  enum class Danger { Rock, Stream, Lake, Arch, Pond };
  // The running camera for the fox at (d, x, y) on the route: close behind and a little
  // above it, so that the fox fills about a fifth of the picture's height, looking down the path.
  static void running_camera(const TinkuliRunnerRoute& route, double d, double x, double y, glm::vec3& eye,
                             glm::vec3& target);
  static constexpr float FIELD_OF_VIEW = 58.0f;

  // What the child hears on a rescue, by its cause, and when the first of a kind is near.
  static QString spoken_rescue(Danger danger);
  static QString warning(Danger danger);
  // The touch buttons that pass a danger.
  static QStringList passing_buttons(Danger danger);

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
  // `spoken` is the line the child hears (empty: the message itself), `danger` what stopped
  // the fox, whose buttons easy mode shows again when the run goes on.
  void rescue(const QString& message, const QString& spoken = {}, Danger danger = Danger::Rock);
  void retry_checkpoint();
  void finish_run();
  void _request_exit();
  void _start_requested();
  void _menu_requested();
  void _return_to_hub();
  // One step of the rules: the world's motion, easy mode's help, the player step, the object
  // checks and the finish.
  void rule_step(double dt);
  // One step of the fox's physics (also the checkpoints and the water), and the object checks.
  void player_step(double dt);
  // Easy mode at the last moment: the jump over the stream, the way onto the log, the duck
  // under the root; and the first warning of each kind.
  void help_in_easy_mode(double dt);
  // The water the fox is in: the stream, the pond or the lake.
  Danger water_danger() const;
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
  // The journey's easy mode, read at the start of each run.
  bool easy = false;
  // Time not yet stepped by the rules, under one STEP.
  double step_clock = 0.0;
  // The fox's place after the step before the last, for showing it between the two.
  double previous_distance = 0.0, previous_x = 0.0, previous_y = 0.0;
  // Whether the first of each kind of danger was announced in this run.
  bool warned[4] = {false, false, false, false};
  Danger stopped_by = Danger::Rock;

 private:
  void reset_player();
  void after_completed_pause(std::function<void()> action);
  void burst(const glm::vec3& at, int count, const QString& colour);
  void update_bursts(double dt);
  void place_fox(double dt, double distance_shown, double x_shown, double y_shown);
  void update_camera(double dt, double distance_shown, double x_shown, double y_shown);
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
