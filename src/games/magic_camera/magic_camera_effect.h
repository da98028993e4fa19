#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>
#include <QString>
#include <array>

class QPainter;

// One animated effect around one face on the camera area: tears, a rainbow from the mouth,
// rising hearts, circling stars, falling confetti or rising bubbles. Everything is drawn
// from lines, circles and polygons computed from the elapsed time, so every piece loops
// forever with nothing stored. Touches pass through.
class MagicCameraEffect : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(QString effect READ current_effect)

 public:
  static const std::array<QColor, 7> RAINBOW;

  MagicCameraEffect(QGraphicsItem* parent, const QSizeF& size);

  void set_effect(const QString& value);
  void set_pose(const QPointF& center, double width, double height, double roll, bool active);
  void set_size(const QSizeF& size);
  // The frame's elapsed seconds; a visible overlay is redrawn.
  void advance_time(double dt);

  QString current_effect() const { return effect; }
  QPointF face_center_value() const { return face_center; }
  double elapsed_seconds() const { return elapsed; }
  bool pose_visible_value() const { return pose_visible; }
  void set_elapsed(double seconds) { elapsed = seconds; }

  // One shape of the effect as it is now, in the overlay's units: a line from `a` to `b`
  // (`size` its width), a circle, star or heart at `a` (`size` its radius or size), or a
  // band or ring through `points` (`size` the line width).
  struct Mark {
    enum class Kind { Line, Circle, Star, Heart, Band, Ring };
    Kind kind;
    QPointF a;
    QPointF b;
    double size;
    QColor colour;
    QPolygonF points;
  };
  // The shapes at `elapsed`, in drawing order; none without a face or with "none".
  QList<Mark> marks() const;
  // Draws the effect as it is at `elapsed` on an area of `area`.
  void draw(QPainter* painter) const;

  QRectF boundingRect() const override { return QRectF(QPointF(0, 0), area); }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  void refresh_visibility();
  QPointF face_point(double sideways, double down) const;
  QPointF turned(const QPointF& offset) const;

  QSizeF area;
  QString effect = QStringLiteral("none");
  QPointF face_center{0.5, 0.5};
  double face_width = 0.3;
  double face_height = 0.45;
  double face_roll = 0.0;
  bool pose_visible = false;
  double elapsed = 0.0;
};
