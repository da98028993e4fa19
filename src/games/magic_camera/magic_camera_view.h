#pragma once

#include <QGraphicsObject>
#include <QImage>
#include <QSizeF>

// The camera area: the camera's picture stretched over it (mirrored for a front camera),
// with the masks, effects and the placeholder as its children.
class MagicCameraView : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(bool showing_picture READ showing_picture)

 public:
  static constexpr double CORNER = 22.0;

  explicit MagicCameraView(QGraphicsItem* parent);

  void set_size(const QSizeF& size);
  QSizeF size() const { return area; }
  void set_frame(const QImage& frame, bool mirrored);
  void clear_frame();
  bool showing_picture() const { return !picture.isNull(); }

  QRectF boundingRect() const override { return QRectF(QPointF(0, 0), area); }
  QPainterPath shape() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QSizeF area;
  QImage picture;
  bool mirror = false;
};
