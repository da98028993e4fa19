#pragma once
// The rules of one search level, apart from the scene: who is to be found, what a tap
// means, and the texts the screen shows and speaks.

#include <QJsonArray>
#include <QSet>
#include <QString>
#include <QStringList>

class SearchRules {
 public:
  enum class Tap { IGNORED, WRONG, FOUND };

  struct Animal {
    QString id;
    QString name;        // as the subject: "Лиса"
    QString accusative;  // as the object: "лису" (the record's "name_acc", else the name)
    QString color;
    bool target = true;
  };

  // Reads the "animals" array of a level; "target" defaults to true.
  void reset(const QJsonArray& animals);

  // What a tap on the animal `id` means now; a FOUND tap marks it found.
  // Taps while `playing` is false, on an unknown id or on a found animal are IGNORED.
  Tap tap(const QString& id, bool playing);

  bool is_found(const QString& id) const { return found.contains(id); }
  bool all_found() const;
  int target_total() const { return target_ids.size(); }
  int found_count() const;
  const QList<Animal>& animals() const { return list; }
  const Animal* animal(const QString& id) const;
  const Animal* first_target() const;
  // The first target in level order that is not found yet, or nullptr.
  const Animal* first_missing_target() const;
  QStringList target_names() const;
  // The missing targets as objects of a sentence: "зайчика", "белку".
  QStringList missing_target_objects() const;

  // "Ищем зайчика, ёжика и белку"; `task` when nobody is left.
  QString still_searching_line(const QString& task) const;
  // "Нашли ёжика!" for one target, "Все нашлись: Ёжик и Белка!" for more.
  QString completion_line() const;

  static QString join_names(const QStringList& names);
  // "Нашли утку!"
  static QString found_line(const Animal& animal);
  static QString correction(const Animal& animal, const QString& spoken_task);
  static int task_font_size(const QString& text);
  static int intro_body_font_size(const QString& text);

 private:
  QList<Animal> list;
  QStringList target_ids;
  QSet<QString> found;
};
