#pragma once

#include <QGraphicsObject>
#include <QPixmap>

// A packaged picture in a rectangle: kept in proportion and centred (Fit), covering the
// rectangle and cropped (Cover), or stretched to it (Stretch). Touches pass through. A
// picture that cannot be loaded shows nothing and keeps its place.
//
// Scaling a large picture on every paint is what a still screen would spend its time on,
// so the picture keeps a copy at the size it is drawn in the window, made once that size
// has held for two paints in a row (a picture that is being zoomed is drawn directly).
class Picture : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(QRectF rect READ rect)
  // The packaged path shown (empty for a picture made in code); automated runs report it.
  Q_PROPERTY(QString picture READ path)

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

  // The copy at window size, once made (null before); for tests.
  QPixmap window_copy() const { return scaled; }

 private:
  void set_image(const QPixmap& pixmap);
  bool paint_window_copy(QPainter* painter, const QRectF& target);

  QString source;
  QPixmap image;
  QPixmap scaled;          // image at the device size last drawn, or null
  QSize asked;             // the device size of the last direct paint
  qint64 scaled_from = 0;  // cacheKey of the image scaled
  QRectF area;
  Mode mode;
  bool mirror = false;
};
