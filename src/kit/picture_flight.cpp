#include "kit/picture_flight.h"

#include "engine/frame_loop.h"
#include "engine/tween.h"
#include "kit/picture.h"

namespace PictureFlight {

Picture* launch(FrameLoop& loop, QGraphicsItem* parent, const QPixmap& picture, const QRectF& from,
                QPointF to_top_left, const Flight& flight) {
  auto* flying = new Picture(parent, QString(), QRectF(QPointF(0, 0), from.size()));
  flying->set_pixmap(picture);
  flying->setObjectName("Flight");
  flying->setZValue(flight.z);
  flying->setPos(from.topLeft());
  flying->setTransformOriginPoint(0, 0);

  loop.tween(flying)
      ->set_parallel()
      .property(flying, "pos", to_top_left, flight.seconds, flight.curve)
      .property(flying, "scale", flight.end_scale, flight.seconds, flight.curve);
  const bool fades = flight.fade_delay >= 0;
  Tween* ending = loop.tween(flying);
  if (fades) {
    ending->interval(flight.fade_delay).property(flying, "opacity", 0.0, flight.fade_seconds);
    // Whichever ends later, the move or the fade, ends the flight.
    const double rest = flight.seconds - flight.fade_delay - flight.fade_seconds;
    if (rest > 0) ending->interval(rest);
  } else {
    ending->interval(flight.seconds);
  }
  // Gone after the current frame, so the tween that asks for it has finished its step.
  ending->callback([&loop, flying] { loop.defer(flying, [flying] { delete flying; }); });
  return flying;
}

}  // namespace PictureFlight
