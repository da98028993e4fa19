/*
 * Fits a stage of fixed design size into the window with one scale for both axes and centres it.
 * On mobile displays the room is the safe area, converted from screen units to window units;
 * elsewhere it is the whole window. Empty sizes leave the stage untouched.
 */
#include "services/ui_layout.h"

#include <algorithm>

#include "platform/device_display.h"

void UILayout::fit_stage(QGraphicsObject* stage, const QSizeF& base, const QSizeF& viewport) const {
  if (!stage || viewport.width() <= 0 || viewport.height() <= 0) return;
  if (base.width() <= 0 || base.height() <= 0) return;
  const QRectF available =
      display.is_mobile() ? safe_viewport_rect(viewport) : QRectF(QPointF(0, 0), viewport);
  // The smaller ratio makes both sides fit: a 1000x500 stage in 2000x800 gets scale 1.6 and 200
  // units free on the left and right.
  const double s = std::min(available.width() / base.width(), available.height() / base.height());
  stage->setScale(s);
  stage->setPos(available.topLeft() + QPointF((available.width() - base.width() * s) / 2.0,
                                              (available.height() - base.height() * s) / 2.0));
}

QRectF UILayout::safe_viewport_rect(const QSizeF& viewport) const {
  const QRectF window(QPointF(0, 0), viewport);
  const QSizeF screen = display.screen_size();
  const QRectF safe = display.safe_area();
  if (screen.width() <= 0 || screen.height() <= 0 || safe.width() <= 0 || safe.height() <= 0) return window;
  const double sx = viewport.width() / screen.width();
  const double sy = viewport.height() / screen.height();
  const QRectF scaled(safe.x() * sx, safe.y() * sy, safe.width() * sx, safe.height() * sy);
  const QRectF result = scaled.intersected(window);
  // An area under half the window in either direction, or wholly outside it, is not believed, and
  // the full window is used.
  if (result.width() < viewport.width() / 2.0 || result.height() < viewport.height() / 2.0) return window;
  return result;
}
