/*
 * Sends the item holding the mouse grab a made-up left-button release, then takes the grab away if
 * the item still has it.
 */
#include "screens/hub_swipe_release.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

void HubSwipeRelease::release_pressed_control(QGraphicsScene* scene) {
  if (!scene) return;
  QGraphicsItem* grabber = scene->mouseGrabberItem();
  if (!grabber) return;
  const QPointF far_away(-1e6, -1e6);
  QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
  release.setButton(Qt::LeftButton);
  release.setButtons(Qt::NoButton);
  release.setScenePos(far_away);
  release.setPos(grabber->mapFromScene(far_away));
  scene->sendEvent(grabber, &release);
  // Sending straight to the item skips the scene's own release handling, which would have ended
  // the grab.
  if (scene->mouseGrabberItem() == grabber) grabber->ungrabMouse();
}
