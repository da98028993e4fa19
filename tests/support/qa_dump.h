#pragma once
// Reading the screen dumps a QA script writes with `dump PATH`.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The first item with that objectName among `items` and their "children", depth first;
// empty when there is none.
QJsonObject dump_item(const QJsonArray& items, const QString& name);
// The same in the "items" of a dump file; empty when the file cannot be read.
QJsonObject dump_item(const QString& dump_path, const QString& name);
