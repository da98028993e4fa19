/*
 * Builds a picture from procedural shapes and recoloured drawings, painting back to front on one
 * in-memory image. Nearly all drawing goes through the shared painter p, and layer() briefly
 * points p at a separate sheet so that the same drawing code can be hazed before it is laid on.
 * The random numbers come from a single running state, so adding, removing or reordering a call
 * that draws one changes whatever irregular shapes follow. Several helpers leave their own pen and
 * brush set on p, so a caller should set both before drawing. Calls to finish() belong at the end,
 * because it closes the painter.
 */
#include "scene_canvas.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

SceneCanvas::SceneCanvas(EmojiLibrary& library, int width, int height, std::uint32_t seed)
    : emoji(library),
      picture(width, height, QImage::Format_ARGB32_Premultiplied),
      state(0x9e3779b97f4a7c15ULL ^ seed) {
  // A new QImage holds uninitialised memory, so it must be cleared before anything translucent is
  // blended onto it.
  picture.fill(Qt::transparent);
  p = std::make_unique<QPainter>(&picture);
  p->setRenderHint(QPainter::Antialiasing);
  p->setRenderHint(QPainter::SmoothPixmapTransform);
}

// Ends painting before the image is handed out. The painter object still exists afterwards but is
// inactive, so drawing through p or painter() no longer reaches the picture.
QImage SceneCanvas::finish() {
  p->end();
  return picture;
}

// Advances the state by one step per call and scales the result into the range from low up to
// high. Calling random_int() costs one step as well.
qreal SceneCanvas::random(qreal low, qreal high) {
  // splitmix64: tiny, and the same on every compiler.
  state += 0x9e3779b97f4a7c15ULL;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  z ^= z >> 31;
  // The top 53 bits fill a double's precision exactly; divided by 2^53 they give a fraction from 0
  // to just under 1.
  return low + (high - low) * (double(z >> 11) / double(1ULL << 53));
}

// Both ends are included: random_int(0, 2) draws from 0 up to 3 and cuts off the fraction, so 0, 1
// and 2 are equally likely. The min() catches a draw that rounding has pushed up to the open end.
// The cut goes toward zero, so the even spread holds for ranges that don't go below zero.
int SceneCanvas::random_int(int low, int high_inclusive) {
  return std::min(high_inclusive, low + int(random(0, high_inclusive - low + 1)));
}

