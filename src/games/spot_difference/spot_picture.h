#pragma once
// One of the two pictures of spot the difference: 778 x 660 units with soft corners, the
// level's background covering it (cropped, multiplied by the level's tint), the objects
// of one side above it, and a white frame drawn over everything. Objects are fitted into
// their boxes, mirrored, turned about the box centre and tinted; their order follows
// their z and, for equal z, their place in the level's list, also after one is redrawn.
// A left-button press or a touch press anywhere on it emits tapped() with the point in
// picture units. Marks (found rings, glows, ripples) go into marks().

#include <QColor>
#include <QGraphicsObject>
#include <QHash>
#include <QPointer>
#include <QStringList>

#include "games/spot_difference/spot_difference_rules.h"

class Picture;
class RoundedClip;
class StageItem;

class SpotPicture : public QGraphicsObject {
  Q_OBJECT

 public:
  static constexpr double RADIUS = 30;
  static constexpr double FRAME_WIDTH = 7;
  static inline const QColor FRAME{"#ffffff"};
  // Marks lie above every object.
  static constexpr double MARKS_Z = 10000;

  SpotPicture(QGraphicsItem* parent, SpotDifferenceRules::Side side, const QPointF& position);

  SpotDifferenceRules::Side side() const { return which; }
  // Draws the picture afresh: the background, then every object's form for this side.
  void build(const QString& background, const QColor& tint,
             const QList<SpotDifferenceRules::Object>& objects);
  // Replaces the drawing of object `index` with `form`; a form that is not visible leaves
  // the place empty.
  void redraw(int index, const SpotDifferenceRules::Form& form);
  // The drawing of object `index`, or nullptr when it is not drawn.
  Picture* drawing(int index) const;
  QGraphicsItem* marks() const;

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 signals:
  void tapped(QPointF point);

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  class Frame;
  void draw(int index, const SpotDifferenceRules::Form& form);

  SpotDifferenceRules::Side which;
  QPointer<RoundedClip> clip;
  QPointer<Picture> background_view;
  QPointer<StageItem> objects_layer;
  QPointer<StageItem> marks_layer;
  QHash<int, QPointer<Picture>> drawings;
  QStringList names;
};
