/*
 * Collects channel set-up and notes as raw MIDI messages with absolute ticks, then serialises them
 * into a file. Events may be added in any order, because write() sorts a copy and turns the ticks
 * into gaps. Since write() leaves the score unchanged, the same score can be written whole and
 * then once per stem.
 */
#include "midi_score.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

// Writes a MIDI variable-length number: seven bits a byte, highest group first, with the top bit
// set on all but the last byte. The groups come out lowest first, so they are buffered and
// reversed: 480 becomes 0x83 0x60.
void put_var(std::vector<unsigned char>& out, unsigned long value) {
  unsigned char bytes[5];
  int count = 0;
  do {
    bytes[count++] = value & 0x7f;
    value >>= 7;
  } while (value);
  while (count--) out.push_back(static_cast<unsigned char>(bytes[count] | (count ? 0x80 : 0)));
}

void put_be(std::vector<unsigned char>& out, unsigned long value, int size) {
  for (int i = size - 1; i >= 0; --i) out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xff));
}

int clamp7(int v) { return std::clamp(v, 0, 127); }

}  // namespace

MidiScore::MidiScore(double quarter_bpm, int beats_per_bar, int beat_unit)
    : quarter_bpm(quarter_bpm), beats_per_bar(beats_per_bar), beat_unit(beat_unit) {}

void MidiScore::set_channel(int channel, int program, int volume, int pan, int reverb, int chorus) {
  auto cc = [&](int controller, int value) {
    events.push_back({0,
                      1,
                      {static_cast<unsigned char>(0xb0 | channel), static_cast<unsigned char>(controller),
                       static_cast<unsigned char>(clamp7(value))}});
  };
  // Bank 0 is selected before the program change, since a bank select takes effect with the next
  // program change. The drum channel gets no bank select.
  if (channel != DRUM_CHANNEL) cc(0, 0);
  events.push_back(
      {0, 1, {static_cast<unsigned char>(0xc0 | channel), static_cast<unsigned char>(clamp7(program))}});
  cc(7, volume);
  cc(10, pan);
  cc(11, 127);
  cc(91, reverb);
  cc(93, chorus);
}

void MidiScore::add_note(int channel, long start, long length, int pitch, int velocity) {
  // Notes with no length or a pitch outside MIDI's range are dropped without notice.
  if (length <= 0 || pitch < 0 || pitch > 127) return;
  // A note starting before zero moves to tick 0 and keeps its full length.
  start = std::max(0L, start);
  auto ch = static_cast<unsigned char>(channel);
  events.push_back({start,
                    2,
                    {static_cast<unsigned char>(0x90 | ch), static_cast<unsigned char>(pitch),
                     static_cast<unsigned char>(std::clamp(velocity, 1, 127))}});
  events.push_back(
      {start + length, 0, {static_cast<unsigned char>(0x80 | ch), static_cast<unsigned char>(pitch), 64}});
  end_tick = std::max(end_tick, start + length);
}

double MidiScore::seconds_at(long tick) const { return tick * 60.0 / (quarter_bpm * TICKS_PER_QUARTER); }

bool MidiScore::has_notes(const std::vector<int>& channels) const {
  for (const Event& e : events) {
    if ((e.bytes[0] & 0xf0) != 0x90) continue;
    for (int c : channels) {
      if ((e.bytes[0] & 0x0f) == c) return true;
    }
  }
  return false;
}

bool MidiScore::write(const std::string& path, const std::vector<int>& channels) const {
  std::vector<Event> sorted;
  for (const Event& e : events) {
    bool note = (e.bytes[0] & 0xf0) == 0x80 || (e.bytes[0] & 0xf0) == 0x90;
    bool wanted =
        channels.empty() || std::find(channels.begin(), channels.end(), e.bytes[0] & 0x0f) != channels.end();
    // Set-up messages of all channels stay in every stem; only notes are filtered.
    if (!note || wanted) sorted.push_back(e);
  }
  // Stability keeps set-up messages in the order they were added, so bank select stays ahead of
  // program change. Note-offs come first at a shared tick, so a repeated pitch isn't cut off by
  // the end of its predecessor.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });

  std::vector<unsigned char> track;
  // Tempo and metre first.
  put_var(track, 0);
  track.insert(track.end(), {0xff, 0x51, 0x03});
  // Tempo is stored as microseconds per quarter note: 120 bpm gives 500000.
  put_be(track, static_cast<unsigned long>(std::lround(60000000.0 / quarter_bpm)), 3);
  put_var(track, 0);
  // The metre event holds the beat unit as a power of two: 3 for eighths, and 2 for any other unit
  // given.
  int log2_unit = beat_unit == 8 ? 3 : 2;
  track.insert(track.end(), {0xff, 0x58, 0x04, static_cast<unsigned char>(beats_per_bar),
                             static_cast<unsigned char>(log2_unit), 24, 8});
  long now = 0;
  for (const Event& e : sorted) {
    put_var(track, static_cast<unsigned long>(e.tick - now));
    now = e.tick;
    track.insert(track.end(), e.bytes.begin(), e.bytes.end());
  }
  // The track ends at the score's end even if this stem's last note stops sooner, so stems last as
  // long as the full score. An end set before the last event adds no gap.
  put_var(track, static_cast<unsigned long>(std::max(0L, end_tick - now)));
  track.insert(track.end(), {0xff, 0x2f, 0x00});

  std::vector<unsigned char> file = {'M', 'T', 'h', 'd'};
  put_be(file, 6, 4);
  put_be(file, 0, 2);
  put_be(file, 1, 2);
  put_be(file, TICKS_PER_QUARTER, 2);
  file.insert(file.end(), {'M', 'T', 'r', 'k'});
  // The chunk header needs the track's byte count, which is why the track is built in full first.
  put_be(file, track.size(), 4);
  file.insert(file.end(), track.begin(), track.end());

  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  return static_cast<bool>(out);
}
