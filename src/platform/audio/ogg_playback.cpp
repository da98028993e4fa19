/*
 * Decodes Ogg Vorbis from a QFile, with small callbacks standing in for the C file functions
 * libvorbisfile expects. Reads go through the resampler, which pulls decoded stereo from
 * read_source; a seek decodes and discards frames directly, then resets the resampler. The decoder
 * and the resampler's callback both point into the object, so it has to stay at one address, which
 * the heap allocation in `open` ensures.
 */
#include "platform/audio/ogg_playback.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/audio_server.h"

namespace {

size_t read_callback(void* buffer, size_t size, size_t count, void* source) {
  auto* file = static_cast<QFile*>(source);
  if (size == 0) return 0;
  const qint64 got = file->read(static_cast<char*>(buffer), qint64(size * count));
  // Counts whole items as fread does, so a read error and the end of the file both come out as 0.
  return got <= 0 ? 0 : size_t(got) / size;
}

int seek_callback(void* source, ogg_int64_t offset, int whence) {
  auto* file = static_cast<QFile*>(source);
  qint64 target = offset;
  if (whence == SEEK_CUR) target += file->pos();
  if (whence == SEEK_END) target += file->size();
  return file->seek(target) ? 0 : -1;
}

long tell_callback(void* source) { return long(static_cast<QFile*>(source)->pos()); }

}  // namespace

std::unique_ptr<OggPlayback> OggPlayback::open(const QString& path, QString* error) {
  std::unique_ptr<OggPlayback> playback(new OggPlayback);
  playback->file.setFileName(path);
  if (!playback->file.open(QIODevice::ReadOnly)) {
    if (error) *error = playback->file.errorString();
    return nullptr;
  }
  // With no close callback, ov_clear leaves the QFile open, which lets open_stream rewind and use
  // it again.
  const ov_callbacks callbacks{read_callback, seek_callback, nullptr, tell_callback};
  const int result = ov_open_callbacks(&playback->file, &playback->vorbis, nullptr, 0, callbacks);
  if (result != 0) {
    if (error) *error = QStringLiteral("not an Ogg Vorbis stream (%1)").arg(result);
    return nullptr;
  }
  // Set before the checks that follow, so the destructor also clears the decoder when one of them
  // returns early.
  playback->opened = true;
  // ov_time_total returns a negative code when the length is unknown, which is stored as 0. Seeks
  // are clamped to this length, so they then go to the start.
  const double total = ov_time_total(&playback->vorbis, -1);
  playback->total_seconds = total > 0 ? total : 0.0;
  const vorbis_info* info = ov_info(&playback->vorbis, -1);
  if (!info || info->channels < 1 || info->rate < 1) {
    if (error) *error = QStringLiteral("Ogg Vorbis stream without audio");
    return nullptr;
  }
  playback->rate = int(info->rate);
  playback->channel_count = info->channels;
  OggPlayback* self = playback.get();
  playback->resampler = std::make_unique<LinearResampler>(
      playback->rate, [self](float* out, int frames) { return self->read_source(out, frames); });
  return playback;
}

OggPlayback::~OggPlayback() {
  if (opened) ov_clear(&vorbis);
}

double OggPlayback::length() const { return total_seconds; }

bool OggPlayback::open_stream() {
  if (opened) ov_clear(&vorbis);
  // If the rewind or the reopening fails, this stays false and read_source delivers nothing, so
  // the next read ends the stream.
  opened = false;
  if (!file.seek(0)) return false;
  const ov_callbacks callbacks{read_callback, seek_callback, nullptr, tell_callback};
  opened = ov_open_callbacks(&file, &vorbis, nullptr, 0, callbacks) == 0;
  return opened;
}

int OggPlayback::read_source(float* stereo, int frames) {
  if (!opened) return 0;
  int done = 0;
  while (done < frames) {
    float** pcm = nullptr;
    int section = 0;
    // One call may return fewer frames than asked well before the end, so the loop goes on until
    // the block is full. The sample buffers belong to the decoder.
    const long got = ov_read_float(&vorbis, &pcm, frames - done, &section);
    if (got == OV_HOLE) continue;  // a gap in the data: keep going with what follows
    if (got <= 0) break;           // end of stream or a broken file
    // A chained file may change its format; follow it.
    const vorbis_info* info = ov_info(&vorbis, -1);
    const int count = info ? info->channels : channel_count;
    for (long i = 0; i < got; ++i) {
      const float left = pcm[0][i];
      // Mono goes to both sides; with more than two channels only the first two are heard.
      const float right = count > 1 ? pcm[1][i] : left;
      stereo[(done + i) * 2] = left;
      stereo[(done + i) * 2 + 1] = right;
    }
    done += int(got);
  }
  return done;
}

int OggPlayback::read(float* stereo, int frames) {
  const int done = resampler->read(stereo, frames);
  delivered += done;
  return done;
}

void OggPlayback::seek(double seconds) {
  const double clamped = qBound(0.0, seconds, length());
  // libvorbisfile's own seek bisects the file, and on a damaged one leaves libogg a state
  // that makes it move memory of a negative size. Decoding from the start up to the point
  // reads the file only in order, as playing does; seeks are rare and short.
  if (open_stream()) {
    std::vector<float> scratch(2 * 4096);
    // Counted in source frames, because read_source bypasses the resampler. Seeking to 2 s in a
    // 48000 Hz file discards 96000 frames, while `delivered` becomes 88200.
    for (qint64 left = std::llround(clamped * rate); left > 0;) {
      const int got = read_source(scratch.data(), int(std::min<qint64>(left, 4096)));
      if (got <= 0) break;
      left -= got;
    }
  }
  delivered = std::llround(clamped * AudioServer::MIX_RATE);
  // Also clears the resampler's end mark, so a stream that has run out can be read again after a
  // seek.
  resampler->reset();
}

double OggPlayback::position() const { return double(delivered) / AudioServer::MIX_RATE; }
