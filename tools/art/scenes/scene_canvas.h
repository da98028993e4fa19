#pragma once

#include "emoji_library.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// One picture being composed: the image, a painter on it, the shared drawings and a
// seeded random source, so the same seed always paints the same picture.
class SceneCanvas {
 public:
  SceneCanvas(EmojiLibrary& library, int width, int height, std::uint32_t seed);

  QImage& image() { return picture; }
  QPainter& painter() { return *p; }
  int width() const { return picture.width(); }
  int height() const { return picture.height(); }
  EmojiLibrary& library() { return emoji; }
  QImage finish();

  // Random numbers that do not depend on the standard library's distributions.
  qreal random(qreal low, qreal high);
  int random_int(int low, int high_inclusive);
  // Lets a drawing that uses random numbers be repeated exactly (for wrapping copies).
  std::uint64_t random_state() const { return state; }
  void set_random_state(std::uint64_t value) { state = value; }

  // Sky and light.
  void sky(const QColor& top, const QColor& bottom, qreal bottom_y);
  void glow(QPointF centre, qreal radius, const QColor& colour);
  void cloud(QPointF centre, qreal width, qreal opacity = 0.95, const QColor& colour = QColor("#fffdf6"));
  void sun(QPointF centre, qreal radius);

  // A rolling band of land from a wavy top edge down to the bottom of the picture.
  QPainterPath hill_path(qreal base_y, qreal amplitude, qreal waves, qreal phase, qreal bottom_y = -1) const;
  void hill(qreal base_y, qreal amplitude, qreal waves, qreal phase, const QColor& top, const QColor& bottom,
            qreal rim = 0.0);
  void fill_path(const QPainterPath& path, const QColor& top, const QColor& bottom);
  // Low-contrast light patches and blades that make a meadow feel soft, not flat.
  void meadow_texture(const QPainterPath& area, const QColor& light, const QColor& dark, int blades);

  // Soft shadows.
  void ground_shadow(QPointF centre, qreal width, qreal height, qreal opacity = 0.22);
  static void blur_alpha(QImage& image, int radius);
  void soft_shadow_of(const QImage& sprite, const QRectF& target, QPointF offset, qreal opacity, int radius);

  // Drawings from the set, shaded softly: lighter at the top left, warmer in the shade.
  void sprite(const QString& name, QPointF base, qreal height, bool flip = false,
              const EmojiLibrary::Recolour& recolour = {}, qreal shade = 0.18, qreal shadow = 0.0,
              const QColor& haze = QColor(), qreal haze_amount = 0.0);

  // Trees drawn here (not in the set) in the same flat style.
  void birch(QPointF base, qreal height, const QColor& leaves, qreal haze_amount = 0.0,
             const QColor& haze = QColor());
  void round_tree(QPointF base, qreal height, const QColor& leaves, const QColor& trunk,
                  qreal haze_amount = 0.0, const QColor& haze = QColor());
  void pine(QPointF base, qreal height, const QColor& needles, qreal haze_amount = 0.0,
            const QColor& haze = QColor());
  void bush(QPointF base, qreal width, const QColor& leaves, qreal haze_amount = 0.0,
            const QColor& haze = QColor());
  void grass_tuft(QPointF base, qreal height, const QColor& colour);
  void stone(QPointF base, qreal width, const QColor& colour, bool moss = false);

  // Paints into a transparent layer that is hazed toward `haze` before it is laid on.
  void layer(const std::function<void()>& paint, const QColor& haze = QColor(), qreal amount = 0.0);
  // Paints through a hazed layer when amount > 0, straight onto the picture otherwise.
  void hazed(const std::function<void()>& paint, const QColor& haze, qreal amount);

  // Softer colours for the bright flowers of the set; "tulip:coral" picks a variant.
  static EmojiLibrary::Recolour flower_colours(const QString& spec, QString& name);
  void flower(const QString& spec, QPointF base, qreal height, bool flip = false);

  static QColor mix(const QColor& a, const QColor& b, qreal t);

 private:
  void shade_sprite(QImage& sprite, qreal strength);
  static void haze_image(QImage& image, const QColor& haze, qreal amount);

  EmojiLibrary& emoji;
  QImage picture;
  std::unique_ptr<QPainter> p;
  std::uint64_t state;
};
