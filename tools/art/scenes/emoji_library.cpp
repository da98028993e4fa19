/*
 * Turns SVG files from one folder into images, sized and placed by their visible pixels rather
 * than by their square canvas. draw_fitted works out a base and height for draw_standing, which
 * calls cut; cut measures with content_box and renders the square again at the size needed. The
 * SVG text and the measured boxes are cached by drawing name plus colour swaps; the rendered
 * images are not.
 */
#include "emoji_library.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

namespace {
constexpr int BOX_PROBE_SIDE = 512;
}

EmojiLibrary::EmojiLibrary(QString folder) : folder(std::move(folder)) {}

bool EmojiLibrary::has(const QString& name) const { return QFile::exists(folder + "/" + name + ".svg"); }

// QMap iterates in key order, so equal swaps give the same key however they were inserted.
QString EmojiLibrary::key(const QString& name, const Recolour& recolour) const {
  QString k = name;
  for (auto it = recolour.begin(); it != recolour.end(); ++it) k += "|" + it.key() + ">" + it.value();
  return k;
}

// A missing file ends the program through qFatal, so a name that may not exist has to be checked
// with has() first, as Composer::cutout does. The swaps run one after another on the same text, so
// a new colour that matches a later key is swapped again.
QByteArray EmojiLibrary::source(const QString& name, const Recolour& recolour) {
  const QString k = key(name, recolour);
  auto found = sources.find(k);
  if (found != sources.end()) return *found;
  QFile file(folder + "/" + name + ".svg");
  if (!file.open(QIODevice::ReadOnly)) qFatal("missing drawing %s", qPrintable(file.fileName()));
  QString text = QString::fromUtf8(file.readAll());
  for (auto it = recolour.begin(); it != recolour.end(); ++it)
    text.replace(it.key(), it.value(), Qt::CaseInsensitive);
  QByteArray bytes = text.toUtf8();
  sources.insert(k, bytes);
  return bytes;
}

QImage EmojiLibrary::render(const QString& name, int side, const Recolour& recolour) {
  QSvgRenderer renderer(source(name, recolour));
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  renderer.render(&p, QRectF(0, 0, side, side));
  return image;
}

QRectF EmojiLibrary::content_box(const QString& name, const Recolour& recolour) {
  const QString k = key(name, recolour);
  auto found = boxes.find(k);
  if (found != boxes.end()) return *found;
  const QImage image = render(name, BOX_PROBE_SIDE, recolour);
  int left = BOX_PROBE_SIDE, top = BOX_PROBE_SIDE, right = -1, bottom = -1;
  for (int y = 0; y < BOX_PROBE_SIDE; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < BOX_PROBE_SIDE; ++x) {
      if (qAlpha(row[x]) > 8) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  QRectF box(0, 0, 1, 1);
  // Pixels 128 to 383 of 512 give a start of 0.25 and a size of 0.5. A drawing with nothing
  // visible keeps the full square, so dividing by the box size never meets a zero.
  if (right >= 0)
    box = QRectF(qreal(left) / BOX_PROBE_SIDE, qreal(top) / BOX_PROBE_SIDE,
                 qreal(right - left + 1) / BOX_PROBE_SIDE, qreal(bottom - top + 1) / BOX_PROBE_SIDE);
  boxes.insert(k, box);
  return box;
}

void EmojiLibrary::draw_fitted(QPainter& p, const QString& name, const QRectF& box, bool flip,
                               const Recolour& recolour, qreal opacity) {
  const QRectF content = content_box(name, recolour);
  // `content` is in fractions, so `scale` is the side of the whole square: content of 0.5 x 0.25
  // in a 100 x 100 box gives min(200, 400) = 200 and a height of 50.
  const qreal scale = std::min(box.width() / content.width(), box.height() / content.height());
  const qreal height = content.height() * scale;
  draw_standing(p, name, QPointF(box.center().x(), box.center().y() + height / 2), height, flip, recolour,
                opacity);
}

// With content 0.5 high, a height of 100 needs a square of 200 pixels. Rounding and the minimum of
// 8 can make the result differ from `height`, so callers draw it into a rectangle of their own
// size.
QImage EmojiLibrary::cut(const QString& name, qreal height, const Recolour& recolour) {
  const QRectF content = content_box(name, recolour);
  const qreal side = height / content.height();
  const int pixels = std::max(8, int(std::ceil(side)));
  const QImage image = render(name, pixels, recolour);
  const QRect crop(int(std::floor(content.left() * pixels)), int(std::floor(content.top() * pixels)),
                   int(std::ceil(content.width() * pixels)), int(std::ceil(content.height() * pixels)));
  return image.copy(crop.intersected(image.rect()));
}

void EmojiLibrary::draw_standing(QPainter& p, const QString& name, QPointF base, qreal height, bool flip,
                                 const Recolour& recolour, qreal opacity) {
  // Render at device size so edges stay crisp whatever the painter's scale.
  const qreal device_scale = std::sqrt(std::abs(p.transform().determinant()));
  // The determinant is an area factor: a painter scaled by 2 gives 4, and its root 2. `target`
  // stays in painter units.
  QImage image = cut(name, height * device_scale, recolour);
  if (flip) image = image.mirrored(true, false);
  const qreal width = height * image.width() / qreal(image.height());
  const QRectF target(base.x() - width / 2, base.y() - height, width, height);
  p.save();
  p.setOpacity(p.opacity() * opacity);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(target, image);
  p.restore();
}
