#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "runner/gl/mesh_data.h"

// Collects meshes, materials, an optional skin and clips, and writes one binary glTF file.
class GlbWriter {
 public:
  struct Key {
    float time;
    glm::vec4 value;  // rotations as (x, y, z, w)
  };

  // Returns the material index; colours are sRGB as designers write them.
  int add_material(const std::string& name, const glm::vec3& colour_srgb, float roughness = 0.9f);
  // One node with one mesh of several parts (a part per material).
  void add_mesh_node(const std::string& node_name, const std::vector<std::pair<MeshData, int>>& parts,
                     bool skinned = false);
  // Bones in order; parent -1 for the top one. Positions are relative to the parent.
  int add_bone(const std::string& name, int parent, const glm::vec3& position);
  void add_rotation_clip(const std::string& name, int bone, const std::vector<Key>& keys);
  // A clip of several tracks; a translation track's keys hold positions in (x, y, z).
  struct Track {
    int bone;
    bool translation;
    std::vector<Key> keys;
  };
  void add_clip(const std::string& name, const std::vector<Track>& tracks);

  bool write(const std::string& path) const;

 private:
  struct Part {
    MeshData mesh;
    int material;
  };
  struct MeshNode {
    std::string name;
    std::vector<Part> parts;
    bool skinned;
  };
  struct Bone {
    std::string name;
    int parent;
    glm::vec3 position;
  };
  struct Clip {
    std::string name;
    std::vector<Track> tracks;
  };
  struct MaterialEntry {
    std::string name;
    glm::vec3 colour;
    float roughness;
  };
  std::vector<MaterialEntry> materials;
  std::vector<MeshNode> nodes;
  std::vector<Bone> bones;
  std::vector<Clip> clips;
};
