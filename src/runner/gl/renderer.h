#pragma once

#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "runner/gl/camera.h"
#include "runner/gl/environment.h"
#include "runner/gl/gl_handle.h"
#include "runner/gl/render_stats.h"
#include "runner/gl/scene_node.h"
#include "runner/gl/shader_program.h"

// Draws a scene of nodes with one camera and one environment: a shadow pass for the sun, the
// opaque surfaces sorted by program, material and mesh (copies of the same mesh and material
// merge into one instanced draw), the sky behind them, then transparent surfaces back to
// front. Everything a frame needs is kept between frames, so drawing allocates nothing once
// the scene has been seen.
//
// Custom surface shaders are read from `shader_directory`/<name>.glsl when first used; a
// shader that is missing or does not compile is logged once and its material drawn plain.
class Renderer {
 public:
  explicit Renderer(const QString& shader_directory);
  ~Renderer();

  // Needs a current GL context; false if there is none.
  bool initialize();
  bool ready() const { return bool(device); }
  QString renderer_name() const { return device ? device->renderer_name() : QString(); }
  const std::shared_ptr<GlDevice>& gl() const { return device; }

  // Draws into the framebuffer bound now, over width x height pixels from its corner, and
  // restores that framebuffer and viewport afterwards, leaving nothing of ours bound.
  RenderStats render(SceneNode& root, const Camera& camera, const Environment& environment, int width,
                     int height);

  // The sun's shadow map: 2048 texels a side on a GPU, 1024 on a software rasteriser, whose
  // every texel is cleared and written on the CPU (chosen by initialize() unless set before).
  int shadow_map_size = 0;
  static constexpr int HARDWARE_SHADOW_MAP = 2048;
  static constexpr int SOFTWARE_SHADOW_MAP = 1024;
  // Called inside render() once the scene is walked and its draws are built, before any GL
  // call: benchmarks use it to keep their figures of the walk apart from the GL driver's.
  void (*after_scene_walk)() = nullptr;

 private:
  struct DrawEntry {
    const ShaderProgram* program;
    Material* material;
    Mesh* mesh;
    const glm::mat4* world;
    const std::vector<glm::mat4>* batch;
    Skeleton* skeleton;
    float depth;
  };
  struct DrawCall {
    const ShaderProgram* program;
    Material* material;
    Mesh* mesh;
    Skeleton* skeleton;
    int first_instance;
    int instance_count;
  };

  void collect(SceneNode& node, const glm::mat4& parent, bool in_view, bool casts_shadow);
  void build_calls(std::vector<DrawEntry>& list, std::vector<DrawCall>& out, bool merge);
  void upload_instances();
  void set_frame_uniforms(const ShaderProgram& program);
  void set_material_uniforms(const ShaderProgram& program, Material& material);
  void issue(const DrawCall& call);
  void update_shadow_frame(const Camera& camera, const Environment& environment);
  const ShaderProgram* surface_program(Material& material, bool skinned);
  const ShaderProgram* program(const QString& shader, ShaderProgram::Variant variant);
  QString shader_header() const;

  std::shared_ptr<GlDevice> device;
  // A software rasteriser: a smaller shadow map, sampled once per pixel instead of four times.
  bool software = false;
  QString shader_directory;
  // Looked up once, so that a frame never builds a key text.
  const ShaderProgram* shadow_programs[2] = {nullptr, nullptr};
  bool shadow_programs_looked_up = false;
  const ShaderProgram* sky_program = nullptr;
  uint32_t sky_program_material = 0;
  uint64_t serial;
  uint64_t frame = 0;
  std::map<QString, std::unique_ptr<ShaderProgram>> programs;
  std::map<QString, bool> failed_shaders;

  // Two shadow maps in turn on a software rasteriser: a frame samples the map drawn in the
  // frame before, which is finished, instead of waiting for its own to be rasterised (that
  // wait cost three quarters of the frame). A GPU draws and samples one map in each frame.
  struct ShadowMap {
    GlTexture texture;
    GlFramebuffer framebuffer;
    glm::mat4 matrix{1.0f};  // world to the map's texture space, depth included
    float bias = 0.0f, normal_offset = 0.0f;
    uint64_t drawn_in = 0;  // the frame that drew it
  };
  ShadowMap shadow_maps[2];
  int shadow_write = 0;  // the map this frame draws
  int shadow_read = 0;   // the map this frame samples
  GlBuffer instance_buffer;
  int64_t instance_capacity = 0;

  std::vector<DrawEntry> entries;
  std::vector<DrawEntry> transparent_entries;
  std::vector<DrawEntry> shadow_entries;
  std::vector<DrawCall> calls;
  std::vector<DrawCall> transparent_calls;
  std::vector<DrawCall> shadow_calls;
  std::vector<glm::mat4> instance_data;

  // Per-frame values.
  glm::vec4 frustum[6];
  glm::mat4 view_projection{1.0f};
  glm::mat4 light_view{1.0f};
  glm::mat4 light_projection{1.0f};
  glm::mat4 shadow_matrix{1.0f};
  glm::vec3 light_centre{0.0f};
  float light_radius = 0.0f;
  float light_depth_near = 0.0f, light_depth_far = 1.0f;
  float shadow_texel = 0.0f;
  bool shadows_on = false;
  const Camera* frame_camera = nullptr;
  const Environment* frame_environment = nullptr;
  RenderStats stats;
};
