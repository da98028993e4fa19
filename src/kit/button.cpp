/*
 * Implements a button that paints its own box and words, while its picture is a child item that
 * draws itself. Mouse, hover and enabled changes set the flags from which paint() picks a style;
 * place_picture() carries the same state over to the child, so it must follow each change of
 * rectangle, box, hold or enabled state. A release inside the button ends in activate(), which
 * scripts can also call directly.
 */
#include "kit/button.h"

#include <algorithm>

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPointer>

#include "kit/game_font.h"
#include "kit/picture.h"

namespace {
// Room between the box's edge and its picture.
constexpr double PICTURE_PADDING = 8;
// A picture beside words keeps this share of the button's height.
constexpr double SIDE_PICTURE_SHARE = 0.74;
// A held button without its box shows its picture this much smaller.
constexpr double HELD_SCALE = 0.94;
constexpr double DISABLED_PICTURE_OPACITY = 0.5;
}  // namespace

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
  const bool had_text = !label.isEmpty();
  label = text;
  // The picture's room depends on whether there are words, not on which, so the picture moves just
  // when the text becomes empty or stops being so.
  if (had_text != !label.isEmpty()) place_picture();
  update();
}

void Button::set_rect(const QRectF& rect) {
  // Screens set their moving parts every frame; an unchanged one costs no repaint.
  if (rect == area) return;
  // The scene must hear of new bounds before area changes, or its index keeps the old ones and
  // leaves stale pixels.
  prepareGeometryChange();
  area = rect;
  place_picture();
}

void Button::set_picture(const QString& path) {
  if (path.isEmpty()) {
    delete image;
    image = nullptr;
    update();
    return;
  }
  if (!image) {
    image = new Picture(this, path, QRectF());
    // Presses land on the button, never on its picture.
    image->setAcceptedMouseButtons(Qt::NoButton);
  } else if (image->path() != path) {
    image->set_path(path);
  }
  place_picture();
  update();
}

QString Button::picture_path() const { return image ? image->path() : QString(); }

void Button::set_boxed(bool value) {
  prepareGeometryChange();
  boxed = value;
  place_picture();
  update();
}

QRectF Button::picture_room(const QRectF& area, bool with_text, bool boxed) {
  const double pad = boxed ? PICTURE_PADDING : 0;
  if (!with_text) return area.adjusted(pad, pad, -pad, -pad);
  // For a boxed 200 x 60 button the side is min(60 * 0.74, 200 / 2) = 44.4, starting 12 from the
  // left edge; the half-width limit leaves room for words on narrow buttons.
  const double side = std::min(area.height() * SIDE_PICTURE_SHARE, area.width() / 2);
  return QRectF(area.left() + pad + 4, area.center().y() - side / 2, side, side);
}

QString Button::words_beside_picture(const QString& text) {
  const QString trimmed = text.trimmed();
  const int space = int(trimmed.indexOf(' '));
  if (space <= 0) return text;
  // A symbol is a first word without a letter or a digit in it (an emoji, an arrow, a flower).
  const QString first = trimmed.left(space);
  // "5 звёзд" stays whole because its first word has a digit. An emoji stored as a surrogate pair
  // counts as a symbol, since neither half is a letter or a number.
  if (std::any_of(first.begin(), first.end(), [](QChar c) { return c.isLetterOrNumber(); })) return text;
  return trimmed.mid(space).trimmed();
}

void Button::place_picture() {
  if (!image) return;
  const QRectF room = picture_room(area, !label.isEmpty(), boxed);
  image->set_rect(room);
  image->setTransformOriginPoint(room.center());
  // Scaling works about the room's centre set above, so a held picture shrinks in place; a boxed
  // button shows the hold through its pressed style instead.
  image->setScale(held && !boxed ? HELD_SCALE : 1.0);
  image->setOpacity(isEnabled() ? 1.0 : DISABLED_PICTURE_OPACITY);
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
  if (!boxed) return area;
  // Taking the largest margin keeps the bounds the same when hovering or pressing switches the
  // style, so those handlers need no prepareGeometryChange().
  const double m = std::max({normal_style.margin(), hover_style.margin(), pressed_style.margin()});
  return area.adjusted(-m, -m, m, m);
}

void Button::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  // Disabled wins over held, and held over hovered, as a pressed button is usually hovered too.
  const BoxStyle& style = !isEnabled() ? disabled_style
                          : held       ? pressed_style
                          : hovered    ? hover_style
                                       : normal_style;
  if (boxed) style.paint(painter, area);
  if (label.isEmpty()) return;
  QRectF words = area.adjusted(8, 2, -8, -2);
  // Moves the left edge of the words to 2 past the picture: with the 200 x 60 example the picture
  // ends at 56.4 and the words run from 58.4 to 194.
  if (image) words.adjust(picture_room(area, true, boxed).right() + 2 - words.left(), 0, 2, 0);
  painter->setFont(text_font);
  painter->setPen(isEnabled() ? text_color : disabled_text_color);
  lines.draw(painter, words, Qt::AlignCenter | Qt::TextWordWrap, image ? words_beside_picture(label) : label);
}

void Button::activate() {
  if (!isEnabled()) return;
  // A slot connected to pressed() may delete this button; the guard then keeps the deleted
  // object's action from being read.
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
  place_picture();
  update();
}

void Button::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
  const bool inside = area.contains(event->pos());
  // Sliding off the button lets it go and sliding back holds it again, with a repaint just at the
  // crossing.
  if (inside != held) {
    held = inside;
    place_picture();
    update();
  }
}

void Button::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  // Read before held is cleared. activate() comes last in this handler because what it runs may
  // delete the button.
  const bool was_held = held && area.contains(event->pos());
  held = false;
  place_picture();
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
  // Disabling a button in mid-press can keep the release from arriving, so the hold is dropped
  // here; the picture also needs its new opacity.
  if (change == ItemEnabledHasChanged) {
    held = false;
    place_picture();
    update();
  }
  return QGraphicsObject::itemChange(change, value);
}
