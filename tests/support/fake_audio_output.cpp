/*
 * Turns elapsed time into whole stereo frames and stores what is written.
 */
#include "fake_audio_output.h"

#include <cmath>

#include "platform/audio/audio_server.h"

int FakeAudioOutput::frames_wanted(double dt) {
  // Written as a negation so that NaN also yields no frames.
  if (!(dt > 0.0)) return 0;
  owed += dt * AudioServer::MIX_RATE;
  const double whole = std::floor(owed);
  // The fraction is carried to the next call, so short steps lose no frames over time.
  owed -= whole;
  return int(whole);
}

void FakeAudioOutput::write(const qint16* stereo, int frames) {
  written.insert(written.end(), stereo, stereo + size_t(frames) * 2);
}
