#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <optional>
#include <vector>

class QPainter;

// Text wrapped at word boundaries and aligned in a rectangle, drawn as QPainter::drawText draws
// it with Qt::TextWordWrap, pixel for pixel, but shaped and broken into lines only when the
// text, the painter's font, the rectangle's size or the flags change: controls repaint far more
// often than their text changes.
class WrappedText {
 public:
  void draw(QPainter* painter, const QRectF& rect, int flags, const QString& text);

 private:
  bool laid_out_for(const QPainter* painter, const QSizeF& size, int flags, const QString& text) const;
  void lay_out(const QPainter* painter, const QSizeF& size, int flags, const QString& text);

  std::optional<QTextLayout> layout;
  std::vector<qreal> advances;
  QString laid_text;
  QFont laid_font;
  int laid_dpi = 0;
  QSizeF laid_size;
  int laid_flags = 0;
  Qt::LayoutDirection laid_direction = Qt::LeftToRight;
  qreal block_width = 0.0;
  qreal block_height = 0.0;
};
