/*
 * Loads SVG drawings into images, trims them by alpha, gives them shadows or tints, and saves or
 * compares the results. The functions keep no state between calls and return new images, leaving
 * their inputs as they were. Most work happens in premultiplied ARGB, which QPainter blends
 * directly; saving and comparing use plain ARGB.
 */
#include "art_kit.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

QString repo_root() {
  const QString env = qEnvironmentVariable("ZELVORY_SOURCE");
  // A variable that is set but empty counts as unset.
  return env.isEmpty() ? QDir::currentPath() : env;
}

QString emoji_dir() { return repo_root() + "/tools/art/node_modules/fluentui-emoji/icons/flat"; }

QString emoji_path(const QString& stem) { return emoji_dir() + "/" + stem + ".svg"; }

static QImage render_with_rsvg(const QString& path, QSize full) {
  // The folder and its file vanish when the function returns; by then the pixels are loaded into
  // memory.
  QTemporaryDir dir;
  const QString out = dir.path() + "/r.png";
  QProcess process;
  process.start("rsvg-convert",
                {"-w", QString::number(full.width()), "-h", QString::number(full.height()), "-o", out, path});
  // Also false if the program cannot be started or runs longer than 60 seconds. The caller then
  // gets a null image.
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    qWarning("rsvg-convert failed on %s", qPrintable(path));
    return {};
  }
  return QImage(out).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage render_svg(const QString& path, QSize size, QRectF crop, bool use_rsvg) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // The whole drawing is rendered so large that the cropped part fills `size`.
  const QSize full(int(std::lround(size.width() / crop.width())),
                   int(std::lround(size.height() / crop.height())));
  // For a 512 square and the crop (0.25, 0.5, 0.5, 0.5) the whole drawing is 1024 square and moves
  // by (-256, -512), which leaves the wanted part over the image. The crop's width and height are
  // divisors and must be above zero.
  const QPointF shift(-crop.x() * full.width(), -crop.y() * full.height());
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  if (use_rsvg) {
    const QImage whole = render_with_rsvg(path, full);
    // Drawing a null image does nothing, so a failed conversion leaves the result transparent.
    painter.drawImage(shift, whole);
  } else {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
      qWarning("cannot read drawing %s", qPrintable(path));
      // A failure still yields a transparent image of the requested size, so isNull() does not
      // reveal it.
      return image;
    }
    renderer.render(&painter, QRectF(shift, QSizeF(full)));
  }
  return image;
}

QRect alpha_bounds(const QImage& source, int threshold) {
  const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // Starting with the limits crossed over lets the first matching pixel set all four; `right`
  // stays -1 if there is none.
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(row[x]) > threshold) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  if (right < 0) return {};
  // Both corners belong to the rectangle: left 3 and right 7 make a width of 5.
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage trimmed(const QImage& image, int threshold) {
  const QRect box = alpha_bounds(image, threshold);
  // A picture with no pixel above the threshold comes back whole, not empty.
  return box.isEmpty() ? image : image.copy(box);
}

static void box_pass(std::vector<float>& data, int w, int h, int r, bool horizontal) {
  std::vector<float> out(data.size());
  const int length = horizontal ? w : h;
  const int lines = horizontal ? h : w;
  for (int line = 0; line < lines; ++line) {
    auto at = [&](int i) -> float& {
      return horizontal ? data[size_t(line) * w + i] : data[size_t(i) * w + line];
    };
    auto out_at = [&](int i) -> float& {
      return horizontal ? out[size_t(line) * w + i] : out[size_t(i) * w + line];
    };
    float sum = 0;
    for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < length) ? at(i) : 0.0f;
    for (int i = 0; i < length; ++i) {
      out_at(i) = sum / float(2 * r + 1);
      const int add = i + r + 1, drop = i - r;
      if (add < length) sum += at(add);
      if (drop >= 0) sum -= at(drop);
    }
  }
  // Results are collected apart, since the sum still has to subtract the old values behind the
  // current pixel.
  data.swap(out);
}

