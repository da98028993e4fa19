/*
 * Opens the default device for 16-bit stereo at the mixer's rate and pushes frames into it. The
 * free part of the sink's buffer tells the caller how much to mix, and the filled part gives the
 * latency. Both of these and write() ask failed() first, so a broken sink wants nothing and drops
 * what it is given.
 */
#include "platform/audio/sink_audio_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QMediaDevices>

#include "platform/audio/audio_server.h"

namespace {
constexpr int BYTES_PER_FRAME = 4;  // stereo, 16-bit
}

std::unique_ptr<SinkAudioOutput> SinkAudioOutput::open_default() {
  const QAudioDevice device_info = QMediaDevices::defaultAudioOutput();
  if (device_info.isNull()) return nullptr;
  QAudioFormat format;
  format.setSampleRate(AudioServer::MIX_RATE);
  format.setChannelCount(2);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device_info.isFormatSupported(format)) return nullptr;

  std::unique_ptr<SinkAudioOutput> output(new SinkAudioOutput);
  output->sink = std::make_unique<QAudioSink>(device_info, format);
  output->sink->setBufferSize(int(AudioServer::MIX_RATE * BUFFER_SECONDS) * BYTES_PER_FRAME);
  output->device = output->sink->start();
  if (!output->device || output->sink->error() != QAudio::NoError) return nullptr;
  return output;
}

int SinkAudioOutput::frames_wanted(double) {
  if (failed()) return 0;
  // A partial frame is rounded away: 4098 free bytes ask for 1024 frames.
  return int(sink->bytesFree() / BYTES_PER_FRAME);
}

void SinkAudioOutput::write(const qint16* stereo, int frames) {
  if (failed() || frames <= 0) return;
  device->write(reinterpret_cast<const char*>(stereo), qint64(frames) * BYTES_PER_FRAME);
}

double SinkAudioOutput::latency() const {
  if (failed()) return 0.0;
  const qsizetype queued = sink->bufferSize() - sink->bytesFree();
  return double(qMax<qsizetype>(0, queued)) / (AudioServer::MIX_RATE * BYTES_PER_FRAME);
}

bool SinkAudioOutput::failed() const {
  if (!sink || !device) return true;
  const QAudio::Error error = sink->error();
  // An underrun is not in this list, so a slow frame alone does not count as a failure.
  return error == QAudio::OpenError || error == QAudio::IOError || error == QAudio::FatalError ||
         sink->state() == QAudio::StoppedState;
}
