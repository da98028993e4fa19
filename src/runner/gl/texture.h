#pragma once

#include <QImage>
#include <QString>
#include <glm/glm.hpp>
#include <memory>

#include "runner/gl/gl_handle.h"

// A picture for the GPU. A picture that cannot be read leaves a small plain texture of the
// fallback colour, so a missing file shows a flat surface instead of nothing.
class Texture {
 public:
  static std::shared_ptr<Texture> from_file(const QString& path, const glm::vec3& fallback_srgb);
  static std::shared_ptr<Texture> from_image(const QImage& image);

  bool loaded_from_file() const { return from_disk; }
  QSize size() const { return dimensions; }
  // Uploads once per device; the picture stays, so a new context can upload it again.
  bool prepare(const std::shared_ptr<GlDevice>& device);
  uint32_t id() const { return handle.get(); }

 private:
  QImage image;
  QSize dimensions;
  bool from_disk = false;
  uint64_t uploaded_to = 0;  // serial of the device holding the GPU copy
  GlTexture handle;
};
