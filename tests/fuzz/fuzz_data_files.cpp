// libFuzzer target: the packaged data files other than level files, each read by the part
// of the app that uses it: the animal catalogue, the voice guides and manifest, the disco
// songs, the puppet files and a coloring page's run file. The first byte picks the file,
// the second the finger; the rest is the file.
#include <QList>
#include <cstdint>

#include "engine/app.h"
#include "fuzz_app_run.h"
#include "fuzz_input_file.h"
#include "games/coloring/coloring_puppet.h"
#include "games/coloring/coloring_screen.h"
#include "services/voice_manager.h"

namespace {

struct DataFile {
  QString packaged;
  QString scene;
  int level;
  bool bring_to_life = false;
};

QList<DataFile> data_files() {
  QList<DataFile> files{
      {"data/animal_catalog.json", "scenes/main", 30},
      {"data/animal_catalog.json", "scenes/memory_pairs", 20},
      {VoiceManager::GUIDES_PATH, "scenes/main", 1},
      {VoiceManager::MANIFEST_PATH, "scenes/game_hub", 1},
      {"data/disco_tracks.json", "scenes/disco", 1},
      {"assets/coloring/pages/rabbit-regions.json", "scenes/coloring_book", 1},
  };
  for (int kind = 0; kind < ColoringPuppet::KIND_NAMES.size(); ++kind)
    files.append({ColoringPuppet::mask_path(kind), "scenes/coloring_book", kind + 1, true});
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  start_fuzz_app(argc, argv);
  write_seeds_if_asked([](const QDir& folder) {
    const QList<DataFile> files = data_files();
    for (qsizetype i = 0; i < files.size(); ++i)
      write_seed(folder, QString("%1-%2").arg(i).arg(QFileInfo(files[i].packaged).fileName()),
                 QByteArray(1, char(i)) + char(0) + shipped_file(files[i].packaged));
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const QList<DataFile> files = data_files();
  if (size < 2) return 0;
  const DataFile& file = files[data[0] % files.size()];
  fuzz_resources().put(file.packaged, fuzz_bytes(data + 2, size - 2));
  visit_screen(file.scene, file.level, data[1], [&](TestApp& app) {
    if (auto* book = qobject_cast<ColoringScreen*>(app->host().current()); book && file.bring_to_life) {
      book->bring_to_life();
      app.advance(0.5);
    }
  });
  return 0;
}
