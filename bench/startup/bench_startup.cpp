// Time from process start to the first drawn frame, the app's title screen against a bare
// Qt window, measured interleaved in the same run.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "../bench_args.h"

namespace {
// Launches each program afresh, waits for its first-frame line on standard output and compares the
// medians of the wall times. One bare run alternates with one run of each app binary, so drift in
// machine load falls on all alike. The exit code is 0 only when every median is positive.
const char* USAGE = R"(bench_startup: wall time from process start to the first drawn frame of the app's title
screen against a bare Qt window, runs interleaved, medians.

Usage: bench_startup [--runs=N] [--app=PATH]...
  --runs=N     runs of each program (default 7; a plain number also works)
  --app=PATH   the app binary (default: this build's); give two to set builds side by side
Offscreen: QT_QPA_PLATFORM=offscreen bench_startup; a real window: xvfb-run -a -s "-screen 0 1920x1080x24" bench_startup
)";

// Wall time until the program prints its first-frame line; -1 when it never does.
double first_frame_ms(const QString& binary, const QString& user_dir) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("ZELVORY_USER_DIR", user_dir);
  process.setProcessEnvironment(env);
  QElapsedTimer timer;
  // Started before the launch, so process creation and library loading count; the msec figure the
  // program prints itself is not used.
  timer.start();
  process.start(binary, {"--qa-no-system-voice"});
  QByteArray out;
  // Output accumulates because the marker can arrive split over two reads. Slices of 100 ms keep
  // the 30 s limit in force while a running program stays silent.
  while (timer.elapsed() < 30000 && !out.contains("[FIRST_FRAME]")) {
    process.waitForReadyRead(100);
    out += process.readAllStandardOutput();
  }
  const double ms = out.contains("[FIRST_FRAME]") ? double(timer.nsecsElapsed()) / 1e6 : -1;
  process.kill();
  // Waiting for the killed process keeps one run from overlapping the next.
  process.waitForFinished();
  return ms;
}

// An even count takes the upper middle: 10, 20, 30, 40 gives 30. A failed run's -1 sorts first, so
// of 7 runs four must fail before the median is -1.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
  const BenchArgs args(argc, argv, USAGE);
  QCoreApplication application(argc, argv);
  const int runs = std::max(1, args.value("runs") ? args.value("runs")->toInt() : args.number(7));
  QStringList apps;
  // argv is scanned directly because --app may repeat; the 6 skips the length of "--app=".
  for (int i = 1; i < argc; ++i)
    if (QByteArray(argv[i]).startsWith("--app=")) apps << QString::fromLocal8Bit(argv[i] + 6);
  if (apps.isEmpty()) apps << APP_BINARY;
  QTemporaryDir user;
  std::vector<double> bare;
  std::vector<std::vector<double>> app(apps.size());
  for (int i = 0; i < runs; ++i) {
    bare.push_back(first_frame_ms(BARE_BINARY, user.path()));
    for (int k = 0; k < apps.size(); ++k) app[k].push_back(first_frame_ms(apps[k], user.path()));
  }
  const double b = median(bare);
  std::printf("platform=%s runs=%d\n", qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM", "default")), runs);
  std::printf("bare window first frame: %.1f ms (median)\n", b);
  bool ok = b > 0;
  for (int k = 0; k < apps.size(); ++k) {
    const double a = median(app[k]);
    std::printf("title screen first frame: %.1f ms (median), ratio app/bare %.2f  %s\n", a,
                b > 0 ? a / b : -1.0, qPrintable(apps[k]));
    ok = ok && a > 0;
  }
  if (!ok) std::fprintf(stderr, "bench_startup: a program never printed its first frame\n");
  return ok ? 0 : 1;
}
