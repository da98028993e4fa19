// libFuzzer target: every game's level file, read by the game itself. The first byte picks
// the game, the second the level and where the finger goes; the rest is the file. Nothing
// may crash, hang or run out of memory, whatever the file says.
#include <QList>
#include <algorithm>
#include <cstdint>

#include "engine/game_registry.h"
#include "fuzz_app_run.h"
#include "fuzz_input_file.h"

namespace {

// The games with a level file, in a fixed order (the first byte of every seed names one).
QList<GameInfo> level_games() {
  QList<GameInfo> games;
  for (const GameInfo& game : GameRegistry::all())
    if (!game.data_path.isEmpty()) games.append(game);
  std::sort(games.begin(), games.end(), [](const GameInfo& a, const GameInfo& b) { return a.id < b.id; });
  return games;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  start_fuzz_app(argc, argv);
  write_seeds_if_asked([](const QDir& folder) {
    const QList<GameInfo> games = level_games();
    for (qsizetype i = 0; i < games.size(); ++i)
      write_seed(folder, games[i].id + ".json",
                 QByteArray(1, char(i)) + char(0) + shipped_file(games[i].data_path));
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const QList<GameInfo> games = level_games();
  if (size < 2 || games.isEmpty()) return 0;
  const GameInfo& game = games[data[0] % games.size()];
  fuzz_resources().put(game.data_path, fuzz_bytes(data + 2, size - 2));
  visit_screen(game.scene_path, 1 + data[1] % 4, data[1], [](TestApp&) {});
  return 0;
}
