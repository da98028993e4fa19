#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class QIODevice;

// Sections of typed values in a readable text notation that round-trips every type:
// whole numbers (qint64), reals, truth values, texts, lists, dictionaries with whole-number
// or text keys (SettingsDict), 2D points (QPointF) and colours (QColor).
//
//   [navigation]
//   hub_page=2
//   spots=[Vector2(430, 665), Vector2(160, 760)]
//   pages={1: {4: Color(1, 0.5, 0, 1)}, "3:16": [0, 1]}
//
// Reading keeps whatever is sound: a line that cannot be read costs that line only. A file
// read from disk that was not read whole logs one line naming what was dropped, and before
// the next save over it the old file is kept beside it (name.damaged), so nothing stored is
// ever thrown away by us.
//
// Saving goes through QSaveFile and commits only when every write and the flush succeeded:
// a crash or a full disk never destroys the previous file.
class SettingsFile {
  Q_DECLARE_TR_FUNCTIONS(SettingsFile)

 public:
  // Values nested deeper than this are damaged (the reader recurses once per level).
  static constexpr int MAX_DEPTH = 64;
  // A damaged file is kept as path + DAMAGED_SUFFIX (then "-2", "-3", ... when that is taken).
  static constexpr const char* DAMAGED_SUFFIX = ".damaged";

  // False when the file is missing or cannot be opened; the content is then empty. Also
  // removes what killed saves of this file left behind.
  bool load(const QString& path);
  // Stored bytes: UTF-8 (with or without a byte-order mark) or UTF-16. True when read whole.
  bool read_bytes(const QByteArray& bytes);
  // True when every line was read; the sound part is kept either way.
  bool parse(const QString& text);
  // What the last read could not use, one short Russian note per place.
  const QStringList& dropped() const { return lost; }
  bool damaged() const { return !lost.isEmpty(); }

  QString to_text() const;
  // False on failure, with the platform's text for the error in `error`; the old file stays.
  bool save(const QString& path, QString* error = nullptr) const;
  // Writes all of `bytes` and flushes; false with the device's error text when any part fails.
  static bool write_all(QIODevice& device, const QByteArray& bytes, QString* error = nullptr);

  // Logs one line for `path` naming `what` was dropped, and keeps the file beside the next
  // one saved over it. load() calls it for what the reader dropped; services call it for
  // values they could not use.
  static void report_damage(const QString& path, const QStringList& what);
  // Removes "<file name>.XXXXXX" beside `path`: QSaveFile's temporaries of saves killed
  // before their rename.
  static void remove_stale_temporaries(const QString& path);
  // Called by every save before it commits (tests watch the order of writes); null by default.
  static inline void (*before_commit)(const QString& path) = nullptr;

  bool has(const QString& section, const QString& key) const;
  QVariant value(const QString& section, const QString& key, const QVariant& fallback = {}) const;
  void set_value(const QString& section, const QString& key, const QVariant& value);
  QStringList sections() const;
  QStringList keys(const QString& section) const;
  void clear() {
    data.clear();
    section_positions.clear();
    lost.clear();
  }

  static QString encode(const QVariant& value);
  // Reads one value; `ok` is false when the text is not one whole value.
  static QVariant decode(const QString& text, bool* ok);

 private:
  // Sections and keys keep their order; the positions find them without a search, so a
  // file of many keys reads in linear time.
  struct Section {
    QString name;
    QList<QPair<QString, QVariant>> entries;
    QHash<QString, qsizetype> positions;
  };
  const QVariant* find(const QString& section, const QString& key) const;
  QList<Section> data;
  QHash<QString, qsizetype> section_positions;
  QStringList lost;
};
