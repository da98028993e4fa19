#pragma once
// The sandy trail on the meadow: the side paths (straight, each ending at a pale puddle),
// then the main path as three round-jointed strokes, dark, medium and light sand, and a
// small mark every 50 units of its length. Drawn once per level; touches pass through.

#include <QGraphicsObject>
#include <QList>
#include <QPainterPath>
#include <QPointF>

class TrailDrawing : public QGraphicsObject {
  Q_OBJECT

 public:
  static inline const QColor DARK_SAND{"#b58a55"};
  static inline const QColor MEDIUM_SAND{"#d9b57a"};
  static inline const QColor LIGHT_SAND{"#f4e1b0"};
  static inline const QColor PUDDLE{"#bfe3f2"};
  static constexpr double DARK_EXTRA = 14;
  static constexpr double MEDIUM_EXTRA = 5;
  static constexpr double LIGHT_LESS = 12;
  static constexpr double SIDE_EXTRA = 12;
  static constexpr double MARK_FIRST = 35;
  static constexpr double MARK_EVERY = 50;
  static constexpr double MARK_OPACITY = 0.65;
  static constexpr double PUDDLE_RX = 76;
  static constexpr double PUDDLE_RY = 38;
  static constexpr int PUDDLE_POINTS = 30;

  TrailDrawing(QGraphicsItem* parent, const QList<QPointF>& points, const QList<QPointF>& marks, double width,
               const QList<QList<QPointF>>& branches);

  QRectF boundingRect() const override { return bounds; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QPainterPath main_path;
  QList<QPainterPath> side_paths;
  QList<QPolygonF> puddles;
  QList<QPointF> mark_points;
  double width;
  QRectF bounds;
};
