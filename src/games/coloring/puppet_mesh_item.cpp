/*
 * Draws a picture bent over a grid of triangles, filling the pixels itself instead of leaving it
 * to QPainter. The constructor marks the grid cells that hold any picture, and set_time() moves
 * the grid points and the bounds for one moment of the motion. paint() then rasterizes the marked
 * cells into an offscreen frame at device resolution and draws that frame. The texture is kept
 * between paints and rebuilt only when the view's scale changes noticeably.
 */
#include "games/coloring/puppet_mesh_item.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "games/coloring/lanczos_resampler.h"

namespace {

constexpr double SCALE_TOLERANCE = 0.02;  // a view within 2 % of the texture keeps it

// The premultiplied texture at (u, v) between its four nearest texels: a bent or stretched
// outline stays smooth instead of stepping from texel to texel.
QRgb sample(const QRgb* texels, int stride, int w, int h, double u, double v) {
  // Texel centres lie at half positions: u = 2.75 gives fx = 2.25, so texel 2 weighs 0.75 and
  // texel 3 weighs 0.25. Beyond the border the clamps repeat the outermost texel.
  const double fx = u - 0.5, fy = v - 0.5;
  const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
  const double ax = fx - x0, ay = fy - y0;
  const int xa = std::clamp(x0, 0, w - 1), xb = std::clamp(x0 + 1, 0, w - 1);
  const int ya = std::clamp(y0, 0, h - 1), yb = std::clamp(y0 + 1, 0, h - 1);
  const QRgb p00 = texels[ya * stride + xa], p10 = texels[ya * stride + xb];
  const QRgb p01 = texels[yb * stride + xa], p11 = texels[yb * stride + xb];
  const double w00 = (1 - ax) * (1 - ay), w10 = ax * (1 - ay), w01 = (1 - ax) * ay, w11 = ax * ay;
  const auto mix = [&](int shift) {
    const double c = ((p00 >> shift) & 0xff) * w00 + ((p10 >> shift) & 0xff) * w10 +
                     ((p01 >> shift) & 0xff) * w01 + ((p11 >> shift) & 0xff) * w11;
    return uint(std::lround(c)) & 0xffu;
  };
  return (mix(24) << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
}

}  // namespace

PuppetMeshItem::PuppetMeshItem(QGraphicsItem* parent, const QImage& actor, int kind)
    : QGraphicsItem(parent), source(actor.convertToFormat(QImage::Format_ARGB32_Premultiplied)), kind(kind) {
  // Presses pass through to whatever lies beneath the puppet.
  setAcceptedMouseButtons(Qt::NoButton);
  const int cells = PuppetMotion::GRID - 1;
  cell_used.assign(std::size_t(cells * cells), false);
  // A cell counts when a pixel of it, or of its one-pixel rim, is not transparent.
  for (int cy = 0; cy < cells; ++cy)
    for (int cx = 0; cx < cells; ++cx) {
      // The rim matters because sample() also reads neighbouring texels, so a pixel just outside
      // the cell can still show inside it. A cell beyond the picture gets an empty range and stays
      // unused.
      const int x0 = std::max(0, int(cx * PuppetMotion::CELL) - 1);
      const int y0 = std::max(0, int(cy * PuppetMotion::CELL) - 1);
      const int x1 = std::min(source.width() - 1, int((cx + 1) * PuppetMotion::CELL) + 1);
      const int y1 = std::min(source.height() - 1, int((cy + 1) * PuppetMotion::CELL) + 1);
      bool used = false;
      for (int y = y0; y <= y1 && !used; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = x0; x <= x1; ++x)
          if (qAlpha(line[x]) != 0) {
            used = true;
            break;
          }
      }
      cell_used[std::size_t(cy * cells + cx)] = used;
    }
  // Fills the moved points and the bounds, which painting needs before the first real time
  // arrives.
  set_time(0);
}

void PuppetMeshItem::set_time(double t) {
  PuppetMotion::deform_all(kind, t, moved);
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  for (const QPointF& p : moved) {
    left = std::min(left, p.x()), right = std::max(right, p.x());
    top = std::min(top, p.y()), bottom = std::max(bottom, p.y());
  }
  // Qt requires this call before boundingRect() changes, or the scene may leave traces of the old
  // area.
  prepareGeometryChange();
  bounds = QRectF(QPointF(left, top), QPointF(right, bottom)).adjusted(-2, -2, 2, 2);
  update();
}

QRectF PuppetMeshItem::boundingRect() const { return bounds; }

