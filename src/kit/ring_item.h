#pragma once
// A round ring centred on its position: a coloured border on a fill (clear by default),
// with an optional soft glow around the border and an optional mark in the middle (a
// check). It never takes touches, so taps reach what lies under it. The motions rings
// make in the games come with it:
//   pop    - appears small and grows to full size with an overshoot (a found place);
//   ripple - grows while it fades out, then removes itself (a tap that missed);
//   glow   - fades in, swells and settles, stays a moment, fades out and removes itself
//            (a hint that lights an area).
//
// Use:
//   auto* ring = new RingItem(picture, 120, QColor("#6ca947"), 8);
//   ring->setPos(centre);
//   ring->set_mark("✓", QColor("#477b32"), QColor("#fff8dd"), 38);
//   RingItem::pop(app().loop(), ring, 0.25, 0.34);

#include <QColor>
#include <QGraphicsObject>
#include <QString>

class FrameLoop;
class Tween;

class RingItem : public QGraphicsObject {
  Q_OBJECT

 public:
  struct Glow {
    double peak_opacity = 0.9;
    double fade_in_seconds = 0.18;
    double swell = 1.1;
    double swell_seconds = 0.45;
    double settle_seconds = 0.35;
    double hold_seconds = 0.45;
    double fade_out_seconds = 0.35;
    double total() const {
      return fade_in_seconds + swell_seconds + settle_seconds + hold_seconds + fade_out_seconds;
    }
  };

  RingItem(QGraphicsItem* parent, double diameter, const QColor& border, double border_width,
           const QColor& fill = Qt::transparent);

  double diameter() const { return size; }
  QColor border() const { return border_color; }
  double border_width() const { return width; }
  // A soft band of `color` around the border, `reach` units beyond it on both sides.
  void set_glow(const QColor& color, double reach);
  // Text in the middle, drawn over an outline of `outline` (none when invalid).
  void set_mark(const QString& text, const QColor& color, const QColor& outline, double font_size);
  QString mark() const { return mark_text; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  static Tween* pop(FrameLoop& loop, RingItem* ring, double from_scale, double seconds);
  static Tween* ripple(FrameLoop& loop, RingItem* ring, double end_scale, double seconds);
  static Tween* glow(FrameLoop& loop, RingItem* ring, const Glow& glow);
  static Tween* glow(FrameLoop& loop, RingItem* ring) { return glow(loop, ring, Glow()); }

 private:
  double size;
  QColor border_color;
  double width;
  QColor fill_color;
  QColor glow_color;
  double glow_reach = 0;
  QString mark_text;
  QColor mark_color;
  QColor mark_outline;
  double mark_size = 0;
};
