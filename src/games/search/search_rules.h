#pragma once
// The rules of one search level, apart from the scene: who is to be found, what a tap
// means, and the texts the screen shows and speaks.

#include <QCoreApplication>
#include <QJsonArray>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

class SearchRules {
  Q_DECLARE_TR_FUNCTIONS(SearchRules)

 public:
  enum class Tap { IGNORED, WRONG, FOUND };

  struct Animal {
    QString id;
    QString name;        // as the subject: "Лиса" / "Fox"
    QString accusative;  // as the object: "лису" / "the fox" (the record's "name_acc", else the name)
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
  // The targets as the subject of a sentence: "Ёжик", "Белка"; English names them with
  // their article ("the hedgehog"), the object form.
  QStringList target_names() const;
  // The missing targets as objects of a sentence: "зайчика", "белку".
  QStringList missing_target_objects() const;

  // "Ищем зайчика, ёжика и белку"; `task` when nobody is left.
  QString still_searching_line(const QString& task) const;
  // "Нашли ёжика!" for one target, "Все нашлись: Ёжик и Белка!" for more.
  QString completion_line() const;

  // "Нашли утку!"
  static QString found_line(const Animal& animal);
  static QString correction(const Animal& animal, const QString& spoken_task);
  // An animal's box from its "rect": four finite numbers, a size above zero and the centre
  // on `stage`. Anything else cannot be read.
  static std::optional<QRectF> readable_rect(const QJsonValue& rect, const QRectF& stage);
  // A box for every animal of a level, in order: its own where it can be read, else a
  // hiding place that no other animal's box overlaps (tried from its own position in the
  // list on), so a target never stays where nobody can tap it. `repaired` gets the index
  // of every animal that was given a place.
  static QList<QRectF> animal_boxes(const QJsonArray& animals, const QRectF& stage,
                                    QList<int>* repaired = nullptr);

  static int task_font_size(const QString& text);
  static int intro_body_font_size(const QString& text);

 private:
  QList<Animal> list;
  QStringList target_ids;
  QSet<QString> found;
};