// Blends the four channels linearly, alpha included: t = 0 gives a, t = 1 gives b. Nothing clamps
// t, so keep it between 0 and 1.
QColor SceneCanvas::mix(const QColor& a, const QColor& b, qreal t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t,
                          a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// The whole picture is filled, not just the part above bottom_y: past its end the gradient carries
// on with the bottom colour, so land painted later never has a gap behind it.
void SceneCanvas::sky(const QColor& top, const QColor& bottom, qreal bottom_y) {
  QLinearGradient g(0, 0, 0, bottom_y);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p->fillRect(QRectF(0, 0, width(), height()), g);
}

void SceneCanvas::glow(QPointF centre, qreal radius, const QColor& colour) {
  QRadialGradient g(centre, radius);
  // The outer stop keeps the same hue with zero alpha, so the glow fades out without drifting
  // toward another colour.
  QColor clear = colour;
  clear.setAlphaF(0);
  g.setColorAt(0, colour);
  g.setColorAt(1, clear);
  p->setPen(Qt::NoPen);
  p->setBrush(g);
  p->drawEllipse(centre, radius, radius);
}

// Painted from the outside in, as each disc covers the middle of the one before. A radius of 50
// gives a glow of 160, a pale ring of 59 and the disc itself at 50, lit from the upper left.
void SceneCanvas::sun(QPointF centre, qreal radius) {
  glow(centre, radius * 3.2, QColor(255, 246, 205, 150));
  p->setPen(Qt::NoPen);
  p->setBrush(QColor("#fff3c4"));
  p->drawEllipse(centre, radius * 1.18, radius * 1.18);
  QRadialGradient g(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.2);
  g.setColorAt(0, QColor("#fff6b8"));
  g.setColorAt(1, QColor("#ffd75e"));
  p->setBrush(g);
  p->drawEllipse(centre, radius, radius);
}

// c is the middle of the flat bar, not of the whole cloud. For w = 200, h is 68 and the bar is
// 47.6 high, while the puffs rise above it.
void SceneCanvas::cloud(QPointF c, qreal w, qreal opacity, const QColor& colour) {
  // Puffs on a flat bottom; the lower part a touch darker, like the set's own clouds.
  QPainterPath path;
  const qreal h = w * 0.34;
  path.addRoundedRect(QRectF(c.x() - w / 2, c.y() - h * 0.35, w, h * 0.7), h * 0.35, h * 0.35);
  const int puffs = 3 + random_int(0, 2);
  for (int i = 0; i < puffs; ++i) {
    const qreal t = (i + 0.5) / puffs;
    // The sine makes the middle puffs larger than the outer ones, and the random factor keeps
    // clouds from looking alike.
    const qreal r = h * (0.42 + 0.35 * std::sin(M_PI * t)) * random(0.85, 1.1);
    path.addEllipse(QPointF(c.x() - w / 2 + w * (0.12 + 0.76 * t), c.y() - h * 0.15 - r * 0.35), r, r);
  }
  // With the default odd-even rule, places where two puffs overlap would become holes. The winding
  // rule must be set before simplified() merges the outlines into one.
  path.setFillRule(Qt::WindingFill);
  path = path.simplified();
  p->save();
  p->setOpacity(opacity);
  p->setPen(Qt::NoPen);
  QLinearGradient g(0, c.y() - h * 1.1, 0, c.y() + h * 0.35);
  g.setColorAt(0, colour);
  g.setColorAt(0.7, colour);
  g.setColorAt(1, mix(colour, QColor("#d9e4ef"), 0.6));
  p->setBrush(g);
  p->drawPath(path);
  p->restore();
}

// Land rises where the sine is positive, since y grows downward. The weights 0.65 and 0.35 add up
// to 1, so the crest stays within amplitude of base_y. A negative bottom_y stands for just below
// the picture's lower edge.
QPainterPath SceneCanvas::hill_path(qreal base_y, qreal amplitude, qreal waves, qreal phase,
                                    qreal bottom_y) const {
  if (bottom_y < 0) bottom_y = height() + 2;
  QPainterPath path;
  const int steps = 160;
  path.moveTo(-4, bottom_y);
  for (int i = 0; i <= steps; ++i) {
    // The path runs 4 pixels past both sides, which keeps its vertical edges and their
    // antialiasing out of sight.
    const qreal x = -4 + (width() + 8) * qreal(i) / steps;
    const qreal u = x / width();
    // The second wave runs 2.3 times as fast with a shifted phase, which breaks up the regular
    // look of a single sine.
    const qreal y = base_y - amplitude * (0.65 * std::sin(2 * M_PI * waves * u + phase) +
                                          0.35 * std::sin(2 * M_PI * waves * 2.3 * u + phase * 1.7));
    path.lineTo(x, y);
  }
  path.lineTo(width() + 4, bottom_y);
  path.closeSubpath();
  return path;
}

// The gradient spans the path's own bounding box, so the same two colours change faster on a
// shallow shape than on a deep one.
void SceneCanvas::fill_path(const QPainterPath& path, const QColor& top, const QColor& bottom) {
  const QRectF box = path.boundingRect();
  QLinearGradient g(0, box.top(), 0, box.bottom());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p->setPen(Qt::NoPen);
  p->setBrush(g);
  p->drawPath(path);
}

void SceneCanvas::hill(qreal base_y, qreal amplitude, qreal waves, qreal phase, const QColor& top,
                       const QColor& bottom, qreal rim) {
  const QPainterPath path = hill_path(base_y, amplitude, waves, phase);
  fill_path(path, top, bottom);
  if (rim > 0) {
    // A soft lit rim along the crest instead of an outline.
    p->save();
    // Clipping to the hill hides the outer half of the stroke, which is why the pen is twice as
    // wide as the rim. The path's bottom lies 2 pixels below the picture, so a rim wider than that
    // also shows along the lower edge.
    p->setClipPath(path);
    QPen pen(mix(top, QColor("#fffbe0"), 0.45), rim * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p->setOpacity(0.55);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    p->drawPath(hill_path(base_y, amplitude, waves, phase));
    p->restore();
  }
}

// Lays broad, faint patches first and blades over them, all clipped to the area. The top of the
// bounding box counts as far away and the bottom as near, so marks grow larger downward.
void SceneCanvas::meadow_texture(const QPainterPath& area, const QColor& light, const QColor& dark,
                                 int blades) {
  const QRectF box = area.boundingRect();
  p->save();
  p->setClipPath(area);
  p->setPen(Qt::NoPen);
  for (int i = 0; i < 26; ++i) {
    const QPointF c(random(box.left(), box.right()), random(box.top(), box.bottom()));
    // Depth runs from 0 at the top to 1 at the bottom; the max() avoids dividing by zero when the
    // area is flat.
    const qreal depth = (c.y() - box.top()) / std::max<qreal>(1, box.height());
    const qreal rx = random(120, 420) * (0.5 + depth);
    QRadialGradient g(c, rx);
    QColor tone = (i % 2) ? light : dark;
    tone.setAlphaF(0.16);
    g.setColorAt(0, tone);
    tone.setAlphaF(0);
    g.setColorAt(1, tone);
    p->setBrush(g);
    p->save();
    // Moving the centre to the origin, scaling and moving back flattens the patch around its own
    // centre, gradient included. An rx of 200 ends up reaching 70 up and down.
    p->translate(c);
    p->scale(1, 0.35);
    p->translate(-c);
    p->drawEllipse(c, rx, rx);
    p->restore();
  }
  for (int i = 0; i < blades; ++i) {
    const QPointF b(random(box.left(), box.right()), random(box.top(), box.bottom()));
    // Points that miss the area are dropped and not redrawn, so blades is an upper limit and
    // irregular areas receive fewer.
    if (!area.contains(b)) continue;
    const qreal depth = (b.y() - box.top()) / std::max<qreal>(1, box.height());
    // A blade is about 6 pixels tall at the far edge and 26 at the near one, before the random 30
    // percent either way.
    const qreal h = (6 + 20 * depth) * random(0.7, 1.3);
    QColor tone = random(0, 1) < 0.5 ? light : dark;
    tone.setAlphaF(0.28);
    p->setPen(QPen(tone, 1.2 + 2.4 * depth, Qt::SolidLine, Qt::RoundCap));
    const qreal lean = random(-0.35, 0.35) * h;
    p->drawLine(b, b + QPointF(lean, -h));
  }
  p->restore();
}

// w and h are full sizes. A unit circle with a unit gradient is stretched to fit, so the fade
// follows the ellipse instead of staying round.
void SceneCanvas::ground_shadow(QPointF c, qreal w, qreal h, qreal opacity) {
  QRadialGradient g(QPointF(0, 0), 1);
  g.setColorAt(0, QColor(40, 70, 30, int(255 * opacity)));
  g.setColorAt(0.6, QColor(40, 70, 30, int(255 * opacity * 0.55)));
  g.setColorAt(1, QColor(40, 70, 30, 0));
  p->save();
  p->translate(c);
  p->scale(w / 2, h / 2);
  p->setPen(Qt::NoPen);
  p->setBrush(g);
  p->drawEllipse(QPointF(0, 0), 1, 1);
  p->restore();
}

// Reduces the image to a black silhouette with softened alpha; its colours are lost. Pixels are
// read and written as 32-bit values, so the image must use such a format. Black stays zero when
// multiplied by alpha, so the result is also valid premultiplied data.
void SceneCanvas::blur_alpha(QImage& image, int radius) {
  // Three box passes in each direction come close to a Gaussian.
  if (radius < 1) return;
  const int w = image.width(), h = image.height();
  std::vector<int> a(size_t(w) * h), tmp(size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < w; ++x) a[size_t(y) * w + x] = qAlpha(row[x]);
  }
  // Keeps a running sum of 2 * radius + 1 samples, so the cost doesn't grow with the radius.
  auto pass = [&](std::vector<int>& src, std::vector<int>& dst, bool horizontal) {
    const int n = horizontal ? w : h, lines = horizontal ? h : w;
    for (int l = 0; l < lines; ++l) {
      auto at = [&](int i) -> int& {
        // Positions beyond either end repeat the edge pixel.
        const int ii = std::clamp(i, 0, n - 1);
        return horizontal ? src[size_t(l) * w + ii] : src[size_t(ii) * w + l];
      };
      int sum = 0;
      for (int i = -radius; i <= radius; ++i) sum += at(i);
      for (int i = 0; i < n; ++i) {
        (horizontal ? dst[size_t(l) * w + i] : dst[size_t(i) * w + l]) = sum / (2 * radius + 1);
        // Slides the window by one: with radius 2, going from position 5 to 6 adds sample 8 and
        // drops sample 3.
        sum += at(i + radius + 1) - at(i - radius);
      }
    }
  };
  for (int k = 0; k < 3; ++k) {
    // Rows go into tmp and columns come back into a, so the result ends up in a after each round.
    pass(a, tmp, true);
    pass(tmp, a, false);
  }
  for (int y = 0; y < h; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) row[x] = qRgba(0, 0, 0, a[size_t(y) * w + x]);
  }
}

