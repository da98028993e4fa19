/*
 * Turns a tune and an arrangement into a timed, multi-channel MIDI score. arrange() picks a form,
 * sets up the channels, then moves a tick cursor through introduction, phrases and coda, passing
 * it to the place_ helpers as the base for their notes. The helpers count in eighths from that
 * base; tick() converts them and swung() delays off-beats. Chords and bass both read their changes
 * through slots_in_bar(), so they split a bar at the same points. The random generator and the
 * previous voicing carry over between calls, so the order of calls shapes the result.
 */
#include "arranger.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int DRUMS = MidiScore::DRUM_CHANNEL;
constexpr int KICK_SOFT = 35;
constexpr int SIDE_STICK = 37;
constexpr int SNARE = 38;
constexpr int TAMBOURINE = 54;
constexpr int MARACAS = 70;
constexpr int HIGH_WOOD = 76;
constexpr int LOW_WOOD = 77;
constexpr int MUTE_TRIANGLE = 80;
constexpr int OPEN_TRIANGLE = 81;

// Cuts a chord list down to one bar. The first slot is the chord in force at the bar line,
// restamped to start there; changes inside the bar follow. With 8 eighths to the bar and changes
// at 0 and 12, bar 1 yields slots at 8 and 12. Starts stay relative to the phrase, so callers
// subtract b * bar. The list must be non-empty and ascending, because the last match wins.
std::vector<ChordSlot> slots_in_bar(const std::vector<ChordSlot>& chords, int bar_index, int bar) {
  std::vector<ChordSlot> result;
  const ChordSlot* current = &chords.front();
  for (const ChordSlot& s : chords) {
    if (s.start <= bar_index * bar) current = &s;
  }
  result.push_back({bar_index * bar, current->chord});
  for (const ChordSlot& s : chords) {
    if (s.start > bar_index * bar && s.start < (bar_index + 1) * bar) result.push_back(s);
  }
  return result;
}

}  // namespace

// The tune is held by reference and must outlive the arranger, while the arrangement is copied.
Arranger::Arranger(const Tune& tune, const Arrangement& arrangement)
    : tune(tune),
      arrangement(arrangement),
      random(Random::seed_from(arrangement.file)),
      bar(bar_eighths(tune.meter)) {}

// A 6/8 tempo counts dotted quarters, each worth one and a half quarters, so 80 there becomes 120.
double Arranger::quarter_bpm() const {
  return tune.meter == Meter::SixEight ? arrangement.bpm * 1.5 : arrangement.bpm;
}

long Arranger::tick(int eighth) const { return static_cast<long>(eighth) * TICKS_PER_EIGHTH; }

// Delays the second eighth of a pair by up to a third of an eighth. At 240 ticks an eighth and
// swing 1 that is 80 ticks, splitting the beat 320 to 160. In 6/8 nothing moves.
long Arranger::swung(long base, int eighth_in_bar) const {
  if (tune.meter == Meter::SixEight || eighth_in_bar % 2 == 0) return base;
  return base + std::lround(arrangement.swing * TICKS_PER_EIGHTH / 3.0);
}

