/*
 * Builds a disco version of a tune as a 4/4 MIDI score. arrange() sets up the channels, writes a
 * pick-up beat and runs a fixed plan of sections, moving a tick cursor on by the bars of each.
 * place_section() layers drums, bass, stabs, pad and, where a phrase is given, its melody; the
 * kind of section decides which layers sound. The last voicing and the random generator persist
 * between sections, so their order affects the notes.
 */
#include "disco_arranger.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int DRUMS = MidiScore::DRUM_CHANNEL;
constexpr int KICK = 36;
constexpr int SNARE = 38;
constexpr int CLAP = 39;
constexpr int CLOSED_HAT = 42;
constexpr int OPEN_HAT = 46;
constexpr int CRASH = 49;
constexpr int TAMBOURINE = 54;
constexpr int BAR = 8;              // eighths in a bar of 4/4
constexpr long PICKUP_TICKS = 480;  // one beat before the first downbeat

long at_eighth(long base, int eighth) { return base + static_cast<long>(eighth) * TICKS_PER_EIGHTH; }

}  // namespace

DiscoArranger::DiscoArranger(const Tune& tune, const DiscoSong& song)
    : tune(tune), song(song), random(Random::seed_from(song.file)) {}

// Picks the three-note position that best balances closeness to the centre and to the previous
// chord, then stores it for the next call. low % 12 matches a class only for pitches of 0 or more,
// so the stab octave must keep the window there.
std::vector<int> DiscoArranger::voicing(const Chord& chord) {
  std::vector<int> classes = Harmony::pitch_classes(tune.tonic, chord);
  if (classes.size() > 3) classes.resize(3);
  int centre = tune.tonic - 8 + 12 * song.stabs.octave;
  std::vector<int> best;
  double best_cost = 1e9;
  for (int low = centre - 8; low <= centre + 6; ++low) {
    if (std::find(classes.begin(), classes.end(), low % 12) == classes.end()) continue;
    std::vector<int> v = {low};
    for (int p = low + 1; v.size() < 3; ++p) {
      if (std::find(classes.begin(), classes.end(), p % 12) != classes.end()) v.push_back(p);
    }
    double mean = (v[0] + v[1] + v[2]) / 3.0;
    double cost = std::abs(mean - centre) * 0.6;
    if (!last_voicing.empty())
      cost += std::abs(mean - (last_voicing[0] + last_voicing[1] + last_voicing[2]) / 3.0);
    if (cost < best_cost) {
      best_cost = cost;
      best = v;
    }
  }
  last_voicing = best;
  return best;
}

int DiscoArranger::bass_root(const Chord& chord) const {
  // G1 (49 Hz) .. F#2 (92 Hz), and its octave below 185 Hz: the band the dancers follow.
  int pc = Harmony::pitch_class(tune.tonic, chord.root);
  // 31 has class 7, so classes are measured from there: 7 gives 31, 0 gives 36 and 6 gives 42,
  // before the octave shift.
  return 31 + ((pc - 7) + 12) % 12 + 12 * song.bass.octave;
}

