#pragma once
// A meadow decoration drawn from lines, circles and rounded boxes in one of nine kinds.
// play() animates it for four seconds. It takes no pointer input of its own; a user
// that wants presses on it switches that on.

#include <QColor>
#include <QGraphicsObject>
#include <QString>
#include <QStringList>

class FrameLoop;

class ForestDecoration : public QGraphicsObject {
  Q_OBJECT
 public:
  static const QStringList KINDS;
  static constexpr double PLAY_SECONDS = 4.0;
  static constexpr double BOX_SIZE = 190.0;

  // The decoration runs on `loop` for as long as it lives.
  ForestDecoration(FrameLoop& loop, const QString& kind, QGraphicsItem* parent = nullptr);

  // One of KINDS; an unknown kind draws nothing.
  QString kind = "swing";
  QColor tint = QColor("#c6a867");
  double t = 0.0;       // seconds since it was created
  double active = 0.0;  // seconds of animation left

  void set_kind(const QString& value);
  void set_tint(const QColor& value);
  void set_box_size(const QSizeF& size);
  void play();
  // One frame: time grows, the animation runs down, the drawing is redone.
  void process(double dt);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QSizeF box = QSizeF(BOX_SIZE, BOX_SIZE);
  QColor wood() const;
};
