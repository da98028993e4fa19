/*
 * Measures hiding by drawing and counting pixels. All front covers go onto one transparent canvas,
 * then each animal onto a canvas of its own with the same size and scale, so equal coordinates
 * mean the same spot on the stage. The share is the animal's opaque pixels that have an opaque
 * cover pixel at that spot.
 */
#include "games/search/search_cover_measure.h"

#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QPainter>

#include "engine/resources.h"
#include "kit/forest_ui.h"

namespace {

// A pixel counts as drawn from half opacity on.
constexpr int OPAQUE = 128;

// Loads each path once and keeps it for the life of the program, a failed load included, as a null
// image. A later insertion may move the entries, so use the reference before asking for another
// picture.
const QImage& picture(const QString& path) {
  static QHash<QString, QImage> pictures;
  auto it = pictures.find(path);
  if (it == pictures.end())
    it = pictures.insert(path,
                         QImage(Resources::path(path)).convertToFormat(QImage::Format_ARGB32_Premultiplied));
  return *it;
}

// Fewer than four values give an empty rectangle, which draw() skips.
QRectF rect_of(const QJsonValue& value) {
  const QJsonArray r = value.toArray();
  if (r.size() < 4) return {};
  return QRectF(r.at(0).toDouble(), r.at(1).toDouble(), r.at(2).toDouble(), r.at(3).toDouble());
}

// Draws a record's picture kept in proportion and centred in its "rect", mirrored and
// turned about the rect's centre.
void draw(QPainter& painter, const QJsonObject& record, const QString& texture_key) {
  const QImage& image = picture(record.value(texture_key).toString());
  const QRectF rect = rect_of(record.value("rect"));
  if (image.isNull() || rect.isEmpty()) return;
  const QSizeF size = QSizeF(image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
  painter.save();
  painter.translate(rect.center());
  painter.rotate(record.value("rotation").toDouble());
  // Set last, so the mirroring acts on the picture first and the turn keeps its direction.
  if (record.value("flip_h").toBool()) painter.scale(-1, 1);
  painter.drawImage(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), image);
  painter.restore();
}

QImage canvas(double scale) {
  QImage image((QSizeF(ForestUI::BASE) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, which would be counted as drawn.
  image.fill(Qt::transparent);
  return image;
}

}  // namespace

QList<SearchCoverMeasure::Share> SearchCoverMeasure::measure(const QJsonObject& level, double scale) {
  QImage covers = canvas(scale);
  {
    QPainter painter(&covers);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    for (const QJsonValue& value : level.value("decorations").toArray()) {
      const QJsonObject decoration = value.toObject();
      // A decoration without a layer counts as a cover. Overlapping covers blend before the count:
      // two at 40 percent opacity make 64 percent and pass the threshold together.
      if (decoration.value("layer").toString() != "back") draw(painter, decoration, "texture");
    }
  }

  QList<Share> shares;
  for (const QJsonValue& value : level.value("animals").toArray()) {
    const QJsonObject animal = value.toObject();
    QImage alone = canvas(scale);
    {
      // The inner block ends the painter before the pixels are read.
      QPainter painter(&alone);
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.scale(scale, scale);
      draw(painter, animal, "texture");
    }
    Share share;
    share.id = animal.value("id").toString();
    int under = 0;
    for (int y = 0; y < alone.height(); ++y) {
      const auto* animal_line = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
      const auto* cover_line = reinterpret_cast<const QRgb*>(covers.constScanLine(y));
      for (int x = 0; x < alone.width(); ++x) {
        if (qAlpha(animal_line[x]) < OPAQUE) continue;
        ++share.pixels;
        if (qAlpha(cover_line[x]) >= OPAQUE) ++under;
      }
    }
    // 100 of 400 pixels covered give 0.25; without pixels the division is skipped.
    share.hidden = share.pixels > 0 ? double(under) / share.pixels : 0.0;
    shares.append(share);
  }
  return shares;
}
