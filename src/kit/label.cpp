/*
 * Draws wrapped text inside a rectangle, with an optional glow made of shifted copies of the same
 * text. The setters store a value and ask for a repaint; those for text, colour and rectangle
 * return early when nothing changes. paint() then works from the stored values.
 */
#include "kit/label.h"

#include <QPainter>

#include "kit/game_font.h"

Label::Label(QGraphicsItem* parent, const QString& text, const QRectF& rect)
    : QGraphicsObject(parent), content(text), area(rect), text_font(GameFont::standard(28)) {
  setAcceptedMouseButtons(Qt::NoButton);
  setAcceptHoverEvents(false);
}

void Label::set_text(const QString& text) {
  if (text == content) return;
  content = text;
  update();
}

void Label::set_color(const QColor& color) {
  if (color == text_color) return;
  text_color = color;
  update();
}

void Label::set_rect(const QRectF& rect) {
  // Screens set their moving parts every frame; an unchanged one costs no repaint.
  if (rect == area) return;
  // Must come before area changes, because the scene still knows the item by its old
  // boundingRect().
  prepareGeometryChange();
  area = rect;
}

void Label::set_font(const QFont& font) {
  text_font = font;
  update();
}

void Label::set_alignment(Qt::Alignment alignment) {
  align = alignment;
  update();
}

void Label::set_outline(const QColor& color, double width) {
  prepareGeometryChange();
  outline_color = color;
  outline_width = width;
  // The glow is the text drawn many times over: keep the result, not the work.
  setCacheMode(width > 0 ? QGraphicsItem::DeviceCoordinateCache : QGraphicsItem::NoCache);
}

QRectF Label::boundingRect() const {
  // The glow copies reach outline_width past the area: a width of 3 gives a margin of 5.
  const double m = outline_width + 2;
  return area.adjusted(-m, -m, m, m);
}

void Label::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  painter->setFont(text_font);
  const int flags = int(align) | Qt::TextWordWrap;
  if (outline_width > 0 && outline_color.isValid()) {
    painter->setPen(outline_color);
    // Eight copies, one towards each side and corner; the plain text then goes on top.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (dx || dy)
          lines.draw(painter, area.translated(dx * outline_width, dy * outline_width), flags, content);
  }
  painter->setPen(text_color);
  lines.draw(painter, area, flags, content);
}