// Tries each chord tone in a 15-semitone window as the lowest note, stacks the next two chord
// tones above it and keeps the cheapest. The window is wider than an octave, so it holds every
// pitch class and a result is found. With tonic 60, octave 0 and classes 0, 4 and 7 the centre is
// 52; on a first call 48-52-55 costs 0.2 and 52-55-60 costs 2.2.
std::vector<int> Arranger::voicing(const Chord& chord) {
  // Close position near the middle of the accompaniment's register, moving as little
  // as possible from the previous chord.
  std::vector<int> classes = Harmony::pitch_classes(tune.tonic, chord);
  if (classes.size() > 3) classes.resize(3);  // keep the seventh for the tune and the bass
  int centre = tune.tonic - 12 + 4 + 12 * arrangement.accompaniment.octave;
  std::vector<int> best;
  double best_cost = 1e9;
  for (int low = centre - 8; low <= centre + 6; ++low) {
    if (std::find(classes.begin(), classes.end(), ((low % 12) + 12) % 12) == classes.end()) continue;
    std::vector<int> v = {low};
    for (int p = low + 1; v.size() < 3; ++p) {
      int pc = p % 12;
      if (std::find(classes.begin(), classes.end(), pc) != classes.end()) v.push_back(p);
    }
    double mean = (v[0] + v[1] + v[2]) / 3.0;
    double cost = std::abs(mean - centre) * 0.6;
    if (!last_voicing.empty()) {
      double previous = (last_voicing[0] + last_voicing[1] + last_voicing[2]) / 3.0;
      cost += std::abs(mean - previous);
    }
    if (cost < best_cost) {
      best_cost = cost;
      best = v;
    }
  }
  // The next call measures its movement from this, so voicing() should run once per chord in
  // playing order; an extra call can alter the chords after it.
  last_voicing = best;
  return best;
}

int Arranger::bass_pitch(const Chord& chord) const {
  int pc = Harmony::pitch_class(tune.tonic, chord.root);
  // 36 % 12 is evaluated first and is 0, so the pitch class is simply added to 36: class 7 gives
  // 43.
  int pitch = 36 + ((pc - 36 % 12) + 12) % 12;  // C2 .. B2
  return pitch + 12 * arrangement.bass.octave;
}

// Places one melodic line with small random shifts in time and loudness; melody, doubling and
// counter all use it. Note starts count from the phrase start, which lies at base.
void Arranger::place_line(MidiScore& score, const std::vector<Note>& notes, long base, const Voice& voice,
                          int channel, int tonic, int phrase_eighths) {
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const Note& n = notes[i];
    int in_bar = n.start % bar;
    long start = swung(base + tick(n.start), in_bar);
    // A first note at 0 stays exactly on base, so the phrase entry keeps to the bar line.
    if (i > 0 || n.start > 0) start += random.range(-3, 3);
    long length = std::lround(tick(n.length) * voice.legato);
    // Off-beat and single-eighth notes get up to a quarter shorter as swing grows. With swing 1
    // and legato 0.92, an eighth of 240 ticks becomes 221, then 166.
    if (in_bar % 2 == 1 || n.length == 1) length = std::lround(length * (1.0 - 0.25 * arrangement.swing));
    bool strong = in_bar == 0 || (tune.meter == Meter::FourFour && in_bar == 4) ||
                  (tune.meter == Meter::SixEight && in_bar == 3);
    // A swell over four bars, highest after two. With bar 8, a note at 16 gives 16 / 32 = 0.5 and
    // an arc just under 1, which the cast to int below turns into 5 steps of velocity.
    double arc = std::sin(3.14159 * std::fmod(n.start / (4.0 * bar), 1.0));
    int velocity = voice.velocity + (strong ? 7 : 0) + static_cast<int>(6 * arc) + random.range(-4, 4);
    if (n.start + n.length >= phrase_eighths) velocity -= 6;
    score.add_note(channel, start, length, Harmony::pitch(tonic + 12 * voice.octave, n.degree), velocity);
  }
}

