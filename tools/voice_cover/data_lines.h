#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include "spoken_line.h"

// The texts of the packaged data the app can speak: every screen's guide, the texts with a
// recorded line, the level files' tasks, explanations, hints, titles and the names the games
// build sentences of (the search and mother-and-baby levels as a child meets them, generated
// ones included), the animal catalogue, the hub's game titles and lines, and the stories of
// the journey. Read from the packaged resources (Resources::path).
class DataLines {
 public:
  static QList<SpokenLine> all();
  // The strings under the spoken keys of one JSON value, as `file: key`.
  static QList<SpokenLine> from_json(const QString& group, const QString& file, const QJsonValue& value);
  // The part of the app a guide's voice key belongs to.
  static QString group_of_key(const QString& voice_key);
};
