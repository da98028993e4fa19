#pragma once
// Drawing a coloring page: every shape is filled with paper white and outlined in bold
// black, back to front, so what lies in front hides what lies behind and every outline is
// closed. The same drawing runs three times: once for the page, and once each for the
// masks of the moving animal and the still prop (white where that part is the topmost).

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QTransform>
#include <vector>

enum class Part { Actor, Prop, Scene };

class LineArt {
 public:
  enum class Pass { Page, Actor, Prop };
  static constexpr double LINE = 10.0;   // outline width in page pixels
  static constexpr double DETAIL = 7.0;  // inner strokes: whiskers, mouths, feathers

  LineArt(QImage& target, Pass pass);
  ~LineArt();

  // A closed shape: paper inside, bold outline.
  void shape(const QPainterPath& path, Part part = Part::Actor);
  // An open stroke inside a shape (it splits nothing unless it meets outlines at both ends).
  void stroke(const QPainterPath& path, Part part = Part::Actor, double width = DETAIL);
  // A solid black spot (pupils, noses).
  void blot(const QPainterPath& path, Part part = Part::Actor);

  // Where every later shape, stroke and blot goes on the page (the outlines keep their
  // width): a page can be drawn smaller inside its margins.
  void place(const QTransform& transform) { placement = transform; }

  // Path helpers, in page pixels.
  static QPainterPath ellipse(double cx, double cy, double rx, double ry, double degrees = 0);
  static QPainterPath circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }
  static QPainterPath polygon(const std::vector<QPointF>& points);
  // A smooth closed curve through the points (Catmull-Rom).
  static QPainterPath blob(const std::vector<QPointF>& points);
  // A smooth open curve through the points.
  static QPainterPath curve(const std::vector<QPointF>& points);
  static QPainterPath line(QPointF a, QPointF b);
  // A rounded rectangle.
  static QPainterPath rounded(double x, double y, double w, double h, double radius);

 private:
  QColor fill_for(Part part) const;
  QColor ink_for(Part part) const;

  QPainter painter;
  Pass pass;
  QTransform placement;
};
