#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QSurfaceFormat>
#include <cstdio>

#include "engine/app.h"
#include "engine/stage_view.h"
#include "kit/game_font.h"

namespace {
bool offscreen_requested(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") return true;
  for (int i = 1; i < argc; ++i)
    if (QByteArray(argv[i]) == "-platform" && i + 1 < argc && QByteArray(argv[i + 1]) == "offscreen")
      return true;
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer since_start;
  since_start.start();

  if (!offscreen_requested(argc, argv)) {
    // Must be set before the application exists; QPainter's GL engine works on core.
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setSamples(4);
    QSurfaceFormat::setDefaultFormat(format);
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName("zelvory");
  QApplication::setOrganizationName("zelvory");
  QApplication::setFont(GameFont::standard(16));

  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  App app(arguments);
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
