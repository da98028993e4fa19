#pragma once
#include <optional>
#include <string>

#include "arranger.h"
#include "midi_score.h"
#include "random.h"
#include "tune.h"

enum class DiscoBass { Octave, Pump, Funk, Boogie };
enum class DiscoStabs { Offbeats, Backbeat, Syncopated };

struct DiscoSong {
  std::string file;
  std::string title;
  std::string title_en;
  std::string badge;
  std::string badge_en;
  std::string color;
  int bpm = 116;
  Voice lead;
  std::optional<Voice> lead_double;
  Voice stabs;
  DiscoStabs stab_style = DiscoStabs::Offbeats;
  Voice pad;
  Voice bass;
  DiscoBass bass_style = DiscoBass::Octave;
  int drum_kit = 0;
};

// A dance song on a four-on-the-floor beat: one pick-up beat, then bars of four beats
// from the first downbeat at beat_offset() to the final hit, with the bass on every
// eighth so the dancers always have something to jump on.
class DiscoArranger {
 public:
  static constexpr double TAIL_SECONDS = 2.0;

  DiscoArranger(const Tune& tune, const DiscoSong& song);
  MidiScore arrange();
  double seconds() const { return total_seconds; }
  double beat_offset() const { return 60.0 / song.bpm; }
  int bars() const { return bar_count; }

 private:
  enum Channel { LEAD = 0, DOUBLE = 1, STABS = 2, PAD = 3, BASS = 4 };
  enum class Part { Intro, Chorus, Verse, Break, BigChorus, Outro };

  std::vector<int> voicing(const Chord& chord);
  int bass_root(const Chord& chord) const;
  void place_section(MidiScore& score, Part part, const std::vector<ChordSlot>& chords, int bars, long base,
                     const Phrase* phrase);

  const Tune& tune;
  DiscoSong song;
  Random random;
  std::vector<int> last_voicing;
  double total_seconds = 0;
  int bar_count = 0;
};
