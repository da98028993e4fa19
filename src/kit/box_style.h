#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

// A flat rounded box with a light border and a soft shadow under it. The soft shadow takes
// several anti-aliased layers, so a box drawn twice at the same size, colours and scale is
// drawn from a picture made the second time; boxes being resized or zoomed are drawn
// directly.
struct BoxStyle {
  QColor fill;
  double radius = 28.0;
  QColor border = QColor("#fffef4");
  double border_width = 4.0;
  QColor shadow = QColor::fromRgbF(0.12, 0.25, 0.18, 0.17);
  double shadow_size = 7.0;
  QPointF shadow_offset{0.0, 5.0};

  // How far the box with its shadow reaches beyond its rectangle.
  double margin() const;
  void paint(QPainter* painter, const QRectF& rect) const;
  // Always draws the layers themselves, as the picture is made.
  void paint_directly(QPainter* painter, const QRectF& rect) const;

  // The pictures of boxes kept: their count, and how many bytes they may take together.
  static int cached_pictures();
  static constexpr qint64 CACHE_BYTES = 24 * 1024 * 1024;

  static QColor mixed(const QColor& color, const QColor& toward, double amount);
};
