/*
 * Holds the GLSL source as string pieces to be joined into programs. A sky fragment shader is
 * SKY_PRELUDE, code that defines sky(), then SKY_MAIN; the order matters because GLSL needs a
 * function declared before its first call. The pieces meet through their in, out and uniform
 * names, so a rename must reach each piece that uses the name. VERTEX builds its model matrix from
 * the four attributes at locations 5 to 8 and, under SKINNED, first blends four joint matrices,
 * whose weights must sum to 1 to keep positions unscaled. MAX_JOINTS (when skinned) and
 * SHADOW_TAPS must be defined ahead of the text.
 */
#pragma once

// The renderer's own shader code. Written once for GLSL 3.30 core and GLSL ES 3.00: the
// renderer puts the right #version line (and precisions on ES) in front.

namespace builtin_shaders {

// Shared by every pass; SKINNED and SHADOW_PASS are defined per variant.
constexpr const char* VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_joints;
layout(location = 4) in vec4 a_weights;
layout(location = 5) in vec4 a_model0;
layout(location = 6) in vec4 a_model1;
layout(location = 7) in vec4 a_model2;
layout(location = 8) in vec4 a_model3;

uniform mat4 u_view_projection;
#ifdef SKINNED
uniform mat4 u_joints[MAX_JOINTS];
#endif

out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;

void main() {
  mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
  vec4 local = vec4(a_position, 1.0);
  vec3 normal = a_normal;
#ifdef SKINNED
  mat4 skin = a_weights.x * u_joints[int(a_joints.x)] + a_weights.y * u_joints[int(a_joints.y)] +
              a_weights.z * u_joints[int(a_joints.z)] + a_weights.w * u_joints[int(a_joints.w)];
  local = skin * local;
  normal = mat3(skin) * normal;
#endif
  vec4 world = model * local;
  v_world = world.xyz;
  // The cofactors of the model matrix turn normals as its inverse transpose does, up to a
  // scale that the fragment stage normalises away, without a matrix inverse per vertex.
  mat3 m = mat3(model);
  mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  v_normal = sign(dot(m[0], cofactors[0])) * (cofactors * normal);
  v_uv = a_uv;
  gl_Position = u_view_projection * world;
}
)";

// The colour is a constant because a shadow pass is after depth alone, which the rasteriser writes
// without help from this stage. It reads no varyings, so it links with VERTEX whichever variant is
// built.
constexpr const char* SHADOW_FRAGMENT = R"(
out vec4 frag_colour;
void main() { frag_colour = vec4(1.0); }
)";

// Declarations every surface shader may use, then the shader's own code, then MAIN.
constexpr const char* SURFACE_PRELUDE = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
out vec4 frag_colour;

uniform vec4 u_base_colour;
uniform float u_roughness;
uniform float u_specular;
uniform vec3 u_emission;
uniform int u_unshaded;
uniform vec3 u_camera_position;
uniform float u_time;
uniform float u_exposure;
uniform vec3 u_ambient;
uniform vec3 u_sun_direction;
uniform vec3 u_sun_colour;
uniform vec3 u_fog_colour;
uniform float u_fog_density;
uniform sampler2DShadow u_shadow_map;
uniform mat4 u_shadow_matrix;
uniform int u_shadow_enabled;
uniform float u_shadow_bias;
uniform float u_shadow_normal_offset;
uniform float u_shadow_distance;

struct Surface {
  vec3 albedo;
  float alpha;
  vec3 emission;
  float roughness;
  float specular;
  bool unshaded;
  vec3 normal;
};
)";

