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

  // The songs of a packaged file; a file that cannot be opened or is not an object with
  // "tracks" is logged ("Не удалось открыть ..." / "Неверный формат ...") and gives none.
  // Records without a title, badge, duration or path are left out.
  static QList<DiscoTrack> load(const QString& path = DATA_PATH);
};
