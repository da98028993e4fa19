/*
 * Resolves the path through Resources and parses the whole file; the status starts as CannotOpen,
 * so the early return need not set it.
 */
#include "engine/json_file.h"

#include <QFile>
#include <QJsonParseError>

#include "engine/resources.h"

JsonFile JsonFile::read(const QString& path) {
  JsonFile result;
  QFile file(Resources::path(path));
  if (!file.open(QIODevice::ReadOnly)) return result;
  QJsonParseError error;
  result.document = QJsonDocument::fromJson(file.readAll(), &error);
  result.status = error.error == QJsonParseError::NoError ? Status::Ok : Status::BadFormat;
  return result;
}