void SceneCanvas::soft_shadow_of(const QImage& sprite, const QRectF& target, QPointF offset, qreal opacity,
                                 int radius) {
  // Three passes can each spread the alpha by radius, so this margin is just enough to keep the
  // blur from being cut off.
  const int pad = radius * 3;
  QImage shadow(sprite.width() + 2 * pad, sprite.height() + 2 * pad, QImage::Format_ARGB32_Premultiplied);
  shadow.fill(Qt::transparent);
  {
    // The inner scope ends this painter before blur_alpha() works on the pixels directly.
    QPainter s(&shadow);
    s.drawImage(pad, pad, sprite);
  }
  blur_alpha(shadow, radius);
  // Tint the blurred silhouette a deep green-brown rather than black.
  {
    QPainter s(&shadow);
    // SourceIn replaces the colour but keeps the blurred alpha as the shape.
    s.setCompositionMode(QPainter::CompositionMode_SourceIn);
    s.fillRect(shadow.rect(), QColor(38, 58, 30));
  }
  // The radius and margin are in sprite pixels, so they are scaled with the sprite. With radius 10
  // and a 200 pixel wide sprite drawn 100 wide, the margin of 30 becomes 15 on the picture.
  const qreal sx = target.width() / sprite.width(), sy = target.height() / sprite.height();
  p->save();
  p->setOpacity(opacity);
  p->drawImage(QRectF(target.left() - pad * sx + offset.x(), target.top() - pad * sy + offset.y(),
                      shadow.width() * sx, shadow.height() * sy),
               shadow);
  p->restore();
}