// Plays the accompaniment figure slot by slot, with a new voicing for each, and a pad if asked.
// from and to are eighths within the bar; figures start notes only between them, so a mid-bar
// change takes over at its own eighth.
void Arranger::place_chords(MidiScore& score, const std::vector<ChordSlot>& chords, int bars, long base,
                            bool with_pad) {
  const Voice& v = arrangement.accompaniment;
  for (int b = 0; b < bars; ++b) {
    auto slots = slots_in_bar(chords, b, bar);
    for (std::size_t s = 0; s < slots.size(); ++s) {
      int from = slots[s].start - b * bar;
      int to = s + 1 < slots.size() ? slots[s + 1].start - b * bar : bar;
      std::vector<int> chord = voicing(slots[s].chord);
      // The lowest note doubled an octave up becomes index 3 for the four-note figures; loops that
      // stop at 3 leave it out.
      chord.push_back(chord[0] + 12);
      auto note = [&](int eighth, int length, int pitch, int velocity) {
        long start = swung(base + tick(b * bar + eighth), eighth);
        long len = std::lround(tick(length) * v.legato);
        score.add_note(CHORDS, start, len, pitch, velocity + random.range(-3, 3));
      };
      std::vector<int> pattern;
      switch (arrangement.accompaniment_style) {
        case Accompaniment::Alberti:
          // The figure is indexed by position in the bar, not in the slot, so it needs an entry
          // for each eighth. A change at eighth 4 carries on from pattern[4] with the new chord.
          pattern = tune.meter == Meter::FourFour   ? std::vector<int>{0, 2, 1, 2, 0, 2, 1, 2}
                    : tune.meter == Meter::SixEight ? std::vector<int>{0, 1, 2, 3, 2, 1}
                                                    : std::vector<int>{0, 2, 1, 2, 1, 2};
          for (int e = from; e < to; ++e)
            note(e, 1, chord[static_cast<std::size_t>(pattern[static_cast<std::size_t>(e)])],
                 v.velocity + (e == from ? 8 : 0) - (e % 2 ? 6 : 0));
          break;
        case Accompaniment::Rising:
          pattern = tune.meter == Meter::FourFour ? std::vector<int>{0, 1, 2, 3, 2, 3, 1, 2}
                                                  : std::vector<int>{0, 1, 2, 3, 2, 1};
          // Notes last two eighths so that neighbours overlap, but only one at the slot's last
          // eighth, so none is written past the chord change.
          for (int e = from; e < to; ++e)
            note(e, std::min(2, to - e),
                 chord[static_cast<std::size_t>(pattern[static_cast<std::size_t>(e)])],
                 v.velocity + (e == from ? 8 : 0) - (e % 2 ? 5 : 0));
          break;
        case Accompaniment::Block: {
          std::vector<int> onsets = tune.meter == Meter::FourFour   ? std::vector<int>{2, 6}
                                    : tune.meter == Meter::SixEight ? std::vector<int>{1, 2, 4, 5}
                                                                    : std::vector<int>{2, 4};
          for (int e : onsets) {
            if (e < from || e >= to) continue;
            for (int k = 0; k < 3; ++k)
              note(e, tune.meter == Meter::SixEight ? 1 : 2, chord[static_cast<std::size_t>(k)],
                   v.velocity - 4);
          }
          break;
        }
        case Accompaniment::Strum: {
          std::vector<int> onsets = tune.meter == Meter::FourFour   ? std::vector<int>{0, 2, 3, 4, 6}
                                    : tune.meter == Meter::SixEight ? std::vector<int>{0, 2, 3, 5}
                                                                    : std::vector<int>{0, 2, 4};
          for (std::size_t i = 0; i < onsets.size(); ++i) {
            int e = onsets[i];
            if (e < from || e >= to) continue;
            int next = i + 1 < onsets.size() ? onsets[i + 1] : bar;
            bool down = i % 2 == 0;
            for (int k = 0; k < 4; ++k) {
              int index = down ? k : 3 - k;
              // Successive strings start 14 ticks apart. note() takes whole eighths, so the strum
              // adds its notes to the score directly.
              long start = swung(base + tick(b * bar + e), e) + 14 * k;
              // A stroke lasts until the next onset or the chord change, whichever is nearer: from
              // onset 4 with a change at 5 it is one eighth, scaled by legato.
              score.add_note(CHORDS, start, std::lround(tick(std::min(next, to) - e) * v.legato),
                             chord[static_cast<std::size_t>(index)],
                             v.velocity + (e == from ? 6 : -6) + random.range(-3, 3));
            }
          }
          break;
        }
        case Accompaniment::Pizzicato: {
          std::vector<int> onsets = tune.meter == Meter::FourFour   ? std::vector<int>{0, 2, 4, 6}
                                    : tune.meter == Meter::SixEight ? std::vector<int>{0, 2, 3, 5}
                                                                    : std::vector<int>{2, 4};
          for (int e : onsets) {
            if (e < from || e >= to) continue;
            for (int k = 0; k < 3; ++k)
              note(e, 1, chord[static_cast<std::size_t>(k)], v.velocity + (e == 0 ? 6 : 0));
          }
          break;
        }
        case Accompaniment::Sustain:
          for (int k = 0; k < 3; ++k) note(from, to - from, chord[static_cast<std::size_t>(k)], v.velocity);
          break;
      }
      // The pad reuses the accompaniment's voicing, so both move together. It ignores swing and
      // ends 20 ticks early, releasing a repeated pitch before the next slot strikes it again.
      if (with_pad && arrangement.pad) {
        const Voice& p = *arrangement.pad;
        for (int k = 0; k < 3; ++k)
          score.add_note(PAD, base + tick(b * bar + from), tick(to - from) - 20,
                         chord[static_cast<std::size_t>(k)] + 12 * p.octave, p.velocity);
      }
    }
  }
}

