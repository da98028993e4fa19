/*
 * Writes voice and sound signals into one tagged list, so their order relative to each other is
 * kept; the separate views are filtered from it on request.
 */
#include "heard_recorder.h"

#include "engine/app.h"
#include "services/music_manager.h"
#include "services/voice_manager.h"

namespace {
const QString VOICE = QStringLiteral("[VOICE] ");
const QString SOUND = QStringLiteral("[SOUND] ");

// Drops lines with another prefix and cuts the prefix off the rest: "[SOUND] pop" becomes "pop".
QStringList with_prefix(const QStringList& lines, const QString& prefix) {
  QStringList result;
  for (const QString& line : lines)
    if (line.startsWith(prefix)) result.append(line.mid(prefix.size()));
  return result;
}
}  // namespace

// The app is the QObject parent and deletes a recorder that is still alive, so one on the stack
// must be destroyed before the app.
HeardRecorder::HeardRecorder(App& app) : QObject(&app) {
  connect(&app.voice(), &VoiceManager::spoken, this,
          [this](const QString& text) { lines.append(VOICE + text); });
  connect(&app.music(), &MusicManager::sound_started, this,
          [this](const QString& name) { lines.append(SOUND + name); });
}

QStringList HeardRecorder::voices() const { return with_prefix(lines, VOICE); }
QStringList HeardRecorder::sounds() const { return with_prefix(lines, SOUND); }
