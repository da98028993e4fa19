/*
 * Answers from Qt's primary screen, multiplying its device-independent geometry by the pixel
 * ratio; without a screen, sizes and areas are empty.
 */
#include "platform/system_display.h"

#include <QGuiApplication>
#include <QScreen>

bool SystemDisplay::is_mobile() const {
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
  return true;
#else
  return false;
#endif
}

QSizeF SystemDisplay::screen_size() const {
  const QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return {};
  return QSizeF(s->geometry().size()) * s->devicePixelRatio();
}

QRectF SystemDisplay::safe_area() const {
  const QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return {};
  const qreal ratio = s->devicePixelRatio();
  const QRectF area = s->availableGeometry();
  // Position and size both scale: at ratio 2, a top of 24 becomes 48.
  return QRectF(area.topLeft() * ratio, area.size() * ratio);
}
