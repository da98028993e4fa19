/*
 * Packs a mesh's separate CPU arrays into one interleaved vertex buffer and uploads it with its
 * indices when first needed. The CPU copy is kept, so a changed device serial simply triggers
 * another upload.
 */
#include "runner/gl/mesh.h"

#include "runner/gl/uniform_names.h"

// Members initialise in declaration order, so source must stay declared ahead of the bounds
// computed from it.
Mesh::Mesh(MeshData data)
    : source(std::move(data)), centre(source.bounds_centre()), radius(source.bounds_radius()) {}

bool Mesh::prepare(const std::shared_ptr<GlDevice>& device) {
  if (vao && uploaded_to == device->serial()) return true;
  if (source.indices.empty()) return false;
  uploaded_to = device->serial();
  const bool with_skin = source.skinned();
  // Position, normal and uv take 3 + 3 + 2 floats; skinning adds 4 + 4, raising the stride from 32
  // to 64 bytes.
  const int floats = with_skin ? 16 : 8;
  std::vector<float> packed;
  packed.reserve(size_t(source.vertex_count()) * floats);
  for (int i = 0; i < source.vertex_count(); ++i) {
    const glm::vec3& p = source.positions[i];
    const glm::vec3 n = i < int(source.normals.size()) ? source.normals[i] : glm::vec3(0, 1, 0);
    const glm::vec2 uv = i < int(source.uvs.size()) ? source.uvs[i] : glm::vec2(0.0f);
    packed.insert(packed.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    if (with_skin) {
      const glm::vec4& j = source.joints[i];
      const glm::vec4& w = source.weights[i];
      packed.insert(packed.end(), {j.x, j.y, j.z, j.w, w.x, w.y, w.z, w.w});
    }
  }
  vao = GlVertexArray(device, device->create_vertex_array());
  vertices = GlBuffer(device, device->create_buffer());
  elements = GlBuffer(device, device->create_buffer());
  // The vertex array records the attribute layout and index buffer, so it must be bound before
  // them and released afterwards.
  device->bind_vertex_array(vao.get());
  device->upload_array_buffer(vertices.get(), packed.data(), int64_t(packed.size() * sizeof(float)), false);
  const int stride = floats * int(sizeof(float));
  device->vertex_attribute(ATTRIBUTE_POSITION, 3, stride, 0, 0);
  device->vertex_attribute(ATTRIBUTE_NORMAL, 3, stride, 3 * sizeof(float), 0);
  device->vertex_attribute(ATTRIBUTE_UV, 2, stride, 6 * sizeof(float), 0);
  if (with_skin) {
    device->vertex_attribute(ATTRIBUTE_JOINTS, 4, stride, 8 * sizeof(float), 0);
    device->vertex_attribute(ATTRIBUTE_WEIGHTS, 4, stride, 12 * sizeof(float), 0);
  }
  device->upload_index_buffer(elements.get(), source.indices.data(),
                              int64_t(source.indices.size() * sizeof(uint32_t)));
  device->bind_vertex_array(0);
  return true;
}