// Writes the bass under the same slots as the chords. following is the chord after the last bar,
// which the walking style needs to lead across the section boundary.
void Arranger::place_bass(MidiScore& score, const std::vector<ChordSlot>& chords, int bars, long base,
                          const Chord& following) {
  const Voice& v = arrangement.bass;
  for (int b = 0; b < bars; ++b) {
    auto slots = slots_in_bar(chords, b, bar);
    for (std::size_t s = 0; s < slots.size(); ++s) {
      int from = slots[s].start - b * bar;
      int to = s + 1 < slots.size() ? slots[s + 1].start - b * bar : bar;
      const Chord& chord = slots[s].chord;
      int root = bass_pitch(chord);
      // The fifth lies above the root unless that would pass 52, when it drops an octave: root 43
      // gives 50, root 47 gives 42.
      int fifth = root + 7 > 52 ? root - 5 : root + 7;
      int third = Harmony::pitch(tune.tonic, chord.root + 2) % 12;
      // Puts the third within the octave above the root. Root 43 has class 7, so a third of class
      // 11 adds 4 and gives 47.
      third = root + ((third - root % 12) + 12) % 12;
      Chord next = following;
      if (s + 1 < slots.size())
        next = slots[s + 1].chord;
      else if (b + 1 < bars)
        next = slots_in_bar(chords, b + 1, bar)[0].chord;
      int next_root = bass_pitch(next);
      auto note = [&](int eighth, int length, int pitch, int velocity) {
        long start = swung(base + tick(b * bar + eighth), eighth);
        score.add_note(BASS, start, std::lround(tick(length) * v.legato), pitch,
                       velocity + random.range(-3, 3));
      };
      int span = to - from;
      switch (arrangement.bass_style) {
        case BassStyle::RootFifth:
          if (tune.meter == Meter::ThreeFour) {
            note(from, std::min(2, span), root, v.velocity + 6);
          } else {
            int half = tune.meter == Meter::FourFour ? 4 : 3;
            // Each note stops an eighth early: a full 4/4 bar has the root at 0 and the fifth at
            // 4, both of length 3. A slot no longer than half gets the root alone.
            note(from, std::min(half, span) - 1, root, v.velocity + 6);
            if (span > half) note(from + half, span - half - 1, fifth, v.velocity);
          }
          break;
        case BassStyle::Walking: {
          int step = tune.meter == Meter::SixEight ? 3 : 2;
          // A semitone below the next root when that lies higher, otherwise a semitone above it:
          // 36 to 41 goes through 40, and a repeated 36 through 37.
          int approach = next_root + (next_root > root ? -1 : 1);
          if (Harmony::is_chord_tone(chord, chord.root + 5)) approach = next_root - 2;
          std::vector<int> line = {root, third, fifth, approach};
          if (tune.meter != Meter::FourFour) line = {root, fifth, approach};
          int i = 0;
          for (int e = from; e < to; e += step, ++i) {
            // The slot's last step is the approach note; earlier ones follow the line. A full 4/4
            // bar gives root, third, fifth, approach, and half a bar gives root, approach.
            int pitch =
                e + step >= to
                    ? approach
                    : line[static_cast<std::size_t>(std::min<int>(i, static_cast<int>(line.size()) - 1))];
            // Comes after the choice above so that a slot one step long plays its root instead of
            // the approach note.
            if (i == 0) pitch = root;
            note(e, step, pitch, v.velocity + (i == 0 ? 6 : 0));
          }
          break;
        }
        case BassStyle::Long:
          note(from, span, root, v.velocity);
          break;
        case BassStyle::Bounce:
          for (int e = from; e < to; e += 2) {
            bool on = (e - from) % 4 == 0;
            note(e, 1, on ? root : fifth, v.velocity + (on ? 6 : -2));
          }
          break;
      }
    }
  }
}

