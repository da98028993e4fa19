/*
 * Runs the stored paint function with a QPainter opened on this window whenever Qt repaints it.
 */
#include "engine/gl_stage_window.h"

#include <QPainter>

GlStageWindow::GlStageWindow(Painter painter) : paint(std::move(painter)) {
  setFlag(Qt::WindowTransparentForInput);
}

void GlStageWindow::paintGL() {
  QPainter painter(this);
  paint(&painter);
}
