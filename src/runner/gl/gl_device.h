#pragma once

#include <QOpenGLContext>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

class QOpenGLExtraFunctions;

enum class GlObjectKind { Buffer, VertexArray, Texture, Program, Framebuffer };

enum class GlBlend { Opaque, Alpha };

enum class GlCull { None, Back };

// The only code that calls OpenGL. Everything above it speaks in handles and plain values, so
// one set of sources serves desktop GL 3.3 core and GL ES 3.0 alike. Shared by the handles it
// creates, so a handle outliving the renderer still frees its object cleanly.
class GlDevice {
 public:
  // Takes the context current on the calling thread.
  static std::shared_ptr<GlDevice> create_for_current_context();
  ~GlDevice();

  bool is_gles() const { return gles; }
  // Distinct for every device ever made, so GPU copies can tell which context they belong to.
  uint64_t serial() const { return id; }
  QString renderer_name() const { return renderer; }

  // Frees an object if its context is current; objects of a vanished context died with it.
  void release(GlObjectKind kind, uint32_t id);

  uint32_t create_buffer();
  void upload_array_buffer(uint32_t buffer, const void* data, int64_t bytes, bool dynamic);
  void upload_index_buffer(uint32_t buffer, const void* data, int64_t bytes);
  void update_array_buffer(uint32_t buffer, const void* data, int64_t bytes);

  uint32_t create_vertex_array();
  void bind_vertex_array(uint32_t vao);
  // Float attribute from the currently bound array buffer.
  void bind_array_buffer(uint32_t buffer);
  void bind_index_buffer(uint32_t buffer);
  void vertex_attribute(int location, int components, int stride_bytes, int64_t offset_bytes, int divisor);
  void disable_vertex_attribute(int location);

  uint32_t create_texture_rgba(int width, int height, const void* pixels, bool srgb, bool repeat);
  uint32_t create_depth_texture(int size);
  void bind_texture(int unit, uint32_t texture);

  // Returns 0 and fills the log when compiling or linking fails.
  uint32_t create_program(const QString& vertex, const QString& fragment, QString* log);
  void use_program(uint32_t program);
  int uniform_location(uint32_t program, const char* name);
  void set_uniform(int location, int value);
  void set_uniform(int location, float value);
  void set_uniform(int location, const glm::vec2& value);
  void set_uniform(int location, const glm::vec3& value);
  void set_uniform(int location, const glm::vec4& value);
  void set_uniform(int location, const glm::mat4& value);
  void set_uniform_array(int location, const glm::mat4* values, int count);

  uint32_t create_depth_framebuffer(uint32_t depth_texture);
  uint32_t current_framebuffer();
  void bind_framebuffer(uint32_t framebuffer);
  void get_viewport(int viewport[4]);
  void set_viewport(int x, int y, int width, int height);

  void clear(const glm::vec4& colour, bool colour_buffer, bool depth_buffer);
  void set_depth(bool test, bool write);
  void set_cull(GlCull cull);
  void set_blend(GlBlend blend);
  void set_polygon_offset(float factor, float units);
  void set_colour_write(bool write);

  void draw_triangles_instanced(int index_count, int instance_count);
  void draw_fullscreen_triangle();

  // Leaves nothing bound for whoever draws next (the 2D painter).
  void unbind_all();

 private:
  explicit GlDevice(QOpenGLContext* context);

  QPointer<QOpenGLContext> context;
  QOpenGLExtraFunctions* gl = nullptr;
  bool gles = false;
  QString renderer;
  uint32_t empty_vertex_array = 0;
  uint64_t id;
};
