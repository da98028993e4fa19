#include "runner/tinkuli_runner_fox.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/resources.h"
#include "runner/gl/material.h"
#include "runner/gl/mesh.h"
#include "runner/gl/mesh_generators.h"
#include "runner/tinkuli_runner_route.h"
#include "runner/tinkuli_runner_world.h"

namespace {

constexpr double PI = 3.14159265358979323846;
const glm::vec3 UP(0.0f, 1.0f, 0.0f);

// The edges must differ, as their distance is the divisor. From 0 to 0.5, a value of 0.25 gives t
// = 0.5 and a result of 0.5.
double smoothstep(double e0, double e1, double v) {
  const double t = std::clamp((v - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}
// Rounds down rather than towards zero, so a negative value wraps: -0.3 gives 0.7. stance_weight
// relies on this.
double frac(double v) { return v - std::floor(v); }
// The exponential makes the result independent of the frame rate: two steps of dt / 2 end where
// one step of dt does. With rate 17 and dt = 1/60, about a quarter of the gap closes.
double approach(double value, double target, double rate, double dt) {
  return value + (target - value) * (1.0 - std::exp(-rate * dt));
}
double degrees(double d) { return d * PI / 180.0; }

}  // namespace

TinkuliRunnerFox::TinkuliRunnerFox(SceneNode* fox_node, TinkuliRunnerWorld& world)
    : node(fox_node), forest(world) {}

void TinkuliRunnerFox::build() { build(GltfModel::load(Resources::path(MODEL_PATH))); }

void TinkuliRunnerFox::build(const std::shared_ptr<GltfModel>& source) {
  source_model = source;
  clips.clear();
  bones.clear();
  feet.clear();
  skeleton = nullptr;
  std::unique_ptr<SceneNode> copy = source ? source->instantiate() : nullptr;
  if (copy) {
    copy->name = "FoxModel";
    model = node->add_child(std::move(copy));
    skeleton = model->find_skeleton();
  } else {
    build_stand_in();
  }
  model->scale = glm::vec3(float(MODEL_SCALE));
  // The model's front is its +z side, and the half turn points it down the node's -z, the way in
  // which solve_feet counts distance upwards. tick() rewrites this rotation and so starts from the
  // same half turn.
  model->rotation = glm::angleAxis(float(PI), UP);

  if (source && skeleton) {
    // Clips are matched by the end of their name. If several match one kind, the last one in the
    // source is kept.
    for (const AnimationClip& clip : source->clips())
      for (const char* kind : KINDS)
        if (clip.name.endsWith(QStringLiteral("Lis_") + kind)) {
          auto found =
              std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c.first == kind; });
          if (found != clips.end())
            found->second = clip.name;
          else
            clips.emplace_back(kind, clip.name);
        }
    // Puts the kinds in the order of KINDS, so that clip_kinds() gives the same text however the
    // source orders its clips.
    std::sort(clips.begin(), clips.end(), [](const auto& a, const auto& b) {
      auto rank = [](const QString& k) {
        return int(std::find_if(KINDS.begin(), KINDS.end(), [&](const char* n) { return k == n; }) -
                   KINDS.begin());
      };
      return rank(a.first) < rank(b.first);
    });
    // Names are looked up once here and kept as indices. A bone that is not found gives -1, which
    // the users of head, neck, tail and ears pass over.
    for (int i = 0; i < skeleton->bone_count(); ++i) bones[skeleton->bone(i).name] = i;
    head = bone("Head");
    neck = bone("Neck2");
    tail = bone("Tail2");
    ear_left = bone("Ear1.L");
    ear_right = bone("Ear1.R");
    // The index gives the leg: i = 2 is neither front nor odd, so it is the back left one. The
    // chain runs from the top of the leg downwards, and solve_chain walks it from the end.
    for (int i = 0; i < 4; ++i) {
      Foot foot;
      foot.front = i < 2;
      foot.left = i % 2 == 0;
      const QString side = foot.left ? ".L" : ".R";
      if (foot.front) {
        foot.chain = {bone("FrontUpperLeg" + side), bone("FrontLowerLeg" + side)};
        foot.ankle = bone("IKFrontLeg" + side);
        foot.lower = bone("FrontLowerLeg" + side);
        foot.toe = bone("FF" + side);
      } else {
        foot.chain = {bone("BackLeg" + side), bone("BackUpperLeg" + side), bone("BackLowerLeg" + side)};
        foot.ankle = bone("IKBackLeg" + side);
        foot.lower = bone("BackLowerLeg" + side);
        foot.toe = bone("FFB" + side);
      }
      const bool complete = foot.ankle >= 0 && foot.lower >= 0 && foot.toe >= 0 &&
                            std::all_of(foot.chain.begin(), foot.chain.end(), [](int b) { return b >= 0; });
      // A leg with a bone missing is left to the clip, since the solver indexes the bones without
      // checking them.
      if (!complete) continue;
      // The ankle's rest position in the lower leg's frame. Multiplied by the lower leg's current
      // transform, it tells where the leg now ends, wherever the ankle bone itself may be.
      foot.end = glm::vec3(glm::inverse(skeleton->bone_rest_global(foot.lower)) *
                           glm::vec4(glm::vec3(skeleton->bone_rest_global(foot.ankle)[3]), 1.0f));
      const double rest_x = skeleton->bone_rest_global(foot.toe)[3].x;
      // The half turn swaps left and right: a paw at negative x in the skeleton stands on the
      // node's positive side. The sign is thus comparable with lane_direction.
      foot.side = rest_x < 0 ? 1.0 : (rest_x > 0 ? -1.0 : 0.0);
      feet.push_back(foot);
    }
  }

