#pragma once

#include <memory>

#include "platform/ad_plugin.h"
#include "platform/audio/audio_server.h"
#include "platform/device_display.h"
#include "platform/speech/speech_engine.h"

// The platform parts the app talks to through interfaces. Tests fill this with fakes;
// App fills whatever is left empty with the real implementations.
struct Platform {
  std::unique_ptr<DeviceDisplay> display;
  // None on desktop and on phones whose build carries no advertisement plug-in.
  std::unique_ptr<AdPlugin> ad_plugin;
  // The system's text-to-speech; none in headless runs, where nothing is spoken.
  std::unique_ptr<SpeechEngine> speech;
  // Our mixer; its output is silent in headless runs and without a sound device.
  std::unique_ptr<AudioServer> audio;
};
