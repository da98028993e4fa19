#pragma once
#include <string>
#include <vector>

#include "harmony.h"

// Times inside a tune are counted in eighth notes from the start of the phrase.
constexpr int TICKS_PER_EIGHTH = 240;

enum class Meter { FourFour, ThreeFour, SixEight };

inline int bar_eighths(Meter meter) { return meter == Meter::FourFour ? 8 : 6; }

struct Note {
  int start = 0;
  int length = 0;
  int degree = 0;  // diatonic degree from the tune's tonic
};

struct ChordSlot {
  int start = 0;
  Chord chord;
};

// Eight bars of melody over their chords; the counter line is a slower second voice.
struct Phrase {
  int bars = 8;
  std::vector<ChordSlot> chords;
  std::vector<Note> melody;
  std::vector<Note> counter;

  const Chord& chord_at(int eighth) const {
    const ChordSlot* found = &chords.front();
    for (const ChordSlot& slot : chords) {
      if (slot.start <= eighth) found = &slot;
    }
    return found->chord;
  }
};

// What both arrangements of one title share: key, metre, the two phrases and the
// chords of the introduction and the ending.
struct Tune {
  std::string name;
  int tonic = 72;  // MIDI pitch of the melody's tonic
  Meter meter = Meter::FourFour;
  Phrase a;
  Phrase b;
  std::vector<ChordSlot> intro;  // chords of the introduction, from its start
  int intro_bars = 2;
};
