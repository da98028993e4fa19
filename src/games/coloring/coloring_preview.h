#pragma once
// What "✨ Оживить" opens until the living page and the puppet exist: the painted page on a
// plain card over the stage. A tap anywhere closes it.

#include <QImage>

#include "kit/modal_overlay.h"

class Label;
class Picture;

class ColoringPreview : public ModalOverlay {
  Q_OBJECT
 public:
  static constexpr QSizeF CARD_SIZE{860, 800};
  static inline const QString HINT_TEXT = "Нажми, чтобы рисовать дальше";

  ColoringPreview(QGraphicsItem* stage, const QImage& painted, const QString& caption);
  void _close();

 signals:
  void closed();

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  bool closing = false;
};
