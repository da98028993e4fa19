/*
 * Bends the puppet's grid purely from kind and time, so a pose never depends on earlier frames.
 * deform_all feeds deform the unmoved grid points, not bent ones, so no drift builds up.
 * whole_offset shifts the body separately and shares the hedgehog's and frog's sines with deform,
 * which keeps bend and travel in step.
 */
#include "games/coloring/puppet_motion.h"

#include <algorithm>
#include <cmath>

double PuppetMotion::smoothstep(double a, double b, double v) {
  if (v <= a) return 0.0;
  if (v >= b) return 1.0;
  // The two returns above also keep a == b from dividing by zero.
  const double u = (v - a) / (b - a);
  return u * u * (3 - 2 * u);
}

const std::vector<int>& PuppetMotion::indices() {
  static const std::vector<int> list = [] {
    std::vector<int> out;
    out.reserve(std::size_t(TRIANGLES) * 3);
    for (int y = 0; y < GRID - 1; ++y)
      for (int x = 0; x < GRID - 1; ++x) {
        const int a = GRID * y + x;
        // Both triangles of a cell stay adjacent, so cell n owns triangles 2n and 2n + 1.
        out.insert(out.end(), {a, a + 1, a + GRID + 1, a, a + GRID + 1, a + GRID});
      }
    return out;
  }();
  return list;
}

QPointF PuppetMotion::deform(int kind, double t, QPointF p) {
  const double x0 = p.x(), y0 = p.y();
  double x = x0, y = y0;
  switch (kind) {
    case Rabbit: {
      const double e = std::clamp((320 - y0) / 270, 0.0, 1.0);
      x += std::sin(3.5 * t + (x0 > 460 ? 1.8 : 0.0)) * 35 * e;
      y -= std::sin(1.6 * t) * 8 * std::clamp((850 - y0) / 700, 0.0, 1.0);
      break;
    }
    case Hedgehog: {
      const double f = smoothstep(690, 850, y0);
      y -= std::abs(std::sin(5 * t + 5 * x0 / 900)) * 19 * f;
      x += std::sin(2.5 * t) * 9 * (1 - f);
      break;
    }
    case Squirrel: {
      const double w = smoothstep(510, 760, x0) * (1 - smoothstep(750, 850, y0));
      x += std::sin(2.8 * t) * 40 * w;
      y += std::cos(2.8 * t) * 24 * w;
      break;
    }
    case Owl: {
      const double w =
          (1 - smoothstep(300, 460, x0)) * smoothstep(385, 560, y0) * (1 - smoothstep(730, 790, y0));
      // s stays within 0..1, so the weighted region swings only left and up from rest, never past
      // it.
      const double s = std::sin(4 * t) * 0.5 + 0.5;
      x -= s * 75 * w;
      y -= s * 52 * w;
      break;
    }
    case Frog: {
      const double hop = std::max(0.0, std::sin(2.4 * t));
      // Height shrinks towards the fixed line y = 780: with hop 0, y0 = 280 lands at 320; with hop
      // 1 it stays 280.
      y = 780 + (y0 - 780) * (1 - 0.08 * (1 - hop));
      break;
    }
    default:
      break;
  }
  return QPointF(x, y);
}

QPointF PuppetMotion::whole_offset(int kind, double t) {
  if (kind == Hedgehog) return QPointF(std::sin(0.65 * t) * 210, -std::abs(std::sin(5 * t)) * 5);
  if (kind == Frog) return QPointF(0, -std::max(0.0, std::sin(2.4 * t)) * 115);
  return QPointF(0, 0);
}

void PuppetMotion::deform_all(int kind, double t, std::array<QPointF, VERTICES>& out) {
  for (int i = 0; i < VERTICES; ++i) out[std::size_t(i)] = deform(kind, t, grid_point(i));
}
