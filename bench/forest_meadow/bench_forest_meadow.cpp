// CPU time of the meadow, each figure against a baseline measured in the same run:
// - opening the meadow with ten coloured residents (every page rendered and cut out, then
//   the first frame), the first time and again with the pictures kept, against opening it
//   empty; the goal is under 400 ms for the first time;
// - cutting out one resident (render and cut) for a masked page (3) and a page cut by colour
//   (7) against render_page of the same page alone;
// - the CPU of a swaying frame at 1280 x 720 in real time (the rabbit and ten residents
//   turned, what moved drawn again by the raster view) against the empty meadow, where only
//   the rabbit sways; the goal is under 8 ms.
// Usage: QT_QPA_PLATFORM=offscreen bench_forest_meadow [rounds]
#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "../bench_args.h"
#include "../bench_clock.h"
#include "../coloring_pages.h"
#include "app/forest_app.h"
#include "engine/app.h"
#include "engine/frame_loop.h"
#include "engine/json_file.h"
#include "engine/resources.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "games/coloring/coloring_artwork.h"
#include "platform/audio/audio_server.h"
#include "platform/audio/silent_audio_output.h"
#include "screens/meadow/forest_meadow_screen.h"
#include "screens/meadow/meadow_resident_art.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"

namespace {

constexpr int RESIDENTS = 10;
constexpr double SETTLE_SECONDS = 1.5;
constexpr double SWAY_SECONDS = 4.0;

QJsonArray levels() { return JsonFile::read("data/coloring_levels.json").object().value("levels").toArray(); }

std::unique_ptr<App> start_app(bool residents) {
  Platform platform;
  platform.audio = std::make_unique<AudioServer>(std::make_unique<SilentAudioOutput>());
  auto app =
      std::make_unique<ForestApp>(QStringList{"--qa-no-system-voice", "--qa-no-save"}, std::move(platform));
  app->view()->resize(1280, 720);
  app->view()->show();
  if (residents) {
    const QJsonArray list = levels();
    for (int number = 1; number <= RESIDENTS && number <= list.size(); ++number) {
      app->progress().save_coloring(number, all_regions(list.at(number - 1).toObject()));
      app->journey().residents.append(number);
    }
  }
  return app;
}

// Opening the meadow and drawing its first frame.
double open_ms(App& app, int rounds) {
  return median_ms(rounds, [&app] {
    app.host().change_now(ForestMeadowScreen::SCENE);
    app.view()->grab();
  });
}

// Runs the event loop (and with it the app's real-time frame loop) for a while.
void run_for(double seconds) {
  QEventLoop loop;
  QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

// The process's CPU per drawn frame while the meadow sways by itself, as a real run draws
// it: only what moved is painted again.
double frame_ms(App& app) {
  app.start(true);
  app.host().change_now(ForestMeadowScreen::SCENE);
  run_for(SETTLE_SECONDS);
  long long frames = 0;
  QObject::connect(app.view(), &StageView::frame_drawn, &app, [&frames] { ++frames; });
  const double start = cpu_ms();
  run_for(SWAY_SECONDS);
  return frames ? (cpu_ms() - start) / double(frames) : -1;
}

}  // namespace

static const char* const USAGE =
    R"(CPU time of the meadow, each figure against a baseline measured in the same run:
- opening the meadow with ten coloured residents (every page rendered and cut out, then
  the first frame), the first time and again with the pictures kept, against opening it
  empty; the goal is under 400 ms for the first time;
- cutting out one resident (render and cut) for a masked page (3) and a page cut by colour
  (7) against render_page of the same page alone;
- the CPU of a swaying frame at 1280 x 720 in real time (the rabbit and ten residents
  turned, what moved drawn again by the raster view) against the empty meadow, where only
  the rabbit sways; the goal is under 8 ms.
Usage: QT_QPA_PLATFORM=offscreen bench_forest_meadow [rounds]
Finds the packaged data as the app does, else in the build tree; ZELVORY_RESOURCES overrides.
)";

int main(int argc, char** argv) {
  const BenchArgs args(argc, argv, USAGE);
  QApplication application(argc, argv);
  find_packaged_data("bench_forest_meadow");
  if (!QFileInfo::exists(Resources::path("data/coloring_levels.json"))) {
    std::fprintf(stderr, "bench_forest_meadow: no packaged data under %s\n", qPrintable(Resources::root()));
    return 1;
  }
  QTemporaryDir user;
  qputenv("ZELVORY_USER_DIR", user.path().toUtf8());
  const int rounds = std::max(1, args.number(7));

  {
    auto empty = start_app(false);
    auto full = start_app(true);
    const double base = open_ms(*empty, rounds);
    const double first = open_ms(*full, 1);
    const double again = open_ms(*full, rounds);
    std::printf(
        "open the meadow: %d residents first %.1f ms, again (pictures kept) %.1f ms, empty %.1f ms; "
        "goal < 400 ms\n",
        RESIDENTS, first, again, base);
  }

  const QJsonArray list = levels();
  for (int number : {3, 7}) {
    const QJsonObject level = list.at(number - 1).toObject();
    const SettingsDict colors = all_regions(level);
    const double page = median_ms(rounds, [&] { ColoringArtwork::render_page(level, colors); });
    const double resident =
        median_ms(rounds, [&] { MeadowResidentArt::cut_out(level, number, colors, nullptr); });
    std::printf("cutting out the resident of page %d: %.1f ms, render_page alone %.1f ms (x%.2f)\n", number,
                resident, page, page > 0 ? resident / page : 0.0);
  }

  {
    auto empty = start_app(false);
    auto full = start_app(true);
    const double base = frame_ms(*empty);
    const double swaying = frame_ms(*full);
    std::printf(
        "swaying frame 1280x720, CPU per frame: %d residents %.2f ms, empty meadow %.2f ms (x%.1f); goal < 8 "
        "ms\n",
        RESIDENTS, swaying, base, base > 0 ? swaying / base : 0.0);
  }
  return 0;
}
