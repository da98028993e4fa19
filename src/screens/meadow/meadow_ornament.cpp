/*
 * Paints a glow and a dashed frame underneath the decoration that the base class draws, and turns
 * a left press followed by a release on the box into pressed(). The setters store a flag and ask
 * for a repaint, and paint() reads both flags. The two mouse handlers share `held`, which a left
 * press sets and the next release clears.
 */
#include "screens/meadow/meadow_ornament.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
const QColor GLOW("#fff3b0");
constexpr double GLOW_OPACITY = 0.55;
const QColor FRAME("#fffbe8");
constexpr double FRAME_WIDTH = 4;
constexpr double CORNER = 26;
}  // namespace

MeadowOrnament::MeadowOrnament(FrameLoop& loop, const QString& kind, QGraphicsItem* parent)
    : ForestDecoration(loop, kind, parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setCursor(Qt::PointingHandCursor);
}

QPainterPath MeadowOrnament::shape() const {
  // The box, not the margin the drawing may reach into.
  QPainterPath path;
  path.addRect(rect());
  return path;
}

void MeadowOrnament::set_selected(bool value) {
  is_selected = value;
  setProperty("state", value ? "selected" : "");
  update();
}

void MeadowOrnament::set_arranging(bool value) {
  arranging = value;
  update();
}

void MeadowOrnament::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  if (is_selected || arranging) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect().adjusted(6, 6, -6, -6);
    if (is_selected) {
      // With a radius of 0.6 of the width the glow reaches past the middle of each side (0.5) and
      // is gone before the square's corners (about 0.71).
      QRadialGradient glow(box.center(), box.width() * 0.6);
      QColor inner = GLOW;
      inner.setAlphaF(GLOW_OPACITY);
      QColor outer = GLOW;
      outer.setAlphaF(0);
      glow.setColorAt(0.0, inner);
      glow.setColorAt(0.75, inner);
      glow.setColorAt(1.0, outer);
      painter->setPen(Qt::NoPen);
      painter->setBrush(glow);
      painter->drawRoundedRect(box, CORNER, CORNER);
    }
    if (arranging) {
      painter->setPen(QPen(FRAME, FRAME_WIDTH, Qt::DashLine, Qt::RoundCap));
      painter->setBrush(Qt::NoBrush);
      painter->drawRoundedRect(box, CORNER, CORNER);
    }
    painter->restore();
  }
  // Painted last, so the drawing covers the glow and the frame.
  ForestDecoration::paint(painter, option, widget);
}

void MeadowOrnament::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  held = true;
}

void MeadowOrnament::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  // The item that took the press also gets the release, wherever the pointer is by then, so
  // sliding off the box cancels the press.
  const bool was_held = held && rect().contains(event->pos());
  held = false;
  if (was_held) emit pressed();
}
