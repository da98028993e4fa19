/*
 * Writes scaled-down copies of pictures and, when rectangles are given, marks them on the copy
 * with numbered frames, leaving the picture itself untouched.
 */
#include "previews.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

std::vector<QRectF> search_positions() {
  return {{170, 350, 150, 150}, {1340, 365, 150, 150}, {615, 500, 185, 185},  {1030, 520, 185, 185},
          {340, 650, 185, 185}, {790, 675, 190, 190},  {1245, 665, 180, 180}, {65, 650, 170, 170}};
}

void write_preview(const QImage& picture, const QString& path, int width,
                   const std::vector<QRectF>& stage_rects) {
  QImage small =
      picture.scaledToWidth(width, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
  // The painter lives only in this block, so it has let go of `small` before the save.
  if (!stage_rects.empty()) {
    QPainter p(&small);
    p.setRenderHint(QPainter::Antialiasing);
    // A copy 836 wide gives sx 0.5, so a stage rectangle at x 170 and 150 wide is marked at x 85,
    // 75 wide.
    const qreal sx = small.width() / 1672.0, sy = small.height() / 941.0;
    int index = 0;
    for (const QRectF& r : stage_rects) {
      const QRectF box(r.left() * sx, r.top() * sy, r.width() * sx, r.height() * sy);
      p.setPen(QPen(QColor(255, 40, 120), 2));
      p.setBrush(Qt::NoBrush);
      p.drawRect(box);
      // The feet: the bottom fifth of the box must stand on ground.
      p.fillRect(QRectF(box.left(), box.bottom() - box.height() * 0.2, box.width(), box.height() * 0.2),
                 QColor(255, 40, 120, 90));
      p.drawText(box.adjusted(4, 2, 0, 0), QString::number(index++));
    }
  }
  QDir().mkpath(QFileInfo(path).absolutePath());
  small.save(path);
}
