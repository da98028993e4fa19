/*
 * Ties a GL object's name to the device that made it, so that destroying, resetting or overwriting
 * the handle releases the object once. Id 0 means empty.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "runner/gl/gl_device.h"

// An owning GL object name: frees its object when it goes, moves but never copies.
template <GlObjectKind KIND>
class GlHandle {
 public:
  GlHandle() = default;
  GlHandle(std::shared_ptr<GlDevice> device, uint32_t id) : device(std::move(device)), id(id) {}
  // Zeroing the source's id keeps its destructor from releasing the object that has just moved.
  GlHandle(GlHandle&& other) noexcept : device(std::move(other.device)), id(std::exchange(other.id, 0)) {}
  GlHandle& operator=(GlHandle&& other) noexcept {
    if (this != &other) {
      // The old object must go before device is replaced, because it has to be released through
      // the device that owns it.
      reset();
      device = std::move(other.device);
      id = std::exchange(other.id, 0);
    }
    return *this;
  }
  GlHandle(const GlHandle&) = delete;
  GlHandle& operator=(const GlHandle&) = delete;
  ~GlHandle() { reset(); }

  uint32_t get() const { return id; }
  explicit operator bool() const { return id != 0; }

  void reset() {
    if (id != 0 && device) device->release(KIND, id);
    id = 0;
  }

 private:
  std::shared_ptr<GlDevice> device;
  uint32_t id = 0;
};

using GlBuffer = GlHandle<GlObjectKind::Buffer>;
using GlVertexArray = GlHandle<GlObjectKind::VertexArray>;
using GlTexture = GlHandle<GlObjectKind::Texture>;
using GlProgram = GlHandle<GlObjectKind::Program>;
using GlFramebuffer = GlHandle<GlObjectKind::Framebuffer>;
