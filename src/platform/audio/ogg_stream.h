#pragma once
#include <QString>
#include <memory>

#include "platform/audio/audio_stream.h"

// A packaged OGG Vorbis file. Loading only checks the file and reads its header; every
// playback decodes it incrementally, so a song is never held in memory whole.
class OggStream : public AudioStream {
 public:
  // nullptr (and the reason in `error`) when the file is missing or not Ogg Vorbis.
  // `file_path` is anything QFile opens (a file path, a Qt resource, an Android asset).
  static std::shared_ptr<OggStream> load(const QString& file_path, QString* error = nullptr);

  std::unique_ptr<AudioStreamPlayback> instantiate() const override;
  double length() const override { return seconds; }
  QString path() const override { return file_path; }
  int sample_rate() const { return rate; }
  int channels() const { return channel_count; }

 private:
  OggStream() = default;

  QString file_path;
  double seconds = 0.0;
  int rate = 0;
  int channel_count = 0;
};
