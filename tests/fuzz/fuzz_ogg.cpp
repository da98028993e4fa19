// libFuzzer target: an OGG file as the music and disco players open it (libvorbisfile),
// read through to its end. Nothing may crash, hang or read outside its buffers.
#include <cstdint>
#include <vector>

#include "fuzz_input_file.h"
#include "platform/audio/audio_stream_playback.h"
#include "platform/audio/ogg_stream.h"

// A song's first pages hold its headers and the start of its sound: enough to mutate.
constexpr int SEED_BYTES = 24 * 1024;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qputenv("QT_LOGGING_RULES", "*.warning=false");
  write_seeds_if_asked([](const QDir& folder) {
    for (const char* song : {"assets/disco/forest-disco.ogg", "assets/music/little-fox.ogg"})
      write_seed(folder, QFileInfo(song).fileName(), shipped_file(song).left(SEED_BYTES));
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = write_fuzz_file("song.ogg", data, size);
  QString error;
  const std::shared_ptr<OggStream> stream = OggStream::load(path, &error);
  if (!stream) return 0;
  std::unique_ptr<AudioStreamPlayback> playback = stream->instantiate();
  if (!playback) return 0;
  std::vector<float> buffer(2 * 4096);
  // A damaged length must not make the reader loop for ever: at most a minute of sound.
  for (int read = 0, total = 0; total < 48000 * 60; total += read) {
    read = playback->read(buffer.data(), 4096);
    if (read <= 0) break;
  }
  playback->seek(0.5);
  playback->read(buffer.data(), 256);
  return 0;
}
