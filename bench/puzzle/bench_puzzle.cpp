// CPU time of the picture puzzle at 1280x720: building a 5 x 3 level (outlines, picture
// mappings, places, tray layout) with the first frame after it, and the frames while a
// piece is dragged over the board, against the title screen's frames measured in the same
// run. Usage: bench_puzzle [frames]
#include <QApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include "../bench_args.h"
#include "../bench_clock.h"
#include "app/forest_app.h"
#include "engine/app.h"
#include "engine/gl_surface_format.h"
#include "engine/pointer_event.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "games/puzzle/forest_puzzle_piece.h"
#include "games/puzzle/forest_puzzle_screen.h"
#include "services/forest_journey.h"

namespace {
void frame(App& app) {
  app.loop().advance(1.0 / 60);
  app.view()->viewport()->repaint();
  QCoreApplication::processEvents();
}

std::vector<double> frame_costs(App& app, int frames) {
  std::vector<double> costs;
  for (int i = 0; i < frames + 30; ++i) {
    const double start = cpu_ms();
    frame(app);
    if (i >= 30) costs.push_back(cpu_ms() - start);  // the first frames warm the caches
  }
  return costs;
}
}  // namespace

static const char* const USAGE =
    R"(CPU time of the picture puzzle at 1280x720: building a 5 x 3 level (outlines, picture
mappings, places, tray layout) with the first frame after it, and the frames while a
piece is dragged over the board, against the title screen's frames measured in the same
run. Usage: bench_puzzle [frames]
Finds the packaged data as the app does, else in the build tree; ZELVORY_RESOURCES overrides.
)";

int main(int argc, char** argv) {
  const BenchArgs args(argc, argv, USAGE);
  GlSurfaceFormat::install();
  QApplication application(argc, argv);
  find_packaged_data("bench_puzzle");
  const int frames = std::max(10, args.number(300));
  ForestApp app({"--qa-no-system-voice", "--qa-no-save", "--level=25"});
  app.view()->resize(1280, 720);
  app.view()->show();
  app.host().change_now("scenes/title_screen");
  const double title = median(frame_costs(app, frames));

  // Independent play keeps the level's own 5 x 3 grid.
  app.journey().mode = "independent";
  app.host().change_now("scenes/forest_puzzle");
  auto* puzzle = qobject_cast<ForestPuzzleScreen*>(app.host().current());
  for (int i = 0; i < 30; ++i) frame(app);
  if (!puzzle || puzzle->piece_list().size() != 15) {
    std::fprintf(stderr,
                 "bench_puzzle: level 25 is not a 5 x 3 board (are data/ and assets/ next to the binary?)\n");
    return 1;
  }

  std::vector<double> builds, loads;
  for (int i = 0; i < 40; ++i) {
    const double start = cpu_ms();
    puzzle->_load_level(24, false);
    loads.push_back(cpu_ms() - start);
    frame(app);
    builds.push_back(cpu_ms() - start);
    for (int k = 0; k < 5; ++k) frame(app);
  }
  const double idle = median(frame_costs(app, frames));

  // A finger holds the middle piece of the top row and circles over the board.
  ForestPuzzlePiece* held = puzzle->piece(2);
  puzzle->watch({PointerEvent::MOUSE, PointerEvent::Kind::Press, held->pick_point_viewport()});
  const QPointF middle = puzzle->board_item()->mapToScene(QPointF(482, 289));
  // Forcing a whole repaint each frame, as the title's figure does, and then as the view
  // works when it runs: only what the moving piece uncovers and covers is painted again.
  std::vector<double> drags, shown;
  for (int i = 0; i < 2 * (frames + 30); ++i) {
    const double a = i * 0.05;
    const QPointF p = middle + QPointF(std::cos(a) * 260, std::sin(a) * 130);
    const bool whole = i < frames + 30;
    const double start = cpu_ms();
    puzzle->watch({PointerEvent::MOUSE, PointerEvent::Kind::Move, p});
    if (whole) {
      frame(app);
    } else {
      app.loop().advance(1.0 / 60);
      QCoreApplication::processEvents();
      QCoreApplication::processEvents();
    }
    const int k = whole ? i : i - (frames + 30);
    if (k >= 30) (whole ? drags : shown).push_back(cpu_ms() - start);
  }

  std::printf("platform=%s view=%s frames=%d\n", qPrintable(QGuiApplication::platformName()),
              app.view()->on_gl() ? "gl" : "raster", frames);
  std::printf("title frame: %.2f ms CPU (median)\n", title);
  std::printf("5x3 level build: %.2f ms CPU, with its first frame: %.2f ms (medians of %zu; target 16.7)\n",
              median(loads), median(builds), builds.size());
  std::printf("puzzle frame, still: %.2f ms CPU (median)\n", idle);
  std::printf("puzzle frame, dragging, whole window painted: %.2f ms CPU (median)\n", median(drags));
  std::printf("puzzle frame, dragging, as shown: %.2f ms CPU (median; target 4)\n", median(shown));
  std::printf("ratio dragging/title: %.2f\n", title > 0 ? median(drags) / title : -1.0);
  return 0;
}
