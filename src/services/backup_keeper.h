#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QMap>
#include <QString>
#include <optional>

#include "services/backup_archive.h"

class App;

// Saves the child's whole state as one backup file, restores one, or starts over, for the
// grown-ups' corner. Before a restore or a fresh start replaces anything, the current state
// is kept as a backup in the user-data folder's `backups/`; if that copy cannot be written,
// nothing is replaced. A part missing from a restored backup means that file's defaults.
// Afterwards the services read their files again, so the restored progress shows at once.
//
// Only the known files are ever written (the paths the services use); a backup's contents
// never choose a path.
class BackupKeeper {
  Q_DECLARE_TR_FUNCTIONS(BackupKeeper)

 public:
  static inline const QString KEEP_FOLDER = QStringLiteral("backups");

  explicit BackupKeeper(App& app);

  // Where each part lives for this run (the progress and world files are the playing child's).
  QMap<QString, QString> part_paths() const;
  // The current state, with every pending save written first.
  BackupArchive current() const;
  // The files at `paths` (part name -> path) as a backup; a missing file is left out.
  static BackupArchive read_parts(const QMap<QString, QString>& paths);
  // Writes `paths` from `archive`; a part missing from it removes that file.
  static bool write_parts(const QMap<QString, QString>& paths, const BackupArchive& archive, QString* error);
  // Writes `state` to keep_folder(); its path, or an empty text on failure.
  QString keep(const BackupArchive& state, QString* error) const;

  bool save_to(const QString& path, QString* error = nullptr) const;
  // Writes `archive` whole to `path`, or leaves what was there.
  static bool save_archive(const QString& path, const BackupArchive& archive, QString* error = nullptr);
  // Reads and checks a backup file; std::nullopt with a message for a parent when it is
  // missing, too large, damaged or not ours.
  static std::optional<BackupArchive> open(const QString& path, QString* error = nullptr);
  // Replaces the state with `archive` after keeping the current one; the kept copy's path in `kept`.
  bool restore(const BackupArchive& archive, QString* error = nullptr, QString* kept = nullptr);
  // Keeps a copy and clears the state to a new child's.
  bool start_over(QString* error = nullptr, QString* kept = nullptr);

  // The folder the kept copies go to.
  QString keep_folder() const;
  // The default file name for a backup made today.
  static QString default_file_name() { return BackupArchive::file_name_for(QDate::currentDate()); }

 private:
  bool replace_with(const BackupArchive& archive, QString* error);
  void reload_services();

  App& app;
};
