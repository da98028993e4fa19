/*
 * Paints a BoxStyle over a rectangle in item units; rectangle and style can both be replaced
 * later.
 */
#pragma once

#include <QGraphicsObject>

#include "kit/box_style.h"

// A rounded box; touches pass through.
class Panel : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(QRectF rect READ rect)

 public:
  Panel(QGraphicsItem* parent, const QRectF& rect, const BoxStyle& style);

  QRectF rect() const { return area; }
  void set_rect(const QRectF& rect);
  const BoxStyle& style() const { return box; }
  void set_style(const BoxStyle& style);

  // The rectangle widened on each side by the style's margin.
  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QRectF area;
  BoxStyle box;
};
