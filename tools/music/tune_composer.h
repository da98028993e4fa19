#pragma once
#include <optional>
#include <string>
#include <vector>

#include "random.h"
#include "tune.h"

enum class TuneStyle { Gentle, Lullaby, Dance };

struct TuneSpec {
  std::string name;  // also the seed: the same name composes the same tune
  int tonic = 72;
  Meter meter = Meter::FourFour;
  TuneStyle style = TuneStyle::Gentle;
  int candidates = 12;  // tunes composed; the one that sings best is kept
};

// Composes a tune from rules: an eight-bar period A (question ending on the
// dominant, answer on the tonic, the answer opening like the question), a contrasting
// eight-bar B that ends on the dominant to lead back to A, and a counter line.
// Melodies are built from one or two rhythmic motifs repeated and sequenced over the
// chords; chord tones fall on strong beats and other notes move by step.
class TuneComposer {
 public:
  explicit TuneComposer(const TuneSpec& spec);
  // Same spec, same tune.
  Tune compose();

  // Higher is better: mostly stepwise, one clear high point, an octave of range,
  // few repeated notes and leaps, and a B that leads smoothly back into A.
  static double singability(const Tune& tune);

 private:
  Tune compose_once();
  struct Range {
    int low;
    int high;
    double centre;
    double arch;
  };

  std::vector<ChordSlot> chords_from(const std::vector<std::string>& bars) const;
  std::vector<std::vector<int>> motifs(int count);
  std::vector<int> cadence_rhythm();
  void add_bar(Phrase& phrase, int bar, const std::vector<int>& rhythm, const Range& range,
               std::optional<int> forced_last);
  void copy_bars(Phrase& phrase, int from_bar, int to_bar, int count, bool sequence, const Range& range);
  void repair_bar(Phrase& phrase, int bar);
  int strength(int position_in_bar, int length) const;
  void add_counter(Phrase& phrase);
  Phrase compose_a();
  Phrase compose_b();

  TuneSpec spec;
  Random random;
  int bar = 8;
  int prev_degree = 0;
  int prev_interval = 0;
  int repeats = 0;
};
