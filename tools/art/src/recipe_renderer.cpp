/*
 * Paints a recipe's layers onto a large transparent canvas and shrinks the result to its final
 * size, so edges are smoothed on the way down. render_recipe drives the steps: paint_layers picks
 * a painter for each layer by the key it holds, then come trimming, scaling, shadow and padding,
 * in that order. Layer boxes are in canvas units, and one scale factor turns them into working
 * pixels. The layers share a single QPainter, so the painters here save its state and restore it,
 * and no rotation, opacity or blend mode leaks into the next layer.
 */
#include "recipe_renderer.h"

#include "art_kit.h"
#include "body_painter.h"

#include <QFile>
#include <QJsonArray>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr int WORK_LONG_SIDE = 1400;
constexpr int DEFAULT_LONG_SIDE = 640;
// Shared look of every cut-out: a warm, soft shadow a little below the figure.
constexpr double SHADOW_MARGIN = 0.045;
// Margin, blur and drop are fractions of the final long side, so the shadow looks alike at every
// size. At 640 they give a margin of 29 pixels, a blur of 18 and a drop of 10.24.
constexpr double SHADOW_BLUR = 0.028;
constexpr double SHADOW_DROP = 0.016;
const QColor SHADOW_COLOUR(74, 58, 34, 84);

// The four numbers are x, y, width and height, not two corners. A missing value or another count
// of numbers gives the fallback.
QRectF rect_of(const QJsonValue& value, QRectF fallback) {
  const QJsonArray a = value.toArray();
  if (a.size() != 4) return fallback;
  return {a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble()};
}

QString drawing_path(const QString& name) {
  if (name.contains('/')) return repo_root() + "/" + name;
  return emoji_path(name);
}

// An SVG with some fill colours swapped ("none" hides a part) and some of its paths left out
// (counted from 0 in file order), written to a temporary file.
QString recoloured(const QString& path, const QJsonObject& recolor, const QJsonArray& drop,
                   QTemporaryDir& dir) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    qWarning("cannot read drawing %s", qPrintable(path));
    // Falls back to the drawing's own path, so the caller goes on without the swaps.
    return path;
  }
  QString text = QString::fromUtf8(file.readAll());
  // The quotes are part of the search, so a key has to match a whole attribute value: "#fff" does
  // not touch "#ffffff".
  for (auto it = recolor.begin(); it != recolor.end(); ++it)
    text.replace("\"" + it.key() + "\"", "\"" + it.value().toString() + "\"", Qt::CaseInsensitive);
  if (!drop.isEmpty()) {
    QStringList parts = text.split("<path");
    for (const QJsonValue& index : drop) {
      // The first part is the text before the first path, so path 0 sits in part 1. A dropped part
      // keeps what follows its "/>" and its place in the list, so the remaining indexes still
      // count from the original order.
      const int i = index.toInt() + 1;
      if (i > 0 && i < parts.size()) parts[i] = parts[i].mid(parts[i].indexOf("/>") + 2);
    }
    text = parts.first();
    // Splitting removed every "<path". A kept part still begins with the space before its
    // attributes and gets the tag back; a cut part begins after its "/>" and does not.
    for (int i = 1; i < parts.size(); ++i) text += (parts[i].startsWith(' ') ? "<path" : "") + parts[i];
  }
  const QString out = dir.path() + "/recoloured.svg";
  QFile target(out);
  target.open(QIODevice::WriteOnly);
  target.write(text.toUtf8());
  return out;
}

void paint_svg(QPainter& p, const QJsonObject& layer, double scale) {
  const QRectF box = rect_of(layer.value("box"), QRectF(0, 0, 100, 100));
  const QRectF crop = rect_of(layer.value("crop"), QRectF(0, 0, 1, 1));
  QString path = drawing_path(layer.value("svg").toString());
  // Declared out here because the directory is deleted with this object, and the recoloured file
  // in it must still exist when render_svg reads it.
  QTemporaryDir dir;
  if (layer.contains("recolor") || layer.contains("drop_paths"))
    path = recoloured(path, layer.value("recolor").toObject(), layer.value("drop_paths").toArray(), dir);
  // Rendered at the exact pixel size of the box, so the picture is not resampled for size when
  // drawn. A very thin box still gets one pixel.
  const QSize pixels(std::max(1, int(std::lround(box.width() * scale))),
                     std::max(1, int(std::lround(box.height() * scale))));
  QImage image = render_svg(path, pixels, crop, layer.value("rsvg").toBool());
  if (layer.contains("tint")) image = multiplied(image, colour(layer.value("tint").toString()));
  p.save();
  p.setOpacity(layer.value("opacity").toDouble(1.0));
  const QPointF centre = box.center() * scale;
  // These calls act on the picture in reverse order: it is flipped first, then turned, then moved
  // to the middle of its box. A flip therefore does not change the direction of "rot".
  p.translate(centre);
  p.rotate(layer.value("rot").toDouble());
  p.scale(layer.value("flip").toBool() ? -1 : 1, layer.value("flip_v").toBool() ? -1 : 1);
  p.drawImage(QPointF(-pixels.width() / 2.0, -pixels.height() / 2.0), image);
  p.restore();
}

