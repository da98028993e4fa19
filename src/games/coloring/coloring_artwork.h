#pragma once
// Pictures made from a child's coloured page, for the album, the meadow and the camera
// frame: the page filled with its saved colours and decorated with the journey's stickers
// and pattern, and the animal cut out of it. Stateless; every call returns a new picture.
//
// A page without a readable run file comes back uncoloured and undecorated; a sticker whose
// picture cannot be loaded is skipped; without the journey nothing is decorated. A page
// picture that cannot be loaded gives a null picture.

#include <QColor>
#include <QImage>
#include <QJsonObject>
#include <QPoint>
#include <QPointF>

#include "engine/settings_dict.h"

class App;
struct WorldState;

class ColoringArtwork {
 public:
  // Where the coloring book shows a page, in stage units.
  static constexpr QRectF PAGE_AREA{42, 170, 1098, 618};
  static constexpr double STICKER_BOX = 115;
  static inline const QString PATTERN_DEFAULT_COLOR = "#ed5a54";
  static constexpr double PATTERN_OPACITY = 0.4;
  static constexpr int PATTERN_COLUMNS = 8;
  static constexpr int PATTERN_MARKS = 24;
  static constexpr double PAPER_LIMIT = 0.94;
  static constexpr double MARGIN = 0.08;

  // The page of `level` (a record of the coloring level file) with `colors` (region id →
  // colour), then the stickers and pattern `journey` keeps for the level's "number".
  static QImage render_page(const QJsonObject& level, const SettingsDict& colors,
                            const WorldState* journey = nullptr);
  // The page as the child left it: the colours the progress store keeps for the level's
  // "number" and the journey's stickers and pattern. Every picture of a page is made here.
  static QImage render_page(App& app, const QJsonObject& level);
  // The animal alone: paper the child left white and the outer columns become transparent.
  // With the uncoloured page `blank` (same size), a pixel is paper only where it is still
  // as on that page, so a region painted in the palest colour (cream) stays; without it,
  // every near-white pixel counts as paper.
  static QImage actor_image(const QImage& source, const QImage& blank = {});
  // The page of `level` before any colour.
  static QImage blank_page(const QJsonObject& level);
  // Draws the stickers and pattern of level `number` onto `image` (RGBA8888) in place.
  static void _apply_decoration(QImage& image, int number, const WorldState* journey);

  // The page placement of the coloring book for a page of `size` pixels.
  static double page_factor(QSize size);
  static QPointF page_offset(QSize size);
  // The page pixel under stage point `stage`, each coordinate cut toward zero.
  static QPoint page_pixel(QPointF stage, QSize size);
  // The run file beside a page picture.
  static QString runs_path(const QString& texture);
  // `color` with straight `alpha` (0 to 255) over the pixel at (x, y) of an RGBA8888 picture.
  static void blend_pixel(QImage& image, int x, int y, QColor color, int alpha);
};
