#pragma once
// A won decoration standing on the meadow: the drawn decoration that a finger can press.
// A press and a release on its box emit pressed(). While the arrange mode drags it, its
// drag item takes the pointer first and the press never reaches it. The selected one stands
// on a soft glow; in the arrange mode every one shows a dashed frame, the sign it can move.

#include <QRectF>

#include "kit/forest_decoration.h"

class MeadowOrnament : public ForestDecoration {
  Q_OBJECT
  Q_PROPERTY(QRectF rect READ rect)

 public:
  MeadowOrnament(FrameLoop& loop, const QString& kind, QGraphicsItem* parent = nullptr);

  QRectF rect() const { return QRectF(0, 0, BOX_SIZE, BOX_SIZE); }
  // Its centre in its parent's units.
  QPointF centre() const { return pos() + rect().center(); }
  void set_centre(const QPointF& centre) { setPos(centre - rect().center()); }
  QPainterPath shape() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  bool selected() const { return is_selected; }
  void set_selected(bool value);
  void set_arranging(bool value);

 signals:
  void pressed();

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  bool held = false;
  bool is_selected = false;
  bool arranging = false;
};
