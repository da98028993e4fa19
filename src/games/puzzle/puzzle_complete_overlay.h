#pragma once
// The finished puzzle: over a dark green ground the whole picture fills the upper part of
// the stage (covering it, cropped to keep its proportions), fades in and breathes three
// times; a bar along the bottom holds the one button that goes on. It takes every touch.

#include <QGraphicsObject>
#include <QPointer>
#include <functional>

class Button;
class FrameLoop;
class Picture;
class Tween;

class PuzzleCompleteOverlay : public QGraphicsObject {
  Q_OBJECT
 public:
  static inline const QColor GROUND{"#173f33"};
  static constexpr QRectF PICTURE_RECT{0, 0, 1672, 813};
  static constexpr QRectF BAR_RECT{0, 813, 1672, 128};
  static constexpr double FADE_SECONDS = 0.55;
  static constexpr double PULSE_SCALE = 1.04;
  static constexpr double PULSE_SECONDS = 0.6;
  static constexpr int PULSES = 3;
  static constexpr double Z = 1000;

  PuzzleCompleteOverlay(FrameLoop& loop, QGraphicsItem* stage, std::function<void()> next);

  void open(const QString& picture, const QString& button_text);
  void close();
  Button* button() const { return next_button; }
  Picture* picture() const { return shown; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  FrameLoop& loop;
  QPointer<Picture> shown;
  QPointer<Button> next_button;
  QPointer<Tween> showing;
};
