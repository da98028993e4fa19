#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// Reads a packaged JSON file, telling "cannot open" apart from "not valid JSON".
struct JsonFile {
  enum class Status { Ok, CannotOpen, BadFormat };

  Status status = Status::CannotOpen;
  QJsonDocument document;

  bool ok() const { return status == Status::Ok; }
  // The document's object; empty when the file is not an object.
  QJsonObject object() const { return document.isObject() ? document.object() : QJsonObject(); }

  // `path` is a packaged path such as "data/levels.json" or an absolute file path.
  static JsonFile read(const QString& path);
};