// SourceAtop tints the existing pixels and leaves their alpha alone, so nothing spills into the
// transparent surroundings. Between 45 and 75 percent of the gradient both tints are at zero and
// the original colours show. A strength of 0.18 gives alpha 45 in the light and 41 in the shade.
void SceneCanvas::shade_sprite(QImage& sprite, qreal strength) {
  if (strength <= 0) return;
  QPainter s(&sprite);
  s.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  QRadialGradient g(QPointF(sprite.width() * 0.3, sprite.height() * 0.2),
                    std::max(sprite.width(), sprite.height()) * 1.1);
  g.setColorAt(0, QColor(255, 252, 225, int(255 * strength)));
  g.setColorAt(0.45, QColor(255, 252, 225, 0));
  g.setColorAt(0.75, QColor(60, 50, 20, 0));
  g.setColorAt(1, QColor(60, 50, 20, int(255 * strength * 0.9)));
  s.fillRect(sprite.rect(), g);
}

// An invalid colour, which is the default argument, means no haze. Transparent pixels remain
// transparent, so a hazed layer doesn't veil what lies behind its gaps.
void SceneCanvas::haze_image(QImage& image, const QColor& haze, qreal amount) {
  if (amount <= 0 || !haze.isValid()) return;
  QPainter s(&image);
  s.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  QColor c = haze;
  c.setAlphaF(std::clamp(amount, 0.0, 1.0));
  s.fillRect(image.rect(), c);
}

