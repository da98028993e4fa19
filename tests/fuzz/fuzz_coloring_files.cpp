// libFuzzer target: the coloring pages' own files, read without the screen: a region map
// picture, a run file against the rabbit's map, and a puppet file cut from a painted page.
// The first byte picks which; the rest is the file.
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <cstdint>

#include "fuzz_input_file.h"
#include "games/coloring/coloring_puppet.h"
#include "games/coloring/coloring_regions.h"
#include "games/coloring/puppet_mask.h"

namespace {

const QString MAP = "assets/coloring/pages/rabbit-regions.png";
const QString RUNS = "assets/coloring/pages/rabbit-regions.json";
const QString PAGE = "assets/coloring/pages/rabbit.png";

void touch_everywhere(const ColoringRegions& regions) {
  const QSizeF shown(450, 450);
  for (int k = 0; k < 64; ++k) {
    const int id = regions.region_near(QPointF((k % 8) * 60 - 5, (k / 8) * 60 - 5), shown);
    if (id) {
      regions.area(id);
      regions.is_small(id, shown);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "*.warning=false");
  new QGuiApplication(*argc, *argv);  // never destroyed, as Qt's caches outlive it
  write_seeds_if_asked([](const QDir& folder) {
    write_seed(folder, "map.png", QByteArray(1, 0) + shipped_file(MAP));
    write_seed(folder, "runs.json", QByteArray(1, 1) + shipped_file(RUNS));
    for (int kind = 0; kind < ColoringPuppet::KIND_NAMES.size(); ++kind)
      write_seed(folder, QString("puppet-%1.json").arg(kind),
                 QByteArray(1, 2) + shipped_file(ColoringPuppet::mask_path(kind)));
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const QImage rabbit_map(QDir(ZELVORY_SOURCE_DIR).filePath(MAP));
  static const QImage rabbit_page =
      QImage(QDir(ZELVORY_SOURCE_DIR).filePath(PAGE)).convertToFormat(QImage::Format_RGBA8888);
  if (size < 1) return 0;
  const QByteArray bytes = fuzz_bytes(data + 1, size - 1);
  switch (data[0] % 3) {
    case 0: {
      const QImage map = QImage::fromData(bytes);
      // The screen stretches a map of another size to the page first.
      if (map.isNull() || qint64(map.width()) * map.height() > 4000 * 4000) return 0;
      ColoringRegions regions;
      regions.set_map(map);
      regions.scan_map();
      touch_everywhere(regions);
      regions.run_file_text();
      break;
    }
    case 1: {
      ColoringRegions regions;
      regions.set_map(rabbit_map);
      const QJsonDocument document = QJsonDocument::fromJson(bytes);
      if (document.isObject() && regions.read_runs(document.object()) && regions.runs_agree_with_map())
        touch_everywhere(regions);
      break;
    }
    case 2: {
      const PuppetMask mask = PuppetMask::parse(bytes, rabbit_page.size());
      if (mask.moves()) ColoringPuppet::_masked_image(rabbit_page, mask.actor);
      if (!mask.prop.isEmpty()) ColoringPuppet::_masked_image(rabbit_page, mask.prop);
      break;
    }
  }
  return 0;
}
