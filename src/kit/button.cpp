#include "kit/button.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPointer>

#include "kit/game_font.h"

Button::Button(QGraphicsItem* parent, const QString& text, const QRectF& rect)
    : QGraphicsObject(parent), label(text), area(rect), text_font(GameFont::standard(27)) {
  setAcceptHoverEvents(true);
  setAcceptedMouseButtons(Qt::LeftButton);
  setCursor(Qt::PointingHandCursor);
  setFlag(QGraphicsItem::ItemIsFocusable, false);
  BoxStyle style;
  style.fill = QColor("#78a94f");
  normal_style = hover_style = pressed_style = disabled_style = style;
  text_color = QColor("#26483c");
  disabled_text_color = QColor("#82917c");
}

void Button::set_text(const QString& text) {
  label = text;
  update();
}

void Button::set_rect(const QRectF& rect) {
  // Screens set their moving parts every frame; an unchanged one costs no repaint.
  if (rect == area) return;
  prepareGeometryChange();
  area = rect;
}

void Button::set_font(const QFont& font) {
  text_font = font;
  update();
}

void Button::set_styles(const BoxStyle& normal, const BoxStyle& hover, const BoxStyle& pressed_look,
                        const BoxStyle& disabled) {
  prepareGeometryChange();
  normal_style = normal;
  hover_style = hover;
  pressed_style = pressed_look;
  disabled_style = disabled;
}

void Button::set_text_colors(const QColor& normal, const QColor& disabled) {
  text_color = normal;
  disabled_text_color = disabled;
  update();
}

QRectF Button::boundingRect() const {
  const double m = std::max({normal_style.margin(), hover_style.margin(), pressed_style.margin()});
  return area.adjusted(-m, -m, m, m);
}

void Button::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const BoxStyle& style = !isEnabled() ? disabled_style
                          : held       ? pressed_style
                          : hovered    ? hover_style
                                       : normal_style;
  style.paint(painter, area);
  painter->setFont(text_font);
  painter->setPen(isEnabled() ? text_color : disabled_text_color);
  lines.draw(painter, area.adjusted(8, 2, -8, -2), Qt::AlignCenter | Qt::TextWordWrap, label);
}

void Button::activate() {
  if (!isEnabled()) return;
  QPointer<Button> alive(this);
  emit pressed();
  if (alive && action) action();
}

void Button::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  held = true;
  update();
}

void Button::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
  const bool inside = area.contains(event->pos());
  if (inside != held) {
    held = inside;
    update();
  }
}

void Button::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  const bool was_held = held && area.contains(event->pos());
  held = false;
  update();
  if (was_held) activate();
}

void Button::hoverEnterEvent(QGraphicsSceneHoverEvent*) {
  hovered = true;
  update();
}

void Button::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
  hovered = false;
  update();
}

QVariant Button::itemChange(GraphicsItemChange change, const QVariant& value) {
  if (change == ItemEnabledHasChanged) {
    held = false;
    update();
  }
  return QGraphicsObject::itemChange(change, value);
}
