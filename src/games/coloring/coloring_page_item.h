#pragma once
// The page as the child sees it: the painted copy scaled into its displayed size, under a
// pointing hand. Its own units are the displayed page's, origin at its top-left corner, so
// a touch maps straight onto the page whatever pop or wobble the item is playing.

#include <QGraphicsObject>
#include <QImage>
#include <QPixmap>

class ColoringPageItem : public QGraphicsObject {
  Q_OBJECT
 public:
  explicit ColoringPageItem(QGraphicsItem* parent);

  // The displayed rectangle in the parent's units (the page fitted into its area).
  void set_display(const QRectF& rect);
  QSizeF shown_size() const { return size; }
  void show_image(const QImage& image);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  QSizeF size;
  QPixmap picture;
};