// base is the middle of the drawing's foot, and the width follows from the proportions of the
// image that cut() returns.
void SceneCanvas::sprite(const QString& name, QPointF base, qreal height, bool flip,
                         const EmojiLibrary::Recolour& recolour, qreal shade, qreal shadow,
                         const QColor& haze, qreal haze_amount) {
  QImage image = emoji.cut(name, height, recolour);
  // Mirroring comes before shading, so a flipped drawing is still lit from the upper left like its
  // neighbours.
  if (flip) image = image.mirrored(true, false);
  shade_sprite(image, shade);
  haze_image(image, haze, haze_amount);
  const qreal w = height * image.width() / qreal(image.height());
  const QRectF target(base.x() - w / 2, base.y() - height, w, height);
  // The shadow goes down first so that the drawing covers it. At height 200 it is shifted by 6 and
  // 8 pixels and blurred with radius 6; small drawings still get at least 2.
  if (shadow > 0)
    soft_shadow_of(image, target, QPointF(height * 0.03, height * 0.04), shadow,
                   std::max(2, int(height * 0.03)));
  p->drawImage(target, image);
}

// The callback must draw through p or call painter() afresh: a painter reference taken before this
// call still points at the picture, not the sheet. Calls can be nested, since each keeps the outer
// painter in its own local variable.
void SceneCanvas::layer(const std::function<void()>& paint, const QColor& haze, qreal amount) {
  QImage sheet(picture.size(), QImage::Format_ARGB32_Premultiplied);
  sheet.fill(Qt::transparent);
  auto sheet_painter = std::make_unique<QPainter>(&sheet);
  sheet_painter->setRenderHints(p->renderHints());
  std::swap(p, sheet_painter);
  paint();
  // The sheet's painter has to end before haze_image() opens another one, as an image accepts one
  // active painter at a time.
  p->end();
  std::swap(p, sheet_painter);
  haze_image(sheet, haze, amount);
  p->drawImage(0, 0, sheet);
}

// Skips the picture-sized sheet when there is no haze, so plain trees cost less to paint.
void SceneCanvas::hazed(const std::function<void()>& paint, const QColor& haze, qreal amount) {
  if (amount > 0)
    layer(paint, haze, amount);
  else
    paint();
}

namespace {
// Traces a closed outline in 5 degree steps whose radius swings by wobble: r = 100 with 0.06 stays
// between 94 and 106. A whole number of lobes makes the end meet the start without a jump.
QPainterPath blob(QPointF c, qreal r, int lobes, qreal wobble, qreal phase) {
  QPainterPath path;
  const int steps = 72;
  for (int i = 0; i <= steps; ++i) {
    const qreal a = 2 * M_PI * i / steps;
    const qreal rr = r * (1 + wobble * std::sin(lobes * a + phase));
    const QPointF q = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
    if (i == 0)
      path.moveTo(q);
    else
      path.lineTo(q);
  }
  path.closeSubpath();
  return path;
}
}  // namespace

void SceneCanvas::round_tree(QPointF base, qreal h, const QColor& leaves, const QColor& trunk,
                             qreal haze_amount, const QColor& haze) {
  auto paint = [&] {
    const qreal tw = h * 0.09;
    p->setPen(Qt::NoPen);
    p->setBrush(trunk);
    QPainterPath t;
    t.moveTo(base + QPointF(-tw * 0.8, 0));
    t.quadTo(base + QPointF(-tw * 0.45, -h * 0.25), base + QPointF(-tw * 0.4, -h * 0.55));
    t.lineTo(base + QPointF(tw * 0.4, -h * 0.55));
    t.quadTo(base + QPointF(tw * 0.45, -h * 0.25), base + QPointF(tw * 0.8, 0));
    t.closeSubpath();
    p->drawPath(t);
    // The trunk reaches 0.55 of the height and the main blob begins at about 0.34, so the crown
    // painted afterwards hides the trunk's cut top.
    const qreal r = h * 0.3;
    const QPointF c = base + QPointF(0, -h * 0.64);
    QPainterPath crown = blob(c, r, 5, 0.06, random(0, 6));
    // Uniting the three blobs lets one gradient shade the crown as a whole, with no seams between
    // them.
    crown = crown.united(blob(c + QPointF(-r * 0.55, r * 0.3), r * 0.62, 4, 0.07, random(0, 6)));
    crown = crown.united(blob(c + QPointF(r * 0.55, r * 0.32), r * 0.6, 4, 0.07, random(0, 6)));
    QRadialGradient g(c + QPointF(-r * 0.4, -r * 0.5), r * 1.9);
    g.setColorAt(0, mix(leaves, QColor("#fff6c8"), 0.35));
    g.setColorAt(0.55, leaves);
    g.setColorAt(1, mix(leaves, QColor("#1f3d1a"), 0.3));
    p->setBrush(g);
    p->drawPath(crown);
  };
  hazed(paint, haze, haze_amount);
}

