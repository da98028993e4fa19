/*
 * Collects materials, bones, mesh nodes and clips in member lists and turns them into one binary
 * glTF file when write() is called. The indices returned for materials and bones hold as glTF
 * indices because write() emits those lists in order, with bone nodes ahead of mesh nodes. Vertex,
 * index, skin and animation data all pass through add_accessor() and add_view() into a single
 * buffer. write() is const and builds a fresh model, so entries may be added afterwards and the
 * file written again.
 */
#include "glb_writer.h"

#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace {

// glTF stores base colours as linear values, while callers give sRGB. An input of 0.9 becomes
// about 0.787; values up to 0.04045 use the straight segment.
float srgb_to_linear(float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); }

// Appends raw bytes to the one buffer as a new view and returns the view's index.
int add_view(tinygltf::Model& model, const void* data, size_t bytes, int target) {
  // Padding comes before the offset is read: glTF wants an accessor's start to be a multiple of
  // its component size, and 4 covers the floats, 32-bit indices and 16-bit joints used here.
  auto& buffer = model.buffers[0].data;
  while (buffer.size() % 4) buffer.push_back(0);
  tinygltf::BufferView view;
  view.buffer = 0;
  view.byteOffset = buffer.size();
  view.byteLength = bytes;
  // 0 means no target, as for inverse bind matrices and animation data, which are neither vertices
  // nor indices.
  if (target) view.target = target;
  const auto* p = static_cast<const unsigned char*>(data);
  buffer.insert(buffer.end(), p, p + bytes);
  model.bufferViews.push_back(view);
  return int(model.bufferViews.size() - 1);
}

// Gives count tightly packed elements a view of their own and returns the accessor's index.
// element_bytes has to match type and component, for example 12 for a VEC3 of floats.
int add_accessor(tinygltf::Model& model, const void* data, size_t count, int type, int component,
                 size_t element_bytes, int target, std::vector<double> min = {},
                 std::vector<double> max = {}) {
  tinygltf::Accessor accessor;
  accessor.bufferView = add_view(model, data, count * element_bytes, target);
  accessor.count = count;
  accessor.type = type;
  accessor.componentType = component;
  accessor.minValues = std::move(min);
  accessor.maxValues = std::move(max);
  model.accessors.push_back(accessor);
  return int(model.accessors.size() - 1);
}

}  // namespace

int GlbWriter::add_material(const std::string& name, const glm::vec3& colour_srgb, float roughness) {
  materials.push_back({name, colour_srgb, roughness});
  return int(materials.size() - 1);
}

// Every part needs at least one vertex, since write() starts its bounds from positions[0].
void GlbWriter::add_mesh_node(const std::string& node_name,
                              const std::vector<std::pair<MeshData, int>>& parts, bool skinned) {
  MeshNode node{node_name, {}, skinned};
  for (const auto& [mesh, material] : parts) node.parts.push_back({mesh, material});
  nodes.push_back(std::move(node));
}

// position is relative to the parent, and a negative parent marks a root. Passing an index
// returned earlier keeps the chain free of loops, which the walk in write() needs in order to end.
int GlbWriter::add_bone(const std::string& name, int parent, const glm::vec3& position) {
  bones.push_back({name, parent, position});
  return int(bones.size() - 1);
}

void GlbWriter::add_rotation_clip(const std::string& name, int bone, const std::vector<Key>& keys) {
  clips.push_back({name, {{bone, false, keys}}});
}

void GlbWriter::add_clip(const std::string& name, const std::vector<Track>& tracks) {
  clips.push_back({name, tracks});
}

