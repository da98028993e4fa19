/*
 * Moves the child's state between the services' settings files and a backup archive. current
 * flushes the progress store and reads the files from disk; restore keeps that state as a copy,
 * writes the new parts over the same paths and has the services reload. start_over is a restore of
 * an empty archive. The files on disk are the meeting point, so pending changes must be flushed
 * before reading and the services reloaded after writing.
 */
#include "services/backup_keeper.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "engine/app.h"
#include "engine/settings_file.h"
#include "services/forest_journey.h"
#include "services/language_manager.h"
#include "services/music_manager.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"

namespace {
// QSaveFile writes to a temporary file and replaces the target in commit, so a failure before that
// leaves the old file as it was. The folder is created first because QSaveFile doesn't create it.
bool write_file(const QString& path, const QByteArray& bytes, QString* error) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  if (!SettingsFile::write_all(file, bytes, error)) {
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}
}  // namespace

BackupKeeper::BackupKeeper(App& app) : app(app) {}

QMap<QString, QString> BackupKeeper::part_paths() const {
  return {
      {"progress", app.progress().save_path},       {"world", app.journey().save_path},
      {"music", app.music().settings_path()},       {"voice", app.voice().settings_path()},
      {"language", app.language().settings_path()},
  };
}

BackupArchive BackupKeeper::current() const {
  // read_parts sees what is on disk, so progress still waiting to be saved would be missing from
  // the backup.
  app.progress().flush_pending_save();
  return read_parts(part_paths());
}

BackupArchive BackupKeeper::read_parts(const QMap<QString, QString>& paths) {
  BackupArchive archive;
  archive.created = QDateTime::currentDateTime();
  for (auto it = paths.begin(); it != paths.end(); ++it) {
    if (it.value().isEmpty()) continue;
    QFile file(it.value());
    if (!file.exists() || file.size() > BackupArchive::MAX_BYTES || !file.open(QIODevice::ReadOnly)) continue;
    archive.parts.insert(it.key(), QString::fromUtf8(file.readAll()));
  }
  return archive;
}

bool BackupKeeper::save_to(const QString& path, QString* error) const {
  return save_archive(path, current(), error);
}

bool BackupKeeper::save_archive(const QString& path, const BackupArchive& archive, QString* error) {
  QString reason;
  if (write_file(path, archive.to_bytes(), &reason)) return true;
  if (error) *error = tr("Не удалось сохранить копию: %1").arg(reason);
  return false;
}

std::optional<BackupArchive> BackupKeeper::open(const QString& path, QString* error) {
  QFile file(path);
  if (!file.exists()) {
    if (error) *error = tr("Файл копии не найден.");
    return std::nullopt;
  }
  // The size is known before a byte is read: a huge file is refused unread.
  if (file.size() > BackupArchive::MAX_BYTES) {
    if (error) *error = tr("Этот файл слишком большой для копии Зельворов.");
    return std::nullopt;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = tr("Не удалось открыть файл: %1").arg(file.errorString());
    return std::nullopt;
  }
  // Asks for one byte over the limit: if the file grew after the size check, from_bytes receives
  // 16777217 bytes and refuses it instead of parsing a cut-off text.
  return BackupArchive::from_bytes(file.read(BackupArchive::MAX_BYTES + 1), error);
}

QString BackupKeeper::keep_folder() const { return QDir(app.user_dir()).filePath(KEEP_FOLDER); }

QString BackupKeeper::keep(const BackupArchive& state, QString* error) const {
  const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd-HHmmss");
  QString path = QDir(keep_folder()).filePath("before-" + stamp + BackupArchive::FILE_SUFFIX);
  // Two copies in one second share a stamp. The second becomes before-2027-01-05-102000-2.zelvory,
  // the third ends in -3, and no earlier copy is overwritten.
  for (int n = 2; QFile::exists(path); ++n)
    path = QDir(keep_folder())
               .filePath(QString("before-%1-%2%3").arg(stamp).arg(n).arg(BackupArchive::FILE_SUFFIX));
  QString reason;
  if (write_file(path, state.to_bytes(), &reason)) return path;
  if (error) *error = tr("Не удалось сохранить копию нынешних успехов, ничего не изменено: %1").arg(reason);
  return {};
}

bool BackupKeeper::replace_with(const BackupArchive& archive, QString* error) {
  return write_parts(part_paths(), archive, error);
}

// Each file is replaced whole, but the set is not: writing stops at the first failure with earlier
// files already changed. Paths go in key order, so if "voice" fails, "language", "music" and
// "progress" already hold the new text. The caller has to undo that, as restore does.
bool BackupKeeper::write_parts(const QMap<QString, QString>& paths, const BackupArchive& archive,
                               QString* error) {
  for (auto it = paths.begin(); it != paths.end(); ++it) {
    if (it.value().isEmpty()) continue;
    if (archive.parts.contains(it.key())) {
      QString reason;
      if (!write_file(it.value(), archive.parts.value(it.key()).toUtf8(), &reason)) {
        if (error) *error = tr("Не удалось записать %1: %2").arg(QFileInfo(it.value()).fileName(), reason);
        return false;
      }
    } else {
      QFile::remove(it.value());
    }
  }
  return true;
}

// ForestJourney, for one, saves from memory, so without a reload its next save would write the old
// state over the restored file.
void BackupKeeper::reload_services() {
  app.progress().reload();
  app.journey().reload();
  app.music().reload_settings();
  app.voice().reload_settings();
  app.language().reload();
}

bool BackupKeeper::restore(const BackupArchive& archive, QString* error, QString* kept) {
  // Held in memory as well as kept on disk, so the undo below needn't read the copy back.
  const BackupArchive before = current();
  const QString copy = keep(before, error);
  if (copy.isEmpty()) return false;
  if (kept) *kept = copy;
  const bool written = replace_with(archive, error);
  // A write that failed part-way is undone as far as the disk allows.
  if (!written) replace_with(before, nullptr);
  reload_services();
  return written;
}

// An archive without parts makes write_parts remove the file behind each non-empty path, which
// leaves the services with their defaults.
bool BackupKeeper::start_over(QString* error, QString* kept) { return restore(BackupArchive{}, error, kept); }
