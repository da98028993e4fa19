// What a screen costs while nothing happens on it: the share of one core the whole process
// (every thread, the software GL's included) spends over a stretch of real time on each
// still screen, and the CPU cost and rate of the frames of the hub's page turn.
//
// Usage: bench_idle [--seconds=N] [--only=NAME,...] [--samples=N]   (N defaults to 10)
// Under the offscreen platform the view draws through the raster engine; under a display
// (xvfb-run) through the OpenGL viewport with the app's surface format, as a real run does;
// --samples= overrides its multisampling (4), to see what that costs. The runner is not a
// still screen: its line is the cost of running, for setting multisampling against.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "engine/app.h"
#include "engine/gl_surface_format.h"
#include "engine/resources.h"
#include "engine/screen.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "kit/pixmap_cache.h"
#include "platform/audio/audio_server.h"
#include "platform/audio/silent_audio_output.h"
#include "services/app_navigator.h"
#include "services/progress_store.h"

namespace {

constexpr double SETTLE_SECONDS = 3.0;  // intro motions, first decoding and the first frames
constexpr int PAGE_TURNS = 6;
constexpr double TURN_SECONDS = 0.4;  // the slide takes 0.24 s; the rest shows it has stopped

double process_cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Runs the event loop (and with it the app's real-time frame loop) for a while.
void run_for(double seconds) {
  QEventLoop loop;
  QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

struct Case {
  const char* name;
  QStringList arguments;
  const char* scene;  // the screen to show; empty: where the arguments lead
};

struct Figures {
  double cpu_percent = 0;
  double frames_per_second = 0;
};

std::unique_ptr<App> start_app(const QStringList& arguments) {
  Platform platform;
  // No sound device and no speech service: the figures are the app's, on any machine.
  platform.audio = std::make_unique<AudioServer>(std::make_unique<SilentAudioOutput>());
  auto app = std::make_unique<App>(arguments + QStringList{"--qa-no-system-voice", "--qa-no-save"},
                                   std::move(platform));
  app->start(true);
  return app;
}

Figures measure_still(const Case& c, double seconds, QString& shown) {
  auto app = start_app(c.arguments);
  if (*c.scene) app->host().change_now(c.scene);
  run_for(SETTLE_SECONDS);
  shown = app->host().current() ? app->host().current()->name() : QString();
  long long frames = 0;
  QObject::connect(app->view(), &StageView::frame_drawn, app.get(), [&frames] { ++frames; });
  QElapsedTimer wall;
  const double cpu_start = process_cpu_seconds();
  wall.start();
  run_for(seconds);
  const double cpu = process_cpu_seconds() - cpu_start;
  const double elapsed = double(wall.nsecsElapsed()) * 1e-9;
  return {100.0 * cpu / elapsed, double(frames) / elapsed};
}

void page_turns() {
  auto app = start_app({});
  app->host().change_now("scenes/game_hub");
  run_for(SETTLE_SECONDS);
  std::vector<double> gaps;
  long long frames = 0;
  QElapsedTimer since_frame, since_key;
  double last_frame = 0.0;  // seconds from the key to the turn's last frame
  bool counting = false;
  QObject::connect(app->view(), &StageView::frame_drawn, app.get(), [&] {
    if (!counting) return;
    ++frames;
    gaps.push_back(double(since_frame.nsecsElapsed()) * 1e-6);
    since_frame.restart();
    last_frame = double(since_key.nsecsElapsed()) * 1e-9;
  });
  double cpu = 0.0, turning = 0.0;
  for (int i = 0; i < PAGE_TURNS; ++i) {
    QKeyEvent key(QEvent::KeyPress, i % 2 == 0 ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
    const double start = process_cpu_seconds();
    since_key.start();
    since_frame.start();
    last_frame = 0.0;
    counting = true;
    QApplication::sendEvent(app->view(), &key);
    run_for(TURN_SECONDS);
    counting = false;
    cpu += process_cpu_seconds() - start;
    turning += last_frame;
    run_for(0.3);
  }
  std::sort(gaps.begin(), gaps.end());
  const double worst = gaps.empty() ? 0.0 : gaps.back();
  const double median = gaps.empty() ? 0.0 : gaps[gaps.size() / 2];
  // The rate counts from the key to the last frame of the slide; the CPU includes the
  // building of the new page's cards, which the first frame of a turn waits for.
  std::printf(
      "hub page turn: %lld frames in %.2f s of sliding = %.1f fps, CPU %.2f ms per frame, frame gap "
      "median %.1f ms worst %.1f ms\n",
      frames, turning, turning > 0 ? double(frames) / turning : 0.0,
      frames ? 1000.0 * cpu / double(frames) : 0.0, median, worst);
}

long long resident_mb() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
  return -1;
}

// The memory a visit of several screens leaves behind: the process's resident size and the
// bytes the picture cache holds after each step.
void memory_route() {
  auto app = start_app({});
  const auto step = [&](const char* what) {
    run_for(1.5);
    std::printf("  %-22s resident %5lld MB, pictures %6.1f MB\n", what, resident_mb(),
                double(PixmapCache::held_bytes()) / (1024.0 * 1024.0));
    std::fflush(stdout);
  };
  std::printf("memory along title, hub, search, back three times, runner:\n");
  step("title");
  app->host().change_now("scenes/game_hub");
  step("hub");
  app->progress().start_level("search", 1);
  step("search");
  for (const char* back : {"back to level select", "back to hub", "back to title"}) {
    app->navigator()._go_back();
    step(back);
  }
  app->host().change_now("scenes/forest_runner");
  step("runner");
}

}  // namespace

int main(int argc, char** argv) {
  int samples = -1;
  for (int i = 1; i < argc; ++i)
    if (QByteArray(argv[i]).startsWith("--samples=")) samples = QByteArray(argv[i]).mid(10).toInt();
  if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")) {
    GlSurfaceFormat::install();
    if (samples >= 0) {
      QSurfaceFormat format = QSurfaceFormat::defaultFormat();
      format.setSamples(samples);
      QSurfaceFormat::setDefaultFormat(format);
    }
  }
  QApplication application(argc, argv);
  if (qEnvironmentVariableIsEmpty("ZELVORY_RESOURCES")) Resources::set_root(RESOURCE_ROOT);
  if (!QFileInfo::exists(Resources::path("assets/backgrounds"))) {
    std::fprintf(stderr, "bench_idle: no packaged pictures under %s\n", qPrintable(Resources::root()));
    return 1;
  }
  QTemporaryDir user;
  qputenv("ZELVORY_USER_DIR", user.path().toUtf8());

  double seconds = 10.0;
  QStringList only;
  for (const QString& a : application.arguments()) {
    if (a.startsWith("--seconds=")) seconds = std::max(1.0, a.mid(10).toDouble());
    if (a.startsWith("--only=")) only = a.mid(7).split(',');
  }

  const std::vector<Case> cases = {
      {"title", {}, ""},
      {"hub", {}, "scenes/game_hub"},
      {"level_select", {"--game-select=search"}, "scenes/level_select"},
      {"search", {"--game=search", "--level=1", "--skip-intro"}, ""},
      {"runner", {"--game=runner"}, ""},
  };
  std::printf("platform=%s samples=%d seconds=%.0f (CPU: whole process, %% of one core)\n",
              qPrintable(QApplication::platformName()), QSurfaceFormat::defaultFormat().samples(), seconds);
  bool failed = false;
  for (const Case& c : cases) {
    if (!only.isEmpty() && !only.contains(c.name)) continue;
    QString shown;
    const Figures f = measure_still(c, seconds, shown);
    std::printf("%-14s %-22s CPU %6.1f %%   frames %5.1f /s\n", c.name, qPrintable(shown), f.cpu_percent,
                f.frames_per_second);
    std::fflush(stdout);
    if (shown.isEmpty()) failed = true;
  }
  if (only.isEmpty() || only.contains("page_turn")) page_turns();
  if (only.isEmpty() || only.contains("memory")) memory_route();
  return failed ? 1 : 0;
}
