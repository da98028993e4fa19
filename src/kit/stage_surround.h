#pragma once

#include <QGraphicsItem>
#include <QPixmap>

class Picture;

// Continues a stage's background past the stage's edges, so a window wider or taller than
// the stage shows one unbroken picture. Beside each edge the picture goes on in mirror image,
// meeting it pixel for pixel, so a tree the edge would cut goes on as its own reflection;
// farther out the reflection fades softly into the colours along that edge, so the eye
// reads it as the picture's surroundings rather than a second copy. It is a child of the
// stage's background picture, drawn behind it, and follows its pixmap, so a new level's
// background needs nothing more. Sides the window does not show cost nothing.
class StageSurround : public QGraphicsItem {
 public:
  // How much of the faded edge colour lies over the reflection at its farthest, and over
  // what distance (a share of the stage's shorter side) it fades in.
  static constexpr double FADE = 0.55;
  static constexpr double FADE_LENGTH = 0.2;

  explicit StageSurround(Picture* background);

  // The picture's rectangle grown by its own size on every side.
  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  struct Band {
    QPixmap pixmap;
    qint64 source = 0;
    QSize stage;  // the stage's size in device pixels the band was made for
  };
  // The band of `depth` device pixels beside side `index`, made once per picture and size.
  const QPixmap& band(int index, const QSize& stage, int depth, qreal ratio);

  Band bands[4];
};
