// libFuzzer target: the settings reader, the progress and world loaders and the backup reader,
// fed any bytes.
// Nothing may crash or hang, and whatever was read must write out and read back whole.
#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/settings_file.h"
#include "services/backup_archive.h"
#include "services/progress_state.h"
#include "services/world_state.h"

namespace {

const QStringList GAMES = {"runner",   "workshop",    "orchestra", "garden", "trails",
                           "search",   "mother_baby", "memory",    "treat",  "spot_difference",
                           "coloring", "puzzle",      "fishing"};

// Some games with a known level count, some whose level file cannot tell.
std::optional<int> level_count(const QString& game) {
  const qsizetype i = GAMES.indexOf(game);
  if (i % 3 == 2) return std::nullopt;
  return i % 3 == 0 ? 23 : 1000;
}

// A broken promise stops the run and says which one it was.
void require(bool condition, int line = __builtin_LINE()) {
  if (condition) return;
  std::fprintf(stderr, "Broken at fuzz_settings_files.cpp:%d\n", line);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qputenv("QT_LOGGING_RULES", "*.warning=false");  // the reader logs every damaged line
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SettingsFile file;
  file.read_bytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  SettingsFile again;
  require(again.parse(file.to_text()));
  require(again.sections() == file.sections());

  ProgressState progress;
  progress.read(file, GAMES, level_count);
  SettingsFile progress_out;
  progress.write(progress_out, GAMES);
  SettingsFile progress_back;
  require(progress_back.parse(progress_out.to_text()));
  ProgressState progress_again;
  require(progress_again.read(progress_back, GAMES, level_count).isEmpty());
  require(progress_again.completed_levels == progress.completed_levels);
  require(progress_again.last_level == progress.last_level);

  WorldState world;
  world.read(file);
  SettingsFile world_out;
  world.write(world_out);
  SettingsFile world_back;
  require(world_back.parse(world_out.to_text()));
  WorldState world_again;
  require(world_again.read(world_back).isEmpty());
  require(world_again.learning == world.learning);
  require(world_again.decorations.keys() == world.decorations.keys());

  // A backup that reads writes out and reads back the same; its counts never crash.
  QString error;
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  if (const auto archive = BackupArchive::from_bytes(bytes, &error)) {
    const auto back = BackupArchive::from_bytes(archive->to_bytes(), &error);
    require(back && back->parts == archive->parts);
    archive->summary(GAMES);
  } else {
    require(!error.isEmpty());
  }
  return 0;
}
