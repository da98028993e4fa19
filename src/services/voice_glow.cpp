/*
 * Draws a pulsing frame around a control and removes itself when the pulse ends. The constructor
 * sets up the whole life of the object: a tween runs the opacity down and up, then a callback
 * hides and deletes it.
 */
#include "services/voice_glow.h"

#include <QPainter>

#include "engine/frame_loop.h"
#include "engine/tween.h"

namespace {
const QColor BORDER_COLOR("#ffcf50");
const QColor FILL_COLOR = QColor::fromRgbF(1.0f, 0.9f, 0.3f, 0.08f);
}  // namespace

// The target is the parent item, so the glow moves with it and is deleted along with it.
VoiceGlow::VoiceGlow(QGraphicsItem* target, const QRectF& rect, FrameLoop& loop)
    : QGraphicsObject(target), area(rect.adjusted(-MARGIN, -MARGIN, MARGIN, MARGIN)) {
  setObjectName("VoiceGlow");
  setAcceptedMouseButtons(Qt::NoButton);
  setAcceptHoverEvents(false);
  setAcceptTouchEvents(false);
  Tween& pulse = *loop.tween(this);
  for (int i = 0; i < PULSES; ++i) {
    // One pulse is a fade down and back up, 0.9 seconds, so three take 2.7.
    pulse.property(this, "opacity", DIM_OPACITY, PULSE_HALF);
    pulse.property(this, "opacity", 1.0, PULSE_HALF);
  }
  // Hidden and unnamed at once, so a new glow may come before this one is deleted.
  pulse.callback([this] {
    hide();
    setObjectName(QString());
    deleteLater();
  });
}

// Half the pen's width, 2.5 units, falls outside the drawn rectangle; without this margin that
// outer edge could be left behind on repaint.
QRectF VoiceGlow::boundingRect() const {
  return area.adjusted(-BORDER / 2, -BORDER / 2, BORDER / 2, BORDER / 2);
}

void VoiceGlow::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(BORDER_COLOR, BORDER));
  painter->setBrush(FILL_COLOR);
  painter->drawRoundedRect(area, RADIUS, RADIUS);
}
