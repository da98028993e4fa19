/*
 * Turns the bytes of a binary glTF file into shared meshes, materials, node templates, a rest
 * skeleton and animation clips, then builds scene nodes from them. Loading runs in dependent
 * stages: materials come before the surfaces that point at them, meshes before nodes, and nodes
 * before the skeleton and clips. The graph check has to precede these stages, because the later
 * walks up parents and down children have no cycle guard of their own. Joints of the first skin
 * leave the node tree and become bones, while skinned surfaces are gathered in one list beside it.
 */
#include "runner/gl/gltf_model.h"

#include <tiny_gltf.h>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <map>

namespace {

// glTF colour factors are linear while Material keeps its plain colours in sRGB, so load passes
// them through this curve. Linear 0.5 comes out near 0.735. The clamp means an emissive factor
// above 1 ends up as 1.
float linear_to_srgb(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1.0f / 2.4f) - 0.055f;
}

// A number at any byte of a buffer: a file's views need not be aligned.
template <typename T>
T read_as(const unsigned char* p) {
  T value;
  std::memcpy(&value, p, sizeof value);
  return value;
}

// Reads any accessor as rows of up to four floats (normalised integers become 0..1).
std::vector<glm::vec4> read_accessor(const tinygltf::Model& model, int index) {
  std::vector<glm::vec4> rows;
  if (index < 0 || index >= int(model.accessors.size())) return rows;
  const tinygltf::Accessor& accessor = model.accessors[index];
  if (accessor.bufferView < 0 || accessor.bufferView >= int(model.bufferViews.size())) return rows;
  const tinygltf::BufferView& view = model.bufferViews[accessor.bufferView];
  if (view.buffer < 0 || view.buffer >= int(model.buffers.size())) return rows;
  const tinygltf::Buffer& buffer = model.buffers[view.buffer];
  const int components = tinygltf::GetNumComponentsInType(accessor.type);
  const int component_size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  if (components <= 0 || component_size <= 0 || accessor.count == 0) return rows;
  const int stride = accessor.ByteStride(view) > 0 ? accessor.ByteStride(view) : components * component_size;
  // Every row must lie inside the buffer; a damaged file's offsets and counts may be so
  // large that adding them up would wrap around.
  const size_t size = buffer.data.size();
  if (view.byteOffset > size || accessor.byteOffset > size - view.byteOffset) return rows;
  const size_t start = view.byteOffset + accessor.byteOffset;
  const size_t row_bytes = size_t(components) * size_t(component_size);
  // Dividing the space left, instead of multiplying the count, avoids the overflow. With 100
  // bytes, start 40 and tightly packed rows of 12, (100 - 40 - 12) / 12 is 4, so count - 1 may
  // reach 4 and five rows fit exactly.
  if (row_bytes > size - start || accessor.count - 1 > (size - start - row_bytes) / size_t(stride))
    return rows;
  rows.resize(accessor.count, glm::vec4(0.0f));
  for (size_t i = 0; i < accessor.count; ++i) {
    const unsigned char* at = buffer.data.data() + start + i * stride;
    for (int c = 0; c < std::min(components, 4); ++c) {
      const unsigned char* p = at + c * component_size;
      float value = 0.0f;
      switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
          value = read_as<float>(p);
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
          value = *p / (accessor.normalized ? 255.0f : 1.0f);
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
          value = read_as<uint16_t>(p) / (accessor.normalized ? 65535.0f : 1.0f);
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
          value = float(read_as<uint32_t>(p));
          break;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
          value = read_as<int16_t>(p);
          break;
        case TINYGLTF_COMPONENT_TYPE_BYTE:
          value = read_as<int8_t>(p);
          break;
        default:
          break;
      }
      rows[i][c] = value;
    }
  }
  return rows;
}

