#pragma once
// Shared by the fuzz targets that feed a packaged file to the whole app: the Qt
// application on the offscreen platform, the linked resources, and one short visit of a
// screen with a few taps and drags, as a child would make.

#include <QApplication>
#include <QStringList>
#include <cstdint>

#include "engine/screen_host.h"
#include "fuzz_resources.h"
#include "support/test_app.h"

inline FuzzResources& fuzz_resources() {
  static FuzzResources resources;
  return resources;
}

inline void start_fuzz_app(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "*.warning=false;*.debug=false");  // damaged files log every line
  // Never destroyed: the touch device and the caches outlive any order of exit.
  new QApplication(*argc, *argv);
  fuzz_resources();
}

// Opens `scene` at `level` from 1 in a fresh app, lets it run and touches it; `then` runs
// on the screen before the touches.
template <typename Then>
void visit_screen(const QString& scene, int level, uint8_t touch_seed, Then then) {
  TestApp app({"--window-size=800x450", QString("--level=%1").arg(level), "--skip-intro"});
  app.show(scene);
  app.advance(0.3);
  then(app);
  const double x = 100 + (touch_seed % 16) * 90, y = 120 + (touch_seed / 16) * 45;
  app.tap({x, y});
  app.drag({x, y}, {1672 - x, 941 - y});
  app.advance(0.5);
}
