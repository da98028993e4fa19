// Usage: ZELVORY_RESOURCES=REPO voice_cover_table [--src DIR] [--list]
// Lists, part by part of the app, every text it can hand to the voice: the packaged data
// (guides, recorded lines, level tasks and names, catalogue, stories) and the code's fixed
// lines (SourceScan). Each is judged as the voice reads it (SpokenCheck); prints counts per
// part (and how many hold signs the cleaning keeps from the voice) and every failure, and
// exits 1 when there is one. --list prints every text as read.

#include <QCoreApplication>
#include <QMap>
#include <QSet>
#include <cstdio>

#include "data_lines.h"
#include "engine/resources.h"
#include "platform/audio/audio_server.h"
#include "services/voice_manager.h"
#include "source_scan.h"
#include "spoken_check.h"

namespace {
struct Counts {
  int data = 0;
  int code = 0;
  int failures = 0;
  int cleaned = 0;
};

void print(const QString& line) { std::printf("%s\n", line.toUtf8().constData()); }
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (qEnvironmentVariableIsSet("ZELVORY_RESOURCES"))
    Resources::set_root(qEnvironmentVariable("ZELVORY_RESOURCES"));
  const int src_arg = args.indexOf("--src");
  const QString src =
      src_arg > 0 && src_arg + 1 < args.size() ? args[src_arg + 1] : QStringLiteral(VOICE_COVER_SRC);
  const bool list = args.contains("--list");

  SourceScan scan;
  scan.add_folder(src);
  QMap<QString, Counts> parts;
  QStringList failures;
  QSet<QString> seen;
  auto judge = [&](const QList<SpokenLine>& lines, bool code) {
    for (const SpokenLine& line : lines) {
      if (seen.contains(line.group + u'\n' + line.text)) continue;
      seen.insert(line.group + u'\n' + line.text);
      Counts& counts = parts[line.group];
      (code ? counts.code : counts.data) += 1;
      counts.cleaned += SpokenCheck::has_signs(line.text);
      const QString problem = SpokenCheck::problem(line.text);
      if (list) {
        const QString shown = SpokenCheck::has_signs(line.text) ? "   (shown: " + line.text + ")" : QString();
        print(QString("%1 | %2 | %3%4").arg(line.group, line.source, VoiceManager::clean(line.text), shown));
      }
      if (problem.isEmpty()) continue;
      ++counts.failures;
      failures.append(QString("FAIL %1: %2 (%3): \"%4\"").arg(problem, line.source, line.group, line.text));
    }
  };
  judge(DataLines::all(), false);
  judge(scan.lines(), true);

  print("| part | data texts | code texts | signs cleaned | failures |");
  print("|---|---|---|---|---|");
  Counts total;
  for (auto it = parts.begin(); it != parts.end(); ++it) {
    print(QString("| %1 | %2 | %3 | %4 | %5 |")
              .arg(it.key())
              .arg(it->data)
              .arg(it->code)
              .arg(it->cleaned)
              .arg(it->failures));
    total.data += it->data;
    total.cleaned += it->cleaned;
    total.code += it->code;
    total.failures += it->failures;
  }
  print(QString("| all | %1 | %2 | %3 | %4 |")
            .arg(total.data)
            .arg(total.code)
            .arg(total.cleaned)
            .arg(total.failures));
  for (const QString& failure : failures) print(failure);
  return failures.isEmpty() ? 0 : 1;
}
