#pragma once

#include <QGraphicsObject>
#include <QImage>
#include <QSizeF>

// The camera area: the camera's picture over it (made at the area's size and already
// mirrored for a front camera by the camera source; another size is stretched), with the
// masks, effects and the placeholder as its children.
class MagicCameraView : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(bool showing_picture READ showing_picture)

 public:
  static constexpr double CORNER = 22.0;

  explicit MagicCameraView(QGraphicsItem* parent);

  void set_size(const QSizeF& size);
  QSizeF size() const { return area; }
  void set_frame(const QImage& frame);
  void clear_frame();
  bool showing_picture() const { return !picture.isNull(); }

  QRectF boundingRect() const override { return QRectF(QPointF(0, 0), area); }
  QPainterPath shape() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 signals:
  void size_changed();

 private:
  QSizeF area;
  QImage picture;
};