// Writes the section bar by bar, then the melody in one pass. Chord and note starts are eighths
// from base. chords must be non-empty and ascending; a null phrase leaves out the melody.
void DiscoArranger::place_section(MidiScore& score, Part part, const std::vector<ChordSlot>& chords, int bars,
                                  long base, const Phrase* phrase) {
  bool chorus = part == Part::Chorus || part == Part::BigChorus;
  for (int b = 0; b < bars; ++b) {
    long bar_start = at_eighth(base, b * BAR);
    // Drums: four on the floor, claps on two and four, hats on the off-beats.
    for (int beat = 0; beat < 4; ++beat) {
      score.add_note(DRUMS, at_eighth(bar_start, 2 * beat), 120, KICK,
                     (beat == 0 ? 122 : 114) + random.range(-3, 3));
      // The introduction builds up: claps wait for its third bar, as the stabs do below.
      bool clap = part != Part::Intro || b >= 2;
      if (clap && beat % 2 == 1) {
        score.add_note(DRUMS, at_eighth(bar_start, 2 * beat), 120, CLAP, 92 + random.range(-4, 4));
        score.add_note(DRUMS, at_eighth(bar_start, 2 * beat), 120, SNARE, 64);
      }
      int hat = chorus ? OPEN_HAT : CLOSED_HAT;
      score.add_note(DRUMS, at_eighth(bar_start, 2 * beat + 1), 100, hat,
                     (chorus ? 70 : 84) + random.range(-4, 4));
      if (part != Part::Intro) score.add_note(DRUMS, at_eighth(bar_start, 2 * beat), 60, CLOSED_HAT, 48);
      if (part == Part::BigChorus || part == Part::Verse)
        score.add_note(DRUMS, at_eighth(bar_start, 2 * beat + 1), 60, TAMBOURINE, 46);
    }
    if (b == 0 && part != Part::Intro) score.add_note(DRUMS, bar_start, 400, CRASH, 84);

    auto slots_start = chords.front();
    std::vector<ChordSlot> slots;
    const ChordSlot* current = &slots_start;
    for (const ChordSlot& s : chords)
      if (s.start <= b * BAR) current = &s;
    slots.push_back({b * BAR, current->chord});
    for (const ChordSlot& s : chords)
      if (s.start > b * BAR && s.start < (b + 1) * BAR) slots.push_back(s);

    for (std::size_t s = 0; s < slots.size(); ++s) {
      int from = slots[s].start - b * BAR;
      int to = s + 1 < slots.size() ? slots[s + 1].start - b * BAR : BAR;
      const Chord& chord = slots[s].chord;
      int root = bass_root(chord);
      int third_pc = Harmony::pitch_class(tune.tonic, chord.root + 2);
      // Interval from the bass root up to the chord's third, wrapped into 0 to 11: root 35 has
      // class 11, so a third of class 2 gives 2 - 11 + 12 = 3.
      int third = ((third_pc - root % 12) + 12) % 12;
      // Bass, every eighth.
      for (int e = from; e < to; ++e) {
        int pitch = root;
        int length = 1;
        switch (song.bass_style) {
          case DiscoBass::Octave:
            pitch = e % 2 ? root + 12 : root;
            break;
          case DiscoBass::Pump:
            pitch = e == 7 ? root + 7 : root;
            break;
          case DiscoBass::Funk: {
            // Semitones above the root, indexed by position in the bar, so a chord entering at
            // eighth 4 starts on its upper octave.
            static const int SHAPE[8] = {0, 0, 12, 0, 12, 0, 7, 12};
            pitch = root + SHAPE[e];
            break;
          }
          case DiscoBass::Boogie: {
            // Rebuilt for each note because the third depends on the chord; the other steps are
            // fixed.
            const int shape[8] = {0, third, 7, 9, 12, 9, 7, third};
            pitch = root + shape[e];
            break;
          }
        }
        int velocity = (e % 2 ? 96 : 116) + random.range(-3, 3);
        score.add_note(BASS, at_eighth(bar_start, e), std::lround(length * TICKS_PER_EIGHTH * 0.82), pitch,
                       velocity);
      }
      // Chord stabs.
      bool stabs = part != Part::Break && !(part == Part::Intro && b < 2);
      // Without stabs voicing() is not called either, so the next stab still moves from the last
      // chord that sounded.
      if (stabs) {
        std::vector<int> v = voicing(chord);
        std::vector<std::pair<int, int>> hits;  // eighth, length
        switch (song.stab_style) {
          case DiscoStabs::Offbeats:
            hits = {{1, 1}, {3, 1}, {5, 1}, {7, 1}};
            break;
          case DiscoStabs::Backbeat:
            hits = {{2, 1}, {3, 1}, {6, 2}};
            break;
          case DiscoStabs::Syncopated:
            hits = {{0, 2}, {3, 1}, {6, 2}};
            break;
        }
        for (auto [e, len] : hits) {
          // A hit takes the chord of the slot it starts in: with a change at 4, the off-beat at 3
          // uses the old chord and 5 the new one.
          if (e < from || e >= to) continue;
          for (int p : v)
            score.add_note(STABS, at_eighth(bar_start, e),
                           std::lround(len * TICKS_PER_EIGHTH * song.stabs.legato), p,
                           song.stabs.velocity + random.range(-3, 3));
        }
        bool pad = part == Part::Verse || part == Part::BigChorus || part == Part::Outro;
        if (pad) {
          // Held for the slot less 30 ticks, 1890 for a full bar at 240 an eighth, so a repeated
          // pitch is released before it returns.
          for (int p : v)
            score.add_note(PAD, at_eighth(bar_start, from), (to - from) * TICKS_PER_EIGHTH - 30,
                           p + 12 * song.pad.octave, song.pad.velocity);
        }
      }
    }
  }
  if (phrase) {
    // Shared by the lead and its double, which differ in voice and channel and draw their own
    // random velocities.
    auto place = [&](const Voice& voice, int channel) {
      for (std::size_t i = 0; i < phrase->melody.size(); ++i) {
        const Note& n = phrase->melody[i];
        long start = at_eighth(base, n.start);
        bool strong = n.start % 2 == 0;
        int velocity = voice.velocity + (strong ? 6 : 0) + random.range(-4, 4);
        score.add_note(channel, start, std::lround(n.length * TICKS_PER_EIGHTH * voice.legato),
                       Harmony::pitch(tune.tonic + 12 * voice.octave, n.degree), velocity);
      }
    };
    place(song.lead, LEAD);
    if (song.lead_double && (part == Part::BigChorus || part == Part::Chorus))
      place(*song.lead_double, DOUBLE);
  }
}

