/*
 * Wraps one OpenGL context behind calls that take plain ids and values. Creation needs that
 * context current, and so does each later GL call. Most methods change global GL state and leave
 * it changed: uploads keep their buffer bound, uniforms go to the program last passed to
 * use_program, and draws use whatever vertex array, program and modes were set before. Creating a
 * program or framebuffer returns 0 on failure. unbind_all ends a run of drawing by putting back a
 * known state.
 */
#include "runner/gl/gl_device.h"

#include <QOpenGLExtraFunctions>
#include <atomic>
#include <glm/gtc/type_ptr.hpp>

namespace {

// Texture creation binds here, so a texture bound to unit 7 for drawing would be lost. It is also
// the highest unit that unbind_all clears.
constexpr int SCRATCH_TEXTURE_UNIT = 7;
// Counting starts at 1, which leaves 0 free to mean no device. Being atomic, it gives distinct
// numbers to devices made on different threads.
std::atomic<uint64_t> next_device_serial{1};

}  // namespace

std::shared_ptr<GlDevice> GlDevice::create_for_current_context() {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (!context) return nullptr;
  // The constructor is private, so std::make_shared could not reach it.
  return std::shared_ptr<GlDevice>(new GlDevice(context));
}

GlDevice::GlDevice(QOpenGLContext* context)
    : context(context), gl(context->extraFunctions()), gles(context->isOpenGLES()), id(next_device_serial++) {
  gl->initializeOpenGLFunctions();
  renderer = QString::fromLatin1(reinterpret_cast<const char*>(gl->glGetString(GL_RENDERER)));
  // Core profiles refuse draws without a vertex array, even attribute-less ones.
  gl->glGenVertexArrays(1, &empty_vertex_array);
}

GlDevice::~GlDevice() {
  // The last handle has gone; the device's own vertex array goes with it.
  release(GlObjectKind::VertexArray, empty_vertex_array);
}

// The id parameter hides the member of the same name, which is the device's serial. Object names
// mean something only within their context: deleting name 5 while another context is current could
// destroy an unrelated object, hence the early return. The QPointer turns null once the context is
// destroyed.
void GlDevice::release(GlObjectKind kind, uint32_t id) {
  if (!context || QOpenGLContext::currentContext() != context) return;
  switch (kind) {
    case GlObjectKind::Buffer:
      gl->glDeleteBuffers(1, &id);
      break;
    case GlObjectKind::VertexArray:
      gl->glDeleteVertexArrays(1, &id);
      break;
    case GlObjectKind::Texture:
      gl->glDeleteTextures(1, &id);
      break;
    case GlObjectKind::Program:
      gl->glDeleteProgram(id);
      break;
    case GlObjectKind::Framebuffer:
      gl->glDeleteFramebuffers(1, &id);
      break;
  }
}

uint32_t GlDevice::create_buffer() {
  GLuint id = 0;
  gl->glGenBuffers(1, &id);
  return id;
}

// Allocates new storage each time, replacing what the buffer held. The dynamic flag is only a
// usage hint to the driver.
void GlDevice::upload_array_buffer(uint32_t buffer, const void* data, int64_t bytes, bool dynamic) {
  gl->glBindBuffer(GL_ARRAY_BUFFER, buffer);
  gl->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), data, dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
}

void GlDevice::upload_index_buffer(uint32_t buffer, const void* data, int64_t bytes) {
  // The index buffer binding is part of the bound vertex array, so this call also changes which
  // indices that vertex array draws with.
  gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
  gl->glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(bytes), data, GL_STATIC_DRAW);
}

void GlDevice::update_array_buffer(uint32_t buffer, const void* data, int64_t bytes) {
  gl->glBindBuffer(GL_ARRAY_BUFFER, buffer);
  // Overwrites from the start without reallocating. The range must fit the size given to the last
  // upload_array_buffer; otherwise GL raises an error and changes nothing.
  gl->glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), data);
}

uint32_t GlDevice::create_vertex_array() {
  GLuint id = 0;
  gl->glGenVertexArrays(1, &id);
  return id;
}

