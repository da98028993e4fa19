#include "games/disco/disco_track_list.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>

#include "engine/json_file.h"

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
  for (const QJsonValue& value : object.value("tracks").toArray()) {
    const QJsonObject record = value.toObject();
    if (!record.value("title").isString() || !record.value("badge").isString() ||
        !record.value("duration").isDouble() || !record.value("path").isString())
      continue;
    DiscoTrack track;
    track.title = record.value("title").toString();
    track.badge = record.value("badge").toString();
    track.duration = record.value("duration").toDouble();
    track.path = record.value("path").toString();
    const QColor color(record.value("color").toString());
    if (color.isValid()) track.color = color;
    track.bpm = record.value("bpm").toDouble(track.bpm);
    track.beat_offset = record.value("beat_offset").toDouble(0.0);
    tracks << track;
  }
  return tracks;
}
