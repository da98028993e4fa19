// Writes the runner's woodland models, its fox (and the skinned test model) as binary glTF files.
// Usage: generate_models <repository root>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <string>

#include "fox_model.h"
#include "glb_writer.h"
#include "runner/gl/mesh_generators.h"

namespace {

constexpr float PI = 3.14159265f;

// Colours close to the world's woodland palette, so a model looks right even unrecoloured.
const std::map<std::string, glm::vec3> PALETTE = {
    {"Bark", {0.24f, 0.115f, 0.049f}},     {"BarkLight", {0.39f, 0.225f, 0.1f}},
    {"Birch", {0.88f, 0.86f, 0.72f}},      {"BirchMark", {0.17f, 0.14f, 0.095f}},
    {"LeafDeep", {0.07f, 0.24f, 0.14f}},   {"LeafMid", {0.2f, 0.4f, 0.13f}},
    {"LeafLight", {0.4f, 0.57f, 0.2f}},    {"LeafLime", {0.58f, 0.66f, 0.27f}},
    {"PineDeep", {0.055f, 0.235f, 0.19f}}, {"PineMid", {0.13f, 0.36f, 0.23f}},
};

// The product is translate * yaw * tilt * scale, so a vertex is scaled first, then tilted about Z,
// turned about Y and moved last. A positive tilt swings +Y towards -X, the opposite sense to
// limb().
glm::mat4 place(glm::vec3 position, float yaw = 0.0f, float tilt = 0.0f, glm::vec3 scale = glm::vec3(1.0f)) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
  m = glm::rotate(m, yaw, glm::vec3(0, 1, 0));
  m = glm::rotate(m, tilt, glm::vec3(0, 0, 1));
  return glm::scale(m, scale);
}

// Parts of one model, merged per material so that a model costs one draw per colour. A far
// builder writes the model's copy for the distance ("<name>_Far"): the same parts with fewer
// segments and without the smallest details, about a third of the triangles.
class ModelBuilder {
 public:
  explicit ModelBuilder(bool far) : far(far) {}
  const bool far;
  // Segments around a trunk or cone of `near` segments.
  int around(int near) const { return far ? std::max(5, near * 2 / 3) : near; }
  // The first use of a key creates its empty mesh. A key that PALETTE lacks is accepted here and
  // makes PALETTE.at() throw in write().
  void add(const std::string& key, const MeshData& mesh, const glm::mat4& transform) {
    parts[key].append(mesh, transform);
  }
  // A branch or root: a cylinder standing on its foot, leaning out by tilt towards yaw.
  void limb(const std::string& key, glm::vec3 foot, float yaw, float tilt, float r_top, float r_bottom,
            float length) {
    // Applied to the mesh from the last line up: the half-length lift puts the foot at the origin,
    // so both rotations pivot there and not about the middle. Rotating by -tilt swings the top
    // towards +X, and yaw then turns that to (cos yaw, 0, -sin yaw). With length 1.5 and tilt 0.8
    // the tip ends about 1.08 out and 1.05 up from the foot.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), foot);
    m = glm::rotate(m, yaw, glm::vec3(0, 1, 0));
    m = glm::rotate(m, -tilt, glm::vec3(0, 0, 1));
    m = glm::translate(m, glm::vec3(0, length * 0.5f, 0));
    add(key, MeshGenerators::cylinder(r_top, r_bottom, length, far ? 4 : 7), m);
  }
  void blob(const std::string& key, glm::vec3 centre, float r, float h, float yaw = 0.0f) {
    add(key, far ? MeshGenerators::ellipsoid(r, h, 6, 3) : MeshGenerators::ellipsoid(r, h, 8, 5),
        place(centre, yaw));
  }
  bool write(const std::string& model_name, const std::string& folder) {
    const std::string name = model_name + (far ? "_Far" : "");
    GlbWriter writer;
    std::vector<std::pair<MeshData, int>> list;
    // The map iterates in key order, so material indices do not depend on the order of add()
    // calls: the oak gets Bark 0, LeafDeep 1, LeafLight 2 and LeafMid 3.
    for (const auto& [key, mesh] : parts) {
      const int material = writer.add_material("MAT_Woodland_" + key, PALETTE.at(key), 0.94f);
      list.emplace_back(mesh, material);
    }
    writer.add_mesh_node(name, list);
    const std::string path = folder + "/" + name + ".glb";
    const bool ok = writer.write(path);
    int triangles = 0;
    for (const auto& [key, mesh] : parts) triangles += mesh.triangle_count();
    std::printf("%s %s (%d triangles, %zu materials)\n", ok ? "wrote" : "FAILED", path.c_str(), triangles,
                parts.size());
    return ok;
  }

