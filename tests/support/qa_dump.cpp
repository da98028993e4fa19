/*
 * Finds an item by name in a tree of dumped items, either already parsed or read from a file.
 */
#include "qa_dump.h"

#include <QFile>
#include <QJsonDocument>

QJsonObject dump_item(const QJsonArray& items, const QString& name) {
  for (const QJsonValue& value : items) {
    const QJsonObject item = value.toObject();
    // The item is tested before its children, so a parent wins over a descendant of the same name.
    if (item.value("name").toString() == name) return item;
    const QJsonObject inside = dump_item(item.value("children").toArray(), name);
    if (!inside.isEmpty()) return inside;
  }
  return {};
}

QJsonObject dump_item(const QString& dump_path, const QString& name) {
  QFile file(dump_path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // Malformed JSON parses to an empty document, which ends as an empty result too.
  return dump_item(QJsonDocument::fromJson(file.readAll()).object().value("items").toArray(), name);
}
