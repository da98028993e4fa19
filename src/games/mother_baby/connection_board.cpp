/*
 * Keeps a list of joined point pairs and draws each as a coloured curve with a white outline and a
 * dot at both ends. Adding or clearing only changes the list and asks for a repaint; paint() works
 * the curves out again from their end points.
 */
#include "games/mother_baby/connection_board.h"

#include <QPainter>
#include <QPainterPath>

#include "games/mother_baby/mother_baby_rules.h"
#include "kit/forest_ui.h"

ConnectionBoard::ConnectionBoard(QGraphicsItem* parent) : QGraphicsObject(parent) {
  setObjectName("Connections");
  setAcceptedMouseButtons(Qt::NoButton);
}

void ConnectionBoard::clear_connections() {
  list.clear();
  update();
}

void ConnectionBoard::add_connection(const QPointF& from_point, const QPointF& to_point,
                                     const QColor& color) {
  list.append({from_point, to_point, color});
  update();
}

// Covers the full base size whatever the list holds, so a new connection never changes the item's
// geometry.
QRectF ConnectionBoard::boundingRect() const { return QRectF(QPointF(0, 0), ForestUI::BASE); }

void ConnectionBoard::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  painter->setRenderHint(QPainter::Antialiasing);
  for (const Connection& c : list) {
    const QList<QPointF> points = MotherBabyRules::curve_points(c.from, c.to);
    QPainterPath path(points.first());
    for (int k = 1; k < points.size(); ++k) path.lineTo(points[k]);
    painter->setBrush(Qt::NoBrush);
    // White goes first and colour over it, which leaves (18 - 11) / 2 = 3.5 of white on each side.
    painter->setPen(QPen(Qt::white, OUTLINE_WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(path);
    painter->setPen(QPen(c.color, LINE_WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(path);
    painter->setPen(Qt::NoPen);
    for (const QPointF& end : {c.from, c.to}) {
      painter->setBrush(Qt::white);
      painter->drawEllipse(end, OUTLINE_DOT, OUTLINE_DOT);
      painter->setBrush(c.color);
      painter->drawEllipse(end, DOT, DOT);
    }
  }
}
