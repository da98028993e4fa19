/*
 * Opens the file once as a probe, copies its length, rate and channel count, then drops that
 * playback; instantiate() opens the file afresh for each listener.
 */
#include "platform/audio/ogg_stream.h"

#include "platform/audio/ogg_playback.h"

std::shared_ptr<OggStream> OggStream::load(const QString& file_path, QString* error) {
  const auto probe = OggPlayback::open(file_path, error);
  if (!probe) return nullptr;
  std::shared_ptr<OggStream> stream(new OggStream);
  stream->file_path = file_path;
  stream->seconds = probe->length();
  stream->rate = probe->sample_rate();
  stream->channel_count = probe->channels();
  return stream;
}

std::unique_ptr<AudioStreamPlayback> OggStream::instantiate() const { return OggPlayback::open(file_path); }