bool GlbWriter::write(const std::string& path) const {
  tinygltf::Model model;
  model.asset.version = "2.0";
  model.asset.generator = "zelvory tools/models";
  // add_view() writes to buffers[0], so the buffer has to exist before the first accessor is
  // added.
  model.buffers.resize(1);
  tinygltf::Scene scene;

  for (const MaterialEntry& m : materials) {
    tinygltf::Material material;
    material.name = m.name;
    material.pbrMetallicRoughness.baseColorFactor = {srgb_to_linear(m.colour.r), srgb_to_linear(m.colour.g),
                                                     srgb_to_linear(m.colour.b), 1.0};
    material.pbrMetallicRoughness.metallicFactor = 0.0;
    material.pbrMetallicRoughness.roughnessFactor = m.roughness;
    model.materials.push_back(material);
  }

  // Bones first, so that mesh nodes can name the skin.
  const int first_bone_node = 0;
  for (const Bone& b : bones) {
    tinygltf::Node node;
    node.name = b.name;
    node.translation = {b.position.x, b.position.y, b.position.z};
    model.nodes.push_back(node);
  }
  // A second pass, so that every bone's node exists before children are linked to it.
  for (int i = 0; i < int(bones.size()); ++i) {
    if (bones[i].parent >= 0)
      model.nodes[first_bone_node + bones[i].parent].children.push_back(first_bone_node + i);
    else
      scene.nodes.push_back(first_bone_node + i);
  }
  if (!bones.empty()) {
    tinygltf::Skin skin;
    std::vector<glm::mat4> inverse_binds;
    for (int i = 0; i < int(bones.size()); ++i) {
      // Walks from the bone up to its root, putting each ancestor's translation in front. Bones
      // have no rest rotation, so this is a sum: Tip at (0, 1, 0) under Root at the origin gets an
      // inverse bind that moves by (0, -1, 0).
      glm::mat4 global(1.0f);
      for (int b = i; b >= 0; b = bones[b].parent)
        global = glm::translate(glm::mat4(1.0f), bones[b].position) * global;
      inverse_binds.push_back(glm::inverse(global));
      skin.joints.push_back(first_bone_node + i);
    }
    skin.inverseBindMatrices = add_accessor(model, inverse_binds.data(), inverse_binds.size(),
                                            TINYGLTF_TYPE_MAT4, TINYGLTF_COMPONENT_TYPE_FLOAT, 64, 0);
    // Names bone 0, so the first bone added has to be the root of the rest.
    skin.skeleton = first_bone_node;
    model.skins.push_back(skin);
  }

  for (const MeshNode& n : nodes) {
    tinygltf::Mesh mesh;
    mesh.name = n.name;
    for (const Part& part : n.parts) {
      const MeshData& m = part.mesh;
      // glTF requires min and max on POSITION accessors.
      glm::vec3 low = m.positions[0], high = m.positions[0];
      for (const glm::vec3& p : m.positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
      }
      tinygltf::Primitive primitive;
      primitive.mode = TINYGLTF_MODE_TRIANGLES;
      primitive.material = part.material;
      primitive.attributes["POSITION"] = add_accessor(
          model, m.positions.data(), m.positions.size(), TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT,
          12, TINYGLTF_TARGET_ARRAY_BUFFER, {low.x, low.y, low.z}, {high.x, high.y, high.z});
      primitive.attributes["NORMAL"] =
          add_accessor(model, m.normals.data(), m.normals.size(), TINYGLTF_TYPE_VEC3,
                       TINYGLTF_COMPONENT_TYPE_FLOAT, 12, TINYGLTF_TARGET_ARRAY_BUFFER);
      primitive.attributes["TEXCOORD_0"] =
          add_accessor(model, m.uvs.data(), m.uvs.size(), TINYGLTF_TYPE_VEC2, TINYGLTF_COMPONENT_TYPE_FLOAT,
                       8, TINYGLTF_TARGET_ARRAY_BUFFER);
      if (n.skinned && m.skinned()) {
        std::vector<uint16_t> joints;
        // Joint numbers arrive as floats, but JOINTS_0 has to be an integer type. The accessor
        // counts vertices, not shorts: 72 vertices give 288 shorts in 72 elements of 8 bytes.
        for (const glm::vec4& j : m.joints)
          for (int c = 0; c < 4; ++c) joints.push_back(uint16_t(j[c]));
        primitive.attributes["JOINTS_0"] =
            add_accessor(model, joints.data(), m.joints.size(), TINYGLTF_TYPE_VEC4,
                         TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, 8, TINYGLTF_TARGET_ARRAY_BUFFER);
        primitive.attributes["WEIGHTS_0"] =
            add_accessor(model, m.weights.data(), m.weights.size(), TINYGLTF_TYPE_VEC4,
                         TINYGLTF_COMPONENT_TYPE_FLOAT, 16, TINYGLTF_TARGET_ARRAY_BUFFER);
      }
      primitive.indices =
          add_accessor(model, m.indices.data(), m.indices.size(), TINYGLTF_TYPE_SCALAR,
                       TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, 4, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
      mesh.primitives.push_back(primitive);
    }
    model.meshes.push_back(mesh);
    tinygltf::Node node;
    node.name = n.name;
    node.mesh = int(model.meshes.size() - 1);
    // Skinned nodes share the one skin; with no bones the node gets none.
    if (n.skinned && !model.skins.empty()) node.skin = 0;
    model.nodes.push_back(node);
    scene.nodes.push_back(int(model.nodes.size() - 1));
  }

  for (const Clip& c : clips) {
    tinygltf::Animation animation;
    animation.name = c.name;
    for (const Track& track : c.tracks) {
      std::vector<float> times;
      std::vector<glm::vec4> values;
      std::vector<glm::vec3> positions;
      for (const Key& k : track.keys) {
        times.push_back(k.time);
        values.push_back(k.value);
        positions.push_back(glm::vec3(k.value));
      }
      tinygltf::AnimationSampler sampler;
      // A track needs at least one key, in ascending time, because the first and last times serve
      // as the accessor's min and max.
      sampler.input = add_accessor(model, times.data(), times.size(), TINYGLTF_TYPE_SCALAR,
                                   TINYGLTF_COMPONENT_TYPE_FLOAT, 4, 0, {times.front()}, {times.back()});
      // Animated values replace the bone's own translation, so keys hold the full position
      // relative to the parent, not an offset from rest.
      if (track.translation)
        sampler.output = add_accessor(model, positions.data(), positions.size(), TINYGLTF_TYPE_VEC3,
                                      TINYGLTF_COMPONENT_TYPE_FLOAT, 12, 0);
      else
        sampler.output = add_accessor(model, values.data(), values.size(), TINYGLTF_TYPE_VEC4,
                                      TINYGLTF_COMPONENT_TYPE_FLOAT, 16, 0);
      sampler.interpolation = "LINEAR";
      animation.samplers.push_back(sampler);
      tinygltf::AnimationChannel channel;
      channel.sampler = int(animation.samplers.size() - 1);
      channel.target_node = first_bone_node + track.bone;
      channel.target_path = track.translation ? "translation" : "rotation";
      animation.channels.push_back(channel);
    }
    model.animations.push_back(animation);
  }

  model.scenes.push_back(scene);
  model.defaultScene = 0;
  tinygltf::TinyGLTF writer;
  // The flags embed images and buffers, turn pretty printing off and select the binary container.
  return writer.WriteGltfSceneToFile(&model, path, true, true, false, true);
}
