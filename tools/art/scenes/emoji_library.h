#pragma once

#include <QHash>
#include <QImage>
#include <QMap>
#include <QRectF>
#include <QString>

class QPainter;

// Renders the flat emoji drawings, optionally with some of their colours swapped,
// and places them by the bottom centre of what they actually draw.
class EmojiLibrary {
 public:
  using Recolour = QMap<QString, QString>;

  explicit EmojiLibrary(QString folder);

  // The drawing rendered into a square image of `side` pixels.
  QImage render(const QString& name, int side, const Recolour& recolour = {});

  // The visible part only, `height` pixels tall.
  QImage cut(const QString& name, qreal height, const Recolour& recolour = {});

  // The part of the square (as fractions 0..1) that holds visible pixels.
  QRectF content_box(const QString& name, const Recolour& recolour = {});

  // Draws the visible part `height` pixels tall with its bottom centre at `base`.
  void draw_standing(QPainter& p, const QString& name, QPointF base, qreal height, bool flip = false,
                     const Recolour& recolour = {}, qreal opacity = 1.0);

  // Draws the visible part fitted (aspect kept) and centred into `box`.
  void draw_fitted(QPainter& p, const QString& name, const QRectF& box, bool flip = false,
                   const Recolour& recolour = {}, qreal opacity = 1.0);

  bool has(const QString& name) const;

 private:
  QByteArray source(const QString& name, const Recolour& recolour);
  QString key(const QString& name, const Recolour& recolour) const;

  QString folder;
  QHash<QString, QByteArray> sources;
  QHash<QString, QRectF> boxes;
};
