#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QPixmap>
#include <QString>

#include "screens/level_tile_state.h"

// One numbered level tile of the level select (named Level_07): its colours, border and
// shadow tell completed, open and locked apart; the featured tile, the next level to play,
// stands out with the widest border and the deepest shadow.
class LevelTile : public QGraphicsObject {
  Q_OBJECT

 public:
  static constexpr qreal WIDTH = 224.0;
  static constexpr qreal HEIGHT = 170.0;

  struct Look {
    QColor face;
    QColor border;
    qreal border_width = 3.0;
    qreal shadow = 8.0;
    QColor mark_color;
    QColor number_color;
  };

  LevelTile(int level, LevelTileState state, bool featured, QColor accent, QString status_text,
            QGraphicsItem* parent = nullptr);

  int level() const { return level_number; }
  LevelTileState state() const { return tile_state; }
  bool featured() const { return is_featured; }
  const QString& status_text() const { return status; }
  QString mark_text() const;
  bool lit() const { return hovered || held; }  // an open tile lightens under the finger
  // A locked tile takes no presses. It stays an enabled item only so that the view still
  // shows its forbidden-sign cursor, which Qt hides on disabled items.
  bool is_disabled() const { return tile_state == LevelTileState::locked; }
  Look look() const;

  // The object name of a level's tile: two digits at least (Level_07, Level_12).
  static QString name_for(int level);

  void set_held(bool on);
  // A picture shown on the tile above its caption, the number moving to the corner.
  void set_picture(const QPixmap& picture);
  bool has_picture() const { return !shown_picture.isNull(); }
  // A tile that keeps zooming (up to `largest_zoom`) is drawn once into a picture of its own
  // at the largest size it reaches in the window (`device_scale` pixels per unit) and zoomed
  // from there; a still tile's picture follows the window's pixels exactly.
  void cache_for_zoom(qreal device_scale, qreal largest_zoom);
  // The picture a zooming tile is drawn from (null when the tile draws itself); for tests.
  QPixmap zoom_picture() const { return zoomed; }

  QRectF boundingRect() const override;
  QPainterPath shape() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 signals:
  void chosen(int level);

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
  void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
  void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

 private:
  void paint_tile(QPainter* painter) const;

  int level_number;
  LevelTileState tile_state;
  bool is_featured;
  QColor accent;
  QString status;
  bool hovered = false;
  bool held = false;
  qreal zoom_pixels = 0.0;  // pixels per unit of the zoom picture, 0 without one
  QPixmap zoomed;
  bool zoomed_lit = false;  // the look the zoom picture shows
  QPixmap shown_picture;
};