void GlDevice::bind_vertex_array(uint32_t vao) { gl->glBindVertexArray(vao); }
void GlDevice::bind_array_buffer(uint32_t buffer) { gl->glBindBuffer(GL_ARRAY_BUFFER, buffer); }
void GlDevice::bind_index_buffer(uint32_t buffer) { gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer); }

void GlDevice::vertex_attribute(int location, int components, int stride_bytes, int64_t offset_bytes,
                                int divisor) {
  gl->glEnableVertexAttribArray(GLuint(location));
  // The pointer call records the buffer bound to GL_ARRAY_BUFFER at this moment, so bind it first;
  // the setting is stored in the bound vertex array. A mat4 needs four calls with 4 components,
  // stride 64 and offsets 0, 16, 32 and 48.
  gl->glVertexAttribPointer(GLuint(location), components, GL_FLOAT, GL_FALSE, stride_bytes,
                            reinterpret_cast<const void*>(intptr_t(offset_bytes)));
  // Divisor 0 steps the attribute per vertex, 1 steps it once per instance.
  gl->glVertexAttribDivisor(GLuint(location), GLuint(divisor));
}

void GlDevice::disable_vertex_attribute(int location) { gl->glDisableVertexAttribArray(GLuint(location)); }

uint32_t GlDevice::create_texture_rgba(int width, int height, const void* pixels, bool srgb, bool repeat) {
  GLuint id = 0;
  gl->glGenTextures(1, &id);
  // A spare unit, so that making a texture never unbinds one in use (the shadow map's).
  gl->glActiveTexture(GL_TEXTURE0 + SCRATCH_TEXTURE_UNIT);
  gl->glBindTexture(GL_TEXTURE_2D, id);
  // RGBA rows are always a multiple of 4 bytes, so this matches tightly packed pixels whatever
  // alignment other code left set.
  gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // With the sRGB format the sampler returns linear colour, so shaders must not convert it again.
  gl->glTexImage2D(GL_TEXTURE_2D, 0, srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8, width, height, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, pixels);
  // The minifying filter below reads mipmaps; without a full chain the texture would be incomplete
  // and could not be sampled properly.
  gl->glGenerateMipmap(GL_TEXTURE_2D);
  gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  gl->glBindTexture(GL_TEXTURE_2D, 0);
  return id;
}

uint32_t GlDevice::create_depth_texture(int size) {
  GLuint id = 0;
  gl->glGenTextures(1, &id);
  gl->glActiveTexture(GL_TEXTURE0 + SCRATCH_TEXTURE_UNIT);
  gl->glBindTexture(GL_TEXTURE_2D, id);
  // Only level 0 gets storage, which is why the minifying filter below is plain linear and not a
  // mipmap one.
  gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                   nullptr);
  gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Hardware comparison gives filtered (soft-edged) shadow lookups for free.
  gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // A lookup yields 1 where the reference depth is at or before the stored depth, meaning lit, and
  // 0 where something nearer to the light was stored.
  gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  gl->glBindTexture(GL_TEXTURE_2D, 0);
  return id;
}

void GlDevice::bind_texture(int unit, uint32_t texture) {
  gl->glActiveTexture(GLenum(GL_TEXTURE0 + unit));
  gl->glBindTexture(GL_TEXTURE_2D, texture);
}