 private:
  std::map<std::string, MeshData> parts;
};

bool oak(const std::string& folder, bool far) {
  ModelBuilder b(far);
  // A 3.0 trunk centred at 1.45 runs from -0.05 to 2.95, so its foot sits slightly below y = 0.
  b.add("Bark", MeshGenerators::cylinder(0.26f, 0.4f, 3.0f, b.around(8)), place({0, 1.45f, 0}));
  b.limb("Bark", {0, 2.2f, 0}, 0.3f, 0.8f, 0.07f, 0.14f, 1.5f);
  b.limb("Bark", {0, 2.5f, 0}, 3.4f, 0.7f, 0.07f, 0.13f, 1.4f);
  b.blob("LeafMid", {0, 4.5f, 0}, 2.0f, 2.7f);
  b.blob("LeafDeep", {1.35f, 3.9f, 0.4f}, 1.35f, 1.8f, 0.5f);
  b.blob("LeafDeep", {-1.25f, 4.0f, -0.5f}, 1.3f, 1.7f, 1.1f);
  b.blob("LeafLight", {0.25f, 5.6f, 0.35f}, 1.15f, 1.4f);
  b.blob("LeafMid", {-0.3f, 4.2f, 1.3f}, 1.1f, 1.4f);
  return b.write("Tree_Oak_D", folder);
}

bool birch(const std::string& folder, bool far) {
  ModelBuilder b(far);
  b.add("Birch", MeshGenerators::cylinder(0.1f, 0.17f, 5.8f, b.around(8)), place({0, 2.85f, 0}));
  // Dark bands on the white bark, sitting on the trunk's surface.
  for (int i = 0; i < (far ? 0 : 9); ++i) {
    const float y = 0.5f + i * 0.55f;
    // The trunk's foot is at 2.85 - 2.9 = -0.05, so y + 0.05 is the height along it, and the
    // radius narrows from 0.17 to 0.1 over 5.8. At i = 4, y is 2.7 and the radius about 0.137.
    // These numbers repeat the cylinder call above and must change with it.
    const float radius = 0.17f - (0.07f * (y + 0.05f) / 5.8f);
    const float yaw = i * 2.3f;
    // Turning +X by yaw about Y gives (cos, 0, -sin), hence the minus: the box's local X axis then
    // points straight out from the trunk.
    glm::mat4 m = place({std::cos(yaw) * radius, y, -std::sin(yaw) * radius}, yaw);
    b.add("BirchMark", MeshGenerators::box(0.05f, 0.06f, 0.22f), m);
  }
  b.limb("Birch", {0, 3.8f, 0}, 0.9f, 0.7f, 0.03f, 0.06f, 1.0f);
  b.blob("LeafLight", {0, 6.0f, 0}, 1.1f, 3.2f);
  b.blob("LeafLime", {0.65f, 5.1f, 0.3f}, 0.8f, 1.8f, 0.4f);
  b.blob("LeafLight", {-0.55f, 6.8f, -0.2f}, 0.7f, 1.6f);
  b.blob("LeafLime", {-0.4f, 4.8f, -0.45f}, 0.6f, 1.2f);
  return b.write("Tree_Birch_C", folder);
}

bool young(const std::string& folder, bool far) {
  ModelBuilder b(far);
  b.add("BarkLight", MeshGenerators::cylinder(0.05f, 0.09f, 1.9f, b.around(7)), place({0, 0.9f, 0}));
  b.limb("BarkLight", {0, 1.2f, 0}, 2.0f, 0.6f, 0.02f, 0.04f, 0.7f);
  b.blob("LeafLime", {0, 2.4f, 0}, 0.95f, 1.55f);
  b.blob("LeafLight", {0.45f, 2.05f, 0.3f}, 0.55f, 0.8f);
  b.blob("LeafLight", {-0.4f, 2.7f, -0.25f}, 0.5f, 0.7f);
  return b.write("Tree_Young_D", folder);
}

