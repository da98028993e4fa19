#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

class QGraphicsItem;

// The grown-ups' corner asks twice before it throws anything away: a panel with a question,
// a line, a button that goes on and "Отмена". `step` is 1 on the first question and 2 on the
// second; the first yes moves to the second question, the second one acts, and "Отмена"
// returns to step 0. The controls are named after `name`: `<name>Panel` (state "asked once" or
// "asked twice"), `<name>Title`, `<name>Line`, `<name>Yes` then `<name>Confirm`, `<name>Cancel`.
class TwiceAskedPanel {
  Q_DECLARE_TR_FUNCTIONS(TwiceAskedPanel)

 public:
  struct Question {
    QString name;
    QString title[2];
    QString line[2];
    QString yes[2];
  };

  static void build(QGraphicsItem* content, const Question& question, int& step,
                    std::function<void()> rebuild, std::function<void()> act);
};
