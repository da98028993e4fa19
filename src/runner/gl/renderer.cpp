/*
 * Draws a scene graph in passes: shadow map, opaque surfaces, sky, then transparent surfaces.
 * `render()` fits the light's volume to the camera, then `collect()` walks the nodes and fills
 * separate lists for opaque, transparent and shadow entries. After sorting, `build_calls()` turns
 * these into instanced draws whose matrices share one array, uploaded once before the first pass.
 * Programs are built on demand and cached both here and in the materials. The frame counter ties
 * together the shadow maps and the per-program uniforms, so it advances before either is used.
 */
#include "runner/gl/renderer.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/gl_surface_format.h"
#include "runner/gl/builtin_shaders.h"
#include "runner/gl/colour.h"
#include "runner/gl/uniform_names.h"

namespace {

// Each renderer takes a new number, so programs cached in a material by a destroyed renderer are
// not mistaken for those of a later one at the same address.
std::atomic<uint64_t> next_renderer_serial{1};

// Extra reach of the shadow volume towards the sun, so that trees standing outside the map
// still cast into it: the tallest tree (about 10 m) seen along the sun's slant of 47 degrees.
constexpr float SHADOW_CASTER_REACH = 16.0f;

// The longest basis column gives the scale for a bounding sphere: scales of 1, 3 and 2 yield 3, so
// the sphere still encloses a mesh stretched unevenly. Comparing squared lengths leaves a single
// square root.
float largest_scale(const glm::mat4& m) {
  return std::sqrt(
      std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])), glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))}));
}

}  // namespace

// Makes no GL calls, so it can run without a context; the device stays null until `initialize()`.
// The reserved capacities only spare early reallocations and are not limits.
Renderer::Renderer(const QString& shader_directory)
    : shader_directory(shader_directory), serial(next_renderer_serial++) {
  entries.reserve(4096);
  shadow_entries.reserve(4096);
  transparent_entries.reserve(64);
  calls.reserve(512);
  shadow_calls.reserve(512);
  transparent_calls.reserve(64);
  instance_data.reserve(16384);
}

Renderer::~Renderer() = default;

// Needs the target context to be current. A second call returns at once and keeps the existing
// device.
bool Renderer::initialize() {
  if (device) return true;
  device = GlDevice::create_for_current_context();
  if (!device) return false;
  software = GlSurfaceFormat::software_renderer(device->renderer_name());
  // A size set beforehand wins; the default is chosen only while it is zero or less.
  if (shadow_map_size <= 0) shadow_map_size = software ? SOFTWARE_SHADOW_MAP : HARDWARE_SHADOW_MAP;
  instance_buffer = GlBuffer(device, device->create_buffer());
  return true;
}

