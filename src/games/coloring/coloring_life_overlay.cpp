/*
 * Covers the whole stage with an animated scene in front of the coloring book. The frame loop adds
 * up `elapsed` and passes it to animate() until _close() runs; build_frame() supplies the
 * background, header and back button.
 */
#include "games/coloring/coloring_life_overlay.h"

#include <QGraphicsSceneMouseEvent>

#include "engine/app.h"
#include "engine/frame_loop.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/modal_overlay.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "services/forest_journey.h"

namespace {
const QColor HEADER_PAPER("#fff8e6");
const QColor BACK_COLOR("#dceac6");
}  // namespace

ColoringLifeOverlay::ColoringLifeOverlay(App& app, QGraphicsItem* stage)
    : QGraphicsObject(stage), owner(app) {
  // Above the book's page and its controls.
  setZValue(ModalOverlay::Z);
  setAcceptedMouseButtons(Qt::AllButtons);
  setAcceptTouchEvents(true);
  app.loop().on_process(this, [this](double dt) {
    // The object lives on until deleteLater() takes effect, and frames in between must not animate
    // it.
    if (is_closing) return;
    elapsed += dt;
    animate(elapsed);
  });
}

void ColoringLifeOverlay::build_frame(const QString& background, const QString& title) {
  auto* picture = ForestUI::picture(this, background, QRectF(QPointF(0, 0), STAGE_SIZE));
  picture->set_mode(Picture::Mode::Cover);
  picture->setObjectName("LifeBackground");
  auto* header = ForestUI::panel(this, QRectF(20, 16, 1632, 120), HEADER_PAPER);
  header->setObjectName("LifeHeader");
  auto* label = ForestUI::label(this, title, QRectF(300, 30, 790, 92), 46);
  label->set_font(GameFont::game(46, true));
  label->setObjectName("LifeTitle");
  add_header_button("LifeBackButton", tr(BACK_TEXT), QRectF(40, 36, 250, 80), BACK_COLOR,
                    [this] { _close(); });
  // The journey's "Продолжить историю ›" stands in the corner beside the caption, off the
  // moving friend.
  setProperty(ForestJourney::STORY_BUTTON_PLACE, STORY_BUTTON_RECT);
}

Button* ColoringLifeOverlay::add_header_button(const QString& name, const QString& text, const QRectF& rect,
                                               const QColor& color, std::function<void()> action) {
  Button* button = ForestUI::button(this, text, rect, std::move(action), color, 30);
  button->setObjectName(name);
  return button;
}

// Draws the state at time zero at once, without waiting for the next frame.
void ColoringLifeOverlay::restart() {
  elapsed = 0;
  animate(0);
}

// The flag keeps closed() from being emitted twice. Deletion is deferred because the call can come
// from the back button, a child that is still handling its press.
void ColoringLifeOverlay::_close() {
  if (is_closing) return;
  is_closing = true;
  hide();
  emit closed();
  deleteLater();
}

// The full stage area is what makes presses anywhere reach this item.
QRectF ColoringLifeOverlay::boundingRect() const { return QRectF(QPointF(0, 0), STAGE_SIZE); }

// Draws nothing itself; the child items make up the picture.
void ColoringLifeOverlay::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

// Accepting the press stops it from passing on to the book underneath.
void ColoringLifeOverlay::mousePressEvent(QGraphicsSceneMouseEvent* event) { event->accept(); }
