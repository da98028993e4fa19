// Time from process start to the first drawn frame, the app's title screen against a bare
// Qt window, measured in the same run. Usage: bench_startup [runs]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Wall time until the program prints its first-frame line; -1 when it never does.
double first_frame_ms(const QString& binary, const QString& user_dir) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("ZELVORY_USER_DIR", user_dir);
  process.setProcessEnvironment(env);
  QElapsedTimer timer;
  timer.start();
  process.start(binary, {});
  QByteArray out;
  while (timer.elapsed() < 30000 && !out.contains("[FIRST_FRAME]")) {
    process.waitForReadyRead(100);
    out += process.readAllStandardOutput();
  }
  const double ms = out.contains("[FIRST_FRAME]") ? double(timer.nsecsElapsed()) / 1e6 : -1;
  process.kill();
  process.waitForFinished();
  return ms;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
  QTemporaryDir user;
  std::vector<double> app, bare;
  for (int i = 0; i < runs; ++i) {
    bare.push_back(first_frame_ms(BARE_BINARY, user.path()));
    app.push_back(first_frame_ms(APP_BINARY, user.path()));
  }
  const double a = median(app), b = median(bare);
  std::printf("platform=%s runs=%d\n", qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM", "default")), runs);
  std::printf("bare window first frame: %.1f ms (median)\n", b);
  std::printf("title screen first frame: %.1f ms (median)\n", a);
  std::printf("ratio app/bare: %.2f\n", b > 0 ? a / b : -1.0);
  return a > 0 && b > 0 ? 0 : 1;
}