namespace {

// Returns 0 after appending the driver's message to the log, if one was given; the failed shader
// is deleted here, so the caller has nothing to free.
GLuint compile(QOpenGLExtraFunctions* gl, GLenum type, const QString& source, QString* log) {
  // Must outlive the glShaderSource call, since text points into it.
  const QByteArray bytes = source.toUtf8();
  const char* text = bytes.constData();
  GLuint shader = gl->glCreateShader(type);
  gl->glShaderSource(shader, 1, &text, nullptr);
  gl->glCompileShader(shader);
  GLint ok = 0;
  gl->glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // Messages longer than the buffer are cut off; the zero fill and the spare byte keep the text
    // terminated.
    char buffer[4096] = {};
    gl->glGetShaderInfoLog(shader, sizeof(buffer) - 1, nullptr, buffer);
    if (log) *log += QString::fromUtf8(buffer);
    gl->glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

uint32_t GlDevice::create_program(const QString& vertex, const QString& fragment, QString* log) {
  GLuint vs = compile(gl, GL_VERTEX_SHADER, vertex, log);
  GLuint fs = compile(gl, GL_FRAGMENT_SHADER, fragment, log);
  // Both stages are compiled before this check, so one log can report errors from each.
  if (!vs || !fs) {
    if (vs) gl->glDeleteShader(vs);
    if (fs) gl->glDeleteShader(fs);
    return 0;
  }
  GLuint program = gl->glCreateProgram();
  gl->glAttachShader(program, vs);
  gl->glAttachShader(program, fs);
  gl->glLinkProgram(program);
  // An attached shader is only marked for deletion; it goes when the program does, so nothing is
  // left to free later.
  gl->glDeleteShader(vs);
  gl->glDeleteShader(fs);
  GLint ok = 0;
  gl->glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char buffer[4096] = {};
    gl->glGetProgramInfoLog(program, sizeof(buffer) - 1, nullptr, buffer);
    if (log) *log += QString::fromUtf8(buffer);
    gl->glDeleteProgram(program);
    return 0;
  }
  return program;
}

void GlDevice::use_program(uint32_t program) { gl->glUseProgram(program); }
int GlDevice::uniform_location(uint32_t program, const char* name) {
  return gl->glGetUniformLocation(program, name);
}
void GlDevice::set_uniform(int location, int value) {
  // The location is -1 when the program has no active uniform of that name, which also happens
  // when the compiler drops an unused one. Skipping it lets callers set a uniform that some shader
  // variants lack.
  if (location >= 0) gl->glUniform1i(location, value);
}
void GlDevice::set_uniform(int location, float value) {
  if (location >= 0) gl->glUniform1f(location, value);
}
void GlDevice::set_uniform(int location, const glm::vec2& value) {
  if (location >= 0) gl->glUniform2fv(location, 1, glm::value_ptr(value));
}
void GlDevice::set_uniform(int location, const glm::vec3& value) {
  if (location >= 0) gl->glUniform3fv(location, 1, glm::value_ptr(value));
}
void GlDevice::set_uniform(int location, const glm::vec4& value) {
  if (location >= 0) gl->glUniform4fv(location, 1, glm::value_ptr(value));
}
void GlDevice::set_uniform(int location, const glm::mat4& value) {
  // No transpose is needed, because glm stores matrices by column as GL expects.
  if (location >= 0) gl->glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}
void GlDevice::set_uniform_array(int location, const glm::mat4* values, int count) {
  if (location >= 0 && count > 0)
    gl->glUniformMatrix4fv(location, count, GL_FALSE, glm::value_ptr(values[0]));
}

uint32_t GlDevice::create_depth_framebuffer(uint32_t depth_texture) {
  // The caller's framebuffer is put back below. It cannot be assumed to be 0, as Qt may be drawing
  // into one of its own.
  GLint previous = 0;
  gl->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  GLuint id = 0;
  gl->glGenFramebuffers(1, &id);
  gl->glBindFramebuffer(GL_FRAMEBUFFER, id);
  gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_texture, 0);
  const GLenum none = GL_NONE;
  // There is no colour attachment, so drawing and reading colour are switched off; desktop GL 3.3
  // could otherwise report the framebuffer as incomplete.
  gl->glDrawBuffers(1, &none);
  gl->glReadBuffer(GL_NONE);
  const bool complete = gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  gl->glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
  if (!complete) {
    gl->glDeleteFramebuffers(1, &id);
    return 0;
  }
  return id;
}

uint32_t GlDevice::current_framebuffer() {
  GLint id = 0;
  gl->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &id);
  return uint32_t(id);
}

