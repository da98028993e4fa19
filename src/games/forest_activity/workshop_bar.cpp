/*
 * Draws a rounded wooden bar and keeps its position, quarter turn and colour. Placing and turning
 * both refer to the centre.
 */
#include "games/forest_activity/workshop_bar.h"

#include <QPainter>

#include "games/forest_activity/forest_activity_rules.h"
#include "kit/game_font.h"

namespace {
const QColor EDGE("#5b4630");
const QColor MARK("#fff4da");
}  // namespace

WorkshopBar::WorkshopBar(QGraphicsItem* parent, double length, const QColor& color, const QString& text)
    : QGraphicsObject(parent), bar_length(length), fill(color), marks(text) {
  // Without this origin a turn would swing the bar about its top-left corner, and centre() would
  // be wrong for a standing bar.
  setTransformOriginPoint(rect().center());
}

QRectF WorkshopBar::rect() const { return QRectF(0, 0, bar_length, ForestActivityRules::BOARD_THICKNESS); }

QRectF WorkshopBar::boundingRect() const { return rect(); }

QPointF WorkshopBar::centre() const { return pos() + rect().center(); }

void WorkshopBar::set_centre(const QPointF& centre) { setPos(centre - rect().center()); }

void WorkshopBar::set_quarter(int quarter) {
  // Any non-zero value counts as standing, so the angle is 0 or 90.
  turned = quarter ? 1 : 0;
  setRotation(90.0 * turned);
  setProperty("quarter", turned);
}

void WorkshopBar::set_color(const QColor& color) {
  fill = color;
  update();
}

void WorkshopBar::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  painter->setRenderHint(QPainter::Antialiasing);
  // The 3-unit pen reaches 1.5 units outwards, so an inset of 2 keeps the outline inside
  // boundingRect().
  const QRectF area = rect().adjusted(2, 2, -2, -2);
  painter->setPen(QPen(EDGE, 3));
  painter->setBrush(fill);
  painter->drawRoundedRect(area, 12, 12);
  if (marks.isEmpty()) return;
  painter->setPen(MARK);
  painter->setFont(GameFont::standard(20, true));
  painter->drawText(area, Qt::AlignCenter, marks);
}
