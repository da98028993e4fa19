#pragma once

#include <QString>
#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <vector>

#include "runner/gl/gltf_model.h"
#include "runner/gl/scene_node.h"

class TinkuliRunnerRoute;
class TinkuliRunnerWorld;

// The runner's animated fox. The run controller places the fox node on the route each
// unpaused frame and then calls tick(); the fox turns only its model inside that node. The
// clip is chosen from the run state and driven by the run itself (cycles run, flight
// progress, time since landing), blended over 0.1 s at a change, leaned and turned with the
// sideways motion, given small life in head, ears and tail, and its four paws are planted on
// the ground with a short CCD pass (side steps when the lane changes).
//
// Without its model file the fox is a plain stand-in of a few shapes that still leans and
// turns; everything the controller asks of it keeps working.
class TinkuliRunnerFox {
 public:
  static constexpr const char* MODEL_PATH = "minigames/forest_runner/assets/fox/lis_refined.glb";
  static constexpr std::array<double, 4> CONTACTS = {0.03, 0.115, 0.5, 0.585};
  static constexpr double MODEL_SCALE = 0.82;
  static constexpr double LAND_TIME = 0.24;
  static constexpr double BLEND_TIME = 0.1;
  static constexpr double MAX_CCD_STEP = 0.22;
  // Clip kinds in the order they are looked for.
  static constexpr std::array<const char*, 6> KINDS = {"Idle", "Run", "Jump", "Slide", "Land", "Hit"};

  struct Foot {
    int toe = -1, ankle = -1, lower = -1;
    std::vector<int> chain;  // hip to knee
    glm::vec3 end{0.0f};     // the ankle's rest position in the lower leg's rest frame
    bool planted = false;
    glm::vec3 anchor{0.0f};
    double step_x = 0.0, step_y = 0.0;
    bool stepped = false;  // the foot was side-stepping on the last solved frame
    bool front = true, left = true;
    double side = 0.0;  // sign of minus the toe's rest x
  };
  struct BonePose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
  };

  TinkuliRunnerFox(SceneNode* node, TinkuliRunnerWorld& world);

  void build();
  // Builds from an already read model (tests use small fixtures); nullptr gives the stand-in.
  void build(const std::shared_ptr<GltfModel>& source);
  void begin_lane(int direction);
  void reset_motion();
  void tick(double delta, bool running, double speed, bool grounded, bool sliding, double flight_phase,
            double lateral_velocity, double distance, double x, const TinkuliRunnerRoute& route,
            bool hit = false);

  // The state the next frame would take, by the first matching rule.
  static QString next_state(bool hit, bool running, bool grounded, bool sliding, double landing_age);
  // The paw's stance weight at a run cycle phase (0 to 1) for a foot's contact phase.
  static double stance_weight(double cycle, double contact);
  // The shortest rotation taking direction `from` to `to`, at most `limit` radians.
  static glm::quat limited_turn(const glm::vec3& from, const glm::vec3& to, double limit);
  // Turns a chain so that the lower leg's `end` point moves toward `goal` (skeleton space).
  static void solve_chain(Skeleton& skeleton, const Foot& foot, const glm::vec3& goal, int passes);

  SceneNode* node = nullptr;
  SceneNode* model = nullptr;
  SceneNode* shadow = nullptr;
  Skeleton* skeleton = nullptr;
  // Clip kind to clip name, in the order of KINDS, only the kinds that were found.
  std::vector<std::pair<QString, QString>> clips;
  std::map<QString, int> bones;
  std::vector<Foot> feet;

  QString state = "Idle";
  double state_age = 0.0;
  double clock = 0.0;
  double run_cycles = 0.14;
  double blend_age = 1.0;
  std::vector<BonePose> blend_from;
  std::vector<BonePose> base_pose;
  double lane_age = 10.0;
  int lane_direction = 0;
  double lean = 0.0;
  double yaw = 0.0;
  double landing_age = 1.0;
  bool was_grounded = true;

  QString clip_kinds() const;
  const AnimationClip* clip_of(const QString& kind) const;
  bool rigged() const { return skeleton != nullptr; }

 private:
  void build_stand_in();
  void sample(const QString& kind, double seconds, double weight);
  void add_life(bool grounded, bool sliding, bool log);
  void solve_feet(double dt, double lateral_velocity, double distance, double x,
                  const TinkuliRunnerRoute& route);
  int bone(const QString& name) const;
  glm::mat4 skeleton_to_world() const;

  TinkuliRunnerWorld& forest;
  std::shared_ptr<GltfModel> source_model;
  int head = -1, neck = -1, tail = -1, ear_left = -1, ear_right = -1;
};
