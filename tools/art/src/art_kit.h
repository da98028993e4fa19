// Small picture helpers shared by the art tools: SVG rendering, alpha trimming, soft shadows.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

namespace art {

// Root of the repository (the tools are run from it or get it through ZELVORY_SOURCE).
QString repo_root();
// Folder of the flat emoji drawings installed by npm.
QString emoji_dir();
// Full path of an emoji drawing by its file stem ("fox" -> .../flat/fox.svg).
QString emoji_path(const QString& stem);

// Renders an SVG into a transparent image of `size`; `crop` picks a part of the view box
// in fractions (0..1) so that this part fills the image. rsvg-convert is used on request,
// for the few drawings QtSvg gets wrong.
QImage render_svg(const QString& path, QSize size, QRectF crop = QRectF(0, 0, 1, 1), bool use_rsvg = false);

// Bounding box of the pixels whose alpha is above `threshold`.
QRect alpha_bounds(const QImage& image, int threshold = 6);
QImage trimmed(const QImage& image, int threshold = 6);

// Blurs the alpha channel (three box passes, close to a Gaussian).
QImage blurred_alpha(const QImage& image, int radius);

// Figure with a soft shadow below it; the result is larger by `margin` on every side.
QImage with_soft_shadow(const QImage& figure, int margin, int blur, QPointF offset, QColor shadow);

// Multiplies a colour into the picture, keeping its alpha.
QImage multiplied(const QImage& image, QColor tint);

QImage scaled_to_long_side(const QImage& image, int long_side);

bool save_png(const QImage& image, const QString& path);

// Mean absolute difference of two same-sized images, 0..255 over all RGBA channels.
double mean_difference(const QImage& a, const QImage& b);

QColor colour(const QString& text, QColor fallback = Qt::white);

}  // namespace art