void SceneCanvas::birch(QPointF base, qreal h, const QColor& leaves, qreal haze_amount, const QColor& haze) {
  auto paint = [&] {
    const qreal tw = h * 0.045;
    p->setPen(Qt::NoPen);
    // Leaves behind the trunk's top so the trunk seems to carry them.
    const QPointF c = base + QPointF(0, -h * 0.7);
    const qreal r = h * 0.2;
    QPainterPath crown;
    for (int i = 0; i < 6; ++i) {
      // Six blobs fan out around straight up, to about 79 degrees on either side; the larger blob
      // added after the loop fills the middle.
      const qreal a = -M_PI / 2 + (i - 2.5) * 0.55;
      const QPointF q = c + QPointF(std::cos(a) * r * 0.75, std::sin(a) * r * 0.95 + r * 0.4);
      crown = crown.united(blob(q, r * random(0.55, 0.72), 5, 0.05, random(0, 6)));
    }
    crown = crown.united(blob(c + QPointF(0, r * 0.2), r * 0.8, 5, 0.05, random(0, 6)));
    QRadialGradient g(c + QPointF(-r * 0.4, -r * 0.6), r * 2.2);
    g.setColorAt(0, mix(leaves, QColor("#fffbd8"), 0.4));
    g.setColorAt(0.6, leaves);
    g.setColorAt(1, mix(leaves, QColor("#2d4a1e"), 0.25));
    p->setBrush(g);
    p->drawPath(crown);
    QPainterPath t;
    t.moveTo(base + QPointF(-tw, 0));
    t.lineTo(base + QPointF(-tw * 0.55, -h * 0.82));
    t.quadTo(base + QPointF(0, -h * 0.86), base + QPointF(tw * 0.55, -h * 0.82));
    t.lineTo(base + QPointF(tw, 0));
    t.closeSubpath();
    QLinearGradient tg(base.x() - tw, 0, base.x() + tw, 0);
    tg.setColorAt(0, QColor("#fffdf5"));
    tg.setColorAt(1, QColor("#e2dccb"));
    p->setBrush(tg);
    p->drawPath(t);
    // The birch's dark marks: short rounded dashes, soft brown-grey, not black.
    p->setBrush(QColor(92, 84, 74, 190));
    for (qreal y = h * 0.08; y < h * 0.78; y += h * random(0.05, 0.09)) {
      // Half the trunk's width at this height, following its taper. For h = 200, tw is 9, and at y
      // = 82 this gives about 7.
      const qreal local = tw * (1 - 0.45 * y / (h * 0.82));
      const qreal len = local * random(0.5, 1.1);
      const bool left = random(0, 1) < 0.5;
      // A dash starts at the left edge or ends at the right one, so it hugs the bark's side
      // instead of floating in the middle.
      const qreal x = left ? -local : local - len;
      p->drawRoundedRect(QRectF(base.x() + x, base.y() - y, len, h * 0.011), h * 0.006, h * 0.006);
    }
    // A few leafy tufts in front of the trunk.
    p->setBrush(mix(leaves, QColor("#fffbd8"), 0.15));
    for (int i = 0; i < 3; ++i) {
      const QPointF q = c + QPointF(random(-r * 0.6, r * 0.6), random(r * 0.2, r * 0.7));
      p->drawPath(blob(q, r * random(0.25, 0.33), 4, 0.06, random(0, 6)));
    }
  };
  hazed(paint, haze, haze_amount);
}

