#include "platform/camera/camera_source.h"

void CameraSource::deliver(const QImage& colour, const QImage& luma) {
  frame_image = colour;
  luma_image = luma.isNull() ? colour.convertToFormat(QImage::Format_Grayscale8) : luma;
  emit frame_arrived();
}

void CameraSource::notify_devices_changed() {
  if (watching) emit devices_changed();
}