std::vector<uint32_t> read_indices(const tinygltf::Model& model, int index, size_t vertex_count) {
  std::vector<uint32_t> indices;
  // A primitive without an index accessor uses its vertices in order, so the indices are 0, 1, 2
  // and so on.
  if (index < 0) {
    for (size_t i = 0; i < vertex_count; ++i) indices.push_back(uint32_t(i));
    return indices;
  }
  // A value no vertex can have (a damaged file) becomes one past every vertex, which the
  // caller refuses, instead of a conversion that overflows.
  for (const glm::vec4& row : read_accessor(model, index))
    indices.push_back(row.x >= 0 && row.x < float(vertex_count) ? uint32_t(row.x) : uint32_t(vertex_count));
  return indices;
}

// Parts the node does not give are left untouched, so the caller must pass in the identity values
// it wants as defaults. A full matrix takes precedence over the separate parts, and its skew and
// perspective are discarded.
void node_trs(const tinygltf::Node& node, glm::vec3& t, glm::quat& r, glm::vec3& s) {
  if (node.matrix.size() == 16) {
    glm::mat4 m;
    for (int i = 0; i < 16; ++i) glm::value_ptr(m)[i] = float(node.matrix[i]);
    glm::vec3 skew;
    glm::vec4 perspective;
    glm::decompose(m, s, r, t, skew, perspective);
    return;
  }
  if (node.translation.size() == 3)
    t = glm::vec3(node.translation[0], node.translation[1], node.translation[2]);
  // glTF stores a quaternion as x, y, z, w but this constructor takes w first, hence element 3 in
  // front. The file's 0, 0, 0, 1 is thus the identity.
  if (node.rotation.size() == 4)
    r = glm::quat(float(node.rotation[3]), float(node.rotation[0]), float(node.rotation[1]),
                  float(node.rotation[2]));
  if (node.scale.size() == 3) s = glm::vec3(node.scale[0], node.scale[1], node.scale[2]);
}

// Scale applies first, then rotation, then translation: a point at x = 1 with scale 2 and a shift
// of 3 lands at 5, not 8.
glm::mat4 compose(const glm::vec3& t, const glm::quat& r, const glm::vec3& s) {
  return glm::translate(glm::mat4(1.0f), t) * glm::mat4_cast(r) * glm::scale(glm::mat4(1.0f), s);
}

// The node graph a file may give: children, scene roots and joints inside the node list,
// every node with at most one parent, and no node its own ancestor.
bool graph_is_sound(const tinygltf::Model& model) {
  const int n = int(model.nodes.size());
  std::vector<int> parent(n, -1);
  for (int i = 0; i < n; ++i)
    for (int child : model.nodes[i].children) {
      // The parent test also refuses a child listed twice by the same node, since the first
      // mention has already set its parent.
      if (child < 0 || child >= n || child == i || parent[child] >= 0) return false;
      parent[child] = i;
    }
  // Among n nodes a walk to the root takes at most n - 1 steps, so exceeding n proves a loop. Two
  // nodes that are each other's child pass the single-parent test above and are caught here on the
  // third step.
  for (int i = 0; i < n; ++i) {
    int steps = 0;
    for (int p = parent[i]; p >= 0; p = parent[p])
      if (++steps > n) return false;
  }
  for (const tinygltf::Scene& scene : model.scenes)
    for (int node : scene.nodes)
      if (node < 0 || node >= n) return false;
  for (const tinygltf::Skin& skin : model.skins) {
    std::vector<bool> seen(n, false);
    for (int joint : skin.joints) {
      // A repeated joint is refused because load maps each node to exactly one bone number; a
      // second entry would overwrite the first and leave two bones sharing a node.
      if (joint < 0 || joint >= n || seen[joint]) return false;
      seen[joint] = true;
    }
  }
  return true;
}

}  // namespace

