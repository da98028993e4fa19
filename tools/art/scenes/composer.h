#pragma once

#include "scene_canvas.h"

#include <QHash>
#include <QString>

// A picture built over a cropped level background, with the catalogue's animal
// cut-outs (or, where one is missing, the set's own drawing) standing on it.
class Composer : public SceneCanvas {
 public:
  Composer(EmojiLibrary& library, const QString& root, int width, int height, std::uint32_t seed);

  // The background `name` laid over the whole picture from the part `source` of it.
  void backdrop(const QString& name, const QRectF& source);
  void cover(const QImage& picture, const QRectF& source);

  // An animal of the catalogue ("mammals/fox") standing on `base`, `height` tall.
  void animal(const QString& path, QPointF base, qreal height, bool flip = false, qreal rotation = 0,
              qreal shadow = 0.24);
  // Any packaged cut-out by its path under assets/ ("families/fox-baby").
  void figure(const QString& path, QPointF base, qreal height, bool flip = false, qreal rotation = 0,
              qreal shadow = 0.24);
  // A drawing of the set with a soft drop shadow, standing on `base`.
  void thing(const QString& spec, QPointF base, qreal height, bool flip = false, qreal rotation = 0,
             qreal shadow = 0.22);
  void picture(const QImage& image, QPointF base, qreal height, bool flip, qreal rotation, qreal shadow);

  // A checked picnic cloth lying on the grass, seen from the side.
  void picnic_cloth(QPointF centre, qreal rx, qreal ry);
  // Round logs piled into a low wall, as a beaver builds it.
  void log_pile(const QRectF& area, int rows);

  // A soft wash over everything so a subject drawn afterwards stands out.
  void veil(const QColor& colour, qreal opacity);

  void save(const QString& relative_path);
  // The catalogue's cut-out trimmed to its drawn part.
  QImage cutout(const QString& path);

 private:
  QString root;
  QHash<QString, QImage> cutouts;
};
