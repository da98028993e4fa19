/*
 * Covers the stage with the finished picture and a button that runs the action handed to the
 * constructor. The overlay is built hidden and can be used again: open() sets the picture and the
 * button text and starts the animation, close() hides everything and stops it. Both work on the
 * same tween, held by a QPointer, and each kills one that is still there.
 */
#include "games/puzzle/puzzle_complete_overlay.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "engine/frame_loop.h"
#include "engine/tween.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/picture.h"
#include "services/forest_journey.h"

namespace {
const QColor BAR("#204d3e");
const QColor NEXT_GREEN("#78a94f");
constexpr QRectF BUTTON_RECT{536, 836, 600, 86};
// The journey's "Продолжить историю ›" stands beside it in the bar, off the picture.
constexpr QRectF STORY_BUTTON_RECT{1176, 836, 440, 86};
// A window of another shape than the stage sees the ground go on past the stage's edges.
constexpr double BEYOND = 3000;
}  // namespace

PuzzleCompleteOverlay::PuzzleCompleteOverlay(FrameLoop& frame_loop, QGraphicsItem* stage,
                                             std::function<void()> next)
    : QGraphicsObject(stage), loop(frame_loop) {
  setZValue(Z);
  setVisible(false);
  shown = new Picture(this, QString(), PICTURE_RECT, Picture::Mode::Cover);
  shown->setObjectName("CompletePicture");
  // Pulses grow from the middle. At scale 1.04 the 813 high picture reaches about 16 units past
  // its lower edge, to 829, which still clears the button at 836.
  shown->setTransformOriginPoint(PICTURE_RECT.center());
  next_button = ForestUI::button(this, QString(), BUTTON_RECT, std::move(next), NEXT_GREEN, 32);
  next_button->setObjectName("CompleteNext");
  setProperty(ForestJourney::STORY_BUTTON_PLACE, STORY_BUTTON_RECT);
}

QRectF PuzzleCompleteOverlay::boundingRect() const {
  return QRectF(0, 0, 1672, 941).adjusted(-BEYOND, -BEYOND, BEYOND, BEYOND);
}

void PuzzleCompleteOverlay::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  painter->fillRect(boundingRect(), GROUND);
  painter->fillRect(BAR_RECT.adjusted(-BEYOND, 0, BEYOND, BEYOND), BAR);
}

// An accepted press goes no further to the items below. The bounding rectangle reaches 3000 units
// past the stage, so presses beside the stage are taken too.
void PuzzleCompleteOverlay::mousePressEvent(QGraphicsSceneMouseEvent* event) { event->accept(); }

void PuzzleCompleteOverlay::open(const QString& picture, const QString& button_text) {
  shown->set_path(picture);
  shown->setScale(1);
  next_button->set_text(button_text);
  setVisible(true);
  if (showing) showing->kill();
  showing = loop.tween(shown);
  showing->property_from(shown, "opacity", 0.0, 1.0, FADE_SECONDS);
  for (int i = 0; i < PULSES; ++i) {
    showing->property(shown, "scale", PULSE_SCALE, PULSE_SECONDS, QEasingCurve::InOutSine)
        .property(shown, "scale", 1.0, PULSE_SECONDS, QEasingCurve::InOutSine);
  }
}

void PuzzleCompleteOverlay::close() {
  setVisible(false);
  if (showing) showing->kill();
  // A pulse cut short would otherwise leave the picture enlarged.
  if (shown) shown->setScale(1);
}
