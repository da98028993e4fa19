/*
 * Turns each camera frame into a picture ready to show and announces it. Both deliver() overloads
 * write into the buffer that is not on show, and finish_frame() then swaps the two, so
 * last_frame() stays valid while the next is made. Colour frames are scaled here with a painter;
 * plane frames go through the converter.
 */
#include "platform/camera/camera_source.h"

#include <QPainter>

void CameraSource::set_display(const QSize& size, bool mirror, double pixel_ratio) {
  if (size == display && mirror == display_mirror && pixel_ratio == display_ratio) return;
  display = size;
  display_mirror = mirror;
  display_ratio = pixel_ratio > 0 ? pixel_ratio : 1.0;
  // Forgets the last scaling, so a still picture is drawn again for the new size or mirroring.
  scaled_from = 0;
}

QImage& CameraSource::next_buffer() { return shown[size_t(1 - current)]; }

void CameraSource::finish_frame(QSize camera) {
  current = 1 - current;
  QImage& frame = shown[size_t(current)];
  // Setting the ratio detaches a shared image, so it is skipped when already right.
  if (frame.devicePixelRatio() != display_ratio) frame.setDevicePixelRatio(display_ratio);
  camera_size = camera;
  emit frame_arrived();
}

void CameraSource::deliver(const QImage& colour) {
  if (colour.isNull()) return;
  colour_frame = colour;
  luma_stale = true;
  const QSize size = display.isEmpty() ? colour.size() : display;
  if (size == colour.size() && !display_mirror) {
    next_buffer() = colour;
  } else if (colour.cacheKey() == scaled_from && last_frame().size() == size) {
    // A still picture delivered again: the last one shown is still right.
    next_buffer() = last_frame();
  } else {
    QImage& target = next_buffer();
    if (target.size() != size || target.format() != QImage::Format_RGB32 || !target.isDetached())
      target = QImage(size, QImage::Format_RGB32);
    // The painter works in logical units; a ratio of 1 makes them equal to pixels.
    target.setDevicePixelRatio(1.0);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (display_mirror) {
      // Together these map x to width - x.
      painter.translate(size.width(), 0);
      painter.scale(-1, 1);
    }
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), colour);
    scaled_from = colour.cacheKey();
  }
  finish_frame(colour.size());
}

void CameraSource::deliver(const CameraYuv::Planes& planes) {
  QImage& target = next_buffer();
  // The device pixel ratio is set again when the frame is finished.
  if (!converter.convert(planes, display, display_mirror, target)) return;
  CameraYuv::luminance(planes, luma_image);
  colour_frame = QImage();
  luma_stale = false;
  finish_frame(QSize(planes.width, planes.height));
}

const QImage& CameraSource::luminance() const {
  // The grey picture of a colour frame is made on first request and kept until the next frame.
  if (luma_stale) {
    luma_image = colour_frame.convertToFormat(QImage::Format_Grayscale8);
    luma_stale = false;
  }
  return luma_image;
}

void CameraSource::notify_devices_changed() {
  if (watching) emit devices_changed();
}

void CameraSource::report_failure(const QString& reason) {
  if (failure_reported) return;
  failure_reported = true;
  emit failed(reason);
}
