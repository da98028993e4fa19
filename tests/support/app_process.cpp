/*
 * Launches the app binary as a separate process with its own environment, waits for it and
 * collects its output, and reads colours back from captures in design-stage coordinates.
 */
#include "app_process.h"

#include <QFile>
#include <QProcess>
#include <algorithm>

AppRun AppProcess::run(const QTemporaryDir& folder) const {
  QStringList args = arguments;
  if (!script.isNull()) {
    QFile file(folder.filePath("run.qa"));
    if (file.open(QIODevice::WriteOnly)) file.write(script.toUtf8());
    // The file object closes at the end of this block, which flushes the script to disk before the
    // app starts.
    args.prepend("--qa-script=" + file.fileName());
  }
  QProcess app;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("ZELVORY_USER_DIR", folder.filePath("user"));
  env.insert("ZELVORY_RESOURCES", resources);
  if (offscreen) env.insert("QT_QPA_PLATFORM", "offscreen");
  app.setProcessEnvironment(env);
  app.start(ZELVORY_BINARY, args);
  AppRun result;
  result.finished = app.waitForFinished(timeout_ms);
  if (!result.finished) {
    // The second wait lets the killed process end, so the exit code and output are read from a
    // finished process.
    app.kill();
    app.waitForFinished();
  }
  result.exit_code = app.exitCode();
  result.output = QString::fromUtf8(app.readAllStandardOutput());
  return result;
}

QColor colour_at_stage(const QImage& capture, double x, double y) {
  // The stage is fitted whole and centred: a 1672 x 1000 capture gives scale 1, left 0 and top
  // 29.5, so stage point (100, 50) reads pixel (100, 79).
  const double scale = std::min(capture.width() / 1672.0, capture.height() / 941.0);
  const double left = (capture.width() - 1672.0 * scale) / 2;
  const double top = (capture.height() - 941.0 * scale) / 2;
  return capture.pixelColor(int(left + x * scale), int(top + y * scale));
}

bool colour_near(const QColor& seen, const QColor& expected, int tolerance) {
  // The bound is strict: with a tolerance of 14, a channel may differ by 13 but not by 14.
  return std::abs(seen.red() - expected.red()) < tolerance &&
         std::abs(seen.green() - expected.green()) < tolerance &&
         std::abs(seen.blue() - expected.blue()) < tolerance;
}
