#pragma once
// How the coloured animal of the first five pages moves: a 31 x 31 grid of vertices over the
// 900 x 900 page, bent every frame by the kind's motion. Plain functions, no Qt items.

#include <QPointF>
#include <array>
#include <vector>

class PuppetMotion {
 public:
  enum Kind { Rabbit = 0, Hedgehog = 1, Squirrel = 2, Owl = 3, Frog = 4 };
  static constexpr int KINDS = 5;
  static constexpr int GRID = 31;     // vertices per side
  static constexpr double CELL = 30;  // picture pixels between vertices
  static constexpr int VERTICES = GRID * GRID;
  static constexpr int TRIANGLES = (GRID - 1) * (GRID - 1) * 2;
  static constexpr double PICTURE_SIZE = 900;

  static double smoothstep(double a, double b, double v);

  // Vertex i of the unmoved grid, in picture pixels.
  static QPointF grid_point(int i) { return QPointF(CELL * (i % GRID), CELL * (i / GRID)); }
  // Three vertex indices per triangle: (a, a + 1, a + 32) and (a, a + 32, a + 31), a = 31y + x.
  static const std::vector<int>& indices();

  // Where the grid point p (picture pixels, unmoved) is at time t.
  static QPointF deform(int kind, double t, QPointF p);
  // The whole puppet's move at time t, in stage units.
  static QPointF whole_offset(int kind, double t);
  // All vertices at time t, in picture pixels.
  static void deform_all(int kind, double t, std::array<QPointF, VERTICES>& out);
};
