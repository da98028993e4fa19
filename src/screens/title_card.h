#pragma once

#include <QGraphicsObject>
#include <QPointer>

class Button;

// The title screen's cream card: logo, part title, tagline, Play and the runner
// announcement.
class TitleCard : public QGraphicsObject {
  Q_OBJECT

 public:
  static constexpr QRectF RECT{346, 62, 980, 812};

  explicit TitleCard(QGraphicsItem* parent);

  Button* play_button() const { return play; }
  Button* runner_button() const { return runner; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QPointer<Button> play;
  QPointer<Button> runner;
};
