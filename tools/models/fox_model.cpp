// The runner's fox: a friendly low-poly fox facing +z, skinned to its bones, with six clips
// (idle, a galloping run, jump, a crouching slide, landing and a bump). Units are metres
// before the runner scales the model by 0.82; the toes rest 0.12 above the ground, which is
// 0.098 m once scaled.
#include "fox_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <span>
#include <string>

#include "glb_writer.h"
#include "runner/gl/mesh_generators.h"

namespace {

constexpr float PI = 3.14159265f;

struct BoneSpec {
  const char* name;
  const char* parent;
  glm::vec3 position;  // relative to the parent
};

// Left is +x (the fox faces +z).
const BoneSpec BONES[] = {
    {"Root", nullptr, {0, 0.72f, 0}},
    {"Spine", "Root", {0, 0.02f, 0.18f}},
    {"Chest", "Spine", {0, 0.02f, 0.2f}},
    {"Neck1", "Chest", {0, 0.1f, 0.12f}},
    {"Neck2", "Neck1", {0, 0.12f, 0.06f}},
    {"Head", "Neck2", {0, 0.1f, 0.04f}},
    {"Ear1.L", "Head", {0.1f, 0.14f, -0.03f}},
    {"Ear1.R", "Head", {-0.1f, 0.14f, -0.03f}},
    {"Tail1", "Root", {0, 0.05f, -0.4f}},
    {"Tail2", "Tail1", {0, -0.01f, -0.26f}},
    {"Tail3", "Tail2", {0, -0.01f, -0.26f}},
    {"FrontUpperLeg.L", "Chest", {0.12f, -0.06f, 0.02f}},
    {"FrontLowerLeg.L", "FrontUpperLeg.L", {0, -0.28f, 0}},
    {"IKFrontLeg.L", "FrontLowerLeg.L", {0, -0.26f, 0}},
    {"FF.L", "IKFrontLeg.L", {0, -0.04f, 0.06f}},
    {"FrontUpperLeg.R", "Chest", {-0.12f, -0.06f, 0.02f}},
    {"FrontLowerLeg.R", "FrontUpperLeg.R", {0, -0.28f, 0}},
    {"IKFrontLeg.R", "FrontLowerLeg.R", {0, -0.26f, 0}},
    {"FF.R", "IKFrontLeg.R", {0, -0.04f, 0.06f}},
    {"BackLeg.L", "Root", {0.13f, -0.02f, -0.22f}},
    {"BackUpperLeg.L", "BackLeg.L", {0, -0.2f, 0.06f}},
    {"BackLowerLeg.L", "BackUpperLeg.L", {0, -0.2f, -0.1f}},
    {"IKBackLeg.L", "BackLowerLeg.L", {0, -0.14f, 0.04f}},
    {"FFB.L", "IKBackLeg.L", {0, -0.04f, 0.07f}},
    {"BackLeg.R", "Root", {-0.13f, -0.02f, -0.22f}},
    {"BackUpperLeg.R", "BackLeg.R", {0, -0.2f, 0.06f}},
    {"BackLowerLeg.R", "BackUpperLeg.R", {0, -0.2f, -0.1f}},
    {"IKBackLeg.R", "BackLowerLeg.R", {0, -0.14f, 0.04f}},
    {"FFB.R", "IKBackLeg.R", {0, -0.04f, 0.07f}},
};
constexpr int BONE_COUNT = int(sizeof(BONES) / sizeof(BONES[0]));

int bone_index(const std::string& name) {
  for (int i = 0; i < BONE_COUNT; ++i)
    if (name == BONES[i].name) return i;
  std::fprintf(stderr, "fox: no bone %s\n", name.c_str());
  return 0;
}

glm::vec3 bone_global(int index) {
  glm::vec3 p(0.0f);
  for (int i = index; i >= 0;) {
    p += BONES[i].position;
    i = BONES[i].parent ? bone_index(BONES[i].parent) : -1;
  }
  return p;
}

// Parts merged per material, each vertex bound to the bones a weight function gives.
class FoxBuilder {
 public:
  using Weights = std::function<std::pair<glm::vec4, glm::vec4>(const glm::vec3&)>;

