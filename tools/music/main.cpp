// Usage: zelvory_music <work-dir> <disco-json>  (composes every tune as MIDI into work-dir
// with manifest.tsv for tools/music/generate, and writes the disco song list)
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "arranger.h"
#include "disco_arranger.h"
#include "song_catalog.h"
#include "tune_composer.h"

namespace {

constexpr int SAMPLE_RATE = 44100;
// Every track, playlist and disco, is mastered to one loudness, so that the volume never jumps
// from one to the next.
constexpr double TARGET_LUFS = -16.0;

// The name becomes both the file suffix and the manifest entry; the channels pick which notes the
// file carries.
struct Stem {
  const char* name;
  std::vector<int> channels;
};

// Channels of Arranger: 0 tune, 1 doubling, 2 counter line, 3 accompaniment, 4 pad, 5 bass, 9 drums.
const std::vector<Stem> MUSIC_STEMS = {
    {"tune", {0}}, {"harmony", {1, 2}}, {"chords", {3, 4}}, {"bass", {5}}, {"drums", {9}},
};
// Channels of DiscoArranger: 0 lead, 1 its doubling, 2 stabs, 3 pad, 4 bass, 9 drums.
const std::vector<Stem> DISCO_STEMS = {
    {"tune", {0}}, {"harmony", {1}}, {"chords", {2, 3}}, {"bass", {4}}, {"drums", {9}},
};

// Writes the stems of a score, so the renderer can balance its parts; returns their names.
bool write_stems(const MidiScore& score, const std::vector<Stem>& stems, const std::string& base,
                 std::string& names) {
  for (const Stem& stem : stems) {
    // A stem without notes gets neither a file nor a name, so the list in the manifest matches the
    // files written.
    if (!score.has_notes(stem.channels)) continue;
    if (!score.write(base + "_" + stem.name + ".mid", stem.channels)) return false;
    // The comma goes in front of every name but the first, as in "tune,chords,bass". The caller
    // passes an empty string to start with.
    names += (names.empty() ? "" : ",") + std::string(stem.name);
  }
  return true;
}

// Rounds to the nearest whole sample, so 1.5 s becomes 66150.
long samples_for(double seconds) { return std::lround(seconds * SAMPLE_RATE); }

double rounded(double value, int digits) {
  double scale = std::pow(10.0, digits);
  return std::round(value * scale) / scale;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <work-dir> <disco-json>\n", argv[0]);
    // Exit code 2 means wrong usage; a failed score write ends with 1.
    return 2;
  }
  const std::string work = argv[1];
  std::ofstream manifest(work + "/manifest.tsv");
  // One counter runs through both loops and is raised before each write, so files start at song_01
  // and the disco songs carry on where the playlist stops.
  int id = 0;
  auto midi_name = [&](int n) {
    std::ostringstream name;
    name << work << "/song_" << std::setw(2) << std::setfill('0') << n << ".mid";
    return name.str();
  };
  auto stem_base = [&](int n) {
    std::string name = midi_name(n);
    // Cuts the four characters of ".mid", so the stems of song_01.mid become song_01_tune.mid and
    // so on.
    return name.substr(0, name.size() - 4);
  };

  for (const TitleEntry& title : SongCatalog::titles()) {
    TuneComposer composer(title.tune);
    // Composed once per title, so all its arrangements play the same tune.
    Tune tune = composer.compose();
    for (const Arrangement& arrangement : title.arrangements) {
      Arranger arranger(tune, arrangement);
      MidiScore score = arranger.arrange();
      ++id;
      if (!score.write(midi_name(id))) return 1;
      std::string stems;
      if (!write_stems(score, MUSIC_STEMS, stem_base(id), stems)) return 1;
      // Tab-separated columns: id, kind, output path, length in samples, target loudness, stem
      // names. The disco loop writes the same order.
      manifest << id << '\t' << "music" << '\t' << "assets/music/" << arrangement.file << '\t'
               << samples_for(arranger.seconds()) << '\t' << TARGET_LUFS << '\t' << stems << '\n';
      std::fprintf(stderr, "%-28s form %-7s %6.2f s\n", arrangement.file.c_str(), arranger.form().c_str(),
                   arranger.seconds());
    }
  }

  nlohmann::ordered_json tracks = nlohmann::ordered_json::array();
  for (const DiscoEntry& entry : SongCatalog::disco()) {
    TuneComposer composer(entry.tune);
    Tune tune = composer.compose();
    // The arranger keeps a reference to the tune, so the tune must live as long as the arranger
    // does.
    DiscoArranger arranger(tune, entry.song);
    // Must come before seconds() and bars(), whose fields start at 0 in the constructor's
    // defaults.
    MidiScore score = arranger.arrange();
    ++id;
    if (!score.write(midi_name(id))) return 1;
    std::string stems;
    if (!write_stems(score, DISCO_STEMS, stem_base(id), stems)) return 1;
    // The rounded sample count feeds both the manifest and the JSON duration, so the two agree on
    // the length.
    long samples = samples_for(arranger.seconds());
    std::string path = "assets/disco/" + entry.song.file;
    manifest << id << '\t' << "disco" << '\t' << path << '\t' << samples << '\t' << TARGET_LUFS << '\t'
             << stems << '\n';
    std::fprintf(stderr, "%-28s %d bars at %d bpm %6.2f s, first downbeat %.4f s\n", entry.song.file.c_str(),
                 arranger.bars(), entry.song.bpm, arranger.seconds(), arranger.beat_offset());
    // ordered_json keeps the keys in the order written here. The beat offset is one beat, the
    // length of the pick-up: at 116 bpm, 60 / 116 is stored as 0.5172.
    tracks.push_back({{"title", entry.song.title},
                      {"title_en", entry.song.title_en},
                      {"badge", entry.song.badge},
                      {"badge_en", entry.song.badge_en},
                      {"duration", rounded(static_cast<double>(samples) / SAMPLE_RATE, 3)},
                      {"path", path},
                      {"color", entry.song.color},
                      {"bpm", entry.song.bpm},
                      {"beat_offset", rounded(arranger.beat_offset(), 4)}});
  }
  std::ofstream json(argv[2]);
  json << nlohmann::ordered_json{{"tracks", tracks}}.dump(2) << '\n';
  return json ? 0 : 1;
}
