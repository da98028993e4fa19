#pragma once
// The rules of one spot-the-difference level apart from the scene: the objects of both
// pictures (the right one with each record's "variant" laid over it), the differences,
// what a tap means, which object a found difference restores, and the texts and sizes
// the screen shows.

#include <QColor>
#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QString>

class SpotDifferenceRules {
  Q_DECLARE_TR_FUNCTIONS(SpotDifferenceRules)

 public:
  static constexpr QSizeF PICTURE_SIZE{778, 660};
  // A hit box is at least this wide and tall about the difference's centre, then grows
  // by the margin on every side, so small places are easy to hit with a finger.
  static constexpr double MIN_HIT = 88;
  static constexpr double HIT_MARGIN = 10;

  enum class Side { Left, Right };

  // One drawing of an object on one picture.
  struct Form {
    QRectF rect;
    QString texture;
    bool flip = false;
    double rotation = 0;
    QColor tint{Qt::white};
    int z = 0;
    bool visible = true;
  };
  struct Object {
    QString id;
    Form left;
    Form right;
    bool has_variant = false;
  };
  struct Difference {
    int id = 0;
    QRectF rect_a;
    QRectF rect_b;
    QRectF rect(Side side) const { return side == Side::Left ? rect_a : rect_b; }
  };
  struct Tap {
    enum class Kind { MISS, FOUND, ALREADY_FOUND };
    Kind kind = Kind::MISS;
    int index = -1;  // the difference, in list order
  };

  void reset(const QJsonObject& level);

  const QList<Object>& objects() const { return object_list; }
  const QList<Difference>& differences() const { return difference_list; }
  int total() const { return difference_list.size(); }
  int found_count() const { return found_ids.size(); }
  int remaining() const { return total() - found_count(); }
  bool all_found() const { return found_count() == total(); }
  bool is_found(int id) const { return found_ids.contains(id); }
  const QSet<int>& found() const { return found_ids; }

  // What a tap at `point` (picture units) on `side` means; a FOUND tap marks it found.
  // The first difference in list order whose hit box holds the point decides.
  Tap tap(Side side, QPointF point);
  // The first difference in list order that is not found, or -1.
  int first_unfound() const;
  // The object with a variant whose box centre lies nearest the centre of the
  // difference's rect_a (the first of equally near ones), or -1.
  int nearest_variant_object(int difference_index) const;

  static QRectF hit_box(const QRectF& rect);
  static double marker_diameter(const QRectF& rect);
  static double glow_diameter(const QRectF& rect);
  // "Осталось: 2 отличия".
  static QString remaining_line(int left);
  static QString intro_title(int differences);
  // A colour text that cannot be read counts as white.
  static QColor colour(const QJsonValue& value);
  static QRectF rect_of(const QJsonValue& value);
  // One form from an object record (the left form), or from the record with its variant
  // keys laid over it (the right form).
  static Form read_form(const QJsonObject& record);
  static Object read_object(const QJsonObject& record);

 private:
  QList<Object> object_list;
  QList<Difference> difference_list;
  QSet<int> found_ids;
};
