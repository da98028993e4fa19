/*
 * Gathers triangle geometry in parallel arrays and measures its bounds. New vertices go at the
 * end, so existing indices stay valid, and code that adds a shape notes the vertex count first to
 * offset its own indices.
 */
#include "runner/gl/mesh_data.h"

#include <algorithm>

uint32_t MeshData::add_vertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
  positions.push_back(position);
  normals.push_back(normal);
  uvs.push_back(uv);
  return uint32_t(positions.size() - 1);
}

void MeshData::add_quad(const glm::vec3 corners[4], const glm::vec3& normal, const glm::vec2 uv[4]) {
  const uint32_t base = uint32_t(positions.size());
  for (int i = 0; i < 4; ++i) add_vertex(corners[i], normal, uv[i]);
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void MeshData::append(const MeshData& other, const glm::mat4& transform) {
  const uint32_t base = uint32_t(positions.size());
  // Keeps normals perpendicular under uneven scale: doubling x turns (1, 1, 0) into (0.5, 1, 0)
  // before normalising. The transform must be invertible, and the other mesh needs a normal for
  // every vertex.
  const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  reserve(vertex_count() + other.vertex_count(), int(indices.size() + other.indices.size()));
  for (int i = 0; i < other.vertex_count(); ++i) {
    positions.push_back(glm::vec3(transform * glm::vec4(other.positions[i], 1.0f)));
    normals.push_back(glm::normalize(normal_matrix * other.normals[i]));
    uvs.push_back(i < int(other.uvs.size()) ? other.uvs[i] : glm::vec2(0.0f));
  }
  if (other.skinned() && (skinned() || base == 0)) {
    joints.insert(joints.end(), other.joints.begin(), other.joints.end());
    weights.insert(weights.end(), other.weights.begin(), other.weights.end());
  }
  for (uint32_t index : other.indices) indices.push_back(base + index);
}

void MeshData::reserve(int vertex_total, int index_total) {
  positions.reserve(vertex_total);
  normals.reserve(vertex_total);
  uvs.reserve(vertex_total);
  indices.reserve(index_total);
}

// This is the middle of the axis-aligned box, not the average of the vertices; an empty mesh gives
// the origin.
glm::vec3 MeshData::bounds_centre() const {
  if (positions.empty()) return glm::vec3(0.0f);
  glm::vec3 low = positions[0], high = positions[0];
  for (const glm::vec3& p : positions) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  return (low + high) * 0.5f;
}

// Measured to the farthest actual vertex, so it can be smaller than half the box's diagonal.
float MeshData::bounds_radius() const {
  const glm::vec3 centre = bounds_centre();
  float radius = 0.0f;
  for (const glm::vec3& p : positions) radius = std::max(radius, glm::length(p - centre));
  return radius;
}
