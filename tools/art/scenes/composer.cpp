/*
 * Builds a picture in layers on the painter inherited from SceneCanvas: usually a background
 * first, then figures and props over it. Figures come from PNG files under `root` through cutout,
 * which trims and caches them, while thing renders a drawing of the library at the wanted height.
 * Both are placed by their bottom centre in picture units. save finishes the canvas and writes the
 * PNG together with a smaller preview.
 */
#include "composer.h"

#include "backgrounds.h"
#include "previews.h"

#include <QDir>
#include <QFileInfo>

Composer::Composer(EmojiLibrary& library, const QString& root, int width, int height, std::uint32_t seed)
    : SceneCanvas(library, width, height, seed), root(root) {}

void Composer::cover(const QImage& source_image, const QRectF& source) {
  painter().drawImage(QRectF(0, 0, width(), height()), source_image, source);
}

void Composer::backdrop(const QString& name, const QRectF& source) {
  cover(paint_background(library(), name), source);
}

// A path is loaded and trimmed once per Composer, then answered from `cutouts`, fallback included,
// so a PNG changed later is not picked up.
QImage Composer::cutout(const QString& path) {
  auto found = cutouts.find(path);
  if (found != cutouts.end()) return *found;
  QImage image(root + "/assets/" + path + ".png");
  if (image.isNull()) {
    // Not drawn yet: the set's own drawing of that animal keeps the picture whole.
    const QString name = QFileInfo(path).fileName();
    image = library().cut(library().has(name) ? name : "paw-prints", 640);
  }
  image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // Trim to what is drawn so `base` is where the feet are.
  int top = image.height(), bottom = -1, left = image.width(), right = -1;
  // Alpha of 40 or less counts as empty. Drawn columns 10 to 19 give a width of 19 - 10 + 1 = 10;
  // with nothing drawn `bottom` stays -1 and the image is kept whole.
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(row[x]) > 40) {
        top = std::min(top, y), bottom = std::max(bottom, y);
        left = std::min(left, x), right = std::max(right, x);
      }
  }
  if (bottom >= 0) image = image.copy(QRect(left, top, right - left + 1, bottom - top + 1));
  cutouts.insert(path, image);
  return image;
}

// The shadow goes down before the translate and rotate, so it does not turn with the image, which
// pivots on its feet. A 300 x 400 image with h 200 gets w 150 and fills x -75 to 75 and y -200 to
// 0 around `base`.
void Composer::picture(const QImage& source, QPointF base, qreal h, bool flip, qreal rotation, qreal shadow) {
  QImage image = flip ? source.mirrored(true, false) : source;
  const qreal w = h * image.width() / qreal(image.height());
  if (shadow > 0) ground_shadow(base + QPointF(w * 0.06, -h * 0.01), w * 1.05, h * 0.12, shadow);
  QPainter& p = painter();
  p.save();
  p.translate(base);
  p.rotate(rotation);
  p.drawImage(QRectF(-w / 2, -h, w, h), image);
  p.restore();
}

void Composer::animal(const QString& path, QPointF base, qreal h, bool flip, qreal rotation, qreal shadow) {
  picture(cutout("animal_library/" + path), base, h, flip, rotation, shadow);
}

void Composer::figure(const QString& path, QPointF base, qreal h, bool flip, qreal rotation, qreal shadow) {
  picture(cutout(path), base, h, flip, rotation, shadow);
}

void Composer::thing(const QString& spec, QPointF base, qreal h, bool flip, qreal rotation, qreal shadow) {
  QString name;
  const EmojiLibrary::Recolour recolour = flower_colours(spec, name);
  QImage image = library().cut(name, h, recolour);
  if (flip) image = image.mirrored(true, false);
  const qreal w = h * image.width() / qreal(image.height());
  QPainter& p = painter();
  p.save();
  p.translate(base);
  p.rotate(rotation);
  // Unlike in picture, this comes after the rotate and uses the drawing's own rectangle. The last
  // argument stays at 2 or more: h 34 alone would give int(1.36) = 1.
  if (shadow > 0)
    soft_shadow_of(image, QRectF(-w / 2, -h, w, h), QPointF(h * 0.03, h * 0.05), shadow,
                   std::max(2, int(h * 0.04)));
  p.drawImage(QRectF(-w / 2, -h, w, h), image);
  p.restore();
}

