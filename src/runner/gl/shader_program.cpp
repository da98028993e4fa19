/*
 * Takes over a linked program, numbers it and looks up its uniform locations once, so that setting
 * a uniform needs no search by name.
 */
#include "runner/gl/shader_program.h"

#include <atomic>

#include "runner/gl/uniform_names.h"

namespace {

// Atomic, so programs made on different threads still get different numbers. Counting starts at 1,
// so no program is given serial 0.
std::atomic<uint64_t> next_program_serial{1};

}  // namespace

ShaderProgram::ShaderProgram(std::shared_ptr<GlDevice> device, uint32_t id, const QString& name)
    : program(device, id), label(name), number(next_program_serial++) {
  auto at = [&](const char* uniform_name) { return device->uniform_location(id, uniform_name); };
  view_projection = at(uniform::VIEW_PROJECTION);
  inverse_view_projection = at(uniform::INVERSE_VIEW_PROJECTION);
  camera_position = at(uniform::CAMERA_POSITION);
  time = at(uniform::TIME);
  exposure = at(uniform::EXPOSURE);
  base_colour = at(uniform::BASE_COLOUR);
  roughness = at(uniform::ROUGHNESS);
  specular = at(uniform::SPECULAR);
  emission = at(uniform::EMISSION);
  unshaded = at(uniform::UNSHADED);
  ambient = at(uniform::AMBIENT);
  sun_direction = at(uniform::SUN_DIRECTION);
  sun_colour = at(uniform::SUN_COLOUR);
  fog_colour = at(uniform::FOG_COLOUR);
  fog_density = at(uniform::FOG_DENSITY);
  shadow_map = at(uniform::SHADOW_MAP);
  shadow_matrix = at(uniform::SHADOW_MATRIX);
  shadow_enabled = at(uniform::SHADOW_ENABLED);
  shadow_bias = at(uniform::SHADOW_BIAS);
  shadow_normal_offset = at(uniform::SHADOW_NORMAL_OFFSET);
  shadow_distance = at(uniform::SHADOW_DISTANCE);
  // An array uniform is looked up by its first element. The name is spelled out here, so a change
  // to uniform::JOINTS must be repeated in this line.
  joints = at("u_joints[0]");
}
