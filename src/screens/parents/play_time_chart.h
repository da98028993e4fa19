#pragma once

#include <QDate>
#include <QGraphicsObject>
#include <QList>
#include <QRectF>
#include <QString>

// Minutes played on each of the last days, as a row of bars with the day of the month under
// each and the longest day's minutes over it.
class PlayTimeChart : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(QString text READ text)
  Q_PROPERTY(QRectF rect READ rect)

 public:
  // `seconds` oldest first, the last one is `last_day`.
  PlayTimeChart(QGraphicsItem* parent, const QRectF& rect, const QList<int>& seconds, const QDate& last_day);

  // "всего 95 мин, больше всего 30 мин"
  QString text() const;
  QRectF rect() const { return area; }

  QRectF boundingRect() const override { return area; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QRectF area;
  QList<int> minutes;
  QDate last_day;
};
