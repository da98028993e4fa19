#pragma once
// The rules of mother and baby, apart from the scene: the families of a level, what a tap
// on a baby or a mother means, where the cards stand, the joining curve and the texts the
// screen shows and speaks.

#include <QColor>
#include <QCoreApplication>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>

class MotherBabyRules {
  Q_DECLARE_TR_FUNCTIONS(MotherBabyRules)

 public:
  enum class Press { IGNORED, SELECTED, NO_BABY, WRONG_MOTHER, JOINED };

  struct Family {
    QString id;
    QString baby_name;  // the card's caption: "Лисёнок" / "Fox cub"
    QString baby_genitive;  // "лисёнка" / "the fox cub", for "Найди маму для лисёнка"; may be empty
    QString parent_name;
    QString baby_texture;
    QString parent_texture;
    QColor color;
  };

  // Easy play keeps at most this many families of a level.
  static constexpr int EASY_PAIRS = 3;
  // The band the cards of a column share, and the columns.
  static constexpr double BAND_TOP = 156;
  static constexpr double BAND_HEIGHT = 704;
  static constexpr double BABY_LEFT = 82;
  static constexpr double PARENT_LEFT = 1250;
  static constexpr double CARD_WIDTH = 340;
  // With more cards than the band holds at 128 high, they shrink and keep this gap.
  static constexpr double MIN_GAP = 8;
  static constexpr int CURVE_SAMPLES = 25;

  // A family record of the level file; the colour falls back to the kit's green.
  static Family family_from(const QString& id, const QJsonObject& record);

  // The level as it is played: in easy play a level of more than three families keeps the
  // first three of "pairs", their mothers in "parent_order" order, and easy task texts.
  static QJsonObject for_play(const QJsonObject& level, bool easy);

  static double card_height(int count);
  static double card_gap(int count);
  // The card of row `row` (from 0) in a column of `count` cards, in stage units.
  static QRectF card_rect(int count, int row, bool baby);
  static double caption_font_size(int count);
  // The joining curve from a baby's edge to a mother's: it leaves and arrives horizontally.
  static QList<QPointF> curve_points(const QPointF& from, const QPointF& to);

  // A new level: the baby column, the mother column.
  void reset(const QStringList& babies, const QStringList& mothers);
  Press press_baby(const QString& id, bool playing);
  Press press_parent(const QString& id, bool playing);

  const QStringList& babies() const { return baby_ids; }
  const QStringList& mothers() const { return mother_ids; }
  QString selected() const { return selected_id; }
  const QSet<QString>& matched() const { return joined; }
  bool is_matched(const QString& id) const { return joined.contains(id); }
  int pair_count() const { return baby_ids.size(); }
  int matched_count() const { return joined.size(); }
  bool all_joined() const { return !baby_ids.isEmpty() && joined.size() == baby_ids.size(); }
  // The family the learning help lights: the selected baby's, else the first baby of the
  // column not yet joined; empty when every pair is joined.
  QString hint_family() const;

  // Texts.
  static QString looking_task(const Family& family);
  static QString looking_line(const Family& family);
  static QString wrong_mother_line(const Family& selected);
  static QString joined_task(const Family& family);
  static QString joined_line(const Family& family);
  static QString progress_text(int joined, int pairs);
  static QString all_levels_title(int level_count);
  static QString capitalised(const QString& text);
  // The baby as a sentence names it: "Лисёнок" / "the fox cub".
  static QString subject(const Family& family);

 private:
  QStringList baby_ids;
  QStringList mother_ids;
  QString selected_id;
  QSet<QString> joined;
};
