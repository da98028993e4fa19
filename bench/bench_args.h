#pragma once
// What every benchmark does before it measures: answer --help, read its switches, and find
// the packaged data the way the app does (next to the binary, or ZELVORY_RESOURCES), falling
// back to the build tree the benchmark was built in. A benchmark without its data stops with
// a message that says where it looked, never with figures of an empty screen.

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/resources.h"

class BenchArgs {
 public:
  // Prints `usage` and exits on --help or -h.
  BenchArgs(int argc, char** argv, const char* usage) : count(argc), values(argv) {
    for (int i = 1; i < argc; ++i) {
      const QByteArray a(argv[i]);
      if (a == "--help" || a == "-h") {
        std::fputs(usage, stdout);
        std::exit(0);
      }
    }
  }

  // The value of --name=VALUE, the last one given.
  std::optional<QString> value(const char* name) const {
    const QByteArray prefix = QByteArray("--") + name + "=";
    std::optional<QString> found;
    for (int i = 1; i < count; ++i)
      if (QByteArray(values[i]).startsWith(prefix)) found = QString::fromLocal8Bit(values[i] + prefix.size());
    return found;
  }
  bool has(const char* name) const {
    const QByteArray flag = QByteArray("--") + name;
    for (int i = 1; i < count; ++i)
      if (flag == values[i]) return true;
    return false;
  }
  // The first argument that is a plain number (the older "bench_x 300" form), or `fallback`.
  int number(int fallback) const {
    for (int i = 1; i < count; ++i) {
      bool ok = false;
      const int n = QByteArray(values[i]).toInt(&ok);
      if (ok) return n;
    }
    return fallback;
  }

 private:
  int count;
  char** values;
};

// Points the resources at the packaged data; exits with 2 when it is not there.
inline void find_packaged_data(const char* program) {
  if (qEnvironmentVariableIsEmpty("ZELVORY_RESOURCES") &&
      !QFileInfo::exists(Resources::path("data/levels.json")))
    Resources::set_root(BENCH_RESOURCE_ROOT);
  for (const char* needed : {"data/levels.json", "assets/backgrounds", "minigames"}) {
    if (!QFileInfo::exists(Resources::path(needed))) {
      std::fprintf(stderr, "%s: no packaged %s under %s (build the app, or set ZELVORY_RESOURCES)\n", program,
                   needed, qPrintable(Resources::root()));
      std::exit(2);
    }
  }
}
