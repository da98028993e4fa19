#pragma once

#include <memory>

#include "engine/platform.h"
#include "fake_speech_engine.h"

// Platform parts with the fake speech engine, which `engine` is pointed at, so a test hears
// what the screen says.
inline Platform with_speech(FakeSpeechEngine** engine) {
  Platform platform;
  auto fake = std::make_unique<FakeSpeechEngine>();
  *engine = fake.get();
  platform.speech = std::move(fake);
  return platform;
}
