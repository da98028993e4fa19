#pragma once

#include "platform/device_display.h"

// A display the test decides: desktop by default, or a phone with a given safe area.
class FakeDisplay : public DeviceDisplay {
 public:
  bool mobile = false;
  QSizeF size;
  QRectF safe;

  bool is_mobile() const override { return mobile; }
  QSizeF screen_size() const override { return size; }
  QRectF safe_area() const override { return safe; }
};
