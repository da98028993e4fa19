#include "kit/stage_surround.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <algorithm>
#include <cmath>

#include "kit/picture.h"

namespace {
// The four sides, as steps of one stage size from the stage; left and right bands are
// mirrored across, top and bottom ones upside down.
struct Side {
  int dx, dy;
};
constexpr Side SIDES[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

double smoothstep(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

// The reflection beside one side of `stage`, `depth` pixels deep, fading away from the edge
// into the picture's own colours along that edge (smoothed, so no detail repeats there).
QImage make_band(const QImage& stage, const Side& side, int depth) {
  const bool across = side.dx != 0;
  const int w = stage.width(), h = stage.height();
  depth = std::min(depth, across ? w : h);
  QRect strip = across ? QRect(side.dx < 0 ? 0 : w - depth, 0, depth, h)
                       : QRect(0, side.dy < 0 ? 0 : h - depth, w, depth);
  QImage band = stage.copy(strip).mirrored(across, !across).convertToFormat(QImage::Format_RGB32);

  // The edge's colours: a thin strip at the edge averaged into a few blocks along it, then
  // stretched smoothly over the band.
  const int thin = std::max(2, (across ? w : h) / 40);
  const QRect edge =
      across ? QRect(side.dx < 0 ? 0 : w - thin, 0, thin, h) : QRect(0, side.dy < 0 ? 0 : h - thin, w, thin);
  const QSize blocks = across ? QSize(1, 12) : QSize(20, 1);
  const QImage colours = stage.copy(edge)
                             .scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .scaled(band.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);

  const double fade_length = std::max(1.0, StageSurround::FADE_LENGTH * std::min(w, h));
  for (int y = 0; y < band.height(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(band.scanLine(y));
    const auto* tone = reinterpret_cast<const QRgb*>(colours.constScanLine(y));
    for (int x = 0; x < band.width(); ++x) {
      // Pixels from the stage's edge: the band's inner side touches the stage.
      const int from_edge =
          across ? (side.dx < 0 ? band.width() - x : x + 1) : (side.dy < 0 ? band.height() - y : y + 1);
      const double a = StageSurround::FADE * smoothstep(from_edge / fade_length);
      const QRgb p = out[x], c = tone[x];
      out[x] = qRgb(int(std::lround(qRed(p) + (qRed(c) - qRed(p)) * a)),
                    int(std::lround(qGreen(p) + (qGreen(c) - qGreen(p)) * a)),
                    int(std::lround(qBlue(p) + (qBlue(c) - qBlue(p)) * a)));
    }
  }
  return band;
}
}  // namespace

StageSurround::StageSurround(Picture* background) : QGraphicsItem(background) {
  setFlag(ItemStacksBehindParent);
  setFlag(ItemUsesExtendedStyleOption);  // exposedRect tells which sides the window shows
  setAcceptedMouseButtons(Qt::NoButton);
}

QRectF StageSurround::boundingRect() const {
  const auto* picture = static_cast<const Picture*>(parentItem());
  const QRectF area = picture->rect();
  return area.adjusted(-area.width(), -area.height(), area.width(), area.height());
}

const QPixmap& StageSurround::band(int index, const QSize& stage, int depth, qreal ratio) {
  const QPixmap source = static_cast<const Picture*>(parentItem())->pixmap();
  Band& b = bands[index];
  const Side& side = SIDES[index];
  const int wanted = std::min(depth, side.dx != 0 ? stage.width() : stage.height());
  const int made = b.pixmap.isNull() ? -1 : (side.dx != 0 ? b.pixmap.width() : b.pixmap.height());
  if (b.source != source.cacheKey() || b.stage != stage || made != wanted) {
    const QImage scaled = source.toImage().scaled(stage, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    b.pixmap = QPixmap::fromImage(make_band(scaled, side, wanted));
    b.pixmap.setDevicePixelRatio(ratio);
    b.source = source.cacheKey();
    b.stage = stage;
  }
  return b.pixmap;
}

void StageSurround::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
  const auto* picture = static_cast<const Picture*>(parentItem());
  if (!picture->loaded() || !painter->device()) return;
  const QRectF stage = picture->rect();
  const QTransform transform = painter->worldTransform();
  const qreal ratio = painter->device()->devicePixelRatioF();
  // Drawn at device size from a ready band, the way the picture itself is drawn, so the two
  // meet on the same pixel; any other transform (a zoom in progress) draws plain reflections.
  const bool plain = transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
  const QRectF device = transform.mapRect(stage);
  const QSize size(qRound(device.width() * ratio), qRound(device.height() * ratio));
  const QPointF origin(qRound(device.x()), qRound(device.y()));
  const QSizeF window(painter->device()->width(), painter->device()->height());
  // How deep each side's band must be to reach the window's edge, in device pixels.
  const double depths[4] = {origin.x(), window.width() - origin.x() - size.width() / ratio, origin.y(),
                            window.height() - origin.y() - size.height() / ratio};
  for (int i = 0; i < 4; ++i) {
    const Side& side = SIDES[i];
    const QRectF area = stage.translated(side.dx * stage.width(), side.dy * stage.height());
    if (!option->exposedRect.intersects(area)) continue;
    if (plain && !size.isEmpty()) {
      const int depth = int(std::ceil(depths[i] * ratio));
      if (depth <= 0) continue;
      const QPixmap& pixmap = band(i, size, depth, ratio);
      const QSizeF logical = pixmap.deviceIndependentSize();
      const QPointF at(side.dx < 0   ? origin.x() - logical.width()
                       : side.dx > 0 ? origin.x() + size.width() / ratio
                                     : origin.x(),
                       side.dy < 0   ? origin.y() - logical.height()
                       : side.dy > 0 ? origin.y() + size.height() / ratio
                                     : origin.y());
      painter->save();
      painter->resetTransform();
      painter->drawPixmap(at, pixmap);
      painter->restore();
      continue;
    }
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->translate(area.center());
    painter->scale(side.dx != 0 ? -1 : 1, side.dx != 0 ? 1 : -1);
    painter->translate(-area.width() / 2, -area.height() / 2);
    painter->drawPixmap(QRectF(QPointF(0, 0), area.size()), picture->pixmap(),
                        QRectF(picture->pixmap().rect()));
    painter->restore();
  }
}
