/*
 * Paints a rounded track, its coloured fill and the written count inside the rectangle given at
 * construction.
 */
#include "screens/parents/level_bar.h"

#include <QPainter>
#include <algorithm>

#include "kit/forest_ui.h"
#include "kit/game_font.h"

namespace {
constexpr double COUNT_WIDTH = 120;
const QColor TRACK("#e9e1c8");
}  // namespace

// `done` is not capped at `total`: 7 of 5 would be written as such, while fraction() stops the
// fill at 1.
LevelBar::LevelBar(QGraphicsItem* parent, const QRectF& rect, int done, int total, const QColor& color)
    : QGraphicsObject(parent), area(rect), done(std::max(0, done)), total(std::max(0, total)), color(color) {}

QString LevelBar::text() const { return QString("%1 / %2").arg(done).arg(total); }

// A total of 0 gives 0 instead of a division by zero.
double LevelBar::fraction() const { return total > 0 ? std::clamp(double(done) / total, 0.0, 1.0) : 0.0; }

void LevelBar::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  painter->setRenderHint(QPainter::Antialiasing);
  const QRectF track(area.left(), area.top() + area.height() * 0.2, area.width() - COUNT_WIDTH,
                     area.height() * 0.6);
  const double radius = track.height() / 2;
  painter->setPen(Qt::NoPen);
  painter->setBrush(TRACK);
  painter->drawRoundedRect(track, radius, radius);
  if (done > 0) {
    // Even one level shows as a round dot, not a sliver.
    QRectF fill = track;
    // A 540 x 34 bar has a track of 420 x 20.4; 1 of 50 would fill 8.4, less than the rounded ends
    // need, so 20.4 is drawn.
    fill.setWidth(std::max(track.height(), track.width() * fraction()));
    painter->setBrush(color);
    painter->drawRoundedRect(fill, radius, radius);
  }
  painter->setPen(ForestUI::INK);
  painter->setFont(GameFont::standard(area.height() * 0.62, true));
  painter->drawText(QRectF(track.right() + 12, area.top(), COUNT_WIDTH - 12, area.height()),
                    Qt::AlignVCenter | Qt::AlignLeft, text());
}