// Layers the chosen patterns bar by bar. bar_number is the first bar's position in the whole
// piece, so the two-bar March and four-bar Triangle cycles run on across phrases.
void Arranger::place_percussion(MidiScore& score, int bars, long base, int bar_number) {
  double scale = arrangement.percussion_velocity / 100.0;
  auto hit = [&](int b, int eighth, int drum, int velocity) {
    long start = swung(base + tick(b * bar + eighth), eighth);
    score.add_note(DRUMS, start, 120, drum,
                   static_cast<int>(std::lround((velocity + random.range(-3, 3)) * scale)));
  };
  bool four = tune.meter == Meter::FourFour;
  bool six = tune.meter == Meter::SixEight;
  for (int b = 0; b < bars; ++b) {
    for (Percussion p : arrangement.percussion) {
      switch (p) {
        case Percussion::Shaker:
          for (int e = 0; e < bar; ++e) hit(b, e, MARACAS, (six ? e % 3 == 0 : e % 2 == 0) ? 42 : 28);
          break;
        case Percussion::TickTock:
          if (four) {
            hit(b, 0, HIGH_WOOD, 50);
            hit(b, 2, LOW_WOOD, 44);
            hit(b, 4, HIGH_WOOD, 48);
            hit(b, 6, LOW_WOOD, 44);
          } else if (six) {
            hit(b, 0, HIGH_WOOD, 50);
            hit(b, 3, LOW_WOOD, 44);
          } else {
            hit(b, 0, HIGH_WOOD, 50);
            hit(b, 2, LOW_WOOD, 40);
            hit(b, 4, LOW_WOOD, 40);
          }
          break;
        case Percussion::SoftKit:
          hit(b, 0, KICK_SOFT, 62);
          if (four) {
            hit(b, 4, KICK_SOFT, 54);
            hit(b, 2, SIDE_STICK, 46);
            hit(b, 6, SIDE_STICK, 46);
          } else if (six)
            hit(b, 3, SIDE_STICK, 44);
          else {
            hit(b, 2, SIDE_STICK, 40);
            hit(b, 4, SIDE_STICK, 40);
          }
          for (int e = 0; e < bar; ++e) hit(b, e, MARACAS, 24);
          break;
        case Percussion::March:
          hit(b, 0, KICK_SOFT, 64);
          if (four) {
            hit(b, 4, KICK_SOFT, 56);
            hit(b, 2, SNARE, 46);
            hit(b, 6, SNARE, 46);
            hit(b, 7, SNARE, 26);
            if ((bar_number + b) % 2 == 1) {
              hit(b, 5, SNARE, 24);
            }
          } else {
            hit(b, six ? 3 : 2, SNARE, 44);
          }
          break;
        case Percussion::Waltz:
          hit(b, 0, OPEN_TRIANGLE, 34);
          if (!four) {
            hit(b, six ? 3 : 2, MUTE_TRIANGLE, 24);
            if (!six) hit(b, 4, MUTE_TRIANGLE, 24);
          }
          break;
        case Percussion::Tambourine:
          if (four) {
            hit(b, 2, TAMBOURINE, 40);
            hit(b, 6, TAMBOURINE, 40);
          } else
            hit(b, six ? 3 : 2, TAMBOURINE, 36);
          for (int e = 1; e < bar; e += 2) hit(b, e, MARACAS, 24);
          break;
        case Percussion::Triangle:
          if ((bar_number + b) % 4 == 0) hit(b, 0, OPEN_TRIANGLE, 40);
          break;
      }
    }
  }
}