bool pine(const std::string& folder, bool far) {
  ModelBuilder b(far);
  b.add("Bark", MeshGenerators::cylinder(0.15f, 0.26f, 2.2f, b.around(8)), place({0, 1.05f, 0}));
  // Per tier: bottom radius, height, height of the centre. Neighbours overlap so that no gap
  // opens: the first spans 1.4 to 4.0, the second 3.1 to 5.3.
  const float tiers[4][3] = {
      {1.95f, 2.6f, 2.7f}, {1.55f, 2.2f, 4.2f}, {1.1f, 1.9f, 5.55f}, {0.65f, 1.4f, 6.75f}};
  // A top radius of 0 makes a cone. With 9 segments a facet covers about 0.7 rad, so the 0.35 yaw
  // step puts a tier's edges midway between those of the tier below.
  for (int i = 0; i < 4; ++i)
    b.add(i % 2 ? "PineMid" : "PineDeep",
          MeshGenerators::cylinder(0.0f, tiers[i][0], tiers[i][1], b.around(9)),
          place({0, tiers[i][2], 0}, i * 0.35f));
  return b.write("Tree_Pine_C", folder);
}

bool ancient(const std::string& folder, bool far) {
  ModelBuilder b(far);
  b.add("Bark", MeshGenerators::cylinder(0.45f, 0.78f, 3.8f, b.around(9)), place({0, 1.8f, 0}));
  // Five limbs 1.3 rad apart reach a yaw of 5.2, leaving about 1.08 rad back to the first, so they
  // ring the trunk almost evenly.
  for (int i = 0; i < 5; ++i) b.limb("BarkLight", {0, 0.25f, 0}, i * 1.3f, 1.25f, 0.08f, 0.28f, 1.5f);
  b.limb("Bark", {0, 3.0f, 0}, 0.2f, 0.85f, 0.12f, 0.26f, 2.3f);
  b.limb("Bark", {0, 3.2f, 0}, 2.5f, 0.75f, 0.12f, 0.24f, 2.2f);
  b.limb("Bark", {0, 3.4f, 0}, 4.3f, 0.7f, 0.1f, 0.22f, 2.0f);
  b.blob("LeafDeep", {0, 6.0f, 0}, 2.9f, 3.1f);
  b.blob("LeafMid", {2.0f, 5.1f, 0.8f}, 2.0f, 2.2f, 0.3f);
  b.blob("LeafMid", {-2.1f, 5.3f, -0.6f}, 1.9f, 2.1f, 0.9f);
  b.blob("LeafDeep", {0.3f, 7.4f, -0.4f}, 1.7f, 1.8f);
  b.blob("LeafLight", {-0.6f, 6.7f, 1.8f}, 1.25f, 1.35f);
  b.blob("LeafMid", {0.8f, 5.4f, -1.9f}, 1.5f, 1.6f);
  return b.write("Tree_Ancient_D", folder);
}

bool hazel(const std::string& folder, bool far) {
  ModelBuilder b(far);
  for (int i = 0; i < 3; ++i) b.limb("BarkLight", {0, 0, 0}, i * 2.1f, 0.35f, 0.015f, 0.03f, 0.9f);
  b.blob("LeafMid", {0, 0.6f, 0}, 0.75f, 1.15f);
  b.blob("LeafLight", {0.55f, 0.5f, 0.25f}, 0.55f, 0.85f, 0.6f);
  b.blob("LeafMid", {-0.5f, 0.45f, -0.2f}, 0.5f, 0.8f);
  b.blob("LeafLight", {0.05f, 1.05f, 0.1f}, 0.45f, 0.65f);
  b.blob("LeafLime", {-0.15f, 0.4f, 0.55f}, 0.4f, 0.6f);
  return b.write("Bush_Hazel_C", folder);
}

bool fern(const std::string& folder, bool far) {
  ModelBuilder b(far);
  const MeshData frond =
      far ? MeshGenerators::ellipsoid(0.13f, 1.0f, 4, 3) : MeshGenerators::ellipsoid(0.13f, 1.0f, 6, 4);
  const int count = 9;
  for (int i = 0; i < count; ++i) {
    // Steps of 40 degrees, with odd fronds turned 0.2 rad further, while the tilt cycles through
    // 0.75, 1.0 and 1.25. For i = 4 the yaw is 2.79 and the tilt 1.0.
    const float yaw = 2.0f * PI * i / count + (i % 2) * 0.2f;
    const float tilt = 0.75f + 0.25f * (i % 3);
    glm::mat4 m = glm::rotate(glm::mat4(1.0f), yaw, glm::vec3(0, 1, 0));
    m = glm::rotate(m, -tilt, glm::vec3(0, 0, 1));
    m = glm::translate(m, glm::vec3(0, 0.45f, 0));
    // Acts on the mesh before the lift and the rotations, so the flattening follows the frond's
    // own Z axis whichever way it leans.
    m = glm::scale(m, glm::vec3(1.0f, 0.9f + 0.1f * (i % 2), 0.28f));
    b.add(i % 2 ? "LeafMid" : "LeafLime", frond, m);
  }
  b.blob("LeafDeep", {0, 0.08f, 0}, 0.2f, 0.25f);
  return b.write("Bush_Fern_C", folder);
}

