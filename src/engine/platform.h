#pragma once

#include <memory>

#include "platform/ad_plugin.h"
#include "platform/device_display.h"

// The platform parts the app talks to through interfaces. Tests fill this with fakes;
// App fills whatever is left empty with the real implementations.
struct Platform {
  std::unique_ptr<DeviceDisplay> display;
  // None on desktop and on phones whose build carries no advertisement plug-in.
  std::unique_ptr<AdPlugin> ad_plugin;
};
