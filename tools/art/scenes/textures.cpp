/*
 * Paints three square ground tiles and one wide backdrop, then writes them as PNG files with
 * previews. A tile painter fills its canvas with periodic noise and scatters marks over that
 * grain; the backdrop stacks sky, clouds, ridges, trees and ground from far to near. Marks go
 * through wrapped(), which repeats them shifted by whole picture sizes, and the edges meet only if
 * the copies are identical. Random values are therefore drawn before that call, or the random
 * state is put back inside it.
 */
#include "textures.h"

#include "previews.h"
#include "scene_canvas.h"

#include <QDir>
#include <QtMath>
#include <functional>

namespace {

// Width and height of a ground tile. save() recognises tiles by their equal sides, so a tile that
// is not square would lose its seam preview.
constexpr int TILE = 512;
constexpr int BACKDROP_W = 4096;
constexpr int BACKDROP_H = 1024;

QColor hex(const char* text) { return QColor(text); }

// Value noise on a lattice that wraps every `cells`, so the picture tiles without seams.
qreal lattice(int x, int y, int cells, std::uint32_t seed) {
  // The remainder of a negative number is negative in C++, hence the second step: with 4 cells, -1
  // becomes 3. Index 4 becomes 0, which joins the right edge to the left one.
  x = ((x % cells) + cells) % cells;
  y = ((y % cells) + cells) % cells;
  // Unsigned arithmetic wraps on overflow by definition, so the same point and seed give the same
  // value on each run.
  std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // Keeps the low 16 bits and maps them to 0..1, both ends included.
  return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

qreal periodic_noise(qreal u, qreal v, int cells, std::uint32_t seed) {
  const qreal x = u * cells, y = v * cells;
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  const qreal fx = x - x0, fy = y - y0;
  // Smoothed weights are flat at both ends of a cell, so no creases show along the lattice lines.
  // A quarter of the way in, the weight is 0.0625 * 2.5 = 0.156 instead of 0.25.
  const qreal sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const qreal a = lattice(x0, y0, cells, seed), b = lattice(x0 + 1, y0, cells, seed);
  const qreal c = lattice(x0, y0 + 1, cells, seed), d = lattice(x0 + 1, y0 + 1, cells, seed);
  return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

qreal fbm(qreal u, qreal v, std::uint32_t seed) {
  qreal sum = 0, amplitude = 0.5, total = 0;
  int cells = 4;
  // Five layers with 4, 8, 16, 32 and 64 cells. The count must stay whole, or the layer would no
  // longer repeat at the tile's edge. Each layer has its own seed, so the patterns do not line up.
  for (int o = 0; o < 5; ++o) {
    sum += amplitude * periodic_noise(u, v, cells, seed + o);
    total += amplitude;
    amplitude *= 0.55;
    cells *= 2;
  }
  // The amplitudes add up to about 1.055; dividing by their sum brings the result back to 0..1.
  return sum / total;
}

// Light paper with soft fibres; the ground shader colours it with its tint, so the
// picture stays close to white and only carries the grain.
void paper_base(QImage& image, const QColor& paper, qreal depth, std::uint32_t seed) {
  for (int y = 0; y < image.height(); ++y) {
    // Writes whole 32-bit pixels, so the image must have a 32-bit format.
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Neither fraction reaches 1: the last column stops one pixel short, and the next tile's
      // column 0 continues from there.
      const qreal u = qreal(x) / image.width(), v = qreal(y) / image.height();
      const qreal n = fbm(u, v, seed) - 0.5;
      const qreal fine = periodic_noise(u, v, 128, seed + 99) - 0.5;
      // Both noises are centred on zero, so k strays from 1 by at most 0.625 * depth. With depth
      // 0.12 that is 0.925 to 1.075; a red of 244 could reach 262, which is why the channels are
      // clamped.
      const qreal k = 1 + depth * (n * 0.9 + fine * 0.35);
      row[x] = qRgb(std::clamp(int(paper.red() * k), 0, 255), std::clamp(int(paper.green() * k), 0, 255),
                    std::clamp(int(paper.blue() * k), 0, 255));
    }
  }
}

// Paints `draw` nine times, shifted by whole tiles, so marks crossing an edge come back on the other side.
// The painter is asked for on every call: inside a layer it is the layer's own.
void wrapped(SceneCanvas& c, int w, int h, const std::function<void()>& draw, bool vertical = true) {
  // A dot at x = 510 with radius 4 on a 512 tile is cut at the right edge; the copy with dx = -1
  // lands at x = -2 and supplies the missing part on the left. Without `vertical` there are three
  // copies in a single row.
  for (int dy = vertical ? -1 : 0; dy <= (vertical ? 1 : 0); ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      QPainter& p = c.painter();
      // Takes back the shift and whatever pen, brush or transform `draw` has set, so the next copy
      // starts from the same state.
      p.save();
      p.translate(dx * w, dy * h);
      draw();
      p.restore();
    }
}

void save(const QImage& image, const QString& root, const QString& name) {
  const QString dir = root + "/minigames/forest_runner/assets/textures";
  QDir().mkpath(dir);
  // RGB888 drops the alpha channel. PNG is lossless, so quality 0 asks for strong compression and
  // costs no detail.
  image.convertToFormat(QImage::Format_RGB888).save(dir + "/" + name, "PNG", 0);
  // Preview two by two tiles to see the seams.
  if (image.width() == image.height()) {
    QImage four(image.width() * 2, image.height() * 2, QImage::Format_RGB32);
    QPainter p(&four);
    for (int i = 0; i < 4; ++i) p.drawImage((i % 2) * image.width(), (i / 2) * image.height(), image);
    p.end();
    write_preview(four, "/tmp/art-scenes/textures/" + name, 700);
  } else {
    write_preview(image, "/tmp/art-scenes/textures/" + name, 1600);
  }
}

QImage grass_paper(EmojiLibrary& library) {
  SceneCanvas c(library, TILE, TILE, 71);
  paper_base(c.image(), hex("#f4f6ea"), 0.12, 71);
  QPainter& p = c.painter();
  // Short soft blades in light and shade, never dark enough to look noisy at a distance.
  for (int i = 0; i < 900; ++i) {
    const QPointF at(c.random(0, TILE), c.random(0, TILE));
    const qreal len = c.random(8, 22), lean = c.random(-0.5, 0.5);
    const bool light = c.random(0, 1) < 0.5;
    const QColor tone = light ? QColor(255, 255, 245, 110) : QColor(150, 165, 120, 70);
    const qreal width = c.random(1.4, 2.6);
    wrapped(c, TILE, TILE, [&] {
      p.setPen(QPen(tone, width, Qt::SolidLine, Qt::RoundCap));
      // Y grows downwards, so -len points the blade up. Length 20 with lean 0.5 puts the tip 10
      // pixels to the right and 20 above the root.
      p.drawLine(at, at + QPointF(lean * len, -len));
    });
  }
  for (int i = 0; i < 30; ++i) {
    const QPointF at(c.random(0, TILE), c.random(0, TILE));
    const qreal r = c.random(2, 4);
    wrapped(c, TILE, TILE, [&] {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 252, 225, 150));
      p.drawEllipse(at, r, r);
    });
  }
  return c.finish();
}