void SceneCanvas::pine(QPointF base, qreal h, const QColor& needles, qreal haze_amount, const QColor& haze) {
  auto paint = [&] {
    p->setPen(Qt::NoPen);
    p->setBrush(QColor("#7a5137"));
    p->drawRoundedRect(QRectF(base.x() - h * 0.035, base.y() - h * 0.2, h * 0.07, h * 0.2), h * 0.02,
                       h * 0.02);
    // Three rounded tiers, each a soft triangle with a scalloped hem.
    for (int tier = 0; tier < 3; ++tier) {
      // Tiers run from the top down, so each lower one overlaps the hem above it. For h = 100 they
      // span heights 100 to 52, 76 to 34 and 52 to 16, with half widths 20, 27 and 34. The trunk
      // ends at 20, behind the lowest tier.
      const qreal top = base.y() - h * (1.0 - tier * 0.24);
      const qreal bottom = base.y() - h * (0.52 - tier * 0.18);
      const qreal half = h * (0.2 + tier * 0.07);
      QPainterPath t;
      t.moveTo(base.x(), top);
      t.quadTo(base.x() + half * 0.25, top + (bottom - top) * 0.3, base.x() + half, bottom);
      t.quadTo(base.x(), bottom + h * 0.06, base.x() - half, bottom);
      t.quadTo(base.x() - half * 0.25, top + (bottom - top) * 0.3, base.x(), top);
      QLinearGradient g(base.x() - half, top, base.x() + half, bottom);
      g.setColorAt(0, mix(needles, QColor("#f4f6c8"), 0.25));
      g.setColorAt(1, mix(needles, QColor("#14301c"), 0.28));
      p->setBrush(g);
      p->drawPath(t);
    }
  };
  hazed(paint, haze, haze_amount);
}

// w spaces the blobs rather than limiting the outline: at w = 100 the outer ones reach roughly 12
// past each side.
void SceneCanvas::bush(QPointF base, qreal w, const QColor& leaves, qreal haze_amount, const QColor& haze) {
  auto paint = [&] {
    p->setPen(Qt::NoPen);
    QPainterPath shape;
    const int n = 4;
    for (int i = 0; i < n; ++i) {
      const qreal t = (i + 0.5) / n;
      const qreal r = w * (0.2 + 0.12 * std::sin(M_PI * t)) * random(0.9, 1.1);
      shape =
          shape.united(blob(QPointF(base.x() - w / 2 + w * t, base.y() - r * 0.9), r, 4, 0.05, random(0, 6)));
    }
    // Each blob dips a little below base.y(); cutting away this rectangle gives the bush a flat
    // foot on the ground.
    QPainterPath ground;
    ground.addRect(QRectF(base.x() - w, base.y(), 2 * w, w));
    shape = shape.subtracted(ground);
    const QRectF box = shape.boundingRect();
    QRadialGradient g(QPointF(box.left() + box.width() * 0.35, box.top()), box.width() * 0.9);
    g.setColorAt(0, mix(leaves, QColor("#fff6c8"), 0.3));
    g.setColorAt(0.6, leaves);
    g.setColorAt(1, mix(leaves, QColor("#1f3d1a"), 0.3));
    p->setBrush(g);
    p->drawPath(shape);
  };
  hazed(paint, haze, haze_amount);
}

void SceneCanvas::grass_tuft(QPointF base, qreal h, const QColor& colour) {
  p->setPen(Qt::NoPen);
  const int blades = 5 + random_int(0, 3);
  for (int i = 0; i < blades; ++i) {
    // t runs from about -0.5 to 0.5 across the tuft. Roots spread by 0.3 of the height and tips by
    // 1.1, so blades fan outward, and the outer ones are shorter: t = 0.4 leaves 64 percent before
    // the random factor.
    const qreal t = (i + 0.5) / blades - 0.5;
    const qreal bh = h * (1 - std::abs(t) * 0.9) * random(0.8, 1.1);
    const QPointF tip = base + QPointF(t * h * 1.1 + random(-0.08, 0.08) * h, -bh);
    const qreal bw = h * 0.07;
    QPainterPath blade;
    blade.moveTo(base + QPointF(t * h * 0.3 - bw, 0));
    blade.quadTo(base + QPointF(t * h * 0.4, -bh * 0.5), tip);
    blade.quadTo(base + QPointF(t * h * 0.5, -bh * 0.45), base + QPointF(t * h * 0.3 + bw, 0));
    blade.closeSubpath();
    p->setBrush(mix(colour, i % 2 ? QColor("#fffbd0") : QColor("#24401c"), 0.15));
    p->drawPath(blade);
  }
}