  void add(const std::string& material, const MeshData& mesh, const glm::mat4& transform,
           const Weights& weights) {
    MeshData& target = parts[material];
    const size_t first = target.positions.size();
    target.append(mesh, transform);
    target.joints.resize(first);
    target.weights.resize(first);
    for (size_t v = first; v < target.positions.size(); ++v) {
      auto [joints, w] = weights(target.positions[v]);
      for (int c = 0; c < 4; ++c)
        if (w[c] == 0.0f) joints[c] = 0.0f;  // an unused slot names the first joint
      target.joints.push_back(joints);
      target.weights.push_back(w);
    }
  }
  void add(const std::string& material, const MeshData& mesh, const glm::mat4& transform, const char* bone) {
    const float b = float(bone_index(bone));
    add(material, mesh, transform,
        [b](const glm::vec3&) { return std::make_pair(glm::vec4(b, 0, 0, 0), glm::vec4(1, 0, 0, 0)); });
  }
  // A limb between two points, bound to its bone, with a rounded joint at its upper end. The
  // upper third is shared with the parent bone, half and half at the joint, so that a bent
  // elbow or knee stays one smooth piece instead of two tubes meeting at an angle.
  void segment(const std::string& material, glm::vec3 a, glm::vec3 b, float r_a, float r_b,
               const char* bone) {
    const glm::vec3 d = b - a;
    const float length = glm::length(d);
    const glm::vec3 axis = d / length;
    glm::mat4 m = glm::translate(glm::mat4(1.0f), (a + b) * 0.5f);
    const glm::vec3 up(0, 1, 0);
    const glm::vec3 cross = glm::cross(up, axis);
    if (glm::length(cross) > 1e-5f)
      m = m * glm::mat4_cast(glm::angleAxis(std::acos(glm::clamp(glm::dot(up, axis), -1.0f, 1.0f)),
                                            glm::normalize(cross)));
    const int own = bone_index(bone);
    const float child = float(own);
    const float parent = BONES[own].parent ? float(bone_index(BONES[own].parent)) : child;
    auto blended = [=](const glm::vec3& p) {
      const float t = glm::clamp(glm::dot(p - a, axis) / length, 0.0f, 1.0f);
      const float share = 0.5f * (1.0f - glm::smoothstep(0.0f, 0.35f, t));
      return std::make_pair(glm::vec4(child, parent, 0, 0), glm::vec4(1.0f - share, share, 0, 0));
    };
    add(material, MeshGenerators::cylinder(r_b, r_a, length, 8), m, blended);
    add(material, MeshGenerators::ellipsoid(r_a, 2.0f * r_a, 8, 5), glm::translate(glm::mat4(1.0f), a),
        blended);
  }
  std::map<std::string, MeshData> parts;
};

glm::mat4 at(glm::vec3 p, glm::vec3 scale = glm::vec3(1.0f), float pitch = 0.0f) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), p);
  m = glm::rotate(m, pitch, glm::vec3(1, 0, 0));
  return glm::scale(m, scale);
}