QImage blurred_alpha(const QImage& source, int radius) {
  const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int w = image.width(), h = image.height();
  std::vector<float> alpha(size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < w; ++x) alpha[size_t(y) * w + x] = float(qAlpha(row[x]));
  }
  // At least 1, so a radius of 0 still blurs a little. Three passes spread alpha by 3 * r pixels:
  // radius 20 gives r = 10 and a reach of 30.
  const int r = std::max(1, radius / 2);
  for (int pass = 0; pass < 3; ++pass) {
    box_pass(alpha, w, h, r, true);
    box_pass(alpha, w, h, r, false);
  }
  QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < h; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < w; ++x) {
      // Adding and subtracting floats can drift slightly outside 0..255.
      const int a = std::clamp(int(std::lround(alpha[size_t(y) * w + x])), 0, 255);
      row[x] = qRgba(0, 0, 0, a);
    }
  }
  return out;
}

QImage with_soft_shadow(const QImage& figure, int margin, int blur, QPointF offset, QColor shadow) {
  QImage canvas(figure.width() + 2 * margin, figure.height() + 2 * margin,
                QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QImage silhouette(canvas.size(), QImage::Format_ARGB32_Premultiplied);
  silhouette.fill(Qt::transparent);
  {
    QPainter p(&silhouette);
    // The canvas ends at `margin`, so offset plus blur reach must fit inside it or the shadow is
    // cut off.
    p.drawImage(QPointF(margin, margin) + offset, figure);
  }
  QImage soft = blurred_alpha(silhouette, blur);
  {
    QPainter p(&soft);
    // Replaces the black with the shadow colour and multiplies the two alphas: half-clear shadow
    // over half-clear blur gives about a quarter.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(soft.rect(), shadow);
  }
  QPainter p(&canvas);
  p.drawImage(0, 0, soft);
  p.drawImage(margin, margin, figure);
  return canvas;
}

QImage multiplied(const QImage& source, QColor tint) {
  QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // Shares pixels with `image` until the painter writes, then keeps the untouched alpha.
  QImage mask = image;
  QPainter p(&image);
  p.setCompositionMode(QPainter::CompositionMode_Multiply);
  p.fillRect(image.rect(), tint);
  // Filling with an opaque tint also colours the transparent surroundings; this step cuts the
  // picture back to its former alpha.
  p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  p.drawImage(0, 0, mask);
  return image;
}

QImage scaled_to_long_side(const QImage& image, int long_side) {
  if (image.width() >= image.height()) return image.scaledToWidth(long_side, Qt::SmoothTransformation);
  return image.scaledToHeight(long_side, Qt::SmoothTransformation);
}

bool save_png(const QImage& image, const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  const QImage out = image.convertToFormat(QImage::Format_ARGB32);
  if (!out.save(path, "PNG", 0)) {
    qWarning("cannot write %s", qPrintable(path));
    return false;
  }
  return true;
}

double mean_difference(const QImage& a0, const QImage& b0) {
  const QImage a = a0.convertToFormat(QImage::Format_ARGB32);
  // The second image is stretched to the size of the first, so different sizes can be compared
  // too.
  const QImage b = b0.convertToFormat(QImage::Format_ARGB32).scaled(a.size());
  double sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    const QRgb* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const QRgb* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      sum += std::abs(qRed(ra[x]) - qRed(rb[x])) + std::abs(qGreen(ra[x]) - qGreen(rb[x])) +
             std::abs(qBlue(ra[x]) - qBlue(rb[x])) + std::abs(qAlpha(ra[x]) - qAlpha(rb[x]));
    }
  }
  // Averages over four channels: a full 255 difference in red alone counts as 63.75. The first
  // image must have pixels, as its area is the divisor.
  return sum / (4.0 * a.width() * a.height());
}

QColor colour(const QString& text, QColor fallback) {
  const QColor c = QColor::fromString(text);
  return c.isValid() ? c : fallback;
}

}  // namespace art
