#pragma once
#include <vorbis/vorbisfile.h>

#include <QFile>
#include <QString>
#include <memory>

#include "platform/audio/audio_stream_playback.h"
#include "platform/audio/linear_resampler.h"

// Decodes one OGG Vorbis file a block at a time through libvorbisfile, reading the file
// through QFile so packaged resources work on every platform.
class OggPlayback : public AudioStreamPlayback {
 public:
  // nullptr (with the reason in `error`) when the file does not open as Ogg Vorbis.
  static std::unique_ptr<OggPlayback> open(const QString& path, QString* error = nullptr);
  ~OggPlayback() override;

  int read(float* stereo, int frames) override;
  void seek(double seconds) override;
  double position() const override;

  double length() const;
  int sample_rate() const { return rate; }
  int channels() const { return channel_count; }

 private:
  OggPlayback() = default;
  int read_source(float* stereo, int frames);
  // Opens the file's stream from its first byte; false when it is no Ogg Vorbis stream.
  bool open_stream();

  QFile file;
  OggVorbis_File vorbis{};
  bool opened = false;
  double total_seconds = 0;
  int rate = 0;
  int channel_count = 0;
  qint64 delivered = 0;  // frames at the mix rate
  std::unique_ptr<LinearResampler> resampler;
};
