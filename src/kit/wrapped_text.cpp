#include "kit/wrapped_text.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {
// The flags the kept lines answer for; anything else is left to QPainter::drawText.
constexpr int LAID_OUT_FLAGS = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask | Qt::TextWordWrap;
}  // namespace

bool WrappedText::laid_out_for(const QPainter* painter, const QSizeF& size, int flags,
                               const QString& text) const {
  return layout && laid_size == size && laid_flags == flags && laid_direction == painter->layoutDirection() &&
         laid_dpi == painter->device()->logicalDpiY() && laid_text == text && laid_font == painter->font();
}

void WrappedText::lay_out(const QPainter* painter, const QSizeF& size, int flags, const QString& text) {
  laid_text = text;
  laid_font = painter->font();
  laid_dpi = painter->device()->logicalDpiY();
  laid_size = size;
  laid_flags = flags;
  laid_direction = painter->layoutDirection();
  advances.clear();

  // Line breaks start new lines; carriage returns and tabs are spaces, as drawText has them.
  QString shaped = text;
  for (QChar& c : shaped) {
    if (c == u'\n')
      c = QChar::LineSeparator;
    else if (c == u'\r' || c == u'\t')
      c = u' ';
  }
  layout.emplace(shaped, laid_font);
  QTextOption option = layout->textOption();
  option.setTextDirection(laid_direction);
  option.setAlignment((flags & Qt::AlignJustify) ? Qt::AlignJustify : Qt::AlignLeft);
  layout->setTextOption(option);
  layout->setCacheEnabled(true);

  // Whole-pixel line tops, lines no wider than the rectangle, and none started below it.
  const qreal leading = QFontMetricsF(laid_font).leading();
  const qreal line_width = std::max<qreal>(0, size.width());
  block_width = 0;
  block_height = -leading;
  layout->beginLayout();
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLineWidth(line_width);
    block_height = qCeil(block_height + leading);
    line.setPosition(QPointF(0, block_height));
    block_height += line.ascent() + line.descent();
    block_width = std::max(block_width, line.naturalTextWidth());
    if (block_height >= size.height()) break;
  }
  layout->endLayout();
  for (int i = 0; i < layout->lineCount(); ++i) advances.push_back(layout->lineAt(i).horizontalAdvance());
}

void WrappedText::draw(QPainter* painter, const QRectF& rect, int flags, const QString& text) {
  if (text.isEmpty() || painter->pen().style() == Qt::NoPen) return;
  const QFont& font = painter->font();
  // Right-to-left text, decorated fonts, text with length variants and other flags are rare in
  // this app; the painter draws those itself.
  const Qt::LayoutDirection direction = painter->layoutDirection();
  const bool left_to_right =
      direction == Qt::LeftToRight || (direction == Qt::LayoutDirectionAuto && !text.isRightToLeft());
  if ((flags & ~LAID_OUT_FLAGS) || !(flags & Qt::TextWordWrap) || !left_to_right || font.underline() ||
      font.overline() || font.strikeOut() || text.contains(QChar(0x9c))) {
    painter->drawText(rect, flags, text);
    return;
  }
  if (!laid_out_for(painter, rect.size(), flags, text)) lay_out(painter, rect.size(), flags, text);

  qreal yoff = 0;
  if (flags & Qt::AlignBottom)
    yoff = rect.height() - block_height;
  else if (flags & Qt::AlignVCenter)
    yoff = (rect.height() - block_height) / 2;
  qreal xoff = 0;
  if (flags & Qt::AlignRight)
    xoff = rect.width() - block_width;
  else if (flags & Qt::AlignHCenter)
    xoff = (rect.width() - block_width) / 2;
  // Text taller or wider than its rectangle is cut at its edges.
  const bool clip = !rect.contains(QRectF(rect.x() + xoff, rect.y() + yoff, block_width, block_height));
  if (clip) {
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
  }
  for (int i = 0; i < layout->lineCount(); ++i) {
    const qreal advance = advances[size_t(i)];
    qreal x = 0;
    if (flags & Qt::AlignRight)
      x = rect.width() - advance;
    else if (flags & Qt::AlignHCenter)
      x = (rect.width() - advance) / 2;
    layout->lineAt(i).draw(painter, QPointF(rect.x() + x, rect.y() + yoff));
  }
  if (clip) painter->restore();
}
