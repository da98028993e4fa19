#pragma once
#include <optional>
#include <string>
#include <vector>

#include "midi_score.h"
#include "random.h"
#include "tune.h"

// One instrument part: a General MIDI program and how it sits in the mix.
struct Voice {
  int program = 0;
  int octave = 0;  // shift against the part's usual register
  int volume = 100;
  int pan = 64;
  int reverb = 60;
  int velocity = 80;
  double legato = 0.92;  // fraction of the written length that sounds
};

enum class Accompaniment { Alberti, Rising, Block, Strum, Pizzicato, Sustain };
enum class BassStyle { RootFifth, Walking, Long, Bounce };
enum class Percussion { Shaker, TickTock, SoftKit, March, Waltz, Tambourine, Triangle };

struct Arrangement {
  std::string file;
  double bpm = 100;  // beats per minute: quarters in 4/4 and 3/4, dotted quarters in 6/8
  double swing = 0;  // 0 straight, 1 full triplet swing of the off-beat eighths
  Voice melody;
  std::optional<Voice> doubling;
  std::optional<Voice> counter;
  Voice accompaniment;
  Accompaniment accompaniment_style = Accompaniment::Alberti;
  std::optional<Voice> pad;
  Voice bass;
  BassStyle bass_style = BassStyle::RootFifth;
  std::vector<Percussion> percussion;
  int percussion_velocity = 100;  // percent of the pattern's own velocities
};

// Lays a tune out as a piece: introduction, a form of A and B phrases chosen to last
// between one and two minutes, and a coda that closes on the tonic and leaves a short
// quiet tail, so that the file loops back to its own introduction.
class Arranger {
 public:
  static constexpr double TAIL_SECONDS = 1.8;
  static constexpr double MAX_SECONDS = 112.0;

  Arranger(const Tune& tune, const Arrangement& arrangement);
  MidiScore arrange();
  double seconds() const { return total_seconds; }
  std::string form() const { return chosen_form; }

 private:
  enum Channel { MELODY = 0, DOUBLING = 1, COUNTER = 2, CHORDS = 3, PAD = 4, BASS = 5 };

  double quarter_bpm() const;
  long tick(int eighth) const;
  long swung(long base, int eighth_in_bar) const;
  std::vector<int> voicing(const Chord& chord);
  int bass_pitch(const Chord& chord) const;
  void place_line(MidiScore& score, const std::vector<Note>& notes, long base, const Voice& voice,
                  int channel, int tonic, int phrase_eighths);
  void place_chords(MidiScore& score, const std::vector<ChordSlot>& chords, int bars, long base,
                    bool with_pad);
  void place_bass(MidiScore& score, const std::vector<ChordSlot>& chords, int bars, long base,
                  const Chord& following);
  void place_percussion(MidiScore& score, int bars, long base, int bar_number);
  void place_ending(MidiScore& score, long base, int last_degree);

  const Tune& tune;
  Arrangement arrangement;
  Random random;
  int bar;
  std::vector<int> last_voicing;
  double total_seconds = 0;
  std::string chosen_form;
};
