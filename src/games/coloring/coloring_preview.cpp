/*
 * Lays the painted picture, a caption and a hint on a modal card, opens it at once and closes it
 * on a press. The closing flag lets closed go out a single time, however many presses follow.
 */
#include "games/coloring/coloring_preview.h"

#include <QGraphicsSceneMouseEvent>

#include "kit/forest_ui.h"
#include "kit/label.h"
#include "kit/picture.h"

ColoringPreview::ColoringPreview(QGraphicsItem* stage, const QImage& painted, const QString& caption)
    : ModalOverlay(stage, 0.34, CARD_SIZE) {
  setObjectName("PuppetView");
  const QRectF card = card_rect();
  auto* picture = ForestUI::picture(this, QString(), card.adjusted(40, 36, -40, -150));
  picture->set_pixmap(QPixmap::fromImage(painted));
  picture->setObjectName("PuppetPicture");
  ForestUI::label(this, caption, QRectF(card.left() + 30, card.bottom() - 140, card.width() - 60, 56), 36);
  ForestUI::label(this, HINT_TEXT, QRectF(card.left() + 30, card.bottom() - 78, card.width() - 60, 44), 24,
                  QColor("#6f8a6a"));
  open();
}

void ColoringPreview::_close() {
  if (closing) return;
  closing = true;
  close();
  emit closed();
  // Deletion waits for the event loop because the item's own mousePressEvent may still be running.
  deleteLater();
}

void ColoringPreview::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  event->accept();
  _close();
}
