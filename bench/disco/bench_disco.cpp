// CPU time of the disco's frames (rhythm, analyser read, dance floor, drawing what changed) at
// 1280x720, against drawing the title screen whole, measured in the same run.
// Usage: bench_disco [frames]
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "../bench_args.h"
#include "../bench_clock.h"
#include "app/forest_app.h"
#include "engine/app.h"
#include "engine/gl_surface_format.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "games/disco/disco_screen.h"
#include "platform/audio/audio_server.h"
#include "platform/audio/audio_spectrum_analyzer.h"
#include "platform/audio/silent_audio_output.h"

namespace {
// Per-frame CPU of `frames` frames of the current screen: the frame loop, then the paint of
// what changed.
// With `whole`, the window is drawn whole every frame (the baseline: one still screen drawn).
std::vector<double> frame_costs(App& app, int frames, clockid_t clock = CLOCK_PROCESS_CPUTIME_ID,
                                bool whole = false) {
  std::vector<double> costs;
  for (int i = 0; i < frames + 30; ++i) {
    const double start = cpu_ms(clock);
    app.loop().advance(1.0 / 60);
    if (whole) app.view()->viewport()->repaint();
    // The view repaints what the frame changed, as in a real run.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    if (i >= 30) costs.push_back(cpu_ms(clock) - start);  // the first frames warm the caches
  }
  return costs;
}
}  // namespace

static const char* const USAGE =
    R"(CPU time of the disco's frames (rhythm, analyser read, dance floor, drawing what changed) at
1280x720, against drawing the title screen whole, measured in the same run.
Usage: bench_disco [frames]
Finds the packaged data as the app does, else in the build tree; ZELVORY_RESOURCES overrides.
)";

int main(int argc, char** argv) {
  const BenchArgs args(argc, argv, USAGE);
  GlSurfaceFormat::install();
  QApplication application(argc, argv);
  find_packaged_data("bench_disco");
  const int frames = std::max(10, args.number(300));
  Platform platform;
  platform.audio = std::make_unique<AudioServer>(std::make_unique<SilentAudioOutput>());
  ForestApp app({"--qa-no-system-voice", "--qa-no-save"}, std::move(platform));
  app.view()->resize(1280, 720);
  app.view()->show();
  app.host().change_now("scenes/title_screen");
  const double title = median(frame_costs(app, frames, CLOCK_PROCESS_CPUTIME_ID, true));

  app.host().change_now("scenes/disco");
  auto* disco = qobject_cast<DiscoScreen*>(app.host().current());
  if (!disco || disco->tracks().isEmpty() || !disco->dancing()) {
    std::fprintf(stderr,
                 "bench_disco: the disco has no song playing (are data/ and assets/ next to the binary?)\n");
    return 1;
  }
  const double floor = median(frame_costs(app, frames));
  const double floor_main = median(frame_costs(app, frames, CLOCK_THREAD_CPUTIME_ID));

  AudioSpectrumAnalyzer* analyser = app.platform().audio->spectrum_analyzer(DiscoScreen::DISCO_BUS_NAME);
  const double start = cpu_ms();
  for (int i = 0; i < frames; ++i) {
    std::vector<float> block(2048, 0.01f * float(i % 7));
    analyser->feed(block.data(), 735);  // one frame of music at 44.1 kHz
    (void)analyser->magnitude_for_frequency_range(DiscoScreen::BASS_FROM_HZ, DiscoScreen::BASS_TO_HZ);
  }
  const double analyser_ms = (cpu_ms() - start) / frames;

  std::printf("platform=%s view=%s frames=%d\n", qPrintable(QGuiApplication::platformName()),
              app.view()->on_gl() ? "gl" : "raster", frames);
  std::printf("title drawn whole: %.2f ms CPU (median)\n", title);
  std::printf("disco frame: %.2f ms CPU (median), %.2f ms of it on the main thread\n", floor, floor_main);
  std::printf("analyser feed + read: %.3f ms per frame\n", analyser_ms);
  std::printf("ratio disco/title: %.2f\n", title > 0 ? floor / title : -1.0);
  return 0;
}
