#pragma once

#include <QString>

class App;
class QObject;

// The screenshot switch: waits, then until the next frame has been drawn, saves the
// window as PNG, prints "CAPTURE_RESULT=<code> PATH=<path>" and quits.
class WindowCapture {
 public:
  static void schedule(App& app, QObject* context, double wait_seconds, const QString& path,
                       const QString& screen_name = {});
  // Saves what the window shows now; 0 on success.
  static int save_now(App& app, const QString& path);
};