QImage trail_soil(EmojiLibrary& library) {
  SceneCanvas c(library, TILE, TILE, 72);
  paper_base(c.image(), hex("#f6efe2"), 0.16, 72);
  QPainter& p = c.painter();
  // Pebbles and crumbs: rounded, soft, a lit top and a faint shadow.
  for (int i = 0; i < 140; ++i) {
    const QPointF at(c.random(0, TILE), c.random(0, TILE));
    const qreal r = c.random(2.5, 9), squash = c.random(0.55, 0.85), angle = c.random(0, 180);
    const int shade = c.random_int(190, 235);
    wrapped(c, TILE, TILE, [&] {
      p.save();
      // Moving and turning the axes first lets the three ellipses be given around (0, 0); their
      // offsets turn along with the pebble.
      p.translate(at);
      p.rotate(angle);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(120, 100, 80, 45));
      p.drawEllipse(QPointF(1.5, 2), r, r * squash);
      // Less green and still less blue make the grey warm: shade 200 gives (200, 190, 176).
      p.setBrush(QColor(shade, shade - 10, shade - 24));
      p.drawEllipse(QPointF(0, 0), r, r * squash);
      p.setBrush(QColor(255, 252, 240, 120));
      p.drawEllipse(QPointF(-r * 0.25, -r * 0.25 * squash), r * 0.45, r * 0.3 * squash);
      p.restore();
    });
  }
  for (int i = 0; i < 1400; ++i) {
    const QPointF at(c.random(0, TILE), c.random(0, TILE));
    const qreal r = c.random(0.6, 1.6);
    const bool light = c.random(0, 1) < 0.5;
    wrapped(c, TILE, TILE, [&] {
      p.setPen(Qt::NoPen);
      p.setBrush(light ? QColor(255, 255, 248, 120) : QColor(140, 115, 90, 70));
      p.drawEllipse(at, r, r);
    });
  }
  return c.finish();
}

