/*
 * Turns the disco's JSON file into the list of songs. A file that cannot be used gives an empty
 * list, a record without its required fields is passed over, and weak optional values fall back to
 * the defaults of DiscoTrack, so one bad song does not cost the others.
 */
#include "games/disco/disco_track_list.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>

#include "engine/data_text.h"
#include "engine/json_file.h"
#include "engine/level_checker.h"

QList<DiscoTrack> DiscoTrackList::load(const QString& path) {
  const JsonFile file = JsonFile::read(path);
  if (file.status == JsonFile::Status::CannotOpen) {
    qWarning().noquote() << QStringLiteral("Не удалось открыть %1").arg(path);
    return {};
  }
  const QJsonObject object = file.object();
  if (!file.ok() || !file.document.isObject() || !object.value("tracks").isArray()) {
    qWarning().noquote() << QStringLiteral("Неверный формат %1").arg(path);
    return {};
  }
  QList<DiscoTrack> tracks;
  const QJsonArray records = object.value("tracks").toArray();
  for (qsizetype i = 0; i < records.size(); ++i) {
    // An entry that is not an object becomes an empty one here and fails the check below.
    const QJsonObject record = records.at(i).toObject();
    const LevelChecker checker(path, int(i), "дорожка");
    if (!record.value("title").isString() || !record.value("badge").isString() ||
        !record.value("duration").isDouble() || !record.value("path").isString())
      continue;
    DiscoTrack track;
    track.title = DataText::pick(record, "title");
    track.badge = DataText::pick(record, "badge");
    track.duration = checker.number(record.value("duration"), "duration", MIN_DURATION, MAX_DURATION, 0);
    track.path = record.value("path").toString();
    // A missing or unreadable colour keeps the struct's default.
    const QColor color(record.value("color").toString());
    if (color.isValid()) track.color = color;
    // track.bpm still holds the default of 116 when it is passed as the fallback.
    track.bpm = checker.number(record.value("bpm"), "bpm", MIN_BPM, MAX_BPM, track.bpm);
    track.beat_offset = checker.number(record.value("beat_offset"), "beat_offset", 0, MAX_BEAT_OFFSET, 0.0);
    tracks << track;
    // Exactly 50 records pass without a warning; it is logged only when some are left unread.
    if (tracks.size() == MAX_TRACKS && i + 1 < records.size()) {
      qWarning().noquote() << QString("Неверное значение в %1: %2 дорожек, взято %3")
                                  .arg(path)
                                  .arg(records.size())
                                  .arg(MAX_TRACKS);
      break;
    }
  }
  return tracks;
}
