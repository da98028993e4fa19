#pragma once
#include <vector>

#include "arranger.h"
#include "disco_arranger.h"
#include "tune_composer.h"

// Every packaged title with its arrangements, and the disco songs, in playlist order.
struct TitleEntry {
  TuneSpec tune;
  std::vector<Arrangement> arrangements;
};

struct DiscoEntry {
  TuneSpec tune;
  DiscoSong song;
};

class SongCatalog {
 public:
  static std::vector<TitleEntry> titles();
  static std::vector<DiscoEntry> disco();
};
