#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The texts of the data files in the language the app speaks. A file keeps each Russian text's
// English beside it under a key of its own, which readers that know nothing of it pass over:
//   "task": "Найди трёх зверят",  "task_en": "Find three animals"
//   "name_ru": "Лиса",            "name_en": "Fox"       (a key marked _ru swaps the mark)
// A list of texts has its English list beside it, one for one.
class DataText {
 public:
  // "task" -> "task_en"; "name_ru" -> "name_en"; "name_ru_acc" -> "name_en_acc".
  static QString english_key(const QString& key);
  // The text at `key` in the current language: its English when the app speaks English and
  // the file has it, else the text itself (else `fallback`).
  static QString pick(const QJsonObject& object, const QString& key, const QString& fallback = {});
  // The same for a list of texts; an English list of another length is not trusted.
  static QStringList pick_list(const QJsonObject& object, const QString& key);

  static bool english();
  // Set by the language service whenever the language changes.
  static void set_language(const QString& code);
};