void build_mesh(FoxBuilder& fox) {
  const float root = float(bone_index("Root")), spine = float(bone_index("Spine")),
              chest = float(bone_index("Chest"));
  // The body bends with three bones along its length.
  auto body = [=](const glm::vec3& p) {
    const float t = glm::clamp((p.z + 0.25f) / 0.6f, 0.0f, 1.0f);
    if (t < 0.5f)
      return std::make_pair(glm::vec4(root, spine, 0, 0), glm::vec4(1.0f - 2.0f * t, 2.0f * t, 0, 0));
    return std::make_pair(glm::vec4(spine, chest, 0, 0), glm::vec4(2.0f - 2.0f * t, 2.0f * t - 1.0f, 0, 0));
  };
  fox.add("Fur", MeshGenerators::ellipsoid(0.2f, 0.36f, 12, 8), at({0, 0.74f, 0.06f}, {1.0f, 1.0f, 2.3f}),
          body);
  fox.add("White", MeshGenerators::ellipsoid(0.14f, 0.3f, 10, 6),
          at({0, 0.68f, 0.36f}, {1.0f, 1.0f, 0.9f}, 0.3f), "Chest");
  fox.add("White", MeshGenerators::ellipsoid(0.13f, 0.16f, 10, 6), at({0, 0.62f, 0.08f}, {1.0f, 1.0f, 2.2f}),
          body);
  // Neck and head.
  fox.add("Fur", MeshGenerators::ellipsoid(0.12f, 0.34f, 10, 6), at({0, 0.9f, 0.5f}, {1, 1, 1}, 0.5f),
          "Neck1");
  fox.add("White", MeshGenerators::ellipsoid(0.09f, 0.22f, 8, 5), at({0, 0.88f, 0.58f}, {1, 1, 0.8f}, 0.4f),
          "Neck2");
  fox.add("Fur", MeshGenerators::ellipsoid(0.17f, 0.28f, 12, 8), at({0, 1.1f, 0.62f}, {1.0f, 1.0f, 1.05f}),
          "Head");
  fox.add("Fur", MeshGenerators::cylinder(0.035f, 0.1f, 0.24f, 8), at({0, 1.05f, 0.8f}, {1, 1, 1}, PI / 2),
          "Head");
  for (float side : {1.0f, -1.0f}) {
    fox.add("White", MeshGenerators::ellipsoid(0.085f, 0.12f, 8, 5), at({0.085f * side, 1.02f, 0.73f}),
            "Head");
    fox.add("EyeWhite", MeshGenerators::ellipsoid(0.052f, 0.1f, 8, 6), at({0.078f * side, 1.15f, 0.735f}),
            "Head");
    fox.add("Eye", MeshGenerators::ellipsoid(0.036f, 0.076f, 8, 6), at({0.082f * side, 1.15f, 0.768f}),
            "Head");
    fox.add("EyeWhite", MeshGenerators::ellipsoid(0.012f, 0.024f, 6, 4), at({0.09f * side, 1.17f, 0.8f}),
            "Head");
    // Ears, dark at the tips.
    const char* ear = side > 0 ? "Ear1.L" : "Ear1.R";
    const glm::vec3 base = bone_global(bone_index(ear));
    fox.add("Fur", MeshGenerators::cylinder(0.0f, 0.075f, 0.22f, 6),
            at(base + glm::vec3(0.01f * side, 0.1f, 0)), ear);
    fox.add("White", MeshGenerators::cylinder(0.0f, 0.045f, 0.15f, 6),
            at(base + glm::vec3(0.01f * side, 0.08f, 0.02f)), ear);
    fox.add("Dark", MeshGenerators::cylinder(0.0f, 0.034f, 0.08f, 6),
            at(base + glm::vec3(0.01f * side, 0.18f, 0)), ear);
  }
  fox.add("Nose", MeshGenerators::ellipsoid(0.035f, 0.05f, 8, 5), at({0, 1.065f, 0.925f}), "Head");
  // The tail: thick, with a white tip.
  fox.add("Fur", MeshGenerators::ellipsoid(0.1f, 0.2f, 10, 6), at({0, 0.78f, -0.5f}, {1, 1, 1.9f}), "Tail1");
  fox.add("Fur", MeshGenerators::ellipsoid(0.14f, 0.27f, 10, 6), at({0, 0.76f, -0.8f}, {1, 1, 1.4f}),
          "Tail2");
  fox.add("White", MeshGenerators::ellipsoid(0.11f, 0.2f, 10, 6), at({0, 0.75f, -1.05f}, {1, 1, 1.3f}),
          "Tail3");
  // Legs: orange above, dark paws.
  for (const char* s : {".L", ".R"}) {
    const std::string side = s;
    auto g = [&](const std::string& name) { return bone_global(bone_index(name + side)); };
    const glm::vec3 shoulder = g("FrontUpperLeg"), elbow = g("FrontLowerLeg"), wrist = g("IKFrontLeg"),
                    toe = g("FF");
    fox.segment("Fur", shoulder + glm::vec3(0, 0.04f, 0), elbow, 0.075f, 0.05f,
                ("FrontUpperLeg" + side).c_str());
    fox.segment("Dark", elbow, wrist, 0.045f, 0.035f, ("FrontLowerLeg" + side).c_str());
    fox.add("Dark", MeshGenerators::ellipsoid(0.05f, 0.06f, 8, 5),
            at((wrist + toe) * 0.5f + glm::vec3(0, -0.01f, 0), {1, 1, 1.5f}), ("IKFrontLeg" + side).c_str());
    const glm::vec3 hip = g("BackLeg"), knee = g("BackUpperLeg"), hock = g("BackLowerLeg"),
                    ankle = g("IKBackLeg"), back_toe = g("FFB");
    fox.add("Fur", MeshGenerators::ellipsoid(0.1f, 0.3f, 10, 6),
            at((hip + knee) * 0.5f, {0.95f, 1, 1.35f}, 0.3f), ("BackLeg" + side).c_str());
    fox.segment("Fur", knee, hock, 0.06f, 0.04f, ("BackUpperLeg" + side).c_str());
    fox.segment("Dark", hock, ankle, 0.04f, 0.034f, ("BackLowerLeg" + side).c_str());
    fox.add("Dark", MeshGenerators::ellipsoid(0.05f, 0.06f, 8, 5),
            at((ankle + back_toe) * 0.5f + glm::vec3(0, -0.01f, 0), {1, 1, 1.5f}),
            ("IKBackLeg" + side).c_str());
  }
}

