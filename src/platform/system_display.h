#pragma once

#include "platform/device_display.h"

// The display as Qt reports it: mobile on Android, the screen's available geometry as the
// safe area (which excludes system bars there).
class SystemDisplay : public DeviceDisplay {
 public:
  bool is_mobile() const override;
  QSizeF screen_size() const override;
  QRectF safe_area() const override;
};
