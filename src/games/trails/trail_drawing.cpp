/*
 * Builds the trail's geometry once, in the constructor, and afterwards only strokes and fills it
 * in paint(). The bounds are gathered along with the paths and must hold the strokes at their full
 * width, because with the device cache nothing outside them is kept. Side paths and puddles are
 * appended in pairs, so one index serves both lists.
 */
#include "games/trails/trail_drawing.h"

#include <QPainter>
#include <QPen>
#include <cmath>

namespace {

QPainterPath polyline(const QList<QPointF>& points) {
  QPainterPath path;
  if (points.isEmpty()) return path;
  path.moveTo(points.first());
  for (int i = 1; i < points.size(); ++i) path.lineTo(points[i]);
  return path;
}

// The floor of 1 matters for the light stroke: a path 12 units wide or less would give it a zero
// or negative width.
QPen stroke(const QColor& color, double width) {
  return QPen(color, std::max(1.0, width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

TrailDrawing::TrailDrawing(QGraphicsItem* parent, const QList<QPointF>& points, const QList<QPointF>& marks,
                           double path_width, const QList<QList<QPointF>>& branches)
    : QGraphicsObject(parent), main_path(polyline(points)), mark_points(marks), width(path_width) {
  setAcceptedMouseButtons(Qt::NoButton);
  bounds = main_path.boundingRect();
  for (const QList<QPointF>& branch : branches) {
    // Skipping the branch here also skips its puddle, which keeps both lists equally long.
    if (branch.size() < 2) continue;
    side_paths.append(polyline(branch));
    bounds |= side_paths.last().boundingRect();
    QPolygonF puddle;
    for (int k = 0; k < PUDDLE_POINTS; ++k) {
      const double angle = 2 * M_PI * k / PUDDLE_POINTS;
      puddle << branch.last() + QPointF(std::cos(angle) * PUDDLE_RX, std::sin(angle) * PUDDLE_RY);
    }
    puddles.append(puddle);
    bounds |= puddle.boundingRect();
  }
  // Generous on purpose of containment: at width 60 the margin is 56, while the widest main stroke
  // reaches 37 from its line.
  const double margin = width / 2 + DARK_EXTRA + SIDE_EXTRA;
  bounds.adjust(-margin, -margin, margin, margin);
  // Sand strokes this wide are costly: drawn once, then reused until the level changes.
  setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

void TrailDrawing::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setBrush(Qt::NoBrush);
  for (int i = 0; i < side_paths.size(); ++i) {
    painter->setPen(stroke(DARK_SAND, width + SIDE_EXTRA));
    painter->drawPath(side_paths[i]);
    painter->setPen(stroke(LIGHT_SAND, width));
    painter->drawPath(side_paths[i]);
    painter->setPen(Qt::NoPen);
    painter->setBrush(PUDDLE);
    painter->drawPolygon(puddles[i]);
    // Without this reset the next open path would be filled with the puddle colour.
    painter->setBrush(Qt::NoBrush);
  }
  painter->setPen(stroke(DARK_SAND, width + DARK_EXTRA));
  painter->drawPath(main_path);
  painter->setPen(stroke(MEDIUM_SAND, width + MEDIUM_EXTRA));
  painter->drawPath(main_path);
  painter->setPen(stroke(LIGHT_SAND, width - LIGHT_LESS));
  painter->drawPath(main_path);

  painter->save();
  painter->setOpacity(MARK_OPACITY);
  painter->setPen(Qt::NoPen);
  painter->setBrush(DARK_SAND);
  for (const QPointF& mark : mark_points) painter->drawEllipse(mark, 4.5, 4.5);
  painter->restore();
}
