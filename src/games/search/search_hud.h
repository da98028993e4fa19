#pragma once
// The search game's part of the head-up display: the task panel with the mascot face,
// the level line and the task line; the row of portraits of whom to find; the progress
// panel with one leaf per target and the count.

#include <QColor>
#include <QCoreApplication>
#include <QPointer>
#include <QString>

class Label;
class Panel;
class Picture;
class QGraphicsObject;
class StageItem;

class SearchHud {
  Q_DECLARE_TR_FUNCTIONS(SearchHud)

 public:
  static inline const QColor LEAF_MUTED{"#d6cfac"};
  static inline const QColor LEAF_FOUND{"#d88742"};
  static inline const QColor PORTRAIT_FOUND{"#d5efc4"};
  static constexpr double PORTRAIT_SIZE = 68;
  static constexpr double PORTRAIT_GAP = 8;

  explicit SearchHud(QGraphicsObject* hud);

  void set_level_number(int number);
  void set_task(const QString& text);
  QString task() const;
  Label* task_label() const { return task_line; }
  // The portrait row: its children are the badges, named Portrait_ and the animal's id.
  QGraphicsObject* portraits() const;

  void clear_targets();
  void add_target(const QString& id, const QString& texture);
  void mark_found(const QString& id);
  // One leaf per target, the first `found` of them orange.
  void set_progress(int found, int total);
  QString progress_text() const;

 private:
  void place_portraits();

  QPointer<Label> level_line;
  QPointer<Label> task_line;
  QPointer<StageItem> portrait_row;
  QPointer<QGraphicsObject> leaves_row;
  QPointer<Label> count;
};
