#pragma once

#include <QStringList>
#include <QTemporaryDir>

#include "app_process.h"

// The real app on the hub and level select's fixture levels, in a small window.
inline AppRun run_on_screen_fixtures(const QTemporaryDir& folder, const QStringList& arguments,
                                     const QString& script) {
  AppProcess app;
  app.arguments = QStringList{"--window-size=800x450"} + arguments;
  app.script = script;
  app.resources = ZELVORY_FIXTURES_DIR "/screens";
  return app.run(folder);
}
