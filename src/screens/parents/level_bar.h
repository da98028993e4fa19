#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QRectF>
#include <QString>

// One game's levels done of its total, as a rounded bar with the count written beside it.
class LevelBar : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(QString text READ text)
  Q_PROPERTY(QRectF rect READ rect)

 public:
  LevelBar(QGraphicsItem* parent, const QRectF& rect, int done, int total, const QColor& color);

  QString text() const;
  QRectF rect() const { return area; }
  double fraction() const;

  QRectF boundingRect() const override { return area; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QRectF area;
  int done = 0;
  int total = 0;
  QColor color;
};
