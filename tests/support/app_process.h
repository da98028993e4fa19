#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The real app binary, run as a child would use it: its own user folder inside `folder`,
// the offscreen platform unless a display is wanted, launch arguments and an optional
// QA script.
struct AppRun {
  bool finished = false;
  int exit_code = -1;
  QString output;
};

struct AppProcess {
  QStringList arguments;
  QString script;
  QString resources = ZELVORY_SOURCE_DIR;
  bool offscreen = true;
  int timeout_ms = 90000;

  AppRun run(const QTemporaryDir& folder) const;
};

// The colour at a point of the design stage in a capture of a window of that size.
QColor colour_at_stage(const QImage& capture, double x, double y);
bool colour_near(const QColor& seen, const QColor& expected, int tolerance = 14);
