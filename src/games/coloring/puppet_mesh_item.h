#pragma once
// The puppet's body: the cut-out animal as a textured triangle mesh, bent every frame.
// QPainter has no textured triangles, so the mesh is filled here on the CPU, straight into
// a picture of the device pixels it covers, and drawn with one unscaled drawImage. That is
// one small upload on the OpenGL view and one blit on the raster view. The texture is
// resampled once to the scale the view shows it at, and grid cells with nothing of the
// animal in them are never filled.

#include <QGraphicsItem>
#include <QImage>
#include <array>
#include <vector>

#include "games/coloring/puppet_motion.h"

class PuppetMeshItem : public QGraphicsItem {
 public:
  // `actor`: the cut-out animal, 900 x 900. Local units are its pixels.
  PuppetMeshItem(QGraphicsItem* parent, const QImage& actor, int kind);

  void set_time(double t);
  const std::array<QPointF, PuppetMotion::VERTICES>& vertices() const { return moved; }

  // Fills the mesh into `target` (ARGB32 premultiplied, cleared by the caller): device
  // pixels per picture pixel `k`, local point `corner` at the target's (0, 0).
  void rasterize(QImage& target, double k, QPointF corner);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  void prepare_texture(double k);

  QImage source;
  int kind;
  std::array<QPointF, PuppetMotion::VERTICES> moved{};
  std::vector<bool> cell_used;  // per triangle pair: the cell shows some of the animal
  QRectF bounds;
  QImage texture;  // the actor at texture_scale, premultiplied
  double texture_scale = 0;
  QImage frame;  // reused between frames
};
