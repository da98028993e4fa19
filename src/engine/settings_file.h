#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// Sections of typed values in a readable text notation that round-trips every type:
// whole numbers (qint64), reals, truth values, texts, lists, dictionaries with whole-number
// or text keys (SettingsDict), 2D points (QPointF) and colours (QColor).
//
//   [navigation]
//   hub_page=2
//   spots=[Vector2(430, 665), Vector2(160, 760)]
//   pages={1: {4: Color(1, 0.5, 0, 1)}, "3:16": [0, 1]}
//
// Saving goes through QSaveFile: a crash or a full disk never destroys the previous file.
class SettingsFile {
 public:
  // False when the file is missing or does not parse; the content is then empty.
  bool load(const QString& path);
  bool parse(const QString& text);
  QString to_text() const;
  // False on failure, with the platform's text for the error in `error`.
  bool save(const QString& path, QString* error = nullptr) const;

  bool has(const QString& section, const QString& key) const;
  QVariant value(const QString& section, const QString& key, const QVariant& fallback = {}) const;
  void set_value(const QString& section, const QString& key, const QVariant& value);
  QStringList sections() const;
  QStringList keys(const QString& section) const;
  void clear() { data.clear(); }

  static QString encode(const QVariant& value);
  // Reads one value; `ok` is false when the text is not one whole value.
  static QVariant decode(const QString& text, bool* ok);

 private:
  using Section = QList<QPair<QString, QVariant>>;
  QList<QPair<QString, Section>> data;
};