void PuppetMeshItem::prepare_texture(double k) {
  // The view is compared with the scale of the kept texture, so small changes cost no resampling:
  // after 0.5, a view of 0.505 is 1 % off and keeps it.
  if (texture_scale > 0 && std::abs(k / texture_scale - 1) < SCALE_TOLERANCE) return;
  texture_scale = k;
  if (std::abs(k - 1) < SCALE_TOLERANCE) {
    texture = source;
    texture_scale = 1;
    return;
  }
  const QSize size(std::max(1, int(std::lround(source.width() * k))),
                   std::max(1, int(std::lround(source.height() * k))));
  // Each rebuild starts from the source, not from the last texture, so blur does not build up.
  texture = LanczosResampler::resized(source, size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // The size was rounded to whole pixels, so the true ratio is stored: 1000 wide at 0.5004 becomes
  // 500, hence 0.5. Grid points then land on the right texels.
  texture_scale = double(size.width()) / source.width();
}

void PuppetMeshItem::rasterize(QImage& target, double k, QPointF corner) {
  prepare_texture(k);
  const int tw = texture.width(), th = texture.height();
  const int w = target.width(), h = target.height();
  const QRgb* texels = reinterpret_cast<const QRgb*>(texture.constBits());
  const int tstride = int(texture.bytesPerLine() / 4);
  const std::vector<int>& index = PuppetMotion::indices();
  for (int tri = 0; tri < PuppetMotion::TRIANGLES; ++tri) {
    // Relies on indices() listing two triangles per cell, in the same row-by-row order as
    // cell_used.
    if (!cell_used[std::size_t(tri / 2)]) continue;
    double px[3], py[3], u[3], v[3];
    for (int c = 0; c < 3; ++c) {
      const int i = index[std::size_t(tri * 3 + c)];
      px[c] = (moved[std::size_t(i)].x() - corner.x()) * k;
      py[c] = (moved[std::size_t(i)].y() - corner.y()) * k;
      const QPointF g = PuppetMotion::grid_point(i);
      u[c] = g.x() * texture_scale;
      v[c] = g.y() * texture_scale;
    }
    // Twice the signed area. The sign carries over into inv, so triangles of either winding fill
    // alike; a collapsed one has no inverse and is skipped.
    const double area = (px[1] - px[0]) * (py[2] - py[0]) - (px[2] - px[0]) * (py[1] - py[0]);
    if (std::abs(area) < 1e-9) continue;
    const double inv = 1.0 / area;
    // Texture point as an affine function of the device pixel: u = ua x + ub y + uc.
    const double e1x = (py[2] - py[0]) * inv, e1y = -(px[2] - px[0]) * inv;  // weight of vertex 1
    const double e2x = -(py[1] - py[0]) * inv, e2y = (px[1] - px[0]) * inv;  // weight of vertex 2
    const double ua = (u[1] - u[0]) * e1x + (u[2] - u[0]) * e2x,
                 ub = (u[1] - u[0]) * e1y + (u[2] - u[0]) * e2y;
    const double va = (v[1] - v[0]) * e1x + (v[2] - v[0]) * e2x,
                 vb = (v[1] - v[0]) * e1y + (v[2] - v[0]) * e2y;
    const int x0 = std::max(0, int(std::floor(std::min({px[0], px[1], px[2]}))));
    const int x1 = std::min(w - 1, int(std::ceil(std::max({px[0], px[1], px[2]}))));
    const int y0 = std::max(0, int(std::floor(std::min({py[0], py[1], py[2]}))));
    const int y1 = std::min(h - 1, int(std::ceil(std::max({py[0], py[1], py[2]}))));
    constexpr double EDGE = 1e-4;  // shared edges are filled by both sides: no cracks
    for (int y = y0; y <= y1; ++y) {
      const double cy = y + 0.5;
      // The row's span: where both barycentric weights and their sum lie in [0, 1].
      double lo = x0, hi = x1 + 1.0;
      const double dy = cy - py[0];
      const double b1_0 = e1y * dy - e1x * px[0], b2_0 = e2y * dy - e2x * px[0];  // at x = 0
      auto clip = [&](double a, double b) {                                       // keep a * x + b >= 0
        // This edge runs along the row, so the row is kept or dropped whole. Later clips only
        // narrow the span, so a dropped row stays empty.
        if (std::abs(a) < 1e-12) {
          if (b < -EDGE) hi = lo - 1;
          return;
        }
        const double x = (-b - EDGE) / a;
        if (a > 0)
          lo = std::max(lo, x);
        else
          hi = std::min(hi, x);
      };
      clip(e1x, b1_0);
      clip(e2x, b2_0);
      clip(-(e1x + e2x), 1.0 - b1_0 - b2_0);
      // Only pixels whose centre lies in the span are taken: lo = 3.2 starts at pixel 3 (centre
      // 3.5), lo = 3.6 at pixel 4.
      const int xs = std::max(x0, int(std::ceil(lo - 0.5)));
      const int xe = std::min(x1, int(std::floor(hi - 0.5)));
      if (xs > xe) continue;
      QRgb* out = reinterpret_cast<QRgb*>(target.scanLine(y));
      double tu = u[0] + ua * (xs + 0.5 - px[0]) + ub * dy;
      double tv = v[0] + va * (xs + 0.5 - px[0]) + vb * dy;
      for (int x = xs; x <= xe; ++x, tu += ua, tv += va) {
        const QRgb texel = sample(texels, tstride, tw, th, tu, tv);
        // Texels replace the pixel instead of blending, so an edge filled by both triangles does
        // not become more opaque. Transparent ones are skipped to keep what an earlier triangle
        // drew there.
        if (qAlpha(texel) != 0) out[x] = texel;
      }
    }
  }
}

void PuppetMeshItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const QTransform device = painter->deviceTransform();
  // Device pixels per item unit, measured along the x axis and used for both directions.
  const double k = std::hypot(device.m11(), device.m12());
  if (k <= 0) return;
  const QPointF top_left = device.map(bounds.topLeft());
  // The frame starts on a whole device pixel, and corner is that same point in item coordinates,
  // so drawing the frame needs no second resampling. The 2 extra pixels in its size make up for
  // this shift.
  const QPointF snapped(std::floor(top_left.x()), std::floor(top_left.y()));
  const QPointF corner = device.inverted().map(snapped);
  const QSize size(int(std::ceil(bounds.width() * k)) + 2, int(std::ceil(bounds.height() * k)) + 2);
  if (frame.size() != size) frame = QImage(size, QImage::Format_ARGB32_Premultiplied);
  // The frame is reused while its size stays the same, so the previous pose must be wiped.
  frame.fill(0);
  rasterize(frame, k, corner);
  painter->save();
  // The frame is already in device pixels; with the transform still on it would be scaled twice.
  painter->resetTransform();
  painter->drawImage(snapped, frame);
  painter->restore();
}