// Failure to open, parse or pass the graph check ends the load with nullptr. Later problems are
// local: a bad primitive or animation channel is skipped and the rest of the model is kept.
std::shared_ptr<GltfModel> GltfModel::load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    qWarning("Could not load model: %s", qPrintable(path));
    return nullptr;
  }
  const QByteArray bytes = file.readAll();
  tinygltf::TinyGLTF loader;
  tinygltf::Model model;
  std::string error, warning;
  const bool ok = loader.LoadBinaryFromMemory(&model, &error, &warning,
                                              reinterpret_cast<const unsigned char*>(bytes.constData()),
                                              unsigned(bytes.size()));
  if (!ok) {
    qWarning("Could not load model: %s (%s)", qPrintable(path), error.c_str());
    return nullptr;
  }
  if (!graph_is_sound(model)) {
    qWarning("Could not load model: %s (broken node graph)", qPrintable(path));
    return nullptr;
  }
  // Only the first skin counts, here and below; its joint count is the limit for the bone numbers
  // stored in vertices.
  const size_t joint_count = model.skins.empty() ? 0 : model.skins[0].joints.size();

  auto result = std::shared_ptr<GltfModel>(new GltfModel());
  result->source = path;

  for (const tinygltf::Material& m : model.materials) {
    auto material = std::make_shared<Material>();
    material->name = QString::fromStdString(m.name);
    const auto& factor = m.pbrMetallicRoughness.baseColorFactor;
    if (factor.size() >= 3)
      material->base_colour = glm::vec3(linear_to_srgb(float(factor[0])), linear_to_srgb(float(factor[1])),
                                        linear_to_srgb(float(factor[2])));
    if (factor.size() == 4) material->alpha = float(factor[3]);
    material->roughness = float(m.pbrMetallicRoughness.roughnessFactor);
    if (m.emissiveFactor.size() == 3)
      material->emission =
          glm::vec3(linear_to_srgb(float(m.emissiveFactor[0])), linear_to_srgb(float(m.emissiveFactor[1])),
                    linear_to_srgb(float(m.emissiveFactor[2])));
    material->double_sided = m.doubleSided;
    material->transparent = m.alphaMode == "BLEND";
    result->material_list.push_back(material);
  }
  // Shared by every primitive of this model that names no valid material. It is not put in
  // material_list, so it cannot be found through material() or materials().
  auto fallback_material = Material::lit(glm::vec3(0.8f));

  // Meshes, as lists of surfaces.
  std::vector<std::vector<MeshSurface>> meshes;
  for (const tinygltf::Mesh& m : model.meshes) {
    std::vector<MeshSurface> surfaces;
    for (const tinygltf::Primitive& primitive : m.primitives) {
      // A mode of -1 means the file left it unset, which glTF defines as triangles. Points, lines,
      // strips and fans are passed over.
      if (primitive.mode != -1 && primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;
      // Returns the accessor number or -1, which read_accessor answers with an empty list, so
      // optional attributes need no separate test.
      auto attribute = [&](const char* name) {
        auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? -1 : found->second;
      };
      const auto positions = read_accessor(model, attribute("POSITION"));
      if (positions.empty()) continue;
      const auto normals = read_accessor(model, attribute("NORMAL"));
      const auto uvs = read_accessor(model, attribute("TEXCOORD_0"));
      const auto joints = read_accessor(model, attribute("JOINTS_0"));
      const auto weights = read_accessor(model, attribute("WEIGHTS_0"));
      MeshData data;
      for (size_t i = 0; i < positions.size(); ++i) {
        data.positions.push_back(glm::vec3(positions[i]));
        // Missing normals and texture coordinates are filled in per vertex, so these arrays keep
        // the same length as the positions.
        data.normals.push_back(i < normals.size() ? glm::vec3(normals[i]) : glm::vec3(0, 1, 0));
        data.uvs.push_back(i < uvs.size() ? glm::vec2(uvs[i]) : glm::vec2(0.0f));
      }
      // Every vertex's bones must be bones of the skin.
      const bool joints_sound = std::all_of(joints.begin(), joints.end(), [&](const glm::vec4& j) {
        for (int c = 0; c < 4; ++c)
          if (!(j[c] >= 0 && j[c] < float(std::max<size_t>(joint_count, 1)))) return false;
        return true;
      });
      // Joints and weights are taken together or not at all. MeshData::skinned() looks at the
      // joints alone, and Mesh::prepare then reads a weight for every vertex, so joints without
      // matching weights would make it read past the end.
      if (joints_sound && joints.size() == positions.size() && weights.size() == positions.size()) {
        data.joints = joints;
        data.weights = weights;
      }
      data.indices = read_indices(model, primitive.indices, positions.size());
      const bool indices_ok = std::all_of(data.indices.begin(), data.indices.end(),
                                          [&](uint32_t i) { return i < positions.size(); });
      // Drops this primitive only. An index equal to the vertex count is the mark read_indices
      // leaves for an impossible value. An empty list passes, and Mesh::prepare later declines to
      // upload such a mesh.
      if (!indices_ok || data.indices.size() % 3 != 0) continue;
      auto material = primitive.material >= 0 && primitive.material < int(result->material_list.size())
                          ? result->material_list[primitive.material]
                          : fallback_material;
      surfaces.push_back(MeshSurface{std::make_shared<Mesh>(std::move(data)), material});
    }
    // Pushed even when no surface survived, because node.mesh indexes this list by the file's own
    // mesh numbers.
    meshes.push_back(std::move(surfaces));
  }

  // Nodes; joints of the first skin become the skeleton instead of scene nodes.
  std::map<int, int> joint_of_node;
  const tinygltf::Skin* skin = model.skins.empty() ? nullptr : &model.skins[0];
  if (skin)
    for (int j = 0; j < int(skin->joints.size()); ++j) joint_of_node[skin->joints[j]] = j;
  std::vector<int> parent_of(model.nodes.size(), -1);
  for (int i = 0; i < int(model.nodes.size()); ++i)
    for (int child : model.nodes[i].children)
      if (child >= 0 && child < int(model.nodes.size())) parent_of[child] = i;

  // One template per file node, in the same order, so child, root and joint numbers from the file
  // can be used here unchanged.
  result->nodes.resize(model.nodes.size());
  for (int i = 0; i < int(model.nodes.size()); ++i) {
    const tinygltf::Node& node = model.nodes[i];
    NodeTemplate& t = result->nodes[i];
    t.name = QString::fromStdString(node.name);
    node_trs(node, t.position, t.rotation, t.scale);
    t.children = node.children;
    t.joint = joint_of_node.count(i) > 0;
    if (node.mesh >= 0 && node.mesh < int(meshes.size())) {
      // Surfaces of a skinned node go to the shared list and not to the template, because the
      // bones place them and the node's own transform must not move them a second time. Only
      // surfaces that carry joints are collected.
      t.skinned = skin && node.skin >= 0;
      if (t.skinned) {
        for (const MeshSurface& s : meshes[node.mesh])
          if (s.mesh->skinned()) result->skinned_surfaces.push_back(s);
      } else {
        t.surfaces = meshes[node.mesh];
      }
    }
  }
  // Without a default scene the first one is used. If the chosen number names no scene, every node
  // without a parent becomes a root.
  const int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
  if (scene < int(model.scenes.size()))
    result->roots = model.scenes[scene].nodes;
  else
    for (int i = 0; i < int(model.nodes.size()); ++i)
      if (parent_of[i] < 0) result->roots.push_back(i);

  // Multiplies each ancestor's transform on the left while climbing, giving root * ... * parent *
  // node. The climb ends at the -1 of a parentless node, which only holds because the graph check
  // ruled out loops.
  auto model_space = [&](int node_index) {
    glm::mat4 m(1.0f);
    for (int n = node_index; n >= 0; n = parent_of[n]) {
      const NodeTemplate& t = result->nodes[n];
      m = compose(t.position, t.rotation, t.scale) * m;
    }
    return m;
  };

  if (skin) {
    auto skeleton = std::make_unique<Skeleton>();
    std::vector<glm::mat4> binds;
    // Read only what lies inside the buffer; a skin without usable binds keeps identity ones.
    const int bind_accessor = skin->inverseBindMatrices;
    if (bind_accessor >= 0 && bind_accessor < int(model.accessors.size())) {
      const tinygltf::Accessor& accessor = model.accessors[bind_accessor];
      // Bind matrices are copied directly, since read_accessor keeps just four floats of a row.
      // Each takes 64 bytes, 16 floats of 4, and both glTF and glm store them column by column.
      if (accessor.type == TINYGLTF_TYPE_MAT4 && accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT &&
          accessor.bufferView >= 0 && accessor.bufferView < int(model.bufferViews.size()) &&
          accessor.count > 0) {
        const tinygltf::BufferView& view = model.bufferViews[accessor.bufferView];
        const int stride = accessor.ByteStride(view) > 0 ? accessor.ByteStride(view) : 64;
        const size_t start = view.byteOffset + accessor.byteOffset;
        if (view.buffer >= 0 && view.buffer < int(model.buffers.size()) &&
            start + size_t(stride) * (accessor.count - 1) + 64 <= model.buffers[view.buffer].data.size()) {
          const unsigned char* base = model.buffers[view.buffer].data.data() + start;
          for (size_t i = 0; i < accessor.count; ++i) {
            glm::mat4 m;
            std::memcpy(glm::value_ptr(m), base + i * stride, 64);
            binds.push_back(m);
          }
        }
      }
    }
    // -2 stands for no top bone met yet. It has to differ from -1, which is a real answer meaning
    // that the top bone's node has no parent.
    int top_parent = -2;
    for (int j = 0; j < int(skin->joints.size()); ++j) {
      const int node_index = skin->joints[j];
      const NodeTemplate& t = result->nodes[node_index];
      Skeleton::Bone bone;
      bone.name = t.name;
      const int p = parent_of[node_index];
      // A bone's parent is set only when its direct parent node is a joint too. Testing with count
      // first keeps the [] lookup from adding an entry for an ordinary node.
      bone.parent = p >= 0 && joint_of_node.count(p) ? joint_of_node[p] : -1;
      if (bone.parent < 0 && top_parent == -2) top_parent = p;
      bone.rest_position = t.position;
      bone.rest_rotation = t.rotation;
      bone.rest_scale = t.scale;
      // A skin with fewer bind matrices than joints gets identity for the remainder.
      bone.inverse_bind = j < int(binds.size()) ? binds[j] : glm::mat4(1.0f);
      skeleton->add_bone(bone);
    }
    // Nodes above the joints are not bones, yet their transforms still place the skeleton. The
    // base carries the combined transform of the first top bone's ancestors, for example a parent
    // node that scales the entire rig.
    skeleton->base = top_parent >= 0 ? model_space(top_parent) : glm::mat4(1.0f);
    skeleton->finish();
    skeleton->update();
    result->rest_skeleton = std::move(skeleton);
  }

  for (const tinygltf::Animation& a : model.animations) {
    AnimationClip clip;
    clip.name = QString::fromStdString(a.name);
    for (const tinygltf::AnimationChannel& c : a.channels) {
      // Only channels that move a joint of the first skin are kept; animation of ordinary nodes is
      // skipped, as is any path other than the three below. A clip that loses all its channels
      // still enters the list, under its name and with whatever length it has by default.
      auto joint = joint_of_node.find(c.target_node);
      if (joint == joint_of_node.end() || c.sampler < 0 || c.sampler >= int(a.samplers.size())) continue;
      const tinygltf::AnimationSampler& sampler = a.samplers[c.sampler];
      AnimationClip::Channel channel;
      channel.bone = joint->second;
      if (c.target_path == "translation")
        channel.path = AnimationClip::Path::Translation;
      else if (c.target_path == "rotation")
        channel.path = AnimationClip::Path::Rotation;
      else if (c.target_path == "scale")
        channel.path = AnimationClip::Path::Scale;
      else
        continue;
      channel.step = sampler.interpolation == "STEP";
      for (const glm::vec4& row : read_accessor(model, sampler.input)) channel.times.push_back(row.x);
      channel.values = read_accessor(model, sampler.output);
      if (sampler.interpolation == "CUBICSPLINE" && channel.values.size() == channel.times.size() * 3) {
        // Keep the key values, drop the tangents: a close enough curve for our clips.
        std::vector<glm::vec4> keys;
        // A cubic spline stores three rows per key: in-tangent, value, out-tangent. For two keys
        // that is six rows, of which rows 1 and 4 are kept.
        for (size_t i = 0; i < channel.times.size(); ++i) keys.push_back(channel.values[i * 3 + 1]);
        channel.values = keys;
      }
      // Each time needs exactly one value, and the call to back() below needs at least one time.
      if (channel.values.size() != channel.times.size() || channel.times.empty()) continue;
      // Key times must rise: a clip is looked up by a binary search over them.
      const bool rising =
          std::all_of(channel.times.begin(), channel.times.end(), [](float t) { return std::isfinite(t); }) &&
          std::is_sorted(channel.times.begin(), channel.times.end());
      // Equal neighbouring times are accepted, falling ones are not. Finite values are checked
      // before the order because NaN would make the sortedness test meaningless.
      if (!rising) continue;
      // The times are sorted, so the last is the channel's latest, and the clip lasts as long as
      // its longest channel.
      clip.length = std::max(clip.length, channel.times.back());
      clip.channels.push_back(std::move(channel));
    }
    result->clip_list.push_back(std::move(clip));
  }
  return result;
}

