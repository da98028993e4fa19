/*
 * Turns seconds per day into whole minutes once, in the constructor, and draws them as bars scaled
 * to the longest day. Both the summary text and the painting read these rounded minutes, so the
 * numbers in them agree.
 */
#include "screens/parents/play_time_chart.h"

#include <QPainter>
#include <algorithm>
#include <numeric>

#include "kit/forest_ui.h"
#include "kit/game_font.h"

namespace {
const QColor BAR("#7fae5a");
const QColor TODAY_BAR("#e09a3e");
const QColor BASE_LINE("#c9bd98");
constexpr double LABEL_HEIGHT = 30;
constexpr double TOP_ROOM = 30;
}  // namespace

// Seconds are rounded up: 61 become 2 minutes, while 0 stays 0 and gets no bar.
PlayTimeChart::PlayTimeChart(QGraphicsItem* parent, const QRectF& rect, const QList<int>& seconds,
                             const QDate& last_day)
    : QGraphicsObject(parent), area(rect), last_day(last_day) {
  // A minute started counts, so a short visit still shows.
  for (int s : seconds) minutes << (s + 59) / 60;
}

QString PlayTimeChart::text() const {
  const int total = std::accumulate(minutes.begin(), minutes.end(), 0);
  // max_element() on an empty list returns end(), which must not be dereferenced, hence the
  // separate case.
  const int most = minutes.isEmpty() ? 0 : *std::max_element(minutes.begin(), minutes.end());
  return tr("всего %1 мин, больше всего %2 мин").arg(total).arg(most);
}

void PlayTimeChart::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (minutes.isEmpty()) return;
  painter->setRenderHint(QPainter::Antialiasing);
  // At least 1, so that a row of days without play does not divide by zero below.
  const int most = std::max(1, *std::max_element(minutes.begin(), minutes.end()));
  const double slot = area.width() / minutes.size();
  const double bottom = area.bottom() - LABEL_HEIGHT;
  // The height left for the tallest bar, between the day numbers below and the minutes written
  // above it.
  const double room = bottom - area.top() - TOP_ROOM;
  painter->setPen(QPen(BASE_LINE, 2));
  painter->drawLine(QPointF(area.left(), bottom), QPointF(area.right(), bottom));
  painter->setFont(GameFont::standard(18, false));
  for (int i = 0; i < minutes.size(); ++i) {
    // Counts back from the last day: with 7 bars, i = 0 is six days earlier and i = 6 is last_day
    // itself.
    const QDate day = last_day.addDays(i - int(minutes.size()) + 1);
    const double x = area.left() + i * slot;
    // A played day is at least 6 high. With a room of 200 and a longest day of 60 minutes, 1
    // minute would be 3.3 high and is raised to 6.
    const double height = minutes[i] > 0 ? std::max(6.0, room * minutes[i] / most) : 0.0;
    painter->setPen(Qt::NoPen);
    painter->setBrush(i == minutes.size() - 1 ? TODAY_BAR : BAR);
    if (height > 0)
      painter->drawRoundedRect(QRectF(x + slot * 0.18, bottom - height, slot * 0.64, height), 5, 5);
    painter->setPen(ForestUI::INK);
    painter->drawText(QRectF(x, bottom + 2, slot, LABEL_HEIGHT - 2), Qt::AlignCenter,
                      QString::number(day.day()));
    // Days that tie for the longest are each labelled. The text box is three slots wide, centred
    // on the bar, because the words may not fit in one slot.
    if (minutes[i] == most && minutes[i] > 0)
      painter->drawText(QRectF(x - slot, bottom - height - TOP_ROOM, slot * 3, TOP_ROOM), Qt::AlignCenter,
                        tr("%1 мин").arg(minutes[i]));
  }
}