void Arranger::place_ending(MidiScore& score, long base, int last_degree) {
  // The held tonic chord: everyone lands together and lets it ring into the tail.
  long ring = tick(bar) + std::lround(0.8 * quarter_bpm() * MidiScore::TICKS_PER_QUARTER / 60.0);
  Chord tonic_chord;
  std::vector<int> chord = voicing(tonic_chord);
  chord.push_back(chord[0] + 12);
  for (int k = 0; k < 4; ++k)
    score.add_note(CHORDS, base + 12 * k, ring, chord[static_cast<std::size_t>(k)],
                   arrangement.accompaniment.velocity - 4);
  if (arrangement.pad)
    for (int k = 0; k < 3; ++k)
      score.add_note(PAD, base, ring, chord[static_cast<std::size_t>(k)] + 12 * arrangement.pad->octave,
                     arrangement.pad->velocity);
  score.add_note(BASS, base, ring, bass_pitch(tonic_chord), arrangement.bass.velocity);
  // Ends on the tonic nearer the tune's last note, counting seven degrees to the octave: degree 5
  // goes up to 7, degree 2 down to 0.
  int home = last_degree >= 4 ? 7 : 0;
  const Voice& m = arrangement.melody;
  score.add_note(MELODY, base, ring, Harmony::pitch(tune.tonic + 12 * m.octave, home), m.velocity - 6);
  if (arrangement.doubling) {
    const Voice& d = *arrangement.doubling;
    int steps[3] = {0, 2, 4};
    // Climbs the triad one eighth at a time and shortens each note by its delay, so that the three
    // stop together.
    for (int k = 0; k < 3; ++k)
      score.add_note(DOUBLING, base + tick(k), ring - tick(k),
                     Harmony::pitch(tune.tonic + 12 * d.octave, home + steps[k]), d.velocity - 10);
  }
  if (!arrangement.percussion.empty())
    score.add_note(DRUMS, base, 200, OPEN_TRIANGLE,
                   static_cast<int>(36 * arrangement.percussion_velocity / 100.0));
}