void Composer::veil(const QColor& colour, qreal opacity) {
  QColor c = colour;
  c.setAlphaF(opacity);
  painter().fillRect(QRectF(0, 0, width(), height()), c);
}

void Composer::save(const QString& relative_path) {
  const QImage done = finish();
  const QString path = root + "/" + relative_path;
  QDir().mkpath(QFileInfo(path).absolutePath());
  done.convertToFormat(QImage::Format_RGB888).save(path, "PNG", 0);
  write_preview(done, "/tmp/art-scenes/" + relative_path, std::min(900, done.width()));
}

// The painter is squashed by ry / rx, so circle and stripes are laid out as if seen from above: rx
// 420 and ry 110 give a factor of about 0.26 and bands of 52.5. Stripes sit on even multiples of
// the band, leaving equal gaps, and cross in darker squares because both colours are translucent.
// rx must not be 0.
void Composer::picnic_cloth(QPointF centre, qreal rx, qreal ry) {
  QPainter& p = painter();
  ground_shadow(centre + QPointF(0, ry * 0.15), rx * 2.1, ry * 2.2, 0.3);
  p.save();
  p.translate(centre);
  p.scale(1, ry / rx);
  QPainterPath cloth;
  cloth.addEllipse(QPointF(0, 0), rx, rx);
  p.setClipPath(cloth);
  p.fillPath(cloth, QColor("#fff3dc"));
  p.setPen(Qt::NoPen);
  const qreal band = rx / 8;
  p.setBrush(QColor(230, 120, 100, 150));
  for (int i = -8; i <= 8; i += 2) p.drawRect(QRectF(i * band - band / 2, -rx, band, 2 * rx));
  p.setBrush(QColor(230, 120, 100, 110));
  for (int i = -8; i <= 8; i += 2) p.drawRect(QRectF(-rx, i * band - band / 2, 2 * rx, band));
  p.restore();
}

// Rows go from the bottom up, each set in by 0.6 h more on both sides than the one below. An area
// of 980 x 200 with 4 rows gives h 50 and insets of 0, 30, 60 and 90.
void Composer::log_pile(const QRectF& area, int rows) {
  QPainter& p = painter();
  const qreal h = area.height() / rows;
  ground_shadow(QPointF(area.center().x(), area.bottom()), area.width() * 1.05, h * 0.8, 0.3);
  for (int r = 0; r < rows; ++r) {
    const qreal y = area.bottom() - (r + 1) * h;
    const qreal inset = r * h * 0.6;
    qreal x = area.left() + inset + random(-h * 0.2, h * 0.2);
    while (x < area.right() - inset - h) {
      // The loop runs only while more than h is left, so a last log cut to the remaining space is
      // still longer than it is high.
      const qreal len = std::min(area.right() - inset - x, h * random(2.2, 3.6));
      const QRectF log(x, y + random(-h * 0.06, h * 0.06), len, h * 0.96);
      QLinearGradient g(0, log.top(), 0, log.bottom());
      g.setColorAt(0, QColor("#b07a4a"));
      g.setColorAt(1, QColor("#7c5232"));
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawRoundedRect(log, h * 0.45, h * 0.45);
      // The cut end with its light rings.
      const QPointF end(log.right() - h * 0.42, log.center().y());
      p.setBrush(QColor("#e6c08a"));
      p.drawEllipse(end, h * 0.4, h * 0.45);
      p.setPen(QPen(QColor("#c89a62"), std::max<qreal>(1.5, h * 0.05)));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(end, h * 0.22, h * 0.26);
      x += len + h * 0.08;
    }
  }
}