void GlDevice::bind_framebuffer(uint32_t framebuffer) { gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }
void GlDevice::get_viewport(int viewport[4]) { gl->glGetIntegerv(GL_VIEWPORT, viewport); }
void GlDevice::set_viewport(int x, int y, int width, int height) { gl->glViewport(x, y, width, height); }

void GlDevice::clear(const glm::vec4& colour, bool colour_buffer, bool depth_buffer) {
  GLbitfield mask = 0;
  if (colour_buffer) {
    gl->glClearColor(colour.r, colour.g, colour.b, colour.a);
    // Clearing obeys the write masks and the scissor box. After set_colour_write(false) or
    // set_depth(true, false) a clear would do nothing, so the masks are opened first, and they
    // stay open.
    gl->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    mask |= GL_COLOR_BUFFER_BIT;
  }
  if (depth_buffer) {
    gl->glDepthMask(GL_TRUE);
    gl->glClearDepthf(1.0f);
    mask |= GL_DEPTH_BUFFER_BIT;
  }
  gl->glDisable(GL_SCISSOR_TEST);
  gl->glClear(mask);
}

void GlDevice::set_depth(bool test, bool write) {
  if (test) {
    gl->glEnable(GL_DEPTH_TEST);
    // Less-or-equal lets geometry at depth 1.0, such as the sky triangle, pass against a buffer
    // cleared to 1.0.
    gl->glDepthFunc(GL_LEQUAL);
  } else {
    gl->glDisable(GL_DEPTH_TEST);
  }
  // With the test disabled GL writes no depth at all, whatever this mask says.
  gl->glDepthMask(write ? GL_TRUE : GL_FALSE);
}

void GlDevice::set_cull(GlCull cull) {
  if (cull == GlCull::None) {
    gl->glDisable(GL_CULL_FACE);
  } else {
    gl->glEnable(GL_CULL_FACE);
    gl->glCullFace(GL_BACK);
    gl->glFrontFace(GL_CCW);
  }
}

void GlDevice::set_blend(GlBlend blend) {
  if (blend == GlBlend::Opaque) {
    gl->glDisable(GL_BLEND);
  } else {
    gl->glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1.0 gives 0.5 +
    // 1.0 * 0.5 = 1.0, where the colour factors would give 0.75.
    gl->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void GlDevice::set_polygon_offset(float factor, float units) {
  if (factor == 0.0f && units == 0.0f) {
    gl->glDisable(GL_POLYGON_OFFSET_FILL);
  } else {
    gl->glEnable(GL_POLYGON_OFFSET_FILL);
    gl->glPolygonOffset(factor, units);
  }
}

void GlDevice::set_colour_write(bool write) {
  const GLboolean on = write ? GL_TRUE : GL_FALSE;
  gl->glColorMask(on, on, on, on);
}

void GlDevice::draw_triangles_instanced(int index_count, int instance_count) {
  // The null pointer means offset 0 in the index buffer of the bound vertex array; indices must be
  // 32-bit.
  gl->glDrawElementsInstanced(GL_TRIANGLES, index_count, GL_UNSIGNED_INT, nullptr, instance_count);
}

void GlDevice::draw_fullscreen_triangle() {
  // This replaces the caller's vertex array, so bind one again before the next indexed draw.
  gl->glBindVertexArray(empty_vertex_array);
  gl->glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlDevice::unbind_all() {
  gl->glBindVertexArray(0);
  gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
  gl->glUseProgram(0);
  // Counting down leaves unit 0 active at the end, the unit GL starts with.
  for (int unit = SCRATCH_TEXTURE_UNIT; unit >= 0; --unit) {
    gl->glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    gl->glBindTexture(GL_TEXTURE_2D, 0);
  }
  gl->glDisable(GL_POLYGON_OFFSET_FILL);
  gl->glDisable(GL_CULL_FACE);
  gl->glDisable(GL_DEPTH_TEST);
  gl->glDepthMask(GL_TRUE);
  gl->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl->glEnable(GL_BLEND);
  // These factors suit colours already multiplied by their alpha. The framebuffer and viewport are
  // not touched here.
  gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}
