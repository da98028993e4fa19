#pragma once

#include <QGraphicsObject>
#include <QPixmap>

// A packaged picture in a rectangle: kept in proportion and centred (Fit), covering the
// rectangle and cropped (Cover), or stretched to it (Stretch). Touches pass through. A
// picture that cannot be loaded shows nothing and keeps its place.
class Picture : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(QRectF rect READ rect)

 public:
  enum class Mode { Fit, Cover, Stretch };

  Picture(QGraphicsItem* parent, const QString& path, const QRectF& rect, Mode mode = Mode::Fit);

  QString path() const { return source; }
  void set_path(const QString& path);
  void set_pixmap(const QPixmap& pixmap);
  QPixmap pixmap() const { return image; }
  QRectF rect() const { return area; }
  void set_rect(const QRectF& rect);
  void set_mode(Mode mode);
  void set_mirrored(bool mirrored);
  bool loaded() const { return !image.isNull(); }
  // Where the picture is drawn inside the rectangle (Fit), in item units.
  QRectF drawn_rect() const;

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QString source;
  QPixmap image;
  QRectF area;
  Mode mode;
  bool mirror = false;
};