QImage path_paper(EmojiLibrary& library) {
  SceneCanvas c(library, TILE, TILE, 73);
  paper_base(c.image(), hex("#f7f3e4"), 0.1, 73);
  QPainter& p = c.painter();
  // Long curling fibres, as in handmade paper.
  for (int i = 0; i < 260; ++i) {
    const QPointF a(c.random(0, TILE), c.random(0, TILE));
    const qreal angle = c.random(0, 2 * M_PI), len = c.random(20, 60);
    const QPointF b = a + QPointF(std::cos(angle), std::sin(angle)) * len;
    // The control point is the middle of the fibre pushed aside. The curve passes at half that
    // distance, so a push of 10 bends it by 5.
    const QPointF m = (a + b) / 2 + QPointF(c.random(-10, 10), c.random(-10, 10));
    const bool light = c.random(0, 1) < 0.6;
    const qreal width = c.random(1, 2.2);
    wrapped(c, TILE, TILE, [&] {
      QPainterPath fibre(a);
      fibre.quadTo(m, b);
      p.setPen(QPen(light ? QColor(255, 255, 250, 120) : QColor(170, 155, 120, 60), width, Qt::SolidLine,
                    Qt::RoundCap));
      // drawPath also fills an open path with the current brush; without one, the fibre stays a
      // bare stroke.
      p.setBrush(Qt::NoBrush);
      p.drawPath(fibre);
    });
  }
  for (int i = 0; i < 60; ++i) {
    const QPointF at(c.random(0, TILE), c.random(0, TILE));
    const qreal r = c.random(1.5, 3.5);
    wrapped(c, TILE, TILE, [&] {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(185, 170, 130, 60));
      p.drawEllipse(at, r, r * 0.7);
    });
  }
  return c.finish();
}

// A ridge line whose waves repeat exactly across the picture's width.
QPainterPath wrapping_ridge(qreal width, qreal bottom, qreal base_y, qreal amplitude,
                            const std::vector<std::pair<int, qreal>>& waves) {
  QPainterPath path;
  // The outline runs one picture width beyond both sides, which keeps its vertical ends out of
  // sight.
  path.moveTo(-width, bottom);
  const int steps = 600;
  for (int i = 0; i <= steps; ++i) {
    // 600 steps over three widths put 200 in each, so steps 200 and 400 fall exactly on x = 0 and
    // x = width, and the straight pieces match at the seam too.
    const qreal x = -width + 3 * width * i / steps;
    qreal y = base_y;
    // A whole `count` brings the sine back to its start after one width. Sharing the amplitude
    // among the waves keeps the ridge within base_y plus or minus `amplitude`.
    for (const auto& [count, phase] : waves)
      y -= amplitude / waves.size() * std::sin(2 * M_PI * count * x / width + phase);
    path.lineTo(x, y);
  }
  path.lineTo(2 * width, bottom);
  path.closeSubpath();
  return path;
}

