#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// One file holding a child's whole state: the text of every settings file, by part ("progress",
// "world", "music", "voice", "language"), in a readable JSON document with a kind marker, a
// version and a SHA-256 checksum over the parts.
//
//   {"kind": "zelvory-backup", "version": 1, "created": "2027-01-05T10:20:00",
//    "parts": {"progress": "[progress]\n...", ...}, "checksum": "3f5a..."}
//
// Reading refuses anything that is not whole: a file too large, not JSON, of another kind, of
// a newer version, with a part name we do not know, or whose checksum does not match. Part
// names are only ever looked up in PARTS; they never name a path.
class BackupArchive {
  Q_DECLARE_TR_FUNCTIONS(BackupArchive)

 public:
  static constexpr const char* KIND = "zelvory-backup";
  static constexpr int VERSION = 1;
  // A real backup is a few hundred kilobytes; anything past this is not ours.
  static constexpr qint64 MAX_BYTES = 16 * 1024 * 1024;
  static inline const QStringList PARTS = {"progress", "world", "music", "voice", "language"};
  static inline const QString FILE_SUFFIX = QStringLiteral(".zelvory");

  struct Summary {
    int levels = 0;
    int stories = 0;
    int pages = 0;
    int stickers = 0;
    // "уровней: 37, историй: 2, раскрасок: 5, наклеек: 4"
    QString text() const;
  };

  QMap<QString, QString> parts;  // part name -> file text; a missing part is the defaults
  QDateTime created;

  QByteArray to_bytes() const;
  // std::nullopt with a message for a parent in `error` when the bytes are not a whole backup.
  static std::optional<BackupArchive> from_bytes(const QByteArray& bytes, QString* error);
  // What the parts hold, counted by the same readers the services use.
  Summary summary(const QStringList& game_ids) const;
  // "zelvory-2027-01-05.zelvory"
  static QString file_name_for(const QDate& day);

 private:
  static QString checksum(const QMap<QString, QString>& parts);
};
