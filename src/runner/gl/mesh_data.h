#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

// Triangle geometry on the CPU: positions, normals, texture coordinates and indices, plus
// joints and weights for skinned meshes. Counter-clockwise triangles face their normals.
class MeshData {
 public:
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  std::vector<glm::vec4> joints;   // bone indices as floats, empty unless skinned
  std::vector<glm::vec4> weights;  // one weight per joint, empty unless skinned
  std::vector<uint32_t> indices;

  int vertex_count() const { return int(positions.size()); }
  int triangle_count() const { return int(indices.size() / 3); }
  bool skinned() const { return !joints.empty() && joints.size() == positions.size(); }

  uint32_t add_vertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv);
  // Two triangles (0, 1, 2) and (0, 2, 3).
  void add_quad(const glm::vec3 corners[4], const glm::vec3& normal, const glm::vec2 uv[4]);
  // Appends another mesh moved by a transform; normals follow the transform's inverse transpose.
  void append(const MeshData& other, const glm::mat4& transform = glm::mat4(1.0f));
  void reserve(int vertices, int indices);

  // Bounding sphere around the positions' box.
  glm::vec3 bounds_centre() const;
  float bounds_radius() const;
};
