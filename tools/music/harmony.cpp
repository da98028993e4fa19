/*
 * Turns roman-numeral chord names into scale degrees and scale degrees into MIDI pitches, all in a
 * major key. Membership tests compare wrapped degrees 0 to 6, so octaves don't matter to them,
 * while pitch() keeps the octave.
 */
#include "harmony.h"

#include <cstdlib>

namespace {
constexpr int MAJOR_STEPS[7] = {0, 2, 4, 5, 7, 9, 11};
}

Chord Harmony::parse(const std::string& name) {
  static const char* ROMAN[7] = {"i", "ii", "iii", "iv", "v", "vi", "vii"};
  Chord chord;
  std::string base = name;
  if (!base.empty() && base.back() == '7') {
    chord.seventh = true;
    base.pop_back();
  }
  for (char& c : base) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (int i = 0; i < 7; ++i) {
    // A name that matches no numeral leaves the root at 0, the tonic.
    if (base == ROMAN[i]) chord.root = i;
  }
  return chord;
}

int Harmony::pitch(int tonic_pitch, int degree) {
  // Rounds down for negative degrees too, so step stays within 0 to 6 for the table. Degree -1
  // gives octave -1 and step 6, which is -12 + 11, one semitone below the tonic.
  int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  int step = degree - octave * 7;
  return tonic_pitch + octave * 12 + MAJOR_STEPS[step];
}

bool Harmony::is_chord_tone(const Chord& chord, int degree) {
  for (int t : tones(chord)) {
    if (t == wrap(degree)) return true;
  }
  return false;
}

std::vector<int> Harmony::tones(const Chord& chord) {
  std::vector<int> result = {wrap(chord.root), wrap(chord.root + 2), wrap(chord.root + 4)};
  if (chord.seventh) result.push_back(wrap(chord.root + 6));
  return result;
}

int Harmony::nearest_chord_tone(const Chord& chord, int degree, int direction) {
  for (int distance = 0; distance < 7; ++distance) {
    int first = degree + (direction >= 0 ? distance : -distance);
    int second = degree - (direction >= 0 ? distance : -distance);
    // Testing the preferred side first settles ties: from degree 1 in a tonic triad, direction +1
    // returns 2 and -1 returns 0.
    if (is_chord_tone(chord, first)) return first;
    if (is_chord_tone(chord, second)) return second;
  }
  return degree;
}

std::vector<int> Harmony::pitch_classes(int tonic_pitch, const Chord& chord) {
  std::vector<int> result;
  for (int i = 0; i < (chord.seventh ? 4 : 3); ++i)
    result.push_back(pitch_class(tonic_pitch, chord.root + 2 * i));
  return result;
}
