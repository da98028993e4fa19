#pragma once
// The rules of the treat game apart from the scene: how the food cards of a level are
// laid out, which foods and animals the data knows, and the texts the screen shows and
// speaks.

#include <QCoreApplication>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class TreatRules {
  Q_DECLARE_TR_FUNCTIONS(TreatRules)

 public:
  // Where the cards may lie on the stage, and how far apart.
  static constexpr QRectF AREA{620, 174, 970, 710};
  static constexpr double GAP = 24;
  static constexpr int MAX_SIDE = 350;
  // The journey's basket while the cards are out: in the guest's panel, under the name,
  // left of every card at every count (the cards never reach left of AREA).
  static constexpr QRectF BASKET{138.5, 712, 355, 115};

  struct Food {
    QString id;
    QString path;
    QString name;
  };
  struct Animal {
    QString id;
    QString path;
    QString name;
  };
  struct Layout {
    int columns = 0;
    int rows = 0;
    int side = 0;
    QList<QRectF> cards;  // stage rectangles, row by row
  };

  // Two columns for 2 or 4 cards, else three; square cards as large as the area allows
  // (at most 350); rows centred in the area, a short last row centred in its line.
  static Layout layout(int count);

  // The "foods" table of the level file: id to picture and caption.
  static QHash<QString, Food> read_foods(const QJsonObject& foods);
  // Every category of the animal catalogue's "categories": id to picture and name.
  static QHash<QString, Animal> read_animals(const QJsonObject& catalogue);
  // The level's "options" that `foods` knows, in file order; the others go to `unknown`.
  static QStringList known_options(const QJsonObject& level, const QHash<QString, Food>& foods,
                                   QStringList* unknown = nullptr);

  static QString level_line(int number, int count, const QString& title);
  static QString progress_line(int position, int count);
  static QString right_spoken(const QString& explanation);
  static QString wrong_task(const QString& hint);
  static QString wrong_spoken(const QString& hint);
  static QString completion_body(int count);
};
