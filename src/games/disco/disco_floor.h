#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRandomGenerator>
#include <array>

class DiscoRhythm;
class FrameLoop;
class Label;
class Picture;
class PictureButton;

// The dance floor: light beams from the disco ball, two rows of glowing tiles, twelve fixed
// sparkles, the ball and the moon glow behind it, and the five dancers with their names.
// Everything is in floor units (the floor's own rectangle, SIZE); the screen calls dance()
// once a frame with the rhythm and the floor moves with it.
class DiscoFloor : public QGraphicsObject {
  Q_OBJECT

 public:
  static constexpr QSizeF SIZE{1120, 550};
  static constexpr int DANCERS = 5;
  static constexpr int FIXED_SPARKLES = 12;
  static constexpr double SPECIAL_MOVE_SECONDS = 1.35;
  static constexpr double SPARKLE_SECONDS = 0.85;
  static inline const std::array<QColor, 5> FLOOR_COLORS = {
      QColor("#f0b84e"), QColor("#65c5b0"), QColor("#e182a5"), QColor("#72a4d8"), QColor("#a88bd0")};
  struct Dancer {
    QString name;  // Russian, as the control is named; shown through tr()
    QString picture;
  };
  static const std::array<Dancer, DANCERS> ANIMALS;

  DiscoFloor(QGraphicsItem* parent, FrameLoop& loop);

  // One frame: `dancing` while a song sounds; without a song the dancers settle on their
  // places within a moment and the floor rests, drawing nothing until something moves again.
  // `elapsed` is the time since the screen opened.
  void dance(const DiscoRhythm& rhythm, bool dancing, double elapsed);
  // A short special move of every dancer (a new song), dancer i for 0.55 + 0.06 i seconds.
  void greet_new_song(double elapsed);
  // A dancer's special move (a tap): 1.35 s from now, with a sparkle from under its feet.
  void special_move(int dancer, double elapsed);
  // A sparkle flying up from a random place over the floor, or from `origin` (floor units).
  void launch_sparkle();
  void launch_sparkle(const QPointF& origin);

  PictureButton* dancer(int index) const { return dancers.value(index); }
  QPointF resting_place(int index) const;
  int sparkles_in_flight() const;
  double special_until(int index) const { return special_moves[index]; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 signals:
  void dancer_pressed(int index);

 private:
  void make_tile_faces(double tile_width, double scale);
  FrameLoop& loop;
  QRandomGenerator random{20261230};
  QList<PictureButton*> dancers;
  QList<Label*> sparkles;
  QPointer<Picture> ball;
  QPointer<Picture> moon;
  QGraphicsObject* flying = nullptr;  // parent of the launched sparkles
  std::array<double, DANCERS> special_moves{};
  std::array<double, 5> beam_angle{};    // degrees
  std::array<double, 5> beam_opacity{};  // factor of the beams' own opacity
  std::array<std::array<double, 10>, 2> tile_opacity{};
  // How much the floor moves: 1 while a song sounds, easing to 0 at rest.
  double liveliness = 0.0;
  double beat_at_rest = 0.0;  // the beat the dance stopped on, held while the floor rests
  double last_elapsed = 0.0;
  QPixmap face;  // the floor at the size it was last drawn
  // One lit tile of each colour at full strength, at the size it was last drawn, with a margin
  // of TILE_MARGIN pixels for its smoothed edge.
  QList<QPixmap> tile_faces;
  static constexpr int TILE_MARGIN = 1;
};
