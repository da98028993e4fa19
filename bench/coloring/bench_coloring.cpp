// CPU time of the coloring book's page work, each against a baseline measured in the same
// run: opening a page (decoding the page and its region map, reading the run file, building
// the tables) against decoding the page picture alone; a fill of the largest region against
// one copy of the whole page; a stroke across 50 regions (the touch search at every sample,
// the fills and the one refresh of the shown picture) against the 16.7 ms of a 60 Hz frame.
// Memory: the bytes one open page holds (pictures, map, runs).
// Usage: bench_coloring [rounds]
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include "../bench_args.h"
#include "../bench_clock.h"
#include "engine/resources.h"
#include "games/coloring/coloring_canvas.h"
#include "games/coloring/coloring_regions.h"

namespace {

const QSizeF SHOWN(618, 618);  // a 900 x 900 page in the page area

struct OpenPage {
  ColoringRegions regions;
  ColoringCanvas canvas;
};

void open_page(const QString& name, OpenPage& page) {
  const QString base = Resources::root() + "/assets/coloring/pages/" + name;
  page.canvas.set_page(QImage(base + ".png"));
  page.regions.set_map(QImage(base + "-regions.png"));
  QFile file(base + "-regions.json");
  file.open(QIODevice::ReadOnly);
  if (!page.regions.read_runs(QJsonDocument::fromJson(file.readAll()).object())) page.regions.scan_map();
}

qint64 held_bytes(const OpenPage& page) {
  qint64 bytes = page.canvas.blank().sizeInBytes() + page.canvas.painted().sizeInBytes();
  bytes += qint64(page.regions.width()) * page.regions.height() * qint64(sizeof(int));
  for (int id : page.regions.order()) bytes += qint64(page.regions.runs(id).size() * sizeof(int)) + 64;
  // The shown picture is one more copy of the page on the display side.
  bytes += qint64(page.canvas.painted().width()) * page.canvas.painted().height() * 4;
  return bytes;
}

// A 900 x 900 map of 60 stripes 15 pixels wide (10 units shown), with a line between each.
OpenPage striped_page() {
  OpenPage page;
  std::vector<int> ids(900 * 900, 0);
  for (int y = 0; y < 900; ++y)
    for (int x = 0; x < 900; ++x) ids[size_t(y) * 900 + x] = (x % 15 < 12) ? x / 15 + 1 : 0;
  page.regions.set_map(900, 900, std::move(ids));
  page.regions.scan_map();
  QImage blank(900, 900, QImage::Format_RGBA8888);
  blank.fill(Qt::white);
  page.canvas.set_page(blank);
  return page;
}

}  // namespace

static const char* const USAGE =
    R"(CPU time of the coloring book's page work, each against a baseline measured in the same
run: opening a page (decoding the page and its region map, reading the run file, building
the tables) against decoding the page picture alone; a fill of the largest region against
one copy of the whole page; a stroke across 50 regions (the touch search at every sample,
the fills and the one refresh of the shown picture) against the 16.7 ms of a 60 Hz frame.
Memory: the bytes one open page holds (pictures, map, runs).
Usage: bench_coloring [rounds]
Finds the packaged data as the app does, else in the build tree; ZELVORY_RESOURCES overrides.
)";

int main(int argc, char** argv) {
  const BenchArgs args(argc, argv, USAGE);
  QGuiApplication app(argc, argv);
  find_packaged_data("bench_coloring");
  const int rounds = std::max(3, args.number(25));
  const QStringList pages = {"rabbit", "hedgehog", "squirrel", "owl", "frog", "butterfly"};

  std::printf(
      "page        open_ms  decode_ms  ratio  scan_ms  largest_px  fill_ms  copy_ms  ratio  held_MB\n");
  for (const QString& name : pages) {
    const QString base = Resources::root() + "/assets/coloring/pages/" + name;
    const double open = median_ms(rounds, [&] {
      OpenPage page;
      open_page(name, page);
    });
    const double decode = median_ms(rounds, [&] { QImage picture(base + ".png"); });
    OpenPage page;
    open_page(name, page);
    const double scan = median_ms(rounds, [&] {
      ColoringRegions copy = page.regions;
      copy.scan_map();
    });
    int largest = page.regions.order().front();
    for (int id : page.regions.order())
      if (page.regions.area(id) > page.regions.area(largest)) largest = id;
    int flip = 0;
    const double fill = median_ms(rounds * 4, [&] {
      page.canvas.fill(page.regions, largest, QColor((flip++ % 2) ? "#ed5a54" : "#3976cf"));
    });
    const double copy = median_ms(rounds * 4, [&] { QImage again = page.canvas.painted().copy(); });
    std::printf("%-10s %8.2f %10.2f %6.2f %8.2f %11d %8.3f %8.3f %6.2f %8.1f\n", qPrintable(name), open,
                decode, open / decode, scan, page.regions.area(largest), fill, copy, fill / copy,
                held_bytes(page) / 1048576.0);
  }

  // One input event that crosses 50 regions: 56 samples 11 units apart, each searched and
  // filled, then the shown picture made once.
  OpenPage stripes = striped_page();
  int colour = 0;
  const double stroke = median_ms(rounds, [&] {
    const QColor c(QColor::fromHsv((colour++ * 40) % 360, 200, 220));
    int filled = 0;
    for (int s = 0; s <= 56; ++s) {
      const int id = stripes.regions.region_near(QPointF(5 + s * 11.0, 300), SHOWN);
      if (id && stripes.canvas.fill(stripes.regions, id, c)) ++filled;
    }
    QPixmap shown = QPixmap::fromImage(stripes.canvas.painted());
    if (filled < 50) std::printf("only %d regions filled\n", filled);
  });
  std::printf("stroke across 50 regions: %.2f ms CPU, %.2f of a 60 Hz frame\n", stroke,
              stroke / (1000.0 / 60));
  return 0;
}
