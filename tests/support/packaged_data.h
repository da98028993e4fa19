#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// The bytes of a packaged data file of the source tree (`data/<name>`), empty when missing.
inline QByteArray read_packaged_data(const QString& name) {
  QFile file(QString(ZELVORY_SOURCE_DIR) + "/data/" + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A JSON array of texts as a list.
inline QStringList strings(const QJsonValue& value) {
  QStringList list;
  for (const QJsonValue& item : value.toArray()) list.append(item.toString());
  return list;
}