void SceneCanvas::stone(QPointF base, qreal w, const QColor& colour, bool moss) {
  const qreal h = w * 0.55;
  QPainterPath s;
  s.moveTo(base.x() - w / 2, base.y());
  s.cubicTo(base.x() - w / 2, base.y() - h * 0.9, base.x() - w * 0.15, base.y() - h * 1.05,
            base.x() + w * 0.1, base.y() - h);
  s.cubicTo(base.x() + w * 0.4, base.y() - h * 0.95, base.x() + w / 2, base.y() - h * 0.5, base.x() + w / 2,
            base.y());
  s.closeSubpath();
  // Painted before the stone so that the stone covers the shadow's middle.
  ground_shadow(QPointF(base.x() + w * 0.05, base.y()), w * 1.2, h * 0.35, 0.25);
  QLinearGradient g(base.x() - w / 2, base.y() - h, base.x() + w / 2, base.y());
  g.setColorAt(0, mix(colour, QColor("#ffffff"), 0.3));
  g.setColorAt(1, mix(colour, QColor("#3a3a30"), 0.25));
  p->setPen(Qt::NoPen);
  p->setBrush(g);
  p->drawPath(s);
  if (moss) {
    p->save();
    p->setClipPath(s);
    p->setBrush(QColor("#7fae4a"));
    // The ellipse is centred just above the stone's top and clipped to it, leaving a cap of moss
    // over about the upper 30 percent.
    p->drawEllipse(QPointF(base.x() - w * 0.05, base.y() - h * 1.05), w * 0.45, h * 0.35);
    p->restore();
  }
}

// Splits the spec at the colon, returns the drawing's name through name and builds a map from the
// set's colours to softer ones. Three greens are replaced for any name; an unknown name gets just
// those, and an unknown variant falls back to its flower's default.
EmojiLibrary::Recolour SceneCanvas::flower_colours(const QString& spec, QString& name) {
  const QStringList parts = spec.split(':');
  // Splitting yields at least one part even for an empty spec, so this index is valid.
  name = parts[0];
  const QString variant = parts.size() > 1 ? parts[1] : QString();
  EmojiLibrary::Recolour r = {{"#86d72f", "#7cbf4a"}, {"#00d26a", "#6cba55"}, {"#008463", "#4a9150"}};
  if (name == "tulip") {
    if (variant == "coral")
      r.insert("#f70a8d", "#f07a52"), r.insert("#ff6dc6", "#ffaa80");
    else if (variant == "yellow")
      r.insert("#f70a8d", "#f2b632"), r.insert("#ff6dc6", "#ffd966");
    else
      r.insert("#f70a8d", "#ec6a9d"), r.insert("#ff6dc6", "#ffa3c6");
  } else if (name == "blossom") {
    const QString petals = variant == "yellow"  ? "#ffd95e"
                           : variant == "lilac" ? "#d9c6f7"
                           : variant == "pink"  ? "#ffc4d8"
                                                : "#fffaf0";
    r.insert("#d3d3d3", petals);
    r.insert("#ffb02e", variant == "yellow" ? "#f0962e" : "#ffbe3b");
  } else if (name == "hibiscus") {
    r.insert("#f70a8d", "#ef6f9f");
    r.insert("#ff6dc6", "#ffa9c9");
  } else if (name == "rose") {
    r.insert("#ca0b4a", "#d9546b");
    r.insert("#f8312f", "#f47a6e");
  } else if (name == "maple-leaf" || name == "fallen-leaf") {
    // Warm orange and rust rather than the set's pure red.
    r.insert("#f8312f", variant == "yellow" ? "#f2b844" : "#e9773d");
    r.insert("#ca0b4a", variant == "yellow" ? "#d99a2b" : "#c95a35");
  } else if (name == "cherry-blossom") {
    r.insert("#ff6dc6", "#ffa9c8");
  } else if (name == "mushroom") {
    r.insert("#f8312f", "#e8584a");
  }
  return r;
}

void SceneCanvas::flower(const QString& spec, QPointF base, qreal height, bool flip) {
  QString name;
  // This must run before sprite(), because it is what fills in name.
  const EmojiLibrary::Recolour r = flower_colours(spec, name);
  // A flat shadow on the ground, 60 by 12 for a height of 100; the sprite's own cast shadow stays
  // at its default of none.
  ground_shadow(base, height * 0.6, height * 0.12, 0.16);
  sprite(name, base, height, flip, r, 0.12);
}
