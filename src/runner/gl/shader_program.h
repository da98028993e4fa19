#pragma once

#include <QString>

#include "runner/gl/gl_handle.h"

// A linked program with the locations of the renderer's own uniforms looked up once.
class ShaderProgram {
 public:
  enum class Variant { Surface, SurfaceSkinned, Shadow, ShadowSkinned, Sky };

  ShaderProgram(std::shared_ptr<GlDevice> device, uint32_t program, const QString& name);

  uint32_t id() const { return program.get(); }
  // Distinct for every program ever linked, for caches that outlive a renderer.
  uint64_t serial() const { return number; }
  QString name() const { return label; }

  int view_projection, inverse_view_projection, camera_position, time, exposure;
  int base_colour, roughness, specular, emission, unshaded;
  int ambient, sun_direction, sun_colour, fog_colour, fog_density;
  int shadow_map, shadow_matrix, shadow_enabled, shadow_bias, shadow_normal_offset, shadow_distance;
  int joints;
  mutable uint64_t frame_stamp = 0;  // the renderer frame whose shared uniforms were last set

 private:
  GlProgram program;
  QString label;
  uint64_t number;
};