  auto blob = Material::custom("blob");
  blob->transparent = true;
  // The blob hangs from the node, not the model, so the fox's lean and yaw do not tilt it.
  shadow =
      forest.shape(std::make_shared<Mesh>(MeshGenerators::plane(2.4f, 3.5f)), blob, node, glm::vec3(0.0f));
  shadow->name = "FoxShadow";
  shadow->cast_shadow = false;
  reset_motion();
  if (skeleton) {
    // Room for all bones up front, so that saving and blending poses during ticks need not
    // allocate.
    base_pose.reserve(size_t(skeleton->bone_count()));
    blend_from.reserve(size_t(skeleton->bone_count()));
    // Fills base_pose, so that the first change of state already has a pose to blend from.
    sample("Idle", 0.0, 1.0);
    skeleton->update();
  }
}

// The shapes hang from the model node, so they still lean and turn with it, though nothing bends.
void TinkuliRunnerFox::build_stand_in() {
  // A few shapes in the fox's colours: body, chest, head, ears, tail with its white tip.
  model = node->create_child("FoxModel");
  auto orange = forest.material("e27a2f", 0.85f);
  auto white = forest.material("f6efe2", 0.85f);
  auto dark = forest.material("3a2a22", 0.85f);
  forest.shape(std::make_shared<Mesh>(MeshGenerators::ellipsoid(0.3f, 0.55f)), orange, model,
               glm::vec3(0.0f, 0.62f, 0.0f), glm::vec3(1.0f, 1.0f, 1.9f));
  forest.shape(std::make_shared<Mesh>(MeshGenerators::ellipsoid(0.2f, 0.4f)), white, model,
               glm::vec3(0.0f, 0.6f, 0.42f));
  forest.shape(std::make_shared<Mesh>(MeshGenerators::ellipsoid(0.26f, 0.46f)), orange, model,
               glm::vec3(0.0f, 0.98f, 0.62f));
  // One pass per side: 0.13 * side puts an ear at -0.13 and at 0.13, and the inner loop adds a
  // front and a hind leg.
  for (float side : {-1.0f, 1.0f}) {
    forest.shape(std::make_shared<Mesh>(MeshGenerators::cylinder(0.0f, 0.09f, 0.24f, 6)), dark, model,
                 glm::vec3(0.13f * side, 1.26f, 0.58f));
    for (float z : {0.35f, -0.35f})
      forest.shape(std::make_shared<Mesh>(MeshGenerators::cylinder(0.05f, 0.06f, 0.42f, 6)), dark, model,
                   glm::vec3(0.16f * side, 0.21f, z));
  }
  forest.shape(std::make_shared<Mesh>(MeshGenerators::ellipsoid(0.15f, 0.3f)), orange, model,
               glm::vec3(0.0f, 0.72f, -0.72f), glm::vec3(1.0f, 1.0f, 2.4f));
  forest.shape(std::make_shared<Mesh>(MeshGenerators::ellipsoid(0.12f, 0.22f)), white, model,
               glm::vec3(0.0f, 0.78f, -1.1f));
}

int TinkuliRunnerFox::bone(const QString& name) const {
  auto found = bones.find(name);
  return found == bones.end() ? -1 : found->second;
}

