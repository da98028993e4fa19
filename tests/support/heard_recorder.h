#pragma once

#include <QObject>
#include <QStringList>

class App;

// What a child hears, in order: "[VOICE] <text>" for each text the voice takes up (as read,
// cleaned) and "[SOUND] <name>" for each sound effect started; the lines `--qa-log-voice`
// prints.
class HeardRecorder : public QObject {
  Q_OBJECT

 public:
  explicit HeardRecorder(App& app);

  QStringList events() const { return lines; }
  // The texts alone, or the sound names alone.
  QStringList voices() const;
  QStringList sounds() const;
  void clear() { lines.clear(); }

 private:
  QStringList lines;
};