// Clips ------------------------------------------------------------------------------------

glm::vec4 rotation(float x, float y = 0.0f, float z = 0.0f) {
  const glm::quat q = glm::quat(glm::vec3(x, y, z));
  return glm::vec4(q.x, q.y, q.z, q.w);
}

// A clip sampled from a pose function at even steps; the function gives per bone an Euler
// rotation, and for "Root" also a height offset.
struct Pose {
  std::map<std::string, glm::vec3> turns;
  float lift = 0.0f;
};

void add_sampled_clip(GlbWriter& writer, const std::string& name, float length, int keys,
                      const std::function<Pose(float)>& pose) {
  std::map<std::string, std::vector<GlbWriter::Key>> tracks;
  std::vector<GlbWriter::Key> lift;
  for (int k = 0; k <= keys; ++k) {
    const float u = float(k) / float(keys);
    const Pose p = pose(u);
    for (const auto& [bone, e] : p.turns) tracks[bone].push_back({u * length, rotation(e.x, e.y, e.z)});
    lift.push_back({u * length, glm::vec4(BONES[0].position + glm::vec3(0, p.lift, 0), 0.0f)});
  }
  std::vector<GlbWriter::Track> list;
  for (const auto& [bone, key_list] : tracks) list.push_back({bone_index(bone), false, key_list});
  list.push_back({0, true, lift});
  writer.add_clip(name, list);
}