QString TinkuliRunnerFox::clip_kinds() const {
  QStringList kinds;
  for (const auto& [kind, name] : clips) kinds << kind;
  return kinds.join(',');
}

// Null if there is no model or no clip of this kind. sample() then keeps the rest pose, and tick()
// counts with a length of one second.
const AnimationClip* TinkuliRunnerFox::clip_of(const QString& kind) const {
  if (!source_model) return nullptr;
  for (const auto& [k, name] : clips)
    if (k == kind) return source_model->clip(name);
  return nullptr;
}

void TinkuliRunnerFox::begin_lane(int direction) {
  // Reduces any number to its sign: -3 gives 0 - 1 = -1.
  lane_direction = (direction > 0) - (direction < 0);
  // Starts the clock that times both the lean ahead of the move in tick() and the side step in
  // solve_feet(). The paws let go of their held points so that they are free to step.
  lane_age = 0.0;
  for (Foot& foot : feet) foot.planted = false;
}

void TinkuliRunnerFox::reset_motion() {
  state = "Idle";
  state_age = 0.0;
  run_cycles = 0.14;
  // Far past the last side step, which is over 0.45 s after a lane change, and past the 0.7 s that
  // a glance waits for.
  lane_age = 10.0;
  lean = 0.0;
  yaw = 0.0;
  blend_age = 1.0;
  landing_age = 1.0;
  // Keeps a first tick on the ground from counting as a landing.
  was_grounded = true;
  // With no saved pose, the size check in sample() fails and the next pose is shown unblended.
  blend_from.clear();
  base_pose.clear();
  for (Foot& foot : feet) {
    foot.planted = foot.stepped = false;
    foot.step_x = foot.step_y = 0.0;
  }
}

// The order of the tests is the priority. A fox that touches down while sliding goes to Slide and
// not Land, and one in the air is in Jump even if sliding is set.
QString TinkuliRunnerFox::next_state(bool hit, bool running, bool grounded, bool sliding,
                                     double landing_age) {
  if (hit) return QStringLiteral("Hit");
  if (!running) return QStringLiteral("Idle");
  if (!grounded) return QStringLiteral("Jump");
  if (sliding) return QStringLiteral("Slide");
  if (landing_age < LAND_TIME) return QStringLiteral("Land");
  return QStringLiteral("Run");
}

double TinkuliRunnerFox::stance_weight(double cycle, double contact) {
  const double since = frac(cycle - contact);
  return smoothstep(0.0, 0.025, since) * (1.0 - smoothstep(0.19, 0.22, since));
}