// Copies a template and its subtree recursively; the surfaces copied still point at the model's
// own meshes and materials. A joint child is skipped together with everything below it, so an
// ordinary node hanging under a bone does not appear in the copy.
std::unique_ptr<SceneNode> GltfModel::copy_node(int index) const {
  const NodeTemplate& t = nodes[index];
  auto node = std::make_unique<SceneNode>(t.name);
  node->position = t.position;
  node->rotation = t.rotation;
  node->scale = t.scale;
  node->surfaces = t.surfaces;
  for (int child : t.children)
    if (child >= 0 && child < int(nodes.size()) && !nodes[child].joint) node->add_child(copy_node(child));
  return node;
}

// Each call builds a new tree under a root named after the file. Roots that are joints are left
// out, since the skeleton stands in for them.
std::unique_ptr<SceneNode> GltfModel::instantiate() const {
  auto root = std::make_unique<SceneNode>(QFileInfo(source).completeBaseName());
  for (int index : roots)
    if (index >= 0 && index < int(nodes.size()) && !nodes[index].joint) root->add_child(copy_node(index));
  if (rest_skeleton && !skinned_surfaces.empty()) {
    // Skinned vertices live in the skeleton's space, which is the model root's.
    SceneNode* skin_node = root->create_child(QStringLiteral("Skin"));
    skin_node->surfaces = skinned_surfaces;
    // A fresh Skeleton object per copy lets each instance be posed without moving the others or
    // the rest skeleton.
    skin_node->skeleton = std::make_shared<Skeleton>(*rest_skeleton);
  }
  return root;
}

// If several materials share a name, the first in file order is returned.
std::shared_ptr<Material> GltfModel::material(const QString& name) const {
  for (const auto& m : material_list)
    if (m->name == name) return m;
  return nullptr;
}

// The pointer leads into clip_list, so it is valid only as long as the model itself lives.
const AnimationClip* GltfModel::clip(const QString& name) const {
  for (const AnimationClip& c : clip_list)
    if (c.name == name) return &c;
  return nullptr;
}