float wave(float u, float shift = 0.0f) { return std::sin(2.0f * PI * (u + shift)); }
float smooth(float t) {
  t = glm::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// The gallop's legs are posed by solving them in the side plane: every joint of the legs
// and the body turns about x only, so a bone's turn in the model is the sum of its chain's.
// A paw on the ground moves back at exactly the run's pace, so that once the runner plants
// it, it stays where it touched down and the foot solver has next to nothing to correct.

// A planar vector (y, z) turned about x by `a`.
glm::vec2 turned(glm::vec2 v, float a) {
  return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}
float angle_of(glm::vec2 v) { return std::atan2(v.y, v.x); }
// An angle brought to -pi..pi, so that poses blend the short way round.
float wrapped(float a) { return std::remainder(a, 2.0f * PI); }
glm::vec2 side_plane(glm::vec3 v) { return {v.y, v.z}; }

// Where a bone's joint sits in the model and how far its parent is turned, for a pose.
struct Joint {
  glm::vec2 position;
  float parent_turn;
};
Joint joint_of(const Pose& pose, const std::string& name) {
  std::vector<int> chain;
  for (int i = bone_index(name); i >= 0; i = BONES[i].parent ? bone_index(BONES[i].parent) : -1)
    chain.insert(chain.begin(), i);
  glm::vec2 position = side_plane(BONES[0].position) + glm::vec2(pose.lift, 0.0f);
  float turn = 0.0f;
  for (size_t k = 0; k < chain.size(); ++k) {
    const int b = chain[k];
    if (k > 0) position += turned(side_plane(BONES[b].position), turn);
    if (k + 1 == chain.size()) return {position, turn};
    auto found = pose.turns.find(BONES[b].name);
    if (found != pose.turns.end()) turn += found->second.x;
  }
  return {position, turn};
}

// Two bones from `joint` whose ends are `first` and `second` (each in its bone's own frame)
// reach `goal`; the knee bends to the side where the bones' rest bend lies (`bend` > 0: the
// second bone turned forward of the first's line). Returns the two bones' turns in the model.
std::pair<float, float> reach(glm::vec2 joint, glm::vec2 first, glm::vec2 second, glm::vec2 goal,
                              float bend) {
  const float a = glm::length(first), b = glm::length(second);
  const glm::vec2 to = goal - joint;
  const float d = glm::clamp(glm::length(to), std::abs(a - b) + 1e-4f, (a + b) * 0.999f);
  const float inner = std::acos(glm::clamp((a * a + d * d - b * b) / (2.0f * a * d), -1.0f, 1.0f));
  const float first_angle = angle_of(to) + (bend > 0.0f ? inner : -inner);
  const glm::vec2 knee = joint + a * glm::vec2(std::cos(first_angle), std::sin(first_angle));
  const float second_angle = angle_of(goal - knee);
  return {wrapped(first_angle - angle_of(first)), wrapped(second_angle - angle_of(second))};
}

// The gallop: the run clip's length, the share of a cycle a paw is down, and how far the
// model moves in a second of the clip (the runner plays the clip at speed / 8 m/s and
// scales the model by 0.82).
constexpr float RUN_LENGTH = 0.28f;
constexpr float STANCE = 0.21f;
constexpr float MODEL_METRES_PER_CLIP_SECOND = 8.0f / 0.82f;
constexpr float STRIDE = STANCE * RUN_LENGTH * MODEL_METRES_PER_CLIP_SECOND;
constexpr float TOE_HEIGHT = 0.12f;
// Where the middle of a stance lies along the body, for the front and the back paws.
constexpr float FRONT_STANCE_Z = 0.44f;
constexpr float BACK_STANCE_Z = -0.17f;

// The body of the gallop: low and springing, gathered over the paws after the front strike,
// stretched after the back push; the head held steadier than the back.
Pose gallop_body(float u) {
  Pose p;
  const float root = 0.07f * std::sin(2.0f * PI * u);
  const float spine = 0.13f * std::cos(2.0f * PI * (u - 0.45f));
  const float chest = 0.05f * std::cos(2.0f * PI * (u - 0.5f));
  p.turns["Root"] = {root, 0, 0};
  p.turns["Spine"] = {spine, 0, 0};
  p.turns["Chest"] = {chest, 0, 0};
  p.turns["Neck1"] = {-0.7f * (root + spine + chest) - 0.05f, 0, 0};
  p.turns["Head"] = {-0.04f * wave(u, 0.15f), 0, 0};
  p.turns["Ear1.L"] = {0.35f, 0, 0.1f};
  p.turns["Ear1.R"] = {0.35f, 0, -0.1f};
  p.turns["Tail1"] = {-0.2f + 0.16f * wave(u, 0.6f), 0, 0};
  p.turns["Tail2"] = {0.14f * wave(u, 0.75f), 0, 0};
  p.turns["Tail3"] = {0.18f * wave(u, 0.9f), 0, 0};
  p.lift = -0.11f + 0.025f * std::cos(4.0f * PI * (u - 0.41f));
  return p;
}

// A leg on the ground `since` cycles after its touch-down: its paw flat at the toe height,
// moving back at the run's pace. Writes the leg's turns into `pose`.
void stance_leg(Pose& pose, float since, const std::string& side, bool front) {
  const float s = glm::clamp(since / STANCE, 0.0f, 1.0f);
  const float toe_z = (front ? FRONT_STANCE_Z : BACK_STANCE_Z) + STRIDE * (0.5f - s);
  const glm::vec2 toe(TOE_HEIGHT, toe_z);
  if (front) {
    const glm::vec2 wrist = toe - side_plane(BONES[bone_index("FF" + side)].position);
    const Joint shoulder = joint_of(pose, "FrontUpperLeg" + side);
    // The elbow points back, as a fox's does.
    const auto [upper, lower] =
        reach(shoulder.position, side_plane(BONES[bone_index("FrontLowerLeg" + side)].position),
              side_plane(BONES[bone_index("IKFrontLeg" + side)].position), wrist, 1.0f);
    pose.turns["FrontUpperLeg" + side] = {wrapped(upper - shoulder.parent_turn), 0, 0};
    pose.turns["FrontLowerLeg" + side] = {wrapped(lower - upper), 0, 0};
    pose.turns["IKFrontLeg" + side] = {-lower, 0, 0};
  } else {
    const glm::vec2 ankle = toe - side_plane(BONES[bone_index("FFB" + side)].position);
    // The hock opens as the leg pushes back: the shank leans forward at touch-down, back at the end.
    const float shank = -0.3f + 0.9f * s;
    const glm::vec2 hock = ankle - turned(side_plane(BONES[bone_index("IKBackLeg" + side)].position), shank);
    const Joint hip = joint_of(pose, "BackLeg" + side);
    const auto [thigh, knee] =
        reach(hip.position, side_plane(BONES[bone_index("BackUpperLeg" + side)].position),
              side_plane(BONES[bone_index("BackLowerLeg" + side)].position), hock, -1.0f);
    pose.turns["BackLeg" + side] = {wrapped(thigh - hip.parent_turn), 0, 0};
    pose.turns["BackUpperLeg" + side] = {wrapped(knee - thigh), 0, 0};
    pose.turns["BackLowerLeg" + side] = {wrapped(shank - knee), 0, 0};
    pose.turns["IKBackLeg" + side] = {-shank, 0, 0};
  }
}

// One leg through a gallop: down for STANCE of the cycle from `contact`, then swung forward
// folded, from the pose it had at lift-off to the pose it will touch down with.
void gallop_leg(Pose& p, float u, float contact, const std::string& side, bool front) {
  float since = u - contact;
  since -= std::floor(since);
  if (since <= STANCE) {
    stance_leg(p, since, side, front);
    return;
  }
  Pose off = gallop_body(contact + STANCE), down = gallop_body(contact + 1.0f);
  stance_leg(off, STANCE, side, front);
  stance_leg(down, 0.0f, side, front);
  const float w = (since - STANCE) / (1.0f - STANCE);
  const float carry = smooth(w);
  const float fold = std::sin(PI * w);
  // The fold tucks the paw up while the leg swings forward: in front the elbow swings the
  // forearm forward and the wrist curls the paw back; behind, knee and hock fold in a Z.
  static const std::pair<const char*, float> FRONT[] = {
      {"FrontUpperLeg", 0.0f}, {"FrontLowerLeg", -0.9f}, {"IKFrontLeg", 1.9f}};
  static const std::pair<const char*, float> BACK[] = {
      {"BackLeg", 0.0f}, {"BackUpperLeg", 0.8f}, {"BackLowerLeg", -1.1f}, {"IKBackLeg", 0.5f}};
  for (const auto& [bone, bend] : front ? std::span<const std::pair<const char*, float>>(FRONT)
                                        : std::span<const std::pair<const char*, float>>(BACK)) {
    const std::string name = bone + side;
    const float a = off.turns[name].x, b = down.turns[name].x;
    p.turns[name] = {a + (b - a) * carry + bend * fold, 0, 0};
  }
  // Right after lift-off the forearm swings forward sooner, so that the paw clears the ground
  // while the body still sinks over the other front paw.
  if (front) p.turns["FrontLowerLeg" + side].x -= 0.5f * std::sin(PI * glm::clamp(w / 0.4f, 0.0f, 1.0f));
}

// How well the gallop keeps its paws: the largest distance of a paw from where it touched
// down while it is on the ground (the model moving on at the run's pace), how high the paws
// rise in the swing and how far (if at all) one dips below the ground.
void report_gallop() {
  const char* toes[4] = {"FF.L", "FF.R", "FFB.L", "FFB.R"};
  const float contacts[4] = {0.03f, 0.115f, 0.5f, 0.585f};
  float slip = 0.0f, lowest_peak = 1.0f, lowest = 1.0f;
  for (int leg = 0; leg < 4; ++leg) {
    const bool front = leg < 2;
    const std::string side = leg % 2 == 0 ? ".L" : ".R";
    auto toe_at = [&](float u) {
      Pose p = gallop_body(u);
      gallop_leg(p, u, contacts[leg], side, front);
      return joint_of(p, toes[leg]).position;
    };
    const glm::vec2 down = toe_at(contacts[leg]);
    float peak = 0.0f;
    for (int k = 0; k <= 400; ++k) {
      const float since = float(k) / 400.0f;
      const glm::vec2 toe = toe_at(contacts[leg] + since);
      if (since <= STANCE) {
        // Where the touch-down point is now in the moving model.
        const glm::vec2 planted = down - glm::vec2(0.0f, since * RUN_LENGTH * MODEL_METRES_PER_CLIP_SECOND);
        slip = std::max(slip, glm::length(toe - planted));
      } else {
        peak = std::max(peak, toe.x - TOE_HEIGHT);
        lowest = std::min(lowest, toe.x - TOE_HEIGHT);
      }
    }
    lowest_peak = std::min(lowest_peak, peak);
  }
  std::printf(
      "fox gallop: stride %.3f, paws held within %.4f while down; in the swing raised to at least %.3f, "
      "lowest %.3f\n",
      STRIDE, slip, lowest_peak, lowest);
}

void add_clips(GlbWriter& writer) {
  add_sampled_clip(writer, "Fox|Lis_Run", RUN_LENGTH, 56, [](float u) {
    Pose p = gallop_body(u);
    gallop_leg(p, u, 0.03f, ".L", true);
    gallop_leg(p, u, 0.115f, ".R", true);
    gallop_leg(p, u, 0.5f, ".L", false);
    gallop_leg(p, u, 0.585f, ".R", false);
    return p;
  });
  add_sampled_clip(writer, "Fox|Lis_Idle", 2.4f, 48, [](float u) {
    Pose p;
    // Breathing, a happy wag, a curious head tilt, twitching ears and, once a loop, an eager
    // tap of a front paw.
    p.turns["Spine"] = {0.02f * wave(u), 0, 0};
    p.turns["Chest"] = {-0.02f * wave(u), 0, 0};
    p.turns["Head"] = {-0.08f + 0.04f * wave(u * 2.0f, 0.3f), 0.14f * wave(u * 2.0f, 0.1f), 0.16f * wave(u)};
    p.turns["Neck1"] = {-0.1f, 0, 0};
    p.turns["Ear1.L"] = {0.1f * wave(u * 3.0f), 0, 0.05f};
    p.turns["Ear1.R"] = {0.1f * wave(u * 3.0f, 0.3f), 0, -0.05f};
    p.turns["Tail1"] = {-0.5f, 0.5f * wave(u * 5.0f), 0};
    p.turns["Tail2"] = {0.15f, 0.35f * wave(u * 5.0f, 0.12f), 0};
    p.turns["Tail3"] = {0.1f, 0.3f * wave(u * 5.0f, 0.24f), 0};
    const float tap = u > 0.55f && u < 0.75f ? std::sin(PI * (u - 0.55f) / 0.2f) : 0.0f;
    p.turns["FrontUpperLeg.L"] = {-0.35f * tap, 0, 0};
    p.turns["FrontLowerLeg.L"] = {0.9f * tap, 0, 0};
    p.turns["IKFrontLeg.L"] = {0.3f * tap, 0, 0};
    p.lift = 0.008f * wave(u);
    return p;
  });
  add_sampled_clip(writer, "Fox|Lis_Jump", 0.6f, 12, [](float u) {
    Pose p;
    // Stretched at take-off, tucked at the top, reaching for the ground at the end.
    const float tuck = std::sin(PI * u);
    const float reach = smooth((u - 0.55f) / 0.45f);
    const float push = 1.0f - smooth(u / 0.3f);
    for (const char* s : {".L", ".R"}) {
      const std::string side = s;
      p.turns["FrontUpperLeg" + side] = {-0.9f * push - 0.2f * tuck - 0.6f * reach, 0, 0};
      p.turns["FrontLowerLeg" + side] = {1.4f * tuck * (1.0f - reach), 0, 0};
      p.turns["BackLeg" + side] = {0.9f * push - 0.5f * tuck + 0.2f * reach, 0, 0};
      p.turns["BackUpperLeg" + side] = {-0.8f * tuck, 0, 0};
      p.turns["BackLowerLeg" + side] = {0.9f * tuck, 0, 0};
    }
    p.turns["Root"] = {-0.25f * push + 0.25f * reach, 0, 0};
    p.turns["Spine"] = {0.12f * tuck, 0, 0};
    p.turns["Head"] = {0.15f * push - 0.15f * reach, 0, 0};
    p.turns["Ear1.L"] = {0.45f * tuck, 0, 0.1f};
    p.turns["Ear1.R"] = {0.45f * tuck, 0, -0.1f};
    p.turns["Tail1"] = {-0.2f - 0.35f * tuck + 0.3f * reach, 0, 0};
    p.turns["Tail2"] = {0.25f * tuck, 0, 0};
    p.lift = 0.04f * tuck;
    return p;
  });
  add_sampled_clip(writer, "Fox|Lis_Slide", 0.78f, 12, [](float u) {
    Pose p;
    // Flat to the ground, front paws forward, ears back.
    const float down = smooth(u / 0.2f);
    for (const char* s : {".L", ".R"}) {
      const std::string side = s;
      p.turns["FrontUpperLeg" + side] = {-1.1f * down, 0, 0};
      p.turns["FrontLowerLeg" + side] = {1.55f * down, 0, 0};
      p.turns["IKFrontLeg" + side] = {-0.4f * down, 0, 0};
      p.turns["BackLeg" + side] = {-0.9f * down, 0, 0};
      p.turns["BackUpperLeg" + side] = {1.2f * down, 0, 0};
      p.turns["BackLowerLeg" + side] = {-0.9f * down, 0, 0};
    }
    p.turns["Root"] = {0.03f * wave(u * 2.0f) * down, 0, 0};
    // Low enough to read from behind: the back well under the root, the head down with it.
    p.turns["Neck1"] = {0.55f * down, 0, 0};
    p.turns["Head"] = {-0.35f * down, 0, 0};
    p.turns["Ear1.L"] = {0.8f * down, 0, 0.25f};
    p.turns["Ear1.R"] = {0.8f * down, 0, -0.25f};
    p.turns["Tail1"] = {0.05f, 0.15f * wave(u * 2.0f), 0};
    p.lift = -0.38f * down;
    return p;
  });
  add_sampled_clip(writer, "Fox|Lis_Land", 0.3f, 12, [](float u) {
    Pose p;
    // A soft squash after touch-down and back up: legs give, head and chest dip, tail flicks up.
    const float squash = std::sin(PI * glm::clamp(u / 0.9f, 0.0f, 1.0f));
    for (const char* s : {".L", ".R"}) {
      const std::string side = s;
      p.turns["FrontUpperLeg" + side] = {-0.45f * squash, 0, 0};
      p.turns["FrontLowerLeg" + side] = {0.8f * squash, 0, 0};
      p.turns["IKFrontLeg" + side] = {-0.35f * squash, 0, 0};
      p.turns["BackLeg" + side] = {-0.5f * squash, 0, 0};
      p.turns["BackUpperLeg" + side] = {0.75f * squash, 0, 0};
      p.turns["BackLowerLeg" + side] = {-0.25f * squash, 0, 0};
    }
    p.turns["Root"] = {0.08f * squash, 0, 0};
    p.turns["Neck1"] = {0.15f * squash, 0, 0};
    p.turns["Head"] = {0.2f * squash, 0, 0};
    p.turns["Ear1.L"] = {0.5f * squash, 0, 0.15f};
    p.turns["Ear1.R"] = {0.5f * squash, 0, -0.15f};
    p.turns["Tail1"] = {-0.55f * squash, 0, 0};
    p.turns["Tail2"] = {-0.2f * squash, 0, 0};
    p.lift = -0.15f * squash;
    return p;
  });
  add_sampled_clip(writer, "Fox|Lis_Hit", 0.7f, 14, [](float u) {
    Pose p;
    // A bump: it rears back, then sits with its head tilted, a little dizzy.
    const float rear = std::sin(PI * glm::clamp(u / 0.5f, 0.0f, 1.0f));
    const float sit = smooth((u - 0.3f) / 0.6f);
    p.turns["Root"] = {-0.35f * rear - 0.45f * sit, 0, 0.1f * sit};
    p.turns["Chest"] = {0.2f * sit, 0, 0};
    p.turns["Head"] = {-0.2f * rear + 0.35f * sit, 0, 0.3f * sit};
    for (const char* s : {".L", ".R"}) {
      const std::string side = s;
      p.turns["FrontUpperLeg" + side] = {-0.5f * rear + 0.45f * sit, 0, 0};
      p.turns["BackLeg" + side] = {-1.1f * sit, 0, 0};
      p.turns["BackUpperLeg" + side] = {1.3f * sit, 0, 0};
      p.turns["BackLowerLeg" + side] = {-0.7f * sit, 0, 0};
    }
    p.turns["Ear1.L"] = {0.9f * rear + 0.3f * sit, 0, 0.3f};
    p.turns["Ear1.R"] = {0.9f * rear + 0.3f * sit, 0, -0.3f};
    p.turns["Tail1"] = {0.3f * sit, 0, 0};
    p.lift = 0.05f * rear - 0.24f * sit;
    return p;
  });
}

}  // namespace

