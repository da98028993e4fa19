#pragma once
// Keeps the numbers of a packaged level file within what they can mean, so that a damaged
// file can neither push a picture far off the stage nor ask a screen for more than it can
// show (a trail point at 1e9 once made the trail sample itself until memory ran out).
// What is outside its range is clamped or dropped, with one log line naming the file, the
// level and the key.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

class LevelChecker {
 public:
  // Stage units; a part may start a little off the stage and fly in.
  static constexpr QSizeF STAGE{1672, 941};
  static constexpr double MARGIN = 400;
  // More points than any drawn path or list of places needs.
  static constexpr int MAX_POINTS = 400;

  enum class Kind {
    Point,       // [x, y] inside the stage and its margin; dropped otherwise
    Points,      // [[x, y], ...]: bad points dropped, at most MAX_POINTS kept
    PointLists,  // [[[x, y], ...], ...]: each a Points, at most `high` lists
    Rect,        // [x, y, w, h]: corner clamped into the margin, sides into 1 .. the stage
    Number,      // clamped into low .. high; dropped when not a number
    Whole,       // the same, rounded to a whole number
    List,        // an array cut to at most `high` entries
  };
  // `key` names a member of a level; "animals[].rect" reaches into every object of the
  // array "animals", "variant.rect" into the object "variant".
  struct Rule {
    QString key;
    Kind kind;
    double low = 0;
    double high = 0;
  };

  // `file` is the packaged path shown in the log, `level` the level's position from 0, and
  // `item` what the file lists ("уровень", "дорожка").
  LevelChecker(const QString& file, int level, const QString& item = "уровень");

  std::optional<QPointF> point(const QJsonValue& value, const QString& key) const;
  QList<QPointF> points(const QJsonValue& value, const QString& key) const;
  std::optional<QRectF> rect(const QJsonValue& value, const QString& key) const;
  // `fallback` when absent; a value outside low .. high is clamped, anything else that is
  // not a number gives `fallback`.
  double number(const QJsonValue& value, const QString& key, double low, double high, double fallback) const;

  // One level with every rule applied.
  QJsonObject checked(const QJsonObject& level, const QList<Rule>& rules) const;
  // Every level of a file's list.
  static QJsonArray checked_levels(const QJsonArray& levels, const QList<Rule>& rules, const QString& file);

  static bool on_stage(const QPointF& p);

 private:
  QJsonValue checked_value(const QJsonValue& value, const QStringList& path, const Rule& rule,
                           const QString& shown_key) const;
  QJsonValue applied(const QJsonValue& value, const Rule& rule, const QString& key) const;
  void warn(const QString& key, const QString& what) const;

  QString file;
  int level;
  QString item;
};