// A picture made earlier in the run (a cut-out reused inside a badge), fitted into its box.
void paint_image(QPainter& p, const QJsonObject& layer, double scale) {
  const QRectF box = rect_of(layer.value("box"), QRectF(0, 0, 100, 100));
  // Read from disk, so the item that makes this picture has to be saved before the one that uses
  // it.
  const QImage image(repo_root() + "/" + layer.value("image").toString());
  if (image.isNull()) {
    qWarning("missing picture %s", qPrintable(layer.value("image").toString()));
    return;
  }
  QSizeF size = image.size();
  // A 640 by 320 picture in a 100 by 100 box at scale 14 becomes 1400 by 700, centred in the box.
  size.scale(box.size() * scale, Qt::KeepAspectRatio);
  p.save();
  p.translate(box.center() * scale);
  p.rotate(layer.value("rot").toDouble());
  p.scale(layer.value("flip").toBool() ? -1 : 1, 1);
  p.drawImage(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), image);
  p.restore();
}

// A radial fill goes before a linear one, and that before a plain colour. Each gradient needs
// exactly two colours, otherwise the next kind is tried.
QBrush brush_of(const QJsonObject& layer, QRectF area) {
  // "radial": [centre, edge], a glow fading out from the middle of the box.
  const QJsonArray radial = layer.value("radial").toArray();
  if (radial.size() == 2) {
    // The edge colour is reached at half the shorter side and carries on beyond it, so an edge
    // that is not transparent fills the corners.
    QRadialGradient g(area.center(), std::min(area.width(), area.height()) / 2);
    g.setColorAt(0, colour(radial[0].toString()));
    g.setColorAt(1, colour(radial[1].toString()));
    return g;
  }
  const QJsonArray gradient = layer.value("gradient").toArray();
  if (gradient.size() == 2) {
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, colour(gradient[0].toString()));
    g.setColorAt(1, colour(gradient[1].toString()));
    return g;
  }
  return colour(layer.value("color").toString(), Qt::white);
}

void paint_shape(QPainter& p, const QJsonObject& layer, double scale) {
  const QRectF box = rect_of(layer.value("box"), QRectF(0, 0, 100, 100));
  const QRectF area(box.topLeft() * scale, box.size() * scale);
  const QString shape = layer.value("shape").toString();
  // An unknown shape name leaves the path empty, and nothing is drawn.
  QPainterPath path;
  if (shape == "ellipse")
    path.addEllipse(area);
  else if (shape == "rrect") {
    const double r = layer.value("radius").toDouble(10) * scale;
    path.addRoundedRect(area, r, r);
  } else if (shape == "polygon") {
    const QJsonArray points = layer.value("points").toArray();
    // Points are x, y pairs in canvas units, not relative to the box. The box still sets the
    // turning centre and the span of a gradient, so it should surround the points.
    for (int i = 0; i + 1 < points.size(); i += 2) {
      const QPointF pt(points[i].toDouble() * scale, points[i + 1].toDouble() * scale);
      if (i == 0)
        path.moveTo(pt);
      else
        path.lineTo(pt);
    }
    path.closeSubpath();
  }
  p.save();
  p.translate(area.center());
  p.rotate(layer.value("rot").toDouble());
  p.translate(-area.center());
  p.setPen(Qt::NoPen);
  if (layer.contains("ring")) {
    // The ring is centred on the outline, so half its width falls outside the box.
    QPen pen(colour(layer.value("ring").toString()));
    pen.setWidthF(layer.value("ring_width").toDouble(3) * scale);
    p.setPen(pen);
  }
  p.setBrush(brush_of(layer, area));
  p.setOpacity(layer.value("opacity").toDouble(1.0));
  // "atop" paints only over what is already drawn (stripes on a fish, spots on a fawn).
  // "erase" cuts the shape out of what is drawn (the gap of a broken bridge).
  const QString mode = layer.value("mode").toString();
  if (mode == "atop") p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  // Just the alpha of the brush counts here: the default white cuts fully, while a
  // half-transparent colour or a lower opacity leaves part of the picture.
  if (mode == "erase") p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
  p.drawPath(path);
  p.restore();
}