// sun_visibility needs a u_shadow_matrix that lands in 0..1 without a divide by w; points off the
// map's sides or past its far depth count as lit. With u_shadow_distance 60, shadows fade between
// 48 and 60. Faces turned from the sun skip the lookup, as their n_dot_l of 0 removes direct light
// anyway. Roughness 0 gives a highlight exponent of 96, roughness 1 gives 6. A custom surface()
// may change any field, so the normal is normalised again after it. Fog and exposure work on
// linear colour, so the 1/2.2 power must stay last.
constexpr const char* SURFACE_MAIN = R"(
float sun_visibility(vec3 normal, float distance_to_eye) {
  if (u_shadow_enabled == 0 || distance_to_eye > u_shadow_distance) return 1.0;
  vec3 offset_world = v_world + normal * u_shadow_normal_offset;
  vec4 p = u_shadow_matrix * vec4(offset_world, 1.0);
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float reference = p.z - u_shadow_bias;
#if SHADOW_TAPS == 1
  // One filtered tap: a software rasteriser samples every texel on the CPU.
  float lit = texture(u_shadow_map, vec3(p.xy, reference));
#else
  // Four filtered taps give a soft edge without a wide kernel.
  vec2 texel = 1.0 / vec2(textureSize(u_shadow_map, 0));
  float lit = 0.0;
  lit += texture(u_shadow_map, vec3(p.xy + vec2(-0.5, -0.5) * texel, reference));
  lit += texture(u_shadow_map, vec3(p.xy + vec2(0.5, -0.5) * texel, reference));
  lit += texture(u_shadow_map, vec3(p.xy + vec2(-0.5, 0.5) * texel, reference));
  lit += texture(u_shadow_map, vec3(p.xy + vec2(0.5, 0.5) * texel, reference));
  lit *= 0.25;
#endif
  // Shadows fade out before their far edge instead of stopping at a line.
  float fade = smoothstep(u_shadow_distance * 0.8, u_shadow_distance, distance_to_eye);
  return mix(lit, 1.0, fade);
}

void main() {
  Surface s;
  s.albedo = u_base_colour.rgb;
  s.alpha = u_base_colour.a;
  s.emission = u_emission;
  s.roughness = u_roughness;
  s.specular = u_specular;
  s.unshaded = u_unshaded != 0;
  s.normal = normalize(v_normal);
  if (!gl_FrontFacing) s.normal = -s.normal;
#ifdef CUSTOM_SURFACE
  surface(s);
#endif
  vec3 to_eye = u_camera_position - v_world;
  float distance_to_eye = length(to_eye);
  vec3 colour;
  if (s.unshaded) {
    colour = s.albedo;
  } else {
    vec3 n = normalize(s.normal);
    vec3 l = -u_sun_direction;
    float n_dot_l = max(dot(n, l), 0.0);
    float visibility = n_dot_l > 0.0 ? sun_visibility(n, distance_to_eye) : 1.0;
    vec3 v = to_eye / max(distance_to_eye, 0.0001);
    vec3 h = normalize(l + v);
    float shininess = mix(96.0, 6.0, clamp(s.roughness, 0.0, 1.0));
    float highlight = s.specular * 0.5 * (1.0 - 0.85 * s.roughness) * pow(max(dot(n, h), 0.0), shininess);
    vec3 direct = u_sun_colour * n_dot_l * visibility;
    colour = s.albedo * (u_ambient + direct) + u_sun_colour * highlight * n_dot_l * visibility + s.emission;
  }
  float fog = 1.0 - exp(-u_fog_density * distance_to_eye);
  colour = mix(colour, u_fog_colour, fog);
  colour = clamp(colour * u_exposure, 0.0, 1.0);
  frag_colour = vec4(pow(colour, vec3(1.0 / 2.2)), s.alpha);
}
)";

// Makes one triangle that covers the screen from gl_VertexID alone, with no vertex buffer. Ids 0,
// 1, 2 give corners (0,0), (2,0), (0,2), which become clip positions (-1,-1), (3,-1), (-1,3). With
// z equal to w the depth is 1.0, the far plane, so a less-or-equal test passes only where nothing
// nearer was drawn.
constexpr const char* SKY_VERTEX = R"(
out vec2 v_clip;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_clip = corner * 2.0 - 1.0;
  gl_Position = vec4(v_clip, 1.0, 1.0);
}
)";

// The inverse matrix lets SKY_MAIN turn a clip position back into a world point on the far plane;
// subtracting the camera position from it gives the view direction.
constexpr const char* SKY_PRELUDE = R"(
in vec2 v_clip;
out vec4 frag_colour;
uniform mat4 u_inverse_view_projection;
uniform vec3 u_camera_position;
uniform float u_time;
uniform float u_exposure;
)";

// The sky stays unfogged: fog is for things at a distance, the sky is the distance.
constexpr const char* SKY_MAIN = R"(
void main() {
  vec4 far_point = u_inverse_view_projection * vec4(v_clip, 1.0, 1.0);
  vec3 direction = normalize(far_point.xyz / far_point.w - u_camera_position);
  vec3 colour = clamp(sky(direction) * u_exposure, 0.0, 1.0);
  frag_colour = vec4(pow(colour, vec3(1.0 / 2.2)), 1.0);
}
)";

}  // namespace builtin_shaders
