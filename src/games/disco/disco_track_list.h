#pragma once

#include <QColor>
#include <QList>
#include <QString>

// The disco's songs from its data file, in the order they are shown.
struct DiscoTrack {
  QString title;
  QString badge;
  double duration = 0.0;
  QString path;
  QColor color{"#78a94f"};
  double bpm = 116.0;
  double beat_offset = 0.0;
};

class DiscoTrackList {
 public:
  static inline const QString DATA_PATH = QStringLiteral("data/disco_tracks.json");
  // What a song's numbers can be: beyond them a value is clamped, with a log line.
  static constexpr double MIN_DURATION = 1, MAX_DURATION = 3600;
  static constexpr double MIN_BPM = 40, MAX_BPM = 240, MAX_BEAT_OFFSET = 10;
  static constexpr int MAX_TRACKS = 50;

  // The songs of a packaged file; a file that cannot be opened or is not an object with
  // "tracks" is logged ("Не удалось открыть ..." / "Неверный формат ...") and gives none.
  // Records without a title, badge, duration or path are left out, and songs past
  // MAX_TRACKS too.
  static QList<DiscoTrack> load(const QString& path = DATA_PATH);
};
