#pragma once

#include <QGraphicsObject>
#include <QRectF>
#include <QSizeF>

class DeviceDisplay;

// Scales and centres a design stage into the window, inside the display's safe area on
// phones and tablets.
class UILayout {
 public:
  explicit UILayout(const DeviceDisplay& display) : display(display) {}

  void fit_stage(QGraphicsObject* stage, const QSizeF& base_size, const QSizeF& viewport_size) const;
  QRectF safe_viewport_rect(const QSizeF& viewport_size) const;

 private:
  const DeviceDisplay& display;
};
