#include "kit/panel.h"

Panel::Panel(QGraphicsItem* parent, const QRectF& rect, const BoxStyle& style)
    : QGraphicsObject(parent), area(rect), box(style) {
  setAcceptedMouseButtons(Qt::NoButton);
}

void Panel::set_rect(const QRectF& rect) {
  // Screens set their moving parts every frame; an unchanged one costs no repaint.
  if (rect == area) return;
  prepareGeometryChange();
  area = rect;
}

void Panel::set_style(const BoxStyle& style) {
  prepareGeometryChange();
  box = style;
}

QRectF Panel::boundingRect() const {
  const double m = box.margin();
  return area.adjusted(-m, -m, m, m);
}

void Panel::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) { box.paint(painter, area); }
