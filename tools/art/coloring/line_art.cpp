/*
 * Paints shapes, strokes and blots onto an image in colours that depend on the pass, and builds
 * the paths they use. On the page pass, paper is white and ink black; on a mask pass both take one
 * colour, white for the wanted part and black for others. Later calls paint over earlier ones, so
 * a mask keeps just what remains visible of its part.
 */
#include "line_art.h"

#include <QTransform>
#include <cmath>

LineArt::LineArt(QImage& target, Pass which) : painter(&target), pass(which) {
  // Masks are drawn without smoothing, so their edges hold no grey pixels.
  painter.setRenderHint(QPainter::Antialiasing, pass == Pass::Page);
}

LineArt::~LineArt() { painter.end(); }

QColor LineArt::fill_for(Part part) const {
  if (pass == Pass::Page) return Qt::white;
  const bool mine =
      (pass == Pass::Actor && part == Part::Actor) || (pass == Pass::Prop && part == Part::Prop);
  return mine ? Qt::white : Qt::black;
}

QColor LineArt::ink_for(Part part) const { return pass == Pass::Page ? QColor(Qt::black) : fill_for(part); }

void LineArt::shape(const QPainterPath& path, Part part) {
  painter.setBrush(fill_for(part));
  painter.setPen(QPen(ink_for(part), LINE, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The path is mapped rather than the painter, which would scale the pen as well.
  painter.drawPath(placement.map(path));
}

void LineArt::stroke(const QPainterPath& path, Part part, double width) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(ink_for(part), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(placement.map(path));
}

void LineArt::blot(const QPainterPath& path, Part part) {
  painter.setBrush(ink_for(part));
  painter.setPen(QPen(ink_for(part), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(placement.map(path));
}

QPainterPath LineArt::ellipse(double cx, double cy, double rx, double ry, double degrees) {
  QPainterPath path;
  path.addEllipse(QPointF(0, 0), rx, ry);
  QTransform turn;
  turn.translate(cx, cy);
  // Qt applies the last added step first: the ellipse turns about its own centre, then moves to
  // (cx, cy).
  turn.rotate(degrees);
  return turn.map(path);
}

QPainterPath LineArt::polygon(const std::vector<QPointF>& points) {
  QPainterPath path;
  if (points.empty()) return path;
  path.moveTo(points.front());
  for (size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
  path.closeSubpath();
  return path;
}

namespace {
void catmull_segment(QPainterPath& path, QPointF p0, QPointF p1, QPointF p2, QPointF p3) {
  // The tangent at p1 follows p2 - p0: if they are 12 apart in x, the first control point lies 2
  // beyond p1.
  path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
}
}  // namespace

QPainterPath LineArt::blob(const std::vector<QPointF>& p) {
  QPainterPath path;
  const size_t n = p.size();
  if (n < 3) return polygon(p);
  path.moveTo(p[0]);
  // Indices wrap round: with four points, i = 0 uses points 3, 0, 1 and 2.
  for (size_t i = 0; i < n; ++i)
    catmull_segment(path, p[(i + n - 1) % n], p[i], p[(i + 1) % n], p[(i + 2) % n]);
  path.closeSubpath();
  return path;
}

QPainterPath LineArt::curve(const std::vector<QPointF>& p) {
  QPainterPath path;
  const size_t n = p.size();
  if (n < 2) return path;
  path.moveTo(p[0]);
  // The end points stand in for missing neighbours, so two points give a straight line.
  for (size_t i = 0; i + 1 < n; ++i)
    catmull_segment(path, p[i == 0 ? 0 : i - 1], p[i], p[i + 1], p[std::min(n - 1, i + 2)]);
  return path;
}

QPainterPath LineArt::line(QPointF a, QPointF b) {
  QPainterPath path;
  path.moveTo(a);
  path.lineTo(b);
  return path;
}

QPainterPath LineArt::rounded(double x, double y, double w, double h, double radius) {
  QPainterPath path;
  path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
  return path;
}
