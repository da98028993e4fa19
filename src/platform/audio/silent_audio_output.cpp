/*
 * Turns elapsed time into whole frames and carries the remainder, so rounding does not add up over
 * many calls.
 */
#include "platform/audio/silent_audio_output.h"

#include <cmath>

#include "platform/audio/audio_server.h"

int SilentAudioOutput::frames_wanted(double dt) {
  // Written as a negation so that NaN is refused too.
  if (!(dt > 0.0)) return 0;
  owed += dt * AudioServer::MIX_RATE;
  const double whole = std::floor(owed);
  owed -= whole;
  return int(whole);
}

void SilentAudioOutput::write(const qint16*, int frames) { written += frames; }
