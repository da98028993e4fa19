#pragma once

#include <QFont>
#include <QGraphicsObject>
#include <functional>

#include "kit/box_style.h"
#include "kit/wrapped_text.h"

class Picture;

// A push button: pressing and releasing on it runs its action and emits pressed(). It never
// takes keyboard focus and shows a pointing hand. It may show a picture: alone, centred in
// the button, or at its left with the words beside it; the picture then stands for a symbol
// the text begins with ("✿ Наклейки" shows the picture and "Наклейки"), while `text` stays
// whole. A button without its box (a bush, a branch on the path) is only its picture; it
// sinks a little while a finger holds it.
class Button : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE set_text)
  // The packaged path of the picture shown (empty for none); automated runs report it.
  Q_PROPERTY(QString picture READ picture_path)
  // The control's own rectangle, without its shadow (automated runs report it).
  Q_PROPERTY(QRectF rect READ rect)

 public:
  Button(QGraphicsItem* parent, const QString& text, const QRectF& rect);

  QString text() const { return label; }
  void set_text(const QString& text);
  QRectF rect() const { return area; }
  void set_rect(const QRectF& rect);
  void set_action(std::function<void()> fn) { action = std::move(fn); }
  void set_font(const QFont& font);
  QFont font() const { return text_font; }
  // Looks of the four states; the kit fills them from one colour.
  void set_styles(const BoxStyle& normal, const BoxStyle& hover, const BoxStyle& pressed,
                  const BoxStyle& disabled);
  void set_text_colors(const QColor& normal, const QColor& disabled);
  void set_disabled(bool disabled) { setEnabled(!disabled); }
  // Shows the packaged picture (an empty path takes it away).
  void set_picture(const QString& path);
  QString picture_path() const;
  // Without its box only the picture and the words are drawn.
  void set_boxed(bool boxed);
  bool is_boxed() const { return boxed; }
  bool is_hovered() const { return hovered; }
  // Runs the button as a press would (keyboard shortcuts, scripts).
  void activate();

  // The picture's room inside the button, in its units: a padded square at the left beside
  // words, else the padded button.
  static QRectF picture_room(const QRectF& area, bool with_text, bool boxed);
  // The words drawn beside a picture: the text without a leading symbol.
  static QString words_beside_picture(const QString& text);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 signals:
  void pressed();

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
  void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
  void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
  QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

 private:
  QString label;
  QRectF area;
  QFont text_font;
  BoxStyle normal_style, hover_style, pressed_style, disabled_style;
  QColor text_color, disabled_text_color;
  std::function<void()> action;
  bool hovered = false;
  bool held = false;
  bool boxed = true;
  Picture* image = nullptr;
  WrappedText lines;

  void place_picture();
};
