#pragma once

#include <QString>

// The beat and the bass of the song being heard, advanced once a frame. The beat comes from
// the song's tempo and first beat and the music position (what is heard now); the bass
// from the analyser's peak in the low band, smoothed with a fast attack and a slow release.
class DiscoRhythm {
 public:
  static constexpr double BASS_FLOOR = 0.0011;    // raw bass at or below this is level 0
  static constexpr double BASS_CEILING = 0.024;   // and at or above this level 1
  static constexpr double BASS_ATTACK = 20.0;     // per second, while rising
  static constexpr double BASS_RELEASE = 4.2;     // per second, while falling
  static constexpr double REST_BASS_FALL = 5.0;   // per second, while not dancing
  static constexpr double REST_PULSE_FALL = 8.0;  // per second, while not dancing
  static constexpr double DEFAULT_BPM = 116.0;

  // A new song: no beat yet.
  void reset();
  // One frame while a song sounds; true when a later beat has begun (its events fire once).
  bool dance(double dt, double music_position, double bpm, double beat_offset, double raw_bass);
  // One frame while nothing sounds: the flash and the bass die away.
  void rest(double dt);
  // The flash of every fourth beat, else 0.
  double downbeat() const;

  // "%d:%02d" of whole minutes and seconds; negative times are 0:00.
  static QString format_time(double seconds);

  double beat_position = 0.0;
  int beat_index = -1;
  int last_beat_index = -1;
  double beat_phase = 0.0;
  double beat_pulse = 0.0;
  double bass_energy = 0.0;
  double bass_level = 0.0;
};
