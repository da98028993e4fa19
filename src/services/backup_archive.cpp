/*
 * Turns a set of named texts into one JSON document and back. to_bytes stores the parts beside a
 * checksum of them, and from_bytes goes through size, JSON, kind, version, part names and checksum
 * in that order, stopping at the first failure with its own message. summary feeds the progress
 * and world texts to the state readers and counts what comes out, without touching the running
 * services.
 */
#include "services/backup_archive.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/settings_file.h"
#include "services/progress_state.h"
#include "services/world_state.h"

namespace {
void fail(QString* error, const QString& text) {
  if (error) *error = text;
}
}  // namespace

QString BackupArchive::Summary::text() const {
  return BackupArchive::tr("уровней: %1, историй: %2, раскрасок: %3, наклеек: %4")
      .arg(levels)
      .arg(stories)
      .arg(pages)
      .arg(stickers);
}

QString BackupArchive::file_name_for(const QDate& day) {
  return "zelvory-" + day.toString(Qt::ISODate) + FILE_SUFFIX;
}

QString BackupArchive::checksum(const QMap<QString, QString>& parts) {
  // Names and texts with their lengths, so no two different sets of parts hash alike.
  QCryptographicHash hash(QCryptographicHash::Sha256);
  // QMap iterates in key order, so the sum doesn't depend on the order in which parts were
  // inserted.
  for (auto it = parts.begin(); it != parts.end(); ++it) {
    const QByteArray name = it.key().toUtf8(), text = it.value().toUtf8();
    // A part "world" with the text "ab" adds "5:world2:ab". The lengths count UTF-8 bytes, not
    // characters, and changing this layout would make existing backups fail their check.
    hash.addData(QByteArray::number(name.size()) + ':' + name + QByteArray::number(text.size()) + ':' + text);
  }
  return QString::fromLatin1(hash.result().toHex());
}

QByteArray BackupArchive::to_bytes() const {
  QJsonObject stored_parts;
  for (auto it = parts.begin(); it != parts.end(); ++it) stored_parts.insert(it.key(), it.value());
  QJsonObject root;
  root.insert("kind", QString::fromUtf8(KIND));
  root.insert("version", VERSION);
  root.insert("created", created.toString(Qt::ISODate));
  root.insert("parts", stored_parts);
  // Covers the parts alone; kind, version and created are outside the sum.
  root.insert("checksum", checksum(parts));
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<BackupArchive> BackupArchive::from_bytes(const QByteArray& bytes, QString* error) {
  if (bytes.size() > MAX_BYTES) {
    fail(error, tr("Этот файл слишком большой для копии Зельворов."));
    return std::nullopt;
  }
  QJsonParseError parse_error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse_error);
  if (parse_error.error != QJsonParseError::NoError || !document.isObject()) {
    // A cut-off copy still starts like one of ours.
    const bool ours = bytes.contains(KIND);
    fail(error, ours ? tr("Копия повреждена или записана не до конца. Ничего не изменено.")
                     : tr("Это не копия Зельворов. Ничего не изменено."));
    return std::nullopt;
  }
  const QJsonObject root = document.object();
  if (root.value("kind").toString() != QString::fromUtf8(KIND)) {
    fail(error, tr("Это не копия Зельворов. Ничего не изменено."));
    return std::nullopt;
  }
  // A missing or non-numeric version becomes 0 and is reported as damage, while 2 gets the message
  // about a newer app.
  const int version = root.value("version").toInt(0);
  if (version < 1 || version > VERSION) {
    fail(error, version > VERSION ? tr("Копия сделана более новой версией приложения. Обновите приложение.")
                                  : tr("Копия повреждена. Ничего не изменено."));
    return std::nullopt;
  }
  BackupArchive archive;
  const QJsonObject stored_parts = root.value("parts").toObject();
  for (auto it = stored_parts.begin(); it != stored_parts.end(); ++it) {
    // A value that isn't a string is refused here because toString would quietly turn it into an
    // empty text.
    if (!PARTS.contains(it.key()) || !it.value().isString()) {
      fail(error, tr("Копия повреждена. Ничего не изменено."));
      return std::nullopt;
    }
    archive.parts.insert(it.key(), it.value().toString());
  }
  // Recomputed from the decoded texts, not from the file's bytes, so different JSON indentation
  // doesn't matter.
  if (root.value("checksum").toString() != checksum(archive.parts)) {
    fail(error, tr("Копия повреждена: она не совпадает со своей контрольной суммой. Ничего не изменено."));
    return std::nullopt;
  }
  // A date that can't be read leaves created invalid but doesn't refuse the backup.
  archive.created = QDateTime::fromString(root.value("created").toString(), Qt::ISODate);
  return archive;
}

BackupArchive::Summary BackupArchive::summary(const QStringList& game_ids) const {
  Summary result;
  SettingsFile progress_file;
  progress_file.parse(parts.value("progress"));
  ProgressState progress;
  progress.read(progress_file, game_ids, [](const QString&) { return std::optional<int>(); });
  for (const QList<int>& levels : progress.completed_levels) result.levels += int(levels.size());
  result.pages = int(progress.coloring_pages.size());

  SettingsFile world_file;
  world_file.parse(parts.value("world"));
  WorldState world;
  world.read(world_file);
  result.stories = int(world.completed_stories.size());
  for (const auto& list : world.stickers) result.stickers += int(list.size());
  return result;
}
