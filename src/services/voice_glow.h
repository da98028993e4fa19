#pragma once

#include <QGraphicsObject>

class FrameLoop;

// The glow that shows a child which control to press next: a rounded yellow frame a little
// larger than the control that pulses three times and goes away. Touches pass through it.
class VoiceGlow : public QGraphicsObject {
  Q_OBJECT

 public:
  static constexpr double MARGIN = 6.0;
  static constexpr double RADIUS = 18.0;
  static constexpr double BORDER = 5.0;
  static constexpr int PULSES = 3;
  static constexpr double PULSE_HALF = 0.45;  // seconds to fade down, and again to come back
  static constexpr double DIM_OPACITY = 0.2;

  // Adds the glow to `target` around `rect` (in the target's units) and starts the pulse.
  VoiceGlow(QGraphicsItem* target, const QRectF& rect, FrameLoop& loop);

  QRectF frame() const { return area; }
  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QRectF area;
};
