#pragma once

// The names shared by the renderer and every shader, in one place.
//
// Vertex inputs (fixed locations):
//   a_position 0, a_normal 1, a_uv 2, a_joints 3, a_weights 4,
//   a_model 5..8 (the instance's model matrix, one column per location; every draw is instanced).
// Varyings to fragment code: v_world (world position), v_normal (world normal), v_uv.
//
// Uniforms set by the renderer (all colours are linear, already multiplied by their energy):
//   u_view_projection, u_camera_position, u_time, u_exposure
//   u_base_colour (rgb + alpha), u_roughness, u_specular, u_emission, u_unshaded
//   u_ambient, u_sun_direction (the way the light travels), u_sun_colour
//   u_fog_colour, u_fog_density
//   u_shadow_map (unit 0), u_shadow_matrix, u_shadow_enabled, u_shadow_bias,
//   u_shadow_normal_offset, u_shadow_distance
//   u_joints[MAX_JOINTS] for skinned meshes
//   u_inverse_view_projection for the sky
//
// Custom surface shaders (minigames/forest_runner/shaders/<name>.glsl) declare their own
// uniforms under the parameter names a material sets (`tint`, `paper`); textures take units
// from 1 upward. A surface shader defines `void surface(inout Surface s)`; the sky shader
// defines `vec3 sky(vec3 direction)` instead.

constexpr int ATTRIBUTE_POSITION = 0;
constexpr int ATTRIBUTE_NORMAL = 1;
constexpr int ATTRIBUTE_UV = 2;
constexpr int ATTRIBUTE_JOINTS = 3;
constexpr int ATTRIBUTE_WEIGHTS = 4;
constexpr int ATTRIBUTE_MODEL = 5;  // 5, 6, 7, 8

// 48 bones keep the skinned program within GL ES 3.0's smallest uniform budget.
constexpr int MAX_JOINTS = 48;
constexpr int SHADOW_MAP_UNIT = 0;
constexpr int FIRST_MATERIAL_TEXTURE_UNIT = 1;

namespace uniform {
constexpr const char* VIEW_PROJECTION = "u_view_projection";
constexpr const char* INVERSE_VIEW_PROJECTION = "u_inverse_view_projection";
constexpr const char* CAMERA_POSITION = "u_camera_position";
constexpr const char* TIME = "u_time";
constexpr const char* EXPOSURE = "u_exposure";
constexpr const char* BASE_COLOUR = "u_base_colour";
constexpr const char* ROUGHNESS = "u_roughness";
constexpr const char* SPECULAR = "u_specular";
constexpr const char* EMISSION = "u_emission";
constexpr const char* UNSHADED = "u_unshaded";
constexpr const char* AMBIENT = "u_ambient";
constexpr const char* SUN_DIRECTION = "u_sun_direction";
constexpr const char* SUN_COLOUR = "u_sun_colour";
constexpr const char* FOG_COLOUR = "u_fog_colour";
constexpr const char* FOG_DENSITY = "u_fog_density";
constexpr const char* SHADOW_MAP = "u_shadow_map";
constexpr const char* SHADOW_MATRIX = "u_shadow_matrix";
constexpr const char* SHADOW_ENABLED = "u_shadow_enabled";
constexpr const char* SHADOW_BIAS = "u_shadow_bias";
constexpr const char* SHADOW_NORMAL_OFFSET = "u_shadow_normal_offset";
constexpr const char* SHADOW_DISTANCE = "u_shadow_distance";
constexpr const char* JOINTS = "u_joints";
}  // namespace uniform