// GLSL wants `#version` ahead of everything else, so this header starts both stages of every
// program. It depends on `software`, which `initialize()` sets before programs can be built.
QString Renderer::shader_header() const {
  QString header = device->is_gles() ? QStringLiteral(
                                           "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                           "precision highp sampler2D;\nprecision highp sampler2DShadow;\n")
                                     : QStringLiteral("#version 330 core\n");
  header += QStringLiteral("#define MAX_JOINTS %1\n").arg(MAX_JOINTS);
  header += QStringLiteral("#define SHADOW_TAPS %1\n").arg(software ? 1 : 4);
  return header;
}

// Returns a program owned by `programs`, or null. The key joins shader name and variant, so one
// custom file can have separate static, skinned and sky builds. A failed build is stored as null
// and not compiled again, whereas an unreadable file leaves no entry and is tried again on the
// next call.
const ShaderProgram* Renderer::program(const QString& shader, ShaderProgram::Variant variant) {
  const QString key = shader + QLatin1Char('#') + QString::number(int(variant));
  auto found = programs.find(key);
  if (found != programs.end()) return found->second.get();

  QString custom;
  if (!shader.isEmpty()) {
    QFile file(shader_directory + QLatin1Char('/') + shader + QStringLiteral(".glsl"));
    if (file.open(QIODevice::ReadOnly)) {
      custom = QString::fromUtf8(file.readAll());
    } else {
      if (!failed_shaders.count(shader)) qWarning("Could not load shader: %s", qPrintable(file.fileName()));
      failed_shaders[shader] = true;
      return nullptr;
    }
  }
  QString defines;
  const bool skinned =
      variant == ShaderProgram::Variant::SurfaceSkinned || variant == ShaderProgram::Variant::ShadowSkinned;
  if (skinned) defines += QStringLiteral("#define SKINNED\n");
  QString vertex, fragment;
  if (variant == ShaderProgram::Variant::Sky) {
    vertex = shader_header() + builtin_shaders::SKY_VERTEX;
    fragment = shader_header() + builtin_shaders::SKY_PRELUDE + QStringLiteral("#line 1\n") + custom +
               builtin_shaders::SKY_MAIN;
  } else if (variant == ShaderProgram::Variant::Shadow || variant == ShaderProgram::Variant::ShadowSkinned) {
    // Shadow variants leave out custom code, and `collect()` uses the same two programs for all
    // materials.
    vertex = shader_header() + defines + builtin_shaders::VERTEX;
    fragment = shader_header() + builtin_shaders::SHADOW_FRAGMENT;
  } else {
    if (!custom.isEmpty()) defines += QStringLiteral("#define CUSTOM_SURFACE\n");
    vertex = shader_header() + defines + builtin_shaders::VERTEX;
    fragment = shader_header() + defines + builtin_shaders::SURFACE_PRELUDE +
               (custom.isEmpty() ? QString() : QStringLiteral("#line 1\n") + custom) +
               builtin_shaders::SURFACE_MAIN;
  }
  QString log;
  const uint32_t id = device->create_program(vertex, fragment, &log);
  if (!id) {
    if (!failed_shaders.count(key))
      qWarning("Could not build shader %s: %s",
               qPrintable(shader.isEmpty() ? QStringLiteral("standard") : shader), qPrintable(log));
    failed_shaders[key] = true;
    programs[key] = nullptr;
    return nullptr;
  }
  auto made = std::make_unique<ShaderProgram>(device, id, shader);
  const ShaderProgram* result = made.get();
  programs[key] = std::move(made);
  return result;
}

// The material remembers one static and one skinned program per renderer, so the string lookup in
// `program()` is normally skipped. A custom shader that cannot be loaded or built falls back to
// the standard one; null comes back only if that fails too.
const ShaderProgram* Renderer::surface_program(Material& material, bool skinned) {
  if (material.cached_for == serial && material.cached_program[skinned ? 1 : 0])
    return material.cached_program[skinned ? 1 : 0];
  const auto variant = skinned ? ShaderProgram::Variant::SurfaceSkinned : ShaderProgram::Variant::Surface;
  const ShaderProgram* chosen = nullptr;
  if (material.kind == Material::Kind::Custom) chosen = program(material.shader, variant);
  if (!chosen) chosen = program(QString(), variant);
  // Both slots are cleared when another renderer takes over the material. Otherwise the slot not
  // being filled now would keep a program of the previous renderer under the new stamp.
  if (material.cached_for != serial) {
    material.cached_program[0] = material.cached_program[1] = nullptr;
    material.cached_for = serial;
  }
  material.cached_program[skinned ? 1 : 0] = chosen;
  return chosen;
}

// Sets `shadows_on`, the light matrices and the map indices for this frame. `collect()` culls
// casters against these values, so this has to run before the walk.
void Renderer::update_shadow_frame(const Camera& camera, const Environment& environment) {
  shadows_on = environment.shadows && environment.sun_energy > 0.0f;
  if (!shadows_on) return;
  // A software renderer alternates between two maps and a hardware one stays with the first.
  shadow_write = software ? int(frame % 2) : 0;
  ShadowMap& map = shadow_maps[shadow_write];
  if (!map.texture) {
    map.texture = GlTexture(device, device->create_depth_texture(shadow_map_size));
    map.framebuffer = GlFramebuffer(device, device->create_depth_framebuffer(map.texture.get()));
    if (!map.framebuffer) {
      qWarning("Could not create the shadow map; drawing without shadows");
      // Dropping the texture as well keeps the two together, so a later frame that writes this
      // slot makes both anew.
      map.texture.reset();
    }
  }
  if (!map.framebuffer) {
    shadows_on = false;
    return;
  }
  // One square map around the nearer part of the view: the far part is in fog anyway.
  const float distance = environment.shadow_distance;
  // With a shadow distance of 40, the focus lies 20 ahead of the camera and the map covers a
  // square of 60 by 60.
  light_radius = distance * 0.75f;
  glm::vec3 focus = camera.position + camera.forward() * (distance * 0.5f);
  const glm::vec3 direction = glm::normalize(environment.sun_direction);
  // `lookAt` needs an up vector that is not parallel to the view direction, so a nearly vertical
  // sun uses z instead of y.
  const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  // The view only rotates and never follows the camera; the camera's movement goes into the
  // projection bounds. That keeps the texel grid below fixed in the world while the sun stands
  // still.
  const glm::mat4 rotation = glm::lookAt(glm::vec3(0.0f), direction, up);
  glm::vec3 centre = glm::vec3(rotation * glm::vec4(focus, 1.0f));
  // Moving the map in whole texels keeps shadow edges from crawling as the camera travels.
  shadow_texel = 2.0f * light_radius / float(shadow_map_size);
  // With a texel of 0.03, a centre at 1.00 becomes 33 texels, or 0.99. `floor` keeps the steps
  // even on both sides of zero.
  centre.x = std::floor(centre.x / shadow_texel) * shadow_texel;
  centre.y = std::floor(centre.y / shadow_texel) * shadow_texel;
  light_view = rotation;
  // The light looks down negative z, so depth is minus z. With centre z at -5 and a radius of 30,
  // near is 5 - 30 - 16 = -41 and far is 5 + 30 + 10 = 45; an orthographic projection accepts a
  // negative near.
  light_depth_near = -centre.z - light_radius - SHADOW_CASTER_REACH;
  light_depth_far = -centre.z + light_radius + 10.0f;
  light_projection = glm::ortho(centre.x - light_radius, centre.x + light_radius, centre.y - light_radius,
                                centre.y + light_radius, light_depth_near, light_depth_far);
  light_centre = centre;
  // Takes clip coordinates from -1..1 to the 0..1 of texture and depth lookups: halved first, then
  // shifted by 0.5.
  const glm::mat4 to_texture =
      glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
  shadow_matrix = to_texture * light_projection * light_view;
  const float depth_range = std::max(1.0f, light_depth_far - light_depth_near);
  // The matrix and biases stay with the map, because a map sampled one frame later must be looked
  // up with the values it was drawn with.
  map.matrix = shadow_matrix;
  // Converts a world distance into the map's 0..1 depth: a bias of 0.05 plus a texel of 0.03 over
  // a range of 80 gives 0.001.
  map.bias = (environment.shadow_depth_bias + shadow_texel) / depth_range;
  map.normal_offset = environment.shadow_normal_bias * shadow_texel * 1.5f;
  map.drawn_in = frame;
  // The other map serves if the frame just before drew it; the first frame samples its own.
  const int other = 1 - shadow_write;
  // On software, frame 1 writes map 1 and samples it too, since map 0 does not exist yet. Frame 2
  // writes map 0 and samples map 1. After a frame without shadows the other map is too old, so the
  // one being written is sampled.
  shadow_read = software && shadow_maps[other].framebuffer && shadow_maps[other].drawn_in + 1 == frame
                    ? other
                    : shadow_write;
}

// Refreshes world matrices from the parent down and records what to draw. `in_view` carries only
// the draw-range result of the ancestors; the frustum is tested per surface and does not prune
// children, which may lie outside their parent's bounds. Entries point at `node.world` and the
// batch matrices, so the tree must not change until `build_calls()` has copied them.
void Renderer::collect(SceneNode& node, const glm::mat4& parent, bool in_view, bool casts_shadow) {
  if (!node.visible) return;
  node.world = parent * node.local_transform();
  bool shadow_here = casts_shadow && node.cast_shadow;
  if (node.has_draw_range()) {
    const float distance = glm::length(glm::vec3(node.world[3]) - frame_camera->position);
    // The near limit is inclusive and the far one exclusive, so two nodes with ranges 0..50 and
    // 50..200 at one spot swap at 50 without both being drawn.
    if (distance < node.near_limit || distance >= node.far_limit) {
      in_view = false;
      // Without this flag a node outside its range still casts a shadow, and so do its children.
      if (node.range_limits_shadow) shadow_here = false;
    }
  }
  // Leaving here skips the whole subtree, whose world matrices then keep their earlier values.
  if (!in_view && !(shadow_here && shadows_on)) return;
  if (!node.surfaces.empty()) {
    if (node.skeleton) node.skeleton->update();
    const float scale = largest_scale(node.world);
    for (MeshSurface& surface : node.surfaces) {
      if (!surface.mesh || !surface.material) continue;
      Mesh* mesh = surface.mesh.get();
      Material* material = surface.material.get();
      // A skinned mesh on a node without a skeleton is drawn with the static program.
      const bool skinned = mesh->skinned() && node.skeleton;
      glm::vec3 centre;
      float radius;
      // A batch is culled as a whole by one sphere around its instances.
      if (node.is_batch()) {
        centre = glm::vec3(node.world * glm::vec4(node.batch_centre(), 1.0f));
        radius = node.batch_radius() * scale;
      } else {
        centre = glm::vec3(node.world * glm::vec4(mesh->bounds_centre(), 1.0f));
        // A posed skeleton may reach past its rest bounds.
        radius = mesh->bounds_radius() * scale * (skinned ? 2.0f : 1.0f);
      }
      bool seen = in_view;
      // The planes have unit normals, so this is a distance in world units. With a radius of 2, a
      // centre 3 outside a plane is dropped and one 1 outside is kept.
      for (int p = 0; seen && p < 6; ++p)
        if (glm::dot(glm::vec3(frustum[p]), centre) + frustum[p].w < -radius) seen = false;
      const ShaderProgram* chosen = surface_program(*material, skinned);
      if (!chosen) continue;
      const glm::mat4* world = &node.world;
      const std::vector<glm::mat4>* batch = node.is_batch() ? &node.instances() : nullptr;
      Skeleton* skeleton = skinned ? node.skeleton.get() : nullptr;
      if (seen) {
        // Distance along the view direction, used to order the transparent surfaces.
        const float depth = glm::dot(centre - frame_camera->position, frame_camera->forward());
        DrawEntry entry{chosen, material, mesh, world, batch, skeleton, depth};
        if (material->transparent)
          transparent_entries.push_back(entry);
        else
          entries.push_back(entry);
        ++stats.objects;
      }
      if (shadows_on && shadow_here && !material->transparent) {
        const glm::vec3 c = glm::vec3(light_view * glm::vec4(centre, 1.0f));
        // Tests the sphere against the light's box in light space. It does not depend on `seen`,
        // so a caster behind the camera can still throw its shadow into view.
        if (std::abs(c.x - light_centre.x) < light_radius + radius &&
            std::abs(c.y - light_centre.y) < light_radius + radius && -c.z > light_depth_near - radius &&
            -c.z < light_depth_far + radius) {
          // The entry carries no material, which lets `build_calls()` merge casters of one mesh
          // whatever their materials.
          if (const ShaderProgram* shadow = shadow_programs[skinned ? 1 : 0])
            shadow_entries.push_back(DrawEntry{shadow, nullptr, mesh, world, batch, skeleton, 0.0f});
        }
      }
    }
  }
  // Children inherit the narrowed flags, so a parent's draw range and its `cast_shadow` setting
  // govern the whole subtree.
  for (const auto& child : node.children()) collect(*child, node.world, in_view, shadow_here);
}

// Appends world matrices to the shared `instance_data` and records each draw as a first index and
// a count. Three single entries that match, starting at index 10, become one call with first 10
// and count 3. The list must already be sorted, since only the latest call is considered for
// merging.
void Renderer::build_calls(std::vector<DrawEntry>& list, std::vector<DrawCall>& out, bool merge) {
  // Consecutive entries of one program, material and mesh become one instanced draw.
  for (const DrawEntry& entry : list) {
    const int first = int(instance_data.size());
    if (entry.batch) {
      for (const glm::mat4& m : *entry.batch) instance_data.push_back(*entry.world * m);
    } else {
      instance_data.push_back(*entry.world);
    }
    const int count = int(instance_data.size()) - first;
    // Skinned entries stay separate because joint matrices are uniforms, which hold for a whole
    // draw.
    if (merge && !out.empty() && !entry.skeleton) {
      DrawCall& last = out.back();
      if (!last.skeleton && last.program == entry.program && last.material == entry.material &&
          last.mesh == entry.mesh && last.first_instance + last.instance_count == first) {
        last.instance_count += count;
        continue;
      }
    }
    out.push_back(DrawCall{entry.program, entry.material, entry.mesh, entry.skeleton, first, count});
  }
}

void Renderer::upload_instances() {
  const int64_t bytes = int64_t(instance_data.size() * sizeof(glm::mat4));
  if (bytes == 0) return;
  // Growing by half as much again avoids reallocating at each small increase: 2000 matrices of 64
  // bytes need 128000 bytes and reserve 192000. The null pointer only allocates storage; the
  // contents follow below.
  if (bytes > instance_capacity) {
    instance_capacity = std::max<int64_t>(bytes * 3 / 2, 64 * 1024);
    device->upload_array_buffer(instance_buffer.get(), nullptr, instance_capacity, true);
  }
  device->update_array_buffer(instance_buffer.get(), instance_data.data(), bytes);
}

void Renderer::set_frame_uniforms(const ShaderProgram& p) {
  // Uniform values stay with their program, so one upload per frame is enough even when the opaque
  // and transparent lists share it. The program must already be in use.
  if (p.frame_stamp == frame) return;
  p.frame_stamp = frame;
  const Environment& e = *frame_environment;
  device->set_uniform(p.view_projection, view_projection);
  device->set_uniform(p.camera_position, frame_camera->position);
  device->set_uniform(p.time, e.time);
  device->set_uniform(p.exposure, e.exposure);
  device->set_uniform(p.ambient, srgb_to_linear(e.ambient_colour) * e.ambient_energy);
  device->set_uniform(p.sun_direction, glm::normalize(e.sun_direction));
  device->set_uniform(p.sun_colour, srgb_to_linear(e.sun_colour) * e.sun_energy);
  device->set_uniform(p.fog_colour, srgb_to_linear(e.fog_colour) * e.fog_energy);
  // Switching fog off is expressed as zero density.
  device->set_uniform(p.fog_density, e.fog ? e.fog_density : 0.0f);
  device->set_uniform(p.shadow_map, SHADOW_MAP_UNIT);
  device->set_uniform(p.shadow_enabled, shadows_on ? 1 : 0);
  // These come from the map being sampled, which on a software renderer may be the previous
  // frame's.
  const ShadowMap& sampled = shadow_maps[shadow_read];
  device->set_uniform(p.shadow_matrix, sampled.matrix);
  device->set_uniform(p.shadow_bias, sampled.bias);
  device->set_uniform(p.shadow_normal_offset, sampled.normal_offset);
  device->set_uniform(p.shadow_distance, e.shadow_distance);
}

void Renderer::set_material_uniforms(const ShaderProgram& p, Material& m) {
  device->set_uniform(p.base_colour, glm::vec4(srgb_to_linear(m.base_colour), m.alpha));
  device->set_uniform(p.roughness, m.roughness);
  device->set_uniform(p.specular, m.specular);
  device->set_uniform(p.emission, srgb_to_linear(m.emission) * m.emission_energy);
  device->set_uniform(p.unshaded, m.kind == Material::Kind::Unshaded ? 1 : 0);
  int unit = FIRST_MATERIAL_TEXTURE_UNIT;
  for (Material::Parameter& param : m.parameters()) {
    // A location is valid for one program only, so it is looked up again when the parameter meets
    // another program's serial.
    if (param.program != p.serial()) {
      param.location = device->uniform_location(p.id(), param.name.c_str());
      param.program = p.serial();
    }
    // The program has no active uniform of this name; skipping here also avoids spending a texture
    // unit on it.
    if (param.location < 0) continue;
    if (param.texture) {
      if (param.texture->prepare(device)) device->bind_texture(unit, param.texture->id());
      device->set_uniform(param.location, unit);
      ++unit;
    } else if (param.components == 1) {
      device->set_uniform(param.location, param.value.x);
    } else {
      device->set_uniform(param.location, param.value);
    }
  }
}

// Expects the program and its uniforms to be set already. The offset into the instance buffer goes
// into the attribute pointers, so each call reads its own matrices.
void Renderer::issue(const DrawCall& call) {
  // The vertex array comes first because it records the attribute pointers set below, and each
  // pointer takes the array buffer bound at that moment.
  device->bind_vertex_array(call.mesh->vertex_array());
  device->bind_array_buffer(instance_buffer.get());
  const int64_t base = int64_t(call.first_instance) * int64_t(sizeof(glm::mat4));
  // A matrix attribute fills four consecutive locations, one per column. For first instance 10,
  // column 2 starts at 640 + 32 = 672 bytes; the final 1 advances it per instance.
  for (int column = 0; column < 4; ++column)
    device->vertex_attribute(ATTRIBUTE_MODEL + column, 4, sizeof(glm::mat4),
                             base + column * sizeof(glm::vec4), 1);
  device->draw_triangles_instanced(call.mesh->index_count(), call.instance_count);
  // Shadow draws pass through here too, so `draw_calls` and `triangles` include them.
  ++stats.draw_calls;
  stats.triangles += (long long)(call.mesh->index_count() / 3) * call.instance_count;
}

// Needs the context current and the destination framebuffer bound. Before `initialize()`, or with
// an empty size, it returns zeroed stats and draws nothing.
RenderStats Renderer::render(SceneNode& root, const Camera& camera, const Environment& environment, int width,
                             int height) {
  stats = RenderStats();
  if (!device || width <= 0 || height <= 0) return stats;
  ++frame;
  QElapsedTimer clock;
  clock.start();
  frame_camera = &camera;
  frame_environment = &environment;

  view_projection = camera.projection(float(width) / float(height)) * camera.view();
  // GLM stores columns, so transposing makes `t[i]` row i of the matrix. A point is inside when -w
  // <= x <= w, and likewise for y and z, so each plane is the w row plus or minus another row.
  const glm::mat4 t = glm::transpose(view_projection);
  frustum[0] = t[3] + t[0];
  frustum[1] = t[3] - t[0];
  frustum[2] = t[3] + t[1];
  frustum[3] = t[3] - t[1];
  frustum[4] = t[3] + t[2];
  frustum[5] = t[3] - t[2];
  // Scaling to unit normals lets `collect()` compare plane distances with sphere radii.
  for (glm::vec4& plane : frustum) plane /= glm::length(glm::vec3(plane));
  update_shadow_frame(camera, environment);
  if (!shadow_programs_looked_up) {
    // Set before the lookup, so a failed build is not repeated; a null program just leaves its
    // casters out.
    shadow_programs_looked_up = true;
    shadow_programs[0] = program(QString(), ShaderProgram::Variant::Shadow);
    shadow_programs[1] = program(QString(), ShaderProgram::Variant::ShadowSkinned);
  }

  entries.clear();
  transparent_entries.clear();
  shadow_entries.clear();
  calls.clear();
  transparent_calls.clear();
  shadow_calls.clear();
  instance_data.clear();
  collect(root, glm::mat4(1.0f), true, true);

  // State order: program, then material, then mesh; copies of one pair end up side by side.
  std::sort(entries.begin(), entries.end(), [](const DrawEntry& a, const DrawEntry& b) {
    if (a.program != b.program) return a.program < b.program;
    if (a.material->serial() != b.material->serial()) return a.material->serial() < b.material->serial();
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    return a.skeleton < b.skeleton;
  });
  // Farthest first, as blending needs what lies behind to be drawn already. `build_calls()` gets
  // `false` for this list and keeps one call per entry.
  std::sort(transparent_entries.begin(), transparent_entries.end(),
            [](const DrawEntry& a, const DrawEntry& b) { return a.depth > b.depth; });
  // The shadow pass only needs the shape, so any materials of one mesh share a draw.
  std::sort(shadow_entries.begin(), shadow_entries.end(), [](const DrawEntry& a, const DrawEntry& b) {
    if (a.program != b.program) return a.program < b.program;
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    return a.skeleton < b.skeleton;
  });
  // Meshes are prepared before any pass, because `issue()` reads their vertex arrays and index
  // counts.
  for (DrawEntry& e : entries) e.mesh->prepare(device);
  for (DrawEntry& e : transparent_entries) e.mesh->prepare(device);
  for (DrawEntry& e : shadow_entries) e.mesh->prepare(device);
  build_calls(entries, calls, true);
  build_calls(transparent_entries, transparent_calls, false);
  build_calls(shadow_entries, shadow_calls, true);
  for (DrawCall& c : shadow_calls) c.material = nullptr;
  stats.scene_cpu_ms = clock.nsecsElapsed() / 1e6;
  // Runs after the time is taken, so the hook's own cost is not part of `scene_cpu_ms`.
  if (after_scene_walk) after_scene_walk();
  upload_instances();

  // The destination may be a window's framebuffer or an offscreen one, so it is remembered here
  // and bound again after the shadow pass.
  const uint32_t target = device->current_framebuffer();
  int saved_viewport[4];
  device->get_viewport(saved_viewport);

  if (shadows_on) {
    device->bind_framebuffer(shadow_maps[shadow_write].framebuffer.get());
    device->set_viewport(0, 0, shadow_map_size, shadow_map_size);
    device->set_blend(GlBlend::Opaque);
    device->set_depth(true, true);
    device->clear(glm::vec4(1.0f), false, true);
    device->set_colour_write(false);
    // Both faces are drawn, so open or single-sided meshes cast from either side. The polygon
    // offset pushes the stored depth away from the light against self-shadowing, and is reset
    // after the pass.
    device->set_cull(GlCull::None);
    device->set_polygon_offset(1.5f, 2.0f);
    const glm::mat4 light_view_projection = light_projection * light_view;
    const ShaderProgram* current = nullptr;
    for (const DrawCall& call : shadow_calls) {
      if (call.program != current) {
        current = call.program;
        device->use_program(current->id());
        device->set_uniform(current->view_projection, light_view_projection);
      }
      // The joint count is capped at the size of the array declared through `MAX_JOINTS` in the
      // shader header.
      if (call.skeleton)
        device->set_uniform_array(current->joints, call.skeleton->joint_matrices().data(),
                                  std::min(call.skeleton->bone_count(), MAX_JOINTS));
      issue(call);
      ++stats.shadow_draw_calls;
    }
    device->set_polygon_offset(0.0f, 0.0f);
    device->set_colour_write(true);
    device->bind_framebuffer(target);
  }

  device->set_viewport(0, 0, width, height);
  device->set_blend(GlBlend::Opaque);
  // The clear colour is written as it is, so it stays in the display's (sRGB) terms.
  device->clear(glm::vec4(environment.background, 1.0f), true, true);
  device->set_depth(true, true);
  device->bind_texture(SHADOW_MAP_UNIT, shadows_on ? shadow_maps[shadow_read].texture.get() : 0);

  auto draw_list = [&](const std::vector<DrawCall>& list) {
    const ShaderProgram* current = nullptr;
    const Material* current_material = nullptr;
    for (const DrawCall& call : list) {
      if (call.program != current) {
        current = call.program;
        // Material uniforms belong to the program in use, so a program change forces them to be
        // set again even if the material stays the same.
        current_material = nullptr;
        device->use_program(current->id());
        set_frame_uniforms(*current);
      }
      if (call.material != current_material) {
        current_material = call.material;
        set_material_uniforms(*current, *call.material);
        device->set_cull(call.material->double_sided ? GlCull::None : GlCull::Back);
      }
      if (call.skeleton)
        device->set_uniform_array(current->joints, call.skeleton->joint_matrices().data(),
                                  std::min(call.skeleton->bone_count(), MAX_JOINTS));
      issue(call);
    }
  };
  draw_list(calls);

  if (environment.sky && environment.sky->kind == Material::Kind::Custom) {
    if (sky_program_material != environment.sky->serial()) {
      sky_program_material = environment.sky->serial();
      sky_program = program(environment.sky->shader, ShaderProgram::Variant::Sky);
    }
    if (const ShaderProgram* sky = sky_program) {
      // The sky is depth-tested against the opaque surfaces but writes no depth, so it cannot hide
      // the transparent ones that follow.
      device->set_depth(true, false);
      device->set_cull(GlCull::None);
      device->use_program(sky->id());
      device->set_uniform(sky->inverse_view_projection, glm::inverse(view_projection));
      device->set_uniform(sky->camera_position, camera.position);
      device->set_uniform(sky->time, environment.time);
      device->set_uniform(sky->exposure, environment.exposure);
      set_material_uniforms(*sky, *environment.sky);
      device->draw_fullscreen_triangle();
      ++stats.draw_calls;
      stats.triangles += 1;
    }
  }

  if (!transparent_calls.empty()) {
    device->set_blend(GlBlend::Alpha);
    // Transparent surfaces are hidden by opaque ones in front but write no depth, so they do not
    // cut each other out.
    device->set_depth(true, false);
    draw_list(transparent_calls);
  }

  device->unbind_all();
  device->bind_framebuffer(target);
  // Gives the caller back the viewport it had, since the passes above changed it.
  device->set_viewport(saved_viewport[0], saved_viewport[1], saved_viewport[2], saved_viewport[3]);
  return stats;
}