// A 2 m bar of two bones: "Root" at the foot, "Tip" at 1 m; the upper half bends with "Tip".
bool skinned_bar(const std::string& path) {
  MeshData bar;
  const int levels = 9;
  const float half = 0.15f;
  // Each row holds a side's outward normal and the direction along its width. The second is up x
  // normal, which makes the triangles below run counter-clockwise seen from outside.
  const glm::vec3 sides[4][2] = {
      {{1, 0, 0}, {0, 0, -1}}, {{0, 0, -1}, {-1, 0, 0}}, {{-1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}}};
  for (const auto& side : sides) {
    const glm::vec3 normal = side[0], along = side[1];
    // Sides share no vertices, because a corner needs a different normal on each face. With 18
    // vertices per side, base is 0, 18, 36 and 54.
    const uint32_t base = uint32_t(bar.positions.size());
    for (int k = 0; k < levels; ++k) {
      const float y = 2.0f * k / (levels - 1);
      // Smoothstep from 0 at y = 0.75 to 1 at y = 1.25. Levels are 0.25 apart, so the one at 1.0
      // is the sole mixed one, with 0.5 for each bone.
      const float t = std::clamp((y - 0.75f) / 0.5f, 0.0f, 1.0f);
      const float tip = t * t * (3.0f - 2.0f * t);
      for (int e = 0; e < 2; ++e) {
        const glm::vec3 p = normal * half + along * (e == 0 ? -half : half) + glm::vec3(0, y, 0);
        bar.add_vertex(p, normal, glm::vec2(float(e), y / 2.0f));
        // Joint numbers are add_bone() indices, so Root has to be added before Tip. The two
        // weights sum to 1.
        bar.joints.push_back(glm::vec4(0, 1, 0, 0));
        bar.weights.push_back(glm::vec4(1.0f - tip, tip, 0, 0));
      }
    }
    for (int k = 0; k + 1 < levels; ++k) {
      const uint32_t a = base + k * 2, c = a + 2;
      bar.indices.insert(bar.indices.end(), {a, a + 1, c + 1, a, c + 1, c});
    }
  }
  GlbWriter writer;
  const int material = writer.add_material("MAT_Test_Bar", {0.9f, 0.45f, 0.2f}, 0.8f);
  const int root = writer.add_bone("Root", -1, {0, 0, 0});
  const int tip = writer.add_bone("Tip", root, {0, 1, 0});
  writer.add_mesh_node("Bar", {{bar, material}}, true);
  // A quaternion holds the half angle, so PI / 4 gives a 90 degree turn. The order is x, y, z, w,
  // and the negative z bends the tip towards +X.
  const float s = std::sin(PI / 4), c = std::cos(PI / 4);
  writer.add_rotation_clip("Test_Bend", tip, {{0.0f, {0, 0, 0, 1}}, {1.0f, {0, 0, -s, c}}});
  const bool ok = writer.write(path);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <repository root>\n", argv[0]);
    return 2;
  }
  const std::string root = argv[1];
  const std::string forest = root + "/minigames/forest_runner/assets/forest";
  bool ok = true;
  // The first failed model stops the chain and skips the rest of the woodland set, far copies
  // included.
  for (bool far : {false, true})
    ok = ok && oak(forest, far) && birch(forest, far) && young(forest, far) && pine(forest, far) &&
         ancient(forest, far) && hazel(forest, far) && fern(forest, far);
  // The call stands left of && so that the fox, and the bar after it, are attempted even when an
  // earlier model failed; ok still stays false.
  ok = write_fox(root + "/minigames/forest_runner/assets/fox/lis_refined.glb") && ok;
  ok = skinned_bar(root + "/tests/fixtures/runner/skinned_bar.glb") && ok;
  return ok ? 0 : 1;
}
