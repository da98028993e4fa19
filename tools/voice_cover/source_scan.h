#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include "spoken_line.h"

// Finds the fixed texts the code hands to the voice. A call `say(...)`, `hint(...)`,
// `speak(...)` (the owner, when there are two arguments, left out) or `set_task(...)` /
// `set_status(...)` (lines the help repeats) is followed through what it names, three steps
// deep: its string literals, the constants (UPPER_CASE) and functions it names (every
// definition of that name), and the variables it names (what they are assigned in the same
// file). Literals met on the way count when they hold a Cyrillic letter (the others are keys
// and object names); the call's own literals always count. Texts inside tr(), QT_TR_NOOP(),
// QT_TRANSLATE_NOOP() and QCoreApplication::translate() are their Russian source texts and
// count as they are; those wrappers' contexts and notes for translators, English variants (the
// second text of `t(ru, en)`) and log lines are left out. Each text belongs to the folder of the file it is
// written in.
class SourceScan {
 public:
  // `path` relative to src/, e.g. "games/memory/memory_screen.cpp".
  void add_file(const QString& path, const QString& code);
  // Every .cpp and .h under `src_root`, except the voice service, engine, platform and app,
  // which never speak.
  void add_folder(const QString& src_root);
  QList<SpokenLine> lines() const;

  // "games/memory/memory_screen.cpp" -> "memory"; "kit/...", "screens/journey/..." -> "kit",
  // "journey".
  static QString group_of(const QString& path);
  // The code with comments, character literals, log lines and English variants blanked.
  static QString strip(const QString& code);

 private:
  struct File {
    QString path;
    QString code;
  };
  struct Found {
    int file;
    int position;
    QString text;
  };
  void follow(int file, const QString& expression, int offset, bool own, int depth, QList<Found>& out,
              QSet<QString>& seen) const;
  void follow_name(int file, const QString& name, bool call, int depth, QList<Found>& out,
                   QSet<QString>& seen) const;
  int line_of(int file, int position) const;

  QList<File> files;
};
