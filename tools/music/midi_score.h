#pragma once
#include <string>
#include <vector>

// A one-track (format 0) standard MIDI file under construction: channel set-up,
// notes in ticks, one constant tempo. Times are ticks at TICKS_PER_QUARTER.
class MidiScore {
 public:
  static constexpr int TICKS_PER_QUARTER = 480;
  static constexpr int DRUM_CHANNEL = 9;

  MidiScore(double quarter_bpm, int beats_per_bar, int beat_unit);

  void set_channel(int channel, int program, int volume, int pan, int reverb, int chorus = 0);
  void add_note(int channel, long start, long length, int pitch, int velocity);
  void set_end(long tick) { end_tick = tick; }

  double seconds_at(long tick) const;
  long end() const { return end_tick; }
  // The whole score, or only the notes of the given channels (a stem for mixing).
  bool write(const std::string& path, const std::vector<int>& channels = {}) const;
  bool has_notes(const std::vector<int>& channels) const;

 private:
  struct Event {
    long tick;
    int order;  // note-offs before set-up before note-ons at the same tick
    std::vector<unsigned char> bytes;
  };
  double quarter_bpm;
  int beats_per_bar;
  int beat_unit;
  long end_tick = 0;
  std::vector<Event> events;
};