QImage forest_backdrop(EmojiLibrary& library) {
  SceneCanvas c(library, BACKDROP_W, BACKDROP_H, 74);
  QPainter& p = c.painter();
  const qreal horizon = 700;
  QLinearGradient sky(0, 0, 0, horizon);
  sky.setColorAt(0, hex("#9fd0ea"));
  sky.setColorAt(0.6, hex("#cfe8ef"));
  sky.setColorAt(1, hex("#f4f1dc"));
  p.fillRect(QRectF(0, 0, BACKDROP_W, BACKDROP_H), sky);
  for (int i = 0; i < 9; ++i) {
    // One cloud per ninth of the width, about 455 pixels, placed at random inside its slot so that
    // clouds spread out without a regular beat.
    const QPointF at(BACKDROP_W * (i + c.random(0.1, 0.8)) / 9, c.random(120, 380));
    const qreal w = c.random(300, 520);
    const std::uint64_t state = c.random_state();
    wrapped(
        c, BACKDROP_W, BACKDROP_H,
        [&] {
          // The cloud is drawn from the canvas's random numbers; going back to the saved state
          // gives the three copies the same shape.
          c.set_random_state(state);
          c.cloud(at, w, 0.85);
        },
        false);
  }
  auto fill = [&](const QPainterPath& path, const QColor& top, const QColor& bottom) {
    const QRectF box = path.boundingRect();
    // The gradient starts at the ridge's highest point, or at the picture's top if that lies above
    // it, so the whole colour range falls on visible pixels.
    QLinearGradient g(0, std::max<qreal>(0, box.top()), 0, BACKDROP_H);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
  };
  // The far ridge stays between y = 420 and 640 and the next between 540 and 680, so the nearer
  // one must be painted later. The extra 2 pixels push the lower edge out of the picture.
  fill(wrapping_ridge(BACKDROP_W, BACKDROP_H + 2, horizon - 170, 110, {{2, 0.4}, {5, 1.9}, {9, 3.1}}),
       hex("#bcd6cd"), hex("#a9c8b4"));
  fill(wrapping_ridge(BACKDROP_W, BACKDROP_H + 2, horizon - 90, 70, {{3, 2.2}, {7, 0.3}, {13, 1.4}}),
       hex("#a3c69a"), hex("#93bb83"));
  // Two rows of trees, far ones hazed, both wrapping around.
  const QColor leaves[] = {hex("#5f9d4c"), hex("#4f9148"), hex("#6ea84f"), hex("#44875a")};
  for (int row = 0; row < 2; ++row) {
    const int count = row == 0 ? 70 : 44;
    // The far row stands higher, at 680 against 740, and has more but smaller trees: 0.8 against
    // 1.2 times the drawn height.
    const qreal base = horizon + (row == 0 ? -20 : 40);
    c.layer(
        [&] {
          for (int i = 0; i < count; ++i) {
            const qreal x = BACKDROP_W * (i + c.random(0.1, 0.9)) / count;
            const qreal h = c.random(160, 280) * (row == 0 ? 0.8 : 1.2);
            const int kind = c.random_int(0, 2);
            const QColor colour = leaves[(i + row) % 4];
            const qreal seed_y = c.random(-10, 10);
            // Drawn for pines too, though they do not use it, so the kind of a tree does not
            // change the numbers the next one gets.
            const qreal r1 = c.random(0, 1);
            wrapped(
                c, BACKDROP_W, BACKDROP_H,
                [&] {
                  // Same shapes on every copy: the random numbers are drawn once, before.
                  const QPointF at(x, base + seed_y);
                  if (kind == 0)
                    c.sprite("evergreen-tree", at, h, r1 < 0.5,
                             {{"#44911b", colour.name()}, {"#6d4534", "#7b5038"}}, 0.2);
                  else if (kind == 1)
                    c.sprite("deciduous-tree", at, h, r1 < 0.5,
                             {{"#44911b", colour.name()}, {"#6d4534", "#7b5038"}}, 0.2);
                  else
                    c.pine(at, h * 1.1, colour);
                },
                false);
          }
        },
        hex("#e3eee0"), row == 0 ? 0.42 : 0.16);
  }
  // The ground band below the trees, soft greens fading down.
  QPainterPath ground = wrapping_ridge(BACKDROP_W, BACKDROP_H + 2, horizon + 40, 14, {{4, 0.7}, {11, 2.0}});
  // Comes after the trees and covers what reaches below its edge, which runs between y = 726 and
  // 754.
  fill(ground, hex("#b5d37c"), hex("#8fbb5c"));
  return c.finish();
}

}  // namespace

void make_textures(EmojiLibrary& library, const QString& root) {
  save(grass_paper(library), root, "GrassPaper.png");
  save(trail_soil(library), root, "TrailSoil.png");
  save(path_paper(library), root, "PathPaper.png");
  save(forest_backdrop(library), root, "ForestBackdrop.png");
}