MidiScore DiscoArranger::arrange() {
  MidiScore score(song.bpm, 4, 4);
  auto setup = [&](int channel, const Voice& v) {
    score.set_channel(channel, v.program, v.volume, v.pan, v.reverb, 20);
  };
  setup(LEAD, song.lead);
  if (song.lead_double) setup(DOUBLE, *song.lead_double);
  setup(STABS, song.stabs);
  setup(PAD, song.pad);
  setup(BASS, song.bass);
  score.set_channel(DRUMS, song.drum_kit, 110, 64, 24);

  // The pick-up beat: two hats and a clap lead into the first downbeat.
  score.add_note(DRUMS, 0, 100, CLOSED_HAT, 60);
  score.add_note(DRUMS, 240, 100, CLOSED_HAT, 70);
  score.add_note(DRUMS, 360, 100, CLOSED_HAT, 76);

  struct Section {
    Part part;
    const Phrase* phrase;
    int bars;
  };
  // Two bars on the tonic, one on IV and one on V, matching the four-bar sections that have no
  // phrase.
  const std::vector<ChordSlot> groove = {
      {0, Chord{0, false}}, {2 * BAR, Harmony::parse("IV")}, {3 * BAR, Harmony::parse("V")}};
  // The bar counts also move the cursor, so they must match the length of the phrase placed.
  std::vector<Section> plan = {
      {Part::Intro, nullptr, 4},  {Part::Chorus, &tune.a, 8},    {Part::Verse, &tune.b, 8},
      {Part::Chorus, &tune.a, 8}, {Part::Break, nullptr, 4},     {Part::Verse, &tune.b, 8},
      {Part::Chorus, &tune.a, 8}, {Part::BigChorus, &tune.a, 8}, {Part::Outro, nullptr, 4},
  };
  // Leaves room for the pick-up hits at 0, 240 and 360, so the first bar line falls at 480.
  long at = PICKUP_TICKS;
  bar_count = 0;
  for (const Section& s : plan) {
    const std::vector<ChordSlot>& chords = s.phrase ? s.phrase->chords : groove;
    place_section(score, s.part, chords, s.bars, at, s.phrase);
    at += static_cast<long>(s.bars) * BAR * TICKS_PER_EIGHTH;
    // Comes to 60 for this plan; the pick-up and the final hit are not counted.
    bar_count += s.bars;
  }
  // Final hit on the next downbeat.
  long ring = 2 * 480;
  score.add_note(DRUMS, at, 200, KICK, 124);
  score.add_note(DRUMS, at, 600, CRASH, 96);
  score.add_note(BASS, at, ring, bass_root(Chord{}), 118);
  for (int p : voicing(Chord{})) score.add_note(STABS, at, ring, p, song.stabs.velocity);
  score.add_note(LEAD, at, ring, Harmony::pitch(tune.tonic + 12 * song.lead.octave, 7), song.lead.velocity);

  // at still marks the start of the final hit, so the tail is counted from there and the two-beat
  // ring sounds during it, not before it.
  total_seconds = score.seconds_at(at) + TAIL_SECONDS;
  score.set_end(at + std::lround((TAIL_SECONDS + 1.0) * song.bpm * MidiScore::TICKS_PER_QUARTER / 60.0));
  return score;
}
