#pragma once
// A copy of a picture that travels across the stage and then goes away: it starts in a
// rectangle, moves so that its top-left corner reaches a point while it scales, may fade
// out from some moment on, and removes itself once both are done. Touches pass through
// it. A treat flying to the animal, a picture showing where it should be carried.
//
// Use:
//   PictureFlight::Flight flight;
//   flight.end_scale = 0.38;
//   flight.fade_delay = 0.35;
//   PictureFlight::launch(app().loop(), stage, PixmapCache::get(path), start_rect, {258, 455}, flight);

#include <QEasingCurve>
#include <QPixmap>
#include <QPointF>
#include <QRectF>

class FrameLoop;
class Picture;
class QGraphicsItem;

namespace PictureFlight {

struct Flight {
  double seconds = 0.6;
  double end_scale = 1.0;  // about the top-left corner
  QEasingCurve curve = QEasingCurve::InOutQuad;
  double fade_delay = -1;  // seconds after the start; < 0 never fades
  double fade_seconds = 0.6;
  double z = 0;
};

// The flying picture (fitted into `from`, aspect kept); it deletes itself at the end.
Picture* launch(FrameLoop& loop, QGraphicsItem* parent, const QPixmap& picture, const QRectF& from,
                QPointF to_top_left, const Flight& flight = {});

}  // namespace PictureFlight
