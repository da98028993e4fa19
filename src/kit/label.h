/*
 * A scene item whose size comes from the rectangle it is given, not from its text. Its setters
 * change stored state, which boundingRect() and paint() read when the scene asks.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsObject>

#include "kit/wrapped_text.h"

// Text filling a rectangle, centred and wrapped at word boundaries. Touches pass through.
class Label : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE set_text)
  Q_PROPERTY(QColor color READ color WRITE set_color)
  Q_PROPERTY(QRectF rect READ rect)

 public:
  Label(QGraphicsItem* parent, const QString& text, const QRectF& rect);

  QString text() const { return content; }
  void set_text(const QString& text);
  QColor color() const { return text_color; }
  void set_color(const QColor& color);
  QRectF rect() const { return area; }
  void set_rect(const QRectF& rect);
  void set_font(const QFont& font);
  QFont font() const { return text_font; }
  void set_alignment(Qt::Alignment alignment);
  // A soft glow behind the letters, for text on pictures.
  void set_outline(const QColor& color, double width);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QString content;
  // In the item's own coordinates; the text is aligned and wrapped inside it, and the glow may
  // reach past it.
  QRectF area;
  QFont text_font;
  QColor text_color{"#26483c"};
  Qt::Alignment align = Qt::AlignCenter;
  QColor outline_color;
  // Zero means no glow and no cached drawing; boundingRect() grows with it.
  double outline_width = 0.0;
  WrappedText lines;
};
