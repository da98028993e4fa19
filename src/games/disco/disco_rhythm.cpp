#include "games/disco/disco_rhythm.h"

#include <algorithm>
#include <cmath>

namespace {
// Moves `value` toward `target` by the share of the way a rate reaches in dt.
double approach(double value, double target, double rate, double dt) {
  return value + (target - value) * (1.0 - std::exp(-rate * dt));
}
}  // namespace

void DiscoRhythm::reset() {
  beat_position = beat_phase = beat_pulse = bass_level = bass_energy = 0.0;
  beat_index = last_beat_index = -1;
}

bool DiscoRhythm::dance(double dt, double music_position, double bpm, double beat_offset, double raw_bass) {
  const double seconds_per_beat = 60.0 / std::max(1.0, bpm);
  beat_position = (music_position - beat_offset) / seconds_per_beat;
  const double whole = std::floor(beat_position);
  beat_index = int(whole);
  beat_phase = beat_position - whole;
  beat_pulse = std::pow(std::max(0.0, 1.0 - beat_phase), 5.0);

  bass_energy = raw_bass;
  const double target = std::clamp((raw_bass - BASS_FLOOR) / (BASS_CEILING - BASS_FLOOR), 0.0, 1.0);
  bass_level = approach(bass_level, target, target > bass_level ? BASS_ATTACK : BASS_RELEASE, dt);

  // The heard position wobbles by a few milliseconds from mix to mix; a beat that has fired
  // does not fire again when the position steps back over its start.
  if (beat_index <= last_beat_index || beat_index < 0) return false;
  last_beat_index = beat_index;
  return true;
}

void DiscoRhythm::rest(double dt) {
  bass_level = approach(bass_level, 0.0, REST_BASS_FALL, dt);
  beat_pulse = approach(beat_pulse, 0.0, REST_PULSE_FALL, dt);
}

double DiscoRhythm::downbeat() const { return beat_index >= 0 && beat_index % 4 == 0 ? beat_pulse : 0.0; }

QString DiscoRhythm::format_time(double seconds) {
  const int whole = seconds > 0 ? int(seconds) : 0;
  return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}