bool write_fox(const std::string& path) {
  FoxBuilder fox;
  build_mesh(fox);
  GlbWriter writer;
  const std::map<std::string, std::pair<glm::vec3, float>> colours = {
      {"Fur", {{0.91f, 0.47f, 0.17f}, 0.85f}},  {"White", {{0.97f, 0.94f, 0.88f}, 0.9f}},
      {"Dark", {{0.23f, 0.16f, 0.14f}, 0.9f}},  {"Eye", {{0.1f, 0.08f, 0.08f}, 0.4f}},
      {"EyeWhite", {{1.0f, 1.0f, 1.0f}, 0.4f}}, {"Nose", {{0.14f, 0.1f, 0.1f}, 0.5f}},
  };
  std::vector<std::pair<MeshData, int>> list;
  int triangles = 0;
  for (const auto& [key, mesh] : fox.parts) {
    const auto& [colour, roughness] = colours.at(key);
    list.emplace_back(mesh, writer.add_material("MAT_Fox_" + key, colour, roughness));
    triangles += mesh.triangle_count();
  }
  for (const BoneSpec& b : BONES) writer.add_bone(b.name, b.parent ? bone_index(b.parent) : -1, b.position);
  writer.add_mesh_node("Fox", list, true);
  add_clips(writer);
  report_gallop();
  const bool ok = writer.write(path);
  std::printf("%s %s (%d triangles, %d bones, 6 clips)\n", ok ? "wrote" : "FAILED", path.c_str(), triangles,
              BONE_COUNT);
  return ok;
}
