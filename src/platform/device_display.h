#pragma once

#include <QRectF>
#include <QSizeF>

// What the platform tells about the display: whether this is a phone or tablet, the
// display's size in pixels and the safe area not covered by cut-outs or system bars.
// (Named so to stay clear of X11's Display.)
class DeviceDisplay {
 public:
  virtual ~DeviceDisplay() = default;
  virtual bool is_mobile() const = 0;
  virtual QSizeF screen_size() const = 0;
  virtual QRectF safe_area() const = 0;
};
