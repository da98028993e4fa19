/*
 * Holds a picture in RGBA form and copies it to the GPU when prepare() first meets a device, or
 * meets a different one.
 */
#include "runner/gl/texture.h"

std::shared_ptr<Texture> Texture::from_file(const QString& path, const glm::vec3& fallback_srgb) {
  auto texture = std::make_shared<Texture>();
  QImage picture(path);
  if (!picture.isNull()) {
    // Four bytes a pixel leave no padding at the row ends, so prepare() can hand over the pixels
    // as one block.
    texture->image = picture.convertToFormat(QImage::Format_RGBA8888);
    texture->from_disk = true;
  } else {
    texture->image = QImage(4, 4, QImage::Format_RGBA8888);
    texture->image.fill(QColor::fromRgbF(fallback_srgb.r, fallback_srgb.g, fallback_srgb.b));
  }
  texture->dimensions = texture->image.size();
  return texture;
}

std::shared_ptr<Texture> Texture::from_image(const QImage& image) {
  auto texture = std::make_shared<Texture>();
  texture->image = image.convertToFormat(QImage::Format_RGBA8888);
  texture->dimensions = texture->image.size();
  return texture;
}

bool Texture::prepare(const std::shared_ptr<GlDevice>& device) {
  // A failed upload leaves the handle empty, so the next call tries again.
  if (handle && uploaded_to == device->serial()) return true;
  if (image.isNull()) return false;
  uploaded_to = device->serial();
  handle = GlTexture(
      device, device->create_texture_rgba(image.width(), image.height(), image.constBits(), true, true));
  return bool(handle);
}
