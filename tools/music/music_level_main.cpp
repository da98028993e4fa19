// Usage: music_level measure [LIMIT...] FILE...   (OGG files, or raw stereo float .f32 at 44.1 kHz)
//        music_level master IN.f32 OUT.f32 LUFS CEILING_DBTP
// measure prints one line a file: loudness in LUFS, true peak in dBTP, the energy shares below
// 150 Hz and between 300 Hz and 4 kHz, and FAIL lines for figures outside the limits given
// (--lufs=X with --lu=Y, --peak=DBTP, --low-max=PERCENT, --melody-min=PERCENT), exiting 1 then;
// master brings raw audio to a loudness under a ceiling.
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "music_level.h"

namespace {

// Appends the decoded file as interleaved stereo. Only mono or stereo at 44100 Hz is accepted,
// since the measurements assume that rate and two channels.
bool read_ogg(const char* path, std::vector<float>& stereo) {
  OggVorbis_File file;
  if (ov_fopen(path, &file) != 0) return false;
  const vorbis_info* info = ov_info(&file, -1);
  if (!info || info->rate != 44100 || info->channels < 1 || info->channels > 2) {
    ov_clear(&file);
    return false;
  }
  const int channels = info->channels;
  float** pcm = nullptr;
  int section = 0;
  long got;
  while ((got = ov_read_float(&file, &pcm, 4096, &section)) > 0)
    for (long i = 0; i < got; ++i) {
      stereo.push_back(pcm[0][i]);
      // For mono, channels - 1 is 0, so the single channel fills both sides.
      stereo.push_back(pcm[channels - 1][i]);
    }
  ov_clear(&file);
  // The decoder returns 0 at the end of the stream and a negative number on an error, so a damaged
  // file counts as unreadable.
  return got == 0;
}

bool read_raw(const char* path, std::vector<float>& stereo) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  float buffer[8192];
  size_t got;
  while ((got = std::fread(buffer, sizeof(float), 8192, f)) > 0) stereo.insert(stereo.end(), buffer, buffer + got);
  // fread returns 0 both at the end and on an error, so the error flag tells them apart.
  const bool ok = !std::ferror(f);
  std::fclose(f);
  // Drops an unpaired last sample, so the data is always whole left and right pairs.
  if (stereo.size() % 2) stereo.pop_back();
  return ok;
}

// A limit that wasn't given stays empty and is not checked.
struct Limits {
  std::optional<double> lufs, lu, peak, low_max, melody_min;

  // Splits at the first equals sign: "--peak=-1" sets peak to -1. Returns false for an unknown key
  // or an argument without an equals sign, and the caller then stops.
  bool take(const char* argument) {
    const std::string a = argument;
    const auto eq = a.find('=');
    if (eq == std::string::npos) return false;
    const std::string key = a.substr(0, eq);
    const double value = std::atof(a.c_str() + eq + 1);
    if (key == "--lufs") lufs = value;
    else if (key == "--lu") lu = value;
    else if (key == "--peak") peak = value;
    else if (key == "--low-max") low_max = value;
    else if (key == "--melody-min") melody_min = value;
    else return false;
    return true;
  }

  // Prints a line for each limit missed and returns how many there were. The shares come in as
  // percentages, in the same unit as the limits.
  int check(const char* file, double have_lufs, double have_peak, double low, double melody) const {
    int failures = 0;
    auto fail = [&](const char* what, double value) {
      std::printf("FAIL: %s: %s %.2f\n", file, what, value);
      ++failures;
    };
    // The tolerance is 1 LU unless --lu is given, so --lufs=-16 alone accepts -17 to -15.
    if (lufs && std::abs(have_lufs - *lufs) > lu.value_or(1.0)) fail("loudness (LUFS)", have_lufs);
    if (peak && have_peak > *peak) fail("true peak (dBTP)", have_peak);
    if (low_max && low > *low_max) fail("energy below 150 Hz (%)", low);
    if (melody_min && melody < *melody_min) fail("energy at 300 Hz-4 kHz (%)", melody);
    return failures;
  }
};

bool read_any(const char* path, std::vector<float>& stereo) {
  const std::string name = path;
  // The ending is matched exactly, in lower case; a file with any other name is read as raw
  // floats.
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".ogg") == 0) return read_ogg(path, stereo);
  return read_raw(path, stereo);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "measure") == 0) {
    int failures = 0;
    Limits limits;
    int i = 2;
    // Limits come before the files: the first argument without a leading "--" ends them, and
    // everything after it is taken as a path.
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i)
      if (!limits.take(argv[i])) {
        std::fprintf(stderr, "unknown limit %s\n", argv[i]);
        return 2;
      }
    for (; i < argc; ++i) {
      std::vector<float> stereo;
      if (!read_any(argv[i], stereo)) {
        std::fprintf(stderr, "cannot read %s\n", argv[i]);
        // An unreadable file counts as a failure, but the remaining files are still measured.
        ++failures;
        continue;
      }
      const auto shares = MusicLevel::band_shares(stereo);
      const double lufs = MusicLevel::integrated_lufs(stereo), peak = MusicLevel::true_peak_db(stereo);
      std::printf("%.2f %.2f %.1f %.1f %s\n", lufs, peak, 100.0 * shares.low, 100.0 * shares.melody, argv[i]);
      failures += limits.check(argv[i], lufs, peak, 100.0 * shares.low, 100.0 * shares.melody);
    }
    // Unreadable files and missed limits both lead to exit code 1, while wrong arguments give 2.
    return failures ? 1 : 0;
  }
  if (argc == 6 && std::strcmp(argv[1], "master") == 0) {
    std::vector<float> stereo;
    if (!read_raw(argv[2], stereo)) {
      std::fprintf(stderr, "cannot read %s\n", argv[2]);
      return 1;
    }
    // Works on the samples in memory, and the output is opened only afterwards, so input and
    // output may be the same path.
    MusicLevel::master(stereo, std::atof(argv[4]), std::atof(argv[5]));
    FILE* out = std::fopen(argv[3], "wb");
    // The tests run in order: open, write, close. The result of fclose counts too, because
    // buffered data may only reach the disk then, and a full disk would show up there.
    if (!out || std::fwrite(stereo.data(), sizeof(float), stereo.size(), out) != stereo.size() ||
        std::fclose(out) != 0) {
      std::fprintf(stderr, "cannot write %s\n", argv[3]);
      return 1;
    }
    return 0;
  }
  // Reached when the mode is unknown or the number of arguments doesn't fit it.
  std::fprintf(stderr, "usage: music_level measure FILE... | music_level master IN.f32 OUT.f32 LUFS CEILING_DBTP\n");
  return 2;
}