// Neither vector may have zero length, or normalising divides by zero; solve_chain filters such
// cases out.
glm::quat TinkuliRunnerFox::limited_turn(const glm::vec3& from, const glm::vec3& to, double limit) {
  const glm::vec3 a = glm::normalize(from), b = glm::normalize(to);
  // Rounding can push the dot product of unit vectors slightly past 1, where acos gives NaN.
  const float cosine = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
  const float angle = std::acos(cosine);
  if (angle < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  glm::vec3 axis = glm::cross(a, b);
  if (glm::length(axis) < 1e-6f) {
    // Opposite directions: any axis across them does.
    axis = glm::cross(a, std::abs(a.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
  }
  return glm::angleAxis(std::min(angle, float(limit)), glm::normalize(axis));
}

// Cyclic coordinate descent: from the lowest joint up, each one turns so that the leg's end points
// towards the goal, and further passes close what is left. The goal is in skeleton space. The
// limit on each turn spreads the bend over the joints.
void TinkuliRunnerFox::solve_chain(Skeleton& skeleton, const Foot& foot, const glm::vec3& goal, int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    for (auto joint = foot.chain.rbegin(); joint != foot.chain.rend(); ++joint) {
      // Worked out anew for each joint, as the turn before has moved the end. bone_global reads
      // the poses directly, so no update() is needed in between.
      const glm::vec3 end = glm::vec3(skeleton.bone_global(foot.lower) * glm::vec4(foot.end, 1.0f));
      const glm::vec3 origin = glm::vec3(skeleton.bone_global(*joint)[3]);
      const glm::vec3 from = end - origin, to = goal - origin;
      if (glm::length(from) < 0.001f || glm::length(to) < 0.001f) continue;
      skeleton.rotate_bone_in_skeleton_space(*joint, limited_turn(from, to, MAX_CCD_STEP));
    }
  }
}

void TinkuliRunnerFox::sample(const QString& kind, double seconds, double weight) {
  if (!skeleton) return;
  // Clears the last tick's additions and paw corrections, which would otherwise stay in any bone
  // the clip does not write.
  skeleton->reset_to_rest();
  if (const AnimationClip* clip = clip_of(kind)) clip->apply(*skeleton, float(seconds));
  const int count = skeleton->bone_count();
  // Needs a saved pose of the same bone count. At weight 0 the saved pose shows in full, at 0.25
  // it still has three quarters.
  const bool blend = int(blend_from.size()) == count && weight < 1.0;
  base_pose.resize(size_t(count));
  for (int i = 0; i < count; ++i) {
    const Skeleton::Bone& b = skeleton->bone(i);
    BonePose pose{b.position, b.rotation, b.scale};
    if (blend) {
      const BonePose& from = blend_from[size_t(i)];
      const float w = float(weight);
      pose.position = glm::mix(from.position, pose.position, w);
      pose.scale = glm::mix(from.scale, pose.scale, w);
      pose.rotation = glm::slerp(from.rotation, pose.rotation, w);
      skeleton->set_bone_pose(i, pose.position, pose.rotation, pose.scale);
    }
    // Saved before add_life and solve_feet touch the bones, so the next blend starts without their
    // changes. During a blend this is the mixed pose, so a state that is cut short hands over
    // without a jump.
    base_pose[size_t(i)] = pose;
  }
}

glm::mat4 TinkuliRunnerFox::skeleton_to_world() const {
  // The skeleton lives in the model root's space.
  return model->world_transform();
}

void TinkuliRunnerFox::tick(double dt, bool running, double speed, bool grounded, bool sliding,
                            double flight_phase, double lateral_velocity, double distance, double x,
                            const TinkuliRunnerRoute& route, bool hit) {
  clock += dt;
  lane_age += dt;
  landing_age += dt;
  // Has to come before next_state(), so that the landing shows in the tick of touchdown, and
  // before was_grounded is overwritten.
  if (grounded && !was_grounded) landing_age = 0.0;
  was_grounded = grounded;

  const QString next = next_state(hit, running, grounded, sliding, landing_age);
  if (next != state) {
    blend_from = base_pose;
    state = next;
    state_age = blend_age = 0.0;
    // Each gallop starts at the same point of its clip. Only the fraction matters to the pose: 3.8
    // becomes 3.14.
    if (state == QLatin1String("Run")) run_cycles = std::floor(run_cycles) + 0.14;
    // A paw held by the landing's rule would keep that point into the gallop; each state
    // plants its paws afresh.
    for (Foot& foot : feet) foot.planted = false;
  }
  state_age += dt;
  blend_age += dt;
  const AnimationClip* clip = clip_of(state);
  // The fallback of one second keeps the division and the fmod calls below from meeting a zero
  // length.
  const double length = clip && clip->length > 0.0f ? clip->length : 1.0;
  // The stride follows the speed: at speed 8 the clip runs at its own pace, at 12 one and a half
  // times as fast.
  if (state == QLatin1String("Run")) run_cycles += speed / (8.0 * length) * dt;

  // Jump follows the flight instead of the clock, so the pose fits the arc however long it lasts.
  // Land and Hit stop just before the clip's end and hold there, while Slide and Idle loop.
  double time = 0.0;
  if (state == QLatin1String("Run"))
    time = frac(run_cycles) * length;
  else if (state == QLatin1String("Jump"))
    time = std::clamp(flight_phase, 0.0, 0.999) * length;
  else if (state == QLatin1String("Land") || state == QLatin1String("Hit"))
    time = std::min(state_age, length - 0.001);
  else if (state == QLatin1String("Slide"))
    time = std::fmod(state_age, length);
  else
    time = std::fmod(clock, length);
  sample(state, time, smoothstep(0.0, BLEND_TIME, blend_age));

  const bool log = TinkuliRunnerRoute::on_log(distance, x);
  // Scales both lean and yaw: none on a log, full on the ground, and 0.3 in the air or in a slide.
  const double bank = log ? 0.0 : (grounded && !sliding ? 1.0 : 0.3);
  // Leans into a lane change before sideways speed has built up. It starts at 3 degrees and fades
  // over 0.09 s, so 1.5 are left after 0.045 s.
  const double anticipation = lane_direction * 3.0 * (1.0 - std::clamp(lane_age / 0.09, 0.0, 1.0));
  // A sideways speed of 4 gives -4.4 degrees; 12 would give -13.2 and is held at -12.
  const double lean_target = degrees(std::clamp(-1.1 * lateral_velocity - anticipation, -12.0, 12.0)) * bank;
  lean = approach(lean, lean_target, 17.0, dt);
  // Taking the speed as at least 4 keeps a slow fox from turning sharply. Sideways 4 at speed 8
  // gives 0.4 * atan(0.5), about 0.19 radians, with the opposite sign.
  const double yaw_target =
      std::clamp(0.4 * std::atan2(-lateral_velocity, std::max(speed, 4.0)), -0.28, 0.28) * bank;
  yaw = approach(yaw, yaw_target, 15.0, dt);
  // The lean acts first, in the model's own frame. The half turn reverses that frame's z axis,
  // hence the minus sign. Set before solve_feet(), which needs the finished model transform.
  model->rotation = glm::angleAxis(float(PI + yaw), UP) * glm::angleAxis(float(-lean), glm::vec3(0, 0, 1));

  if (skeleton) {
    // Follows sample(), which resets the bones, and precedes the paws, which must fit the final
    // body pose.
    add_life(grounded, sliding, log);
    skeleton->update();
    if (running && grounded && !sliding)
      solve_feet(dt, lateral_velocity, distance, x, route);
    else
      for (Foot& foot : feet) foot.planted = false;
    // solve_feet() changes poses only, so the joint matrices have to be computed after it.
    skeleton->update();
  }

  const double floor = TinkuliRunnerRoute::floor_height(distance, x);
  if (shadow) {
    // Cancels the node's height, so the blob stays on the floor during a jump. With the node at
    // 1.5 over a floor at 0, y is -1.48 and the size grows to 1.15.
    shadow->position.y = float(floor + 0.02 - node->position.y);
    const float grow = float(1.0 + 0.1 * std::max(0.0, double(node->position.y) - floor));
    shadow->scale = glm::vec3(grow, 1.0f, grow);
    shadow->visible = !(TinkuliRunnerRoute::water(distance, x) && !log);
  }
}

void TinkuliRunnerFox::add_life(bool grounded, bool sliding, bool log) {
  // The turn is multiplied on the right, so it acts in the bone's own frame on top of the clip's
  // rotation.
  auto turn = [this](int index, float angle, const glm::vec3& axis) {
    if (index < 0) return;
    skeleton->set_bone_rotation(index, skeleton->bone(index).rotation * glm::angleAxis(angle, axis));
  };
  turn(head, float(-0.28 * lean), glm::vec3(0, 0, -1));
  turn(tail, float(-0.7 * yaw), UP);
  turn(ear_left, float(0.018 * std::sin(5.0 * clock)), glm::vec3(1, 0, 0));
  turn(ear_right, float(0.018 * std::sin(5.0 * clock + 0.4)), glm::vec3(1, 0, 0));
  const double c = std::fmod(clock, 12.0);
  // A look aside once in 12 seconds: it grows from 8.5 to 9.0, holds until 9.7 and is over at
  // 10.25.
  const double glance = smoothstep(0.0, 0.5, c - 8.5) * (1.0 - smoothstep(0.0, 0.55, c - 9.7));
  if (grounded && lane_age > 0.7 && !sliding && !log && glance > 0.0) {
    turn(neck, float(0.22 * glance), UP);
    turn(head, float(0.55 * glance), UP);
  }
}

// For each paw, picks a goal from the clip's position, the ground, the side step and the held
// point, limits the correction, and then bends the leg. Positions are compared in world space,
// while the solver works in skeleton space.
void TinkuliRunnerFox::solve_feet(double dt, double lateral_velocity, double distance, double x,
                                  const TinkuliRunnerRoute& route) {
  const double cycle = frac(run_cycles);
  const glm::mat4 to_world = skeleton_to_world();
  const glm::mat4 to_skeleton = glm::inverse(to_world);
  const glm::mat4 to_node = glm::inverse(node->world_transform());
  const bool log = TinkuliRunnerRoute::on_log(distance, x);
  const glm::quat basis = TinkuliRunnerRoute::basis_at(distance);
  const glm::vec3 right = basis * glm::vec3(1, 0, 0);
  for (size_t i = 0; i < feet.size(); ++i) {
    Foot& foot = feet[i];
    const glm::vec3 p = glm::vec3(to_world * skeleton->bone_global(foot.toe)[3]);
    const glm::vec3 local = glm::vec3(to_node * glm::vec4(p, 1.0f));
    // The ground is read under the paw itself, so legs adapt to uneven floor. A paw 0.6 ahead has
    // local.z = -0.6 and reads the route at distance + 0.6.
    const double ground = TinkuliRunnerRoute::floor_height(distance - local.z, x + local.x) + 0.098;

    double weight = stance_weight(cycle, CONTACTS[i]);
    // On landing the stride no longer applies: front paws bear at once, hind paws over 0.075 s.
    if (state == QLatin1String("Land")) weight = foot.front ? 1.0 : smoothstep(0.0, 0.075, state_age);

    const bool leading = foot.side == lane_direction;
    // Staggers the paws: a leading front paw starts at once, a trailing hind paw after 0.13 +
    // 0.045 = 0.175 s.
    const double start = (leading ? 0.0 : 0.13) + (foot.front ? 0.0 : 0.045);
    const double since = lane_age - start;
    const double duration = foot.front ? 0.15 : 0.16;
    const bool stepping =
        since >= 0.0 && since < duration + 0.115 && std::abs(lateral_velocity) > 0.1 && !log;

    double target_x = 0.0, lift = 0.0;
    bool supports = weight > 0.45;
    if (stepping) {
      const double u = std::clamp(since / duration, 0.0, 1.0);
      const double reach = foot.front ? (leading ? 0.28 : 0.19) : (leading ? 0.23 : 0.16);
      // Reaches out during the swing, then eases back to zero over the 0.115 s that follow.
      target_x = lane_direction * reach * smoothstep(0.0, 1.0, u) *
                 (1.0 - smoothstep(duration, duration + 0.115, since));
      // Half a sine wave: zero at both ends and highest at u = 0.5.
      lift = std::sin(PI * u) * (foot.front ? 0.19 : 0.16);
      supports = u >= 1.0;
    }
    foot.step_x = approach(foot.step_x, target_x, 35.0, dt);
    foot.step_y = approach(foot.step_y, lift, 40.0, dt);

    glm::vec3 goal = p;
    if (stepping) {
      goal += right * float(foot.step_x);
      goal.y = float(ground + foot.step_y);
    } else if (weight > 0.45) {
      // A partly bearing paw moves only part of the way: weight 0.5 takes it halfway to the
      // ground.
      goal.y = float(p.y + (ground - p.y) * weight);
    }
    // A foot that ends a side step planted would hold the point where the step ended while the
    // fox runs on; it lets go, so that it plants afresh where it now stands.
    if (foot.stepped && !stepping) foot.planted = false;
    foot.stepped = stepping;
    if (!supports) {
      foot.planted = false;
    } else if (!foot.planted) {
      foot.planted = true;
      // Remembers where the paw came down, in world space.
      foot.anchor = goal;
    }
    // Holding the anchor keeps a bearing paw from sliding. During a quick sideways move or a step
    // it follows the goal instead, or the leg would be dragged behind.
    if (supports && std::abs(lateral_velocity) < 1.0 && !stepping) goal = foot.anchor;

    glm::vec3 correction = goal - p;
    // The limits keep the leg near the clip's pose. A side step gets more room in x and y, but not
    // in z.
    correction.x = std::clamp(correction.x, stepping ? -0.38f : -0.07f, stepping ? 0.38f : 0.07f);
    correction.z = std::clamp(correction.z, -0.08f, 0.08f);
    correction.y = std::clamp(correction.y, stepping ? -0.24f : -0.07f, stepping ? 0.32f : 0.08f);
    // Lifting a sunken paw may exceed the limit above: 0.12 below its ground height, it would be
    // raised by 0.08, and this makes it 0.12.
    if (p.y < ground - 0.02) correction.y = std::max(correction.y, float(std::min(0.16, ground - p.y)));
    if (glm::length(correction) < 0.001f) continue;

    // The correction was found for the toe, but the leg ends at the ankle, so the ankle is shifted
    // by the same amount.
    const glm::vec3 ankle_world = glm::vec3(to_world * skeleton->bone_global(foot.ankle)[3]) + correction;
    const glm::vec3 ankle_goal = glm::vec3(to_skeleton * glm::vec4(ankle_world, 1.0f));
    // A side step asks for larger corrections and gets twice the passes.
    solve_chain(*skeleton, foot, ankle_goal, stepping ? 6 : 3);
    // Puts the ankle where the leg really ends, not on the goal, so that the two stay joined if
    // the goal was not reached.
    skeleton->move_bone_to(foot.ankle,
                           glm::vec3(skeleton->bone_global(foot.lower) * glm::vec4(foot.end, 1.0f)));
  }
  (void)route;
}