void paint_text(QPainter& p, const QJsonObject& layer, double scale) {
  const QRectF box = rect_of(layer.value("box"), QRectF(0, 0, 100, 30));
  QFont font(layer.value("font").toString("Comfortaa"));
  font.setWeight(QFont::Bold);
  font.setPixelSize(int(layer.value("size").toDouble(20) * scale));
  font.setLetterSpacing(QFont::PercentageSpacing, layer.value("spacing").toDouble(100));
  QPainterPath path;
  path.addText(0, 0, font, layer.value("text").toString());
  const QRectF bounds = path.boundingRect();
  const QRectF area(box.topLeft() * scale, box.size() * scale);
  // The text is scaled up or down until it fills the box one way, so the box and not "size" sets
  // how large it ends up. Outlines of 400 by 100 in an area of 1400 by 420 allow 3.5 and 4.2, and
  // the smaller is taken.
  const double fit = std::min(area.width() / bounds.width(), area.height() / bounds.height());
  QTransform t;
  t.translate(area.center().x(), area.center().y());
  t.scale(fit, fit);
  t.translate(-bounds.center().x(), -bounds.center().y());
  path = t.map(path);
  p.save();
  // The stroke goes under the fill, so its outer half is what shows around the letters. It is
  // added after the fitting, so its width is not changed by the fit but reaches past the measured
  // bounds.
  if (layer.contains("stroke")) {
    QPen pen(colour(layer.value("stroke").toString()));
    pen.setWidthF(layer.value("stroke_width").toDouble(2) * scale);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(colour(layer.value("stroke").toString()));
    p.drawPath(path);
  }
  p.setPen(Qt::NoPen);
  // A gradient spans the fitted letters rather than the whole box.
  p.setBrush(brush_of(layer, path.boundingRect()));
  p.drawPath(path);
  p.restore();
}

}  // namespace

QImage paint_layers(const QJsonObject& recipe, int work_long_side) {
  const QJsonArray canvas = recipe.value("canvas").toArray({100, 100});
  const double cw = canvas[0].toDouble(100), ch = canvas[1].toDouble(100);
  // Pixels per canvas unit: a canvas of 100 by 50 with a long side of 1400 gives 14, and an image
  // of 1400 by 700.
  const double scale = work_long_side / std::max(cw, ch);
  QImage image(int(std::lround(cw * scale)), int(std::lround(ch * scale)),
               QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels until it is filled.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  for (const QJsonValue& value : recipe.value("layers").toArray()) {
    const QJsonObject layer = value.toObject();
    // The first key found decides the kind, so a layer with both "svg" and "shape" is painted as a
    // drawing.
    if (layer.contains("svg"))
      paint_svg(p, layer, scale);
    else if (layer.contains("shape"))
      paint_shape(p, layer, scale);
    else if (layer.contains("body"))
      paint_body(p, layer,
                 QRectF(rect_of(layer.value("box"), {}).topLeft() * scale,
                        rect_of(layer.value("box"), {}).size() * scale));
    else if (layer.contains("image"))
      paint_image(p, layer, scale);
    else if (layer.contains("text"))
      paint_text(p, layer, scale);
  }
  return image;
}

QImage render_recipe(const QJsonObject& recipe) {
  const int long_side = recipe.value("long").toInt(DEFAULT_LONG_SIDE);
  QImage work = paint_layers(recipe, WORK_LONG_SIDE);
  // Trimming comes before scaling, so the figure itself fills the final size, however much empty
  // canvas lay around it.
  if (recipe.value("trim").toBool(true)) work = trimmed(work);
  const bool shadow = recipe.value("shadow").toBool(true);
  const int margin = shadow ? int(std::lround(long_side * SHADOW_MARGIN)) : 0;
  // Leaves room for the margin on both sides: 640 - 2 * 29 = 582.
  QImage figure = scaled_to_long_side(work, long_side - 2 * margin);
  if (shadow)
    figure = with_soft_shadow(figure, margin, int(std::lround(long_side * SHADOW_BLUR)),
                              QPointF(0, long_side * SHADOW_DROP), SHADOW_COLOUR);
  // Extra room on chosen sides, in fractions of the figure (e.g. babies drawn smaller).
  const QJsonArray pad = recipe.value("pad").toArray();
  // Sides are left, top, right, bottom. The padding is added after the shadow and goes beyond
  // "long": a top pad of 0.5 on a 640 by 400 picture makes it 640 by 600.
  if (pad.size() == 4) {
    const int l = int(pad[0].toDouble() * figure.width()), t = int(pad[1].toDouble() * figure.height());
    const int r = int(pad[2].toDouble() * figure.width()), b = int(pad[3].toDouble() * figure.height());
    QImage padded(figure.width() + l + r, figure.height() + t + b, QImage::Format_ARGB32_Premultiplied);
    padded.fill(Qt::transparent);
    QPainter p(&padded);
    p.drawImage(l, t, figure);
    p.end();
    figure = padded;
  }
  return figure;
}

// Names come in layer order, with repeats and repository paths left in; the caller sorts those
// out.
QStringList drawings_of(const QJsonObject& recipe) {
  QStringList names;
  for (const QJsonValue& value : recipe.value("layers").toArray())
    if (value.toObject().contains("svg")) names.append(value.toObject().value("svg").toString());
  return names;
}

}  // namespace art
