/*
 * Turns a grab of the stage view into a PNG and the app's exit code. schedule() waits, asks for a
 * repaint, and lets the first frame_drawn signal lead to save_now().
 */
#include "engine/window_capture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <cstdio>
#include <memory>

#include "engine/app.h"
#include "engine/stage_view.h"

int WindowCapture::save_now(App& app, const QString& path) {
  if (!app.view()) return 1;
  const QImage image = app.view()->grab_window();
  if (image.isNull()) return 1;
  QDir().mkpath(QFileInfo(path).absolutePath());
  // Code 7 means the image could not be written, which covers a folder that could not be made; 1
  // means there was nothing to grab.
  return image.save(path, "PNG") ? 0 : 7;
}

void WindowCapture::schedule(App& app, QObject* context, double wait_seconds, const QString& path,
                             const QString& screen_name) {
  app.loop().after(wait_seconds, context, [&app, context, path, screen_name] {
    StageView* view = app.view();
    auto finish = [&app, path, screen_name] {
      const int code = save_now(app, path);
      if (!screen_name.isEmpty()) std::printf("[CAPTURE_SCREEN] name=%s\n", qPrintable(screen_name));
      std::printf("CAPTURE_RESULT=%d PATH=%s\n", code, qPrintable(path));
      std::fflush(stdout);
      app.quit(code == 0 ? 0 : 1);
    };
    if (!view) {
      finish();
      return;
    }
    // Save after the next frame is on the screen.
    auto* once = new QObject(context);
    // Shared by the copies of the handler: frame_drawn may come again before deleteLater() removes
    // the receiver.
    auto fired = std::make_shared<bool>(false);
    QObject::connect(view, &StageView::frame_drawn, once, [once, fired, &app, finish] {
      if (*fired) return;
      *fired = true;
      once->deleteLater();
      app.loop().defer(nullptr, finish);
    });
    // A still scene might otherwise draw no further frame, and the save would never run.
    view->viewport()->update();
  });
}