// Runs the whole layout; seconds() and form() have their values only afterwards. The random state
// and last voicing are not reset, so a second call on the same object continues from them.
MidiScore Arranger::arrange() {
  const double bar_seconds = bar * 30.0 / quarter_bpm();
  const int coda_bars = tune.meter == Meter::FourFour ? 2 : 4;  // the last bar holds the final chord
  std::vector<std::string> forms = {"AABABA", "AABBA", "AABA", "ABA"};
  chosen_form = forms.back();
  // Tries the forms from longest to shortest, counting eight bars per letter. In 4/4 at 100 with a
  // 4-bar introduction a bar takes 2.4 seconds: AABABA needs 131.4 and AABBA 112.2, both over 112,
  // so AABA at 93 is taken. If none fits, ABA stays.
  for (const std::string& form : forms) {
    int bars = tune.intro_bars + 8 * static_cast<int>(form.size()) + coda_bars;
    if (bars * bar_seconds + TAIL_SECONDS <= MAX_SECONDS) {
      chosen_form = form;
      break;
    }
  }
  const int beats = tune.meter == Meter::FourFour ? 4 : (tune.meter == Meter::ThreeFour ? 3 : 6);
  MidiScore score(quarter_bpm(), beats, tune.meter == Meter::SixEight ? 8 : 4);
  auto setup = [&](int channel, const Voice& v) {
    score.set_channel(channel, v.program, v.volume, v.pan, v.reverb, 10);
  };
  setup(MELODY, arrangement.melody);
  if (arrangement.doubling) setup(DOUBLING, *arrangement.doubling);
  if (arrangement.counter) setup(COUNTER, *arrangement.counter);
  setup(CHORDS, arrangement.accompaniment);
  if (arrangement.pad) setup(PAD, *arrangement.pad);
  setup(BASS, arrangement.bass);
  score.set_channel(MidiScore::DRUM_CHANNEL, 0, 90, 64, 40);

  long at = 0;
  int bar_number = 0;
  place_chords(score, tune.intro, tune.intro_bars, at, false);
  place_bass(score, tune.intro, tune.intro_bars, at, tune.a.chords.front().chord);
  if (!arrangement.percussion.empty() && tune.intro_bars > 2)
    place_percussion(score, 2, at + tick(2 * bar), 2);  // light time-keeping leads in
  at += tick(tune.intro_bars * bar);
  bar_number += tune.intro_bars;

  int a_count = 0;
  int last_degree = 0;
  for (std::size_t i = 0; i < chosen_form.size(); ++i) {
    bool is_a = chosen_form[i] == 'A';
    const Phrase& phrase = is_a ? tune.a : tune.b;
    bool last = i + 1 == chosen_form.size();
    bool first = i == 0;
    const Phrase& next = last ? tune.a : (chosen_form[i + 1] == 'A' ? tune.a : tune.b);
    place_line(score, phrase.melody, at, arrangement.melody, MELODY, tune.tonic, phrase.bars * bar);
    if (arrangement.doubling && !first)
      place_line(score, phrase.melody, at, *arrangement.doubling, DOUBLING, tune.tonic, phrase.bars * bar);
    if (arrangement.counter && !first)
      place_line(score, phrase.counter, at, *arrangement.counter, COUNTER, tune.tonic - 12,
                 phrase.bars * bar);
    // The pad joins in B phrases, in the last phrase and from the third A on. a_count is raised
    // further down, so here it holds the A phrases already finished.
    place_chords(score, phrase.chords, phrase.bars, at, !is_a || last || a_count >= 2);
    Chord following = last ? Harmony::parse("IV") : next.chords.front().chord;
    place_bass(score, phrase.chords, phrase.bars, at, following);
    if (!arrangement.percussion.empty()) place_percussion(score, phrase.bars, at, bar_number);
    // Kept for place_ending(), which picks the octave of the final tonic from it; the melody must
    // not be empty.
    last_degree = phrase.melody.back().degree;
    a_count += is_a;
    at += tick(phrase.bars * bar);
    bar_number += phrase.bars;
  }

  // Coda: a plagal (or dominant) step and home again.
  std::vector<ChordSlot> coda;
  if (tune.meter == Meter::FourFour) {
    coda = {{0, Harmony::parse("IV")}};
  } else {
    coda = {{0, Harmony::parse("IV")}, {bar, Harmony::parse("V7")}, {2 * bar, Harmony::parse("I")}};
  }
  int moving = coda_bars - 1;
  place_chords(score, coda, moving, at, true);
  place_bass(score, coda, moving, at, Chord{});
  if (!arrangement.percussion.empty()) place_percussion(score, moving, at, bar_number);
  at += tick(moving * bar);
  place_ending(score, at, last_degree);
  at += tick(bar);

  // at now marks the end of the final bar, so the reported length is that plus the tail. The score
  // itself ends one second later.
  total_seconds = score.seconds_at(at) + TAIL_SECONDS;
  // Let the synthesiser run past the cut so the tail is rendered in full.
  score.set_end(at + std::lround((TAIL_SECONDS + 1.0) * quarter_bpm() * MidiScore::TICKS_PER_QUARTER / 60.0));
  return score;
}
