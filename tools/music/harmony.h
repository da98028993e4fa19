#pragma once
#include <string>
#include <vector>

// A chord built on a degree of the major scale (0 = tonic ... 6 = leading note).
struct Chord {
  int root = 0;
  bool seventh = false;
};

// Major-key arithmetic in diatonic degrees: degree 0 is the tonic, 7 the octave above,
// -1 the leading note below.
class Harmony {
 public:
  // "I", "ii", "IV", "V7", "vi" ... as a chord of the key.
  static Chord parse(const std::string& name);
  static int pitch(int tonic_pitch, int degree);
  static int pitch_class(int tonic_pitch, int degree) { return pitch(tonic_pitch, degree) % 12; }
  static int wrap(int degree) { return ((degree % 7) + 7) % 7; }
  static bool is_chord_tone(const Chord& chord, int degree);
  // Chord tones as degrees 0..6 (root, third, fifth, and the seventh when asked).
  static std::vector<int> tones(const Chord& chord);
  // The chord tone nearest to degree; ties go in direction (+1 up, -1 down).
  static int nearest_chord_tone(const Chord& chord, int degree, int direction);
  // Pitch classes present, ascending from the chord's root.
  static std::vector<int> pitch_classes(int tonic_pitch, const Chord& chord);
};
