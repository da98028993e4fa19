#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QIcon>
#include <QSaveFile>
#include <cstdio>

#include "app/forest_app.h"
#include "engine/gl_surface_format.h"
#include "engine/resources.h"
#include "engine/stage_view.h"
#include "kit/game_font.h"

namespace {
bool offscreen_requested(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")) return true;
  for (int i = 1; i < argc; ++i)
    if (QByteArray(argv[i]) == "-platform" && i + 1 < argc && QByteArray(argv[i + 1]) == "offscreen")
      return true;
  return false;
}
// The offscreen platform's screen is 800 x 600 unless told otherwise, and touches outside it
// never reach the window: automated runs get a screen larger than any window they ask for.
void give_offscreen_a_large_screen() {
  if (qgetenv("QT_QPA_PLATFORM") != "offscreen") return;
  const QString path = QDir::temp().filePath("zelvory-offscreen-screen.json");
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(R"({"screens": [{"name": "zelvory", "x": 0, "y": 0, "width": 7680, "height": 4320,
                 "logicalDpi": 96, "dpr": 1}]})");
  if (file.commit()) qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toUtf8());
}
}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer since_start;
  since_start.start();

  give_offscreen_a_large_screen();
  const bool offscreen = offscreen_requested(argc, argv);
  if (!offscreen) GlSurfaceFormat::install();
  QApplication application(argc, argv);
  QApplication::setApplicationName("zelvory");
  QApplication::setOrganizationName("zelvory");
  // The desktop names and pictures the window after the app's menu entry.
  QGuiApplication::setDesktopFileName("org.zelvory.Zelvory");
  QApplication::setWindowIcon(QIcon(Resources::path("assets/icons/zelvory-256.png")));
  QApplication::setFont(GameFont::standard(16));

  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  ForestApp app(arguments);
  bool first = true;
  QObject::connect(app.view(), &StageView::frame_drawn, &app, [&] {
    if (!first) return;
    first = false;
    std::printf("[FIRST_FRAME] msec=%lld\n", static_cast<long long>(since_start.elapsed()));
    std::fflush(stdout);
  });
  app.start();
  return application.exec();
}
