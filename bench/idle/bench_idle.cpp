// What a screen costs while it shows: the share of one core the whole app process (every
// thread, a software GL's included) spends over a stretch of real time on each screen, with
// its resident memory and threads; then, in this process, the CPU cost and rate of the hub's
// page-turn frames and the memory of a walk through every screen and back, twice.
//
// Each screen is a run of the app binary (or of each --app=PATH given, interleaved, to set two
// builds side by side on a loaded machine) led to the screen by a QA script. Under the
// offscreen platform everything draws through the raster engine; under a display (xvfb-run)
// the app draws as a real run does: raster for the 2D screens, GL for the 3D run.
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "../bench_args.h"
#include "app/forest_app.h"
#include "engine/app.h"
#include "engine/game_registry.h"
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

const char* USAGE = R"(bench_idle: the CPU share of one core, resident memory and threads of the app on each
screen, the hub's page-turn frames and the memory of a walk through every screen.

Usage: bench_idle [--seconds=N] [--only=NAME,...] [--app=PATH]... [--raster] [--window-size=WxH]
  --seconds=N        how long each screen is measured after it settled (default 10)
  --only=NAME,...    only these cases (screens below, page_turn, memory)
  --app=PATH         the app binary to measure (default: this build's); give it twice or more to
                     set builds side by side, measured interleaved in the same run
  --raster           pass --raster to the app (the 3D run shows its fallback picture)
  --window-size=WxH  the window (default 1280x720)
Screens: title hub level_select search fishing trails meadow album camera disco_paused
disco_playing puzzle runner
Raster: QT_QPA_PLATFORM=offscreen bench_idle; a real window: xvfb-run -a -s "-screen 0 1920x1080x24" bench_idle
)";

constexpr double SETTLE_SECONDS = 4.0;  // intro motions, first decoding and the first frames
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
  // QA script lines that lead from the title to the screen; the scene it must end on.
  QStringList steps;
  const char* scene;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"title", {}, {}, "scenes/title_screen"},
      {"hub", {}, {"press PlayButton"}, "scenes/game_hub"},
      {"level_select", {}, {"press PlayButton", "wait 1", "press Levels_search"}, "scenes/level_select"},
      {"search", {"--game=search", "--level=1", "--skip-intro"}, {}, "scenes/main"},
      {"fishing", {"--game=fishing", "--level=1", "--skip-intro"}, {"press PlayButton"}, "scenes/fishing"},
      {"trails",
       {"--game=trails", "--level=1", "--skip-intro"},
       {"press PlayButton"},
       "scenes/forest_trails"},
      {"meadow", {"--game=meadow"}, {"press PlayButton"}, "scenes/forest_meadow"},
      {"album", {"--game=album"}, {"press PlayButton"}, "scenes/coloring_album"},
      {"camera", {"--game=camera"}, {}, "scenes/magic_camera"},
      {"disco_paused", {"--game=disco"}, {"wait 1", "press DiscoPlay"}, "scenes/disco"},
      {"disco_playing", {"--game=disco"}, {}, "scenes/disco"},
      {"puzzle", {"--game=puzzle", "--level=1", "--skip-intro"}, {}, "scenes/forest_puzzle"},
      {"runner", {"--game=runner"}, {}, "scenes/forest_runner"},
  };
  return all;
}

long long field_kb(const QString& status_path, const char* field) {
  QFile status(status_path);
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field))
      return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
  return -1;
}

