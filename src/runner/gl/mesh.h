#pragma once

#include <memory>

#include "runner/gl/gl_handle.h"
#include "runner/gl/mesh_data.h"

// A mesh shared by every object that shows it: its CPU data stays for tests and bounds, its
// GPU buffers are made on first draw. The interleaved vertex layout is fixed:
// position (location 0), normal (1), uv (2), joints (3), weights (4).
class Mesh {
 public:
  explicit Mesh(MeshData data);

  const MeshData& data() const { return source; }
  glm::vec3 bounds_centre() const { return centre; }
  float bounds_radius() const { return radius; }
  int index_count() const { return int(source.indices.size()); }
  bool skinned() const { return source.skinned(); }

  // Uploads once per device (a new GL context, after the old one was lost, uploads again).
  bool prepare(const std::shared_ptr<GlDevice>& device);
  uint32_t vertex_array() const { return vao.get(); }

 private:
  MeshData source;
  glm::vec3 centre;
  float radius;
  uint64_t uploaded_to = 0;  // serial of the device holding the GPU copy
  GlVertexArray vao;
  GlBuffer vertices;
  GlBuffer elements;
};
