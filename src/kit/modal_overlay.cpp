#include "kit/modal_overlay.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "kit/forest_ui.h"
#include "kit/panel.h"

namespace {
// The shade reaches past the stage so that the bars of wide or tall windows darken too.
constexpr double SHADE_REACH = 4000;
}  // namespace

ModalOverlay::ModalOverlay(QGraphicsItem* stage, double opacity, const QSizeF& card_size)
    : QGraphicsObject(stage), shade_opacity(opacity) {
  setAcceptedMouseButtons(Qt::AllButtons);
  setAcceptHoverEvents(true);  // no hover looks under the card either
  const QPointF corner((STAGE_SIZE.width() - card_size.width()) / 2,
                       (STAGE_SIZE.height() - card_size.height()) / 2);
  setZValue(Z);
  card_panel = ForestUI::panel(this, QRectF(corner, card_size), ForestUI::PAPER);
  hide();
}

QRectF ModalOverlay::card_rect() const { return card_panel->rect(); }

void ModalOverlay::open() { show(); }

void ModalOverlay::close() { hide(); }

QRectF ModalOverlay::boundingRect() const {
  return QRectF(-SHADE_REACH, -SHADE_REACH, STAGE_SIZE.width() + 2 * SHADE_REACH,
                STAGE_SIZE.height() + 2 * SHADE_REACH);
}

void ModalOverlay::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  QColor shade = SHADE;
  shade.setAlphaF(shade_opacity);
  painter->fillRect(boundingRect(), shade);
}

void ModalOverlay::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  // Taken, so the press reaches nothing under the shade.
  event->accept();
}
