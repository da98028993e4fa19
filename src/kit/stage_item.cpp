/*
 * Builds a bare container whose flag lets Qt skip painting it.
 */
#include "kit/stage_item.h"

StageItem::StageItem(const QSizeF& size, QGraphicsItem* parent) : QGraphicsObject(parent), base(size) {
  setAcceptedMouseButtons(Qt::NoButton);
  setFlag(QGraphicsItem::ItemHasNoContents);
}
