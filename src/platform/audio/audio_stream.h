#pragma once
#include <QString>
#include <memory>

#include "platform/audio/audio_stream_playback.h"

// Something a player can play: a packaged OGG file or a generated sound. A stream is shared
// data; every player that plays it opens its own playback.
class AudioStream {
 public:
  virtual ~AudioStream() = default;

  // nullptr when the stream can no longer be opened (a file that went away).
  virtual std::unique_ptr<AudioStreamPlayback> instantiate() const = 0;
  virtual double length() const = 0;
  // The resource path it was loaded from; empty for generated sounds.
  virtual QString path() const { return QString(); }
};