// utime + stime of a process, in seconds.
double process_cpu_of(qint64 pid) {
  QFile stat(QString("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return -1;
  const QByteArray text = stat.readAll();
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  const double ticks = double(sysconf(_SC_CLK_TCK));
  return (fields.value(11).toDouble() + fields.value(12).toDouble()) / ticks;
}

struct Figures {
  bool ok = false;
  double cpu_percent = 0;
  long long resident_mb = 0;
  long long threads = 0;
  QString failure;
};

Figures measure_screen(const QString& binary, const Case& c, const QStringList& extra, double seconds) {
  QTemporaryDir user;
  const QString script = user.filePath("lead.qa");
  QFile file(script);
  if (!file.open(QIODevice::WriteOnly)) return {false, 0, 0, 0, "cannot write the QA script"};
  QStringList lines = {"wait 1.5"};
  lines += c.steps;
  lines += {"wait 2", QString("expect-screen ") + c.scene, "wait 100000"};
  file.write(lines.join('\n').toUtf8() + '\n');
  file.close();
  QProcess app;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("ZELVORY_USER_DIR", user.path());
  env.insert("ZELVORY_RESOURCES", Resources::root());
  app.setProcessEnvironment(env);
  app.setProcessChannelMode(QProcess::MergedChannels);
  app.start(binary, c.arguments + extra +
                        QStringList{"--qa-no-system-voice", "--qa-no-save", "--qa-script=" + script});
  if (!app.waitForStarted(10000)) return {false, 0, 0, 0, "the app did not start"};
  app.waitForFinished(int((SETTLE_SECONDS + 1.5 + 2) * 1000));
  Figures f;
  if (app.state() != QProcess::Running) {
    f.failure = QString::fromUtf8(app.readAll()).trimmed().split('\n').last();
    return f;
  }
  const qint64 pid = app.processId();
  const double cpu_start = process_cpu_of(pid);
  QElapsedTimer wall;
  wall.start();
  app.waitForFinished(int(seconds * 1000));
  const double cpu = process_cpu_of(pid) - cpu_start;
  const double elapsed = double(wall.nsecsElapsed()) * 1e-9;
  const QString status = QString("/proc/%1/status").arg(pid);
  f.resident_mb = field_kb(status, "VmRSS:") / 1024;
  f.threads = field_kb(status, "Threads:");
  f.ok = app.state() == QProcess::Running;
  if (!f.ok) f.failure = "the app ended while measured";
  f.cpu_percent = 100.0 * cpu / elapsed;
  app.kill();
  app.waitForFinished();
  return f;
}

std::unique_ptr<App> start_app(const QStringList& arguments) {
  Platform platform;
  // No sound device and no speech service: the figures are the app's, on any machine.
  platform.audio = std::make_unique<AudioServer>(std::make_unique<SilentAudioOutput>());
  auto app = std::make_unique<ForestApp>(arguments + QStringList{"--qa-no-system-voice", "--qa-no-save"},
                                         std::move(platform));
  app->start(true);
  return app;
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

long long resident_mb() { return field_kb("/proc/self/status", "VmRSS:") / 1024; }

// The memory a walk through every screen leaves behind, walked twice: after the first walk
// the process should hold no more than it did.
void memory_walk() {
  auto app = start_app({});
  const auto step = [&](const QString& what) {
    run_for(1.0);
    std::printf("  %-28s resident %5lld MB, pictures %6.1f MB\n", qPrintable(what), resident_mb(),
                double(PixmapCache::held_bytes()) / (1024.0 * 1024.0));
    std::fflush(stdout);
  };
  QStringList scenes = {"scenes/game_hub", "scenes/level_select"};
  for (const GameInfo* info : GameRegistry::hub_cards()) scenes << info->scene_path;
  std::printf("memory along title, every screen and back to the title, twice:\n");
  step("title");
  long long after_first = 0;
  for (int walk = 1; walk <= 2; ++walk) {
    for (const QString& scene : scenes) {
      app->host().change_now(scene);
      run_for(0.8);
    }
    app->host().change_now("scenes/title_screen");
    step(QString("title after walk %1").arg(walk));
    if (walk == 1) after_first = resident_mb();
  }
  std::printf("growth after the first walk: %lld MB\n", resident_mb() - after_first);
}

}  // namespace

int main(int argc, char** argv) {
  const BenchArgs args(argc, argv, USAGE);
  if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")) GlSurfaceFormat::install();
  QApplication application(argc, argv);
  find_packaged_data("bench_idle");
  QTemporaryDir user;
  qputenv("ZELVORY_USER_DIR", user.path().toUtf8());

  const double seconds = std::max(1.0, args.value("seconds").value_or("10").toDouble());
  const QStringList only = args.value("only") ? args.value("only")->split(',') : QStringList();
  QStringList apps;
  for (int i = 1; i < argc; ++i)
    if (QByteArray(argv[i]).startsWith("--app=")) apps << QString::fromLocal8Bit(argv[i] + 6);
  if (apps.isEmpty()) apps << BENCH_APP_BINARY;
  for (const QString& binary : apps)
    if (!QFileInfo(binary).isExecutable()) {
      std::fprintf(stderr, "bench_idle: no app binary at %s\n", qPrintable(binary));
      return 2;
    }
  QStringList extra;
  if (args.has("raster")) extra << "--raster";
  extra << "--window-size=" + args.value("window-size").value_or("1280x720");

  std::printf("platform=%s seconds=%.0f %s(CPU: whole app process, %% of one core)\n",
              qPrintable(QApplication::platformName()), seconds, args.has("raster") ? "--raster " : "");
  bool failed = false;
  for (const Case& c : cases()) {
    if (!only.isEmpty() && !only.contains(c.name)) continue;
    for (const QString& binary : apps) {
      const Figures f = measure_screen(binary, c, extra, seconds);
      const QString who = apps.size() > 1 ? "  " + binary : QString();
      if (f.ok)
        std::printf("%-14s CPU %6.1f %%   resident %4lld MB   threads %3lld%s\n", c.name, f.cpu_percent,
                    f.resident_mb, f.threads, qPrintable(who));
      else
        std::printf("%-14s FAILED: %s%s\n", c.name, qPrintable(f.failure), qPrintable(who));
      std::fflush(stdout);
      failed = failed || !f.ok;
    }
  }
  if (only.isEmpty() || only.contains("page_turn")) page_turns();
  if (only.isEmpty() || only.contains("memory")) memory_walk();
  return failed ? 1 : 0;
}
