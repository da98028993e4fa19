#pragma once
// A picture a child presses: a packaged picture kept in proportion and centred in its box,
// pivot in the middle, mirrored and turned as asked. A press and a release on the picture
// emit pressed(); while the finger is down the picture sinks a little. Looks a game sets:
//   tint  - the picture multiplied with a colour (an invalid QColor removes it);
//   flash - 0..1, a pale glow laid over the picture (the pop of a right answer);
//   halo  - 0..1, a soft glow around the picture's outline, seen on any picture colour;
//   state - the word QA dumps report ("found", "placed", ...).
// The tinted, glow and halo pictures are made once per change, never per frame, and the
// item keeps its drawing in a cache, so turning or moving it only redraws that cache.
//
// Use:
//   auto* fox = new PictureButton(layer, "assets/animal_library/mammals/fox.png",
//                                 QRectF(800, 600, 150, 150), /*mirrored=*/true, /*rotation=*/3);
//   fox->setObjectName("Animal_fox");
//   connect(fox, &PictureButton::pressed, this, [this] { ... });
//   TweenRecipes::shake(app().loop(), fox, fox->home());   // a wrong answer
//   TweenRecipes::pop(app().loop(), fox);                  // a right one, flashing
//   fox->glide_home(app().loop());                         // back into its box after a drag
//   TweenRecipes::pulse(app().loop(), fox, "halo", 0.45, 1.0, 1.2);  // "look here"

#include <QColor>
#include <QGraphicsObject>
#include <QPixmap>
#include <QRectF>

class FrameLoop;
class Tween;

class PictureButton : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(double flash READ flash WRITE set_flash)
  Q_PROPERTY(QColor tint READ tint WRITE set_tint)
  Q_PROPERTY(double halo READ halo WRITE set_halo)
  Q_PROPERTY(bool held READ is_held)
  // The drawn picture in item units (QA presses and dumps use it).
  Q_PROPERTY(QRectF rect READ picture_rect)
  // The packaged path of the picture (automated runs report it).
  Q_PROPERTY(QString picture READ texture)

 public:
  static inline const QColor FLASH_COLOR{"#fff5a8"};
  static inline const QColor HALO_COLOR{"#fff1a6"};
  static inline const QColor HALO_EDGE{"#ffc93c"};
  // How far the halo reaches beyond the picture's outline, in stage units.
  static constexpr double HALO_REACH = 16;
  // The picture while a finger holds it.
  static constexpr double HELD_SCALE = 0.94;
  static constexpr double GLIDE_HOME_SECONDS = 0.28;

  // `rect` is the button's box in its parent's units; the button sits at its centre.
  PictureButton(QGraphicsItem* parent, const QString& texture, const QRectF& rect, bool mirrored = false,
                double rotation = 0);

  QRectF box() const { return stage_rect; }
  QPointF home() const { return stage_rect.center(); }
  double base_rotation() const { return rotation_degrees; }
  // Where the picture is drawn, in the button's own units (centred on 0, 0).
  QRectF picture_rect() const { return drawn; }
  // The picture at the detail it is drawn with (null when it could not be loaded).
  QPixmap picture() const { return image; }
  QString texture() const { return texture_path; }

  double flash() const { return flash_amount; }
  void set_flash(double amount);
  QColor tint() const { return tint_color; }
  void set_tint(const QColor& color);
  double halo() const { return halo_amount; }
  void set_halo(double amount);
  bool is_held() const { return held; }
  void set_state(const QString& state) { setProperty("state", state); }

  // Glides back to the centre of its box.
  Tween* glide_home(FrameLoop& loop, double seconds = GLIDE_HOME_SECONDS);

  QRectF boundingRect() const override;
  QPainterPath shape() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 signals:
  void pressed();

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
  QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

 private:
  void set_held(bool value);
  void update_cache_size();

  QString texture_path;
  QRectF stage_rect;
  QRectF drawn;
  double rotation_degrees;
  QPixmap image;
  QPixmap tinted;
  QPixmap glow;
  QPixmap halo_picture;
  QColor tint_color;
  double flash_amount = 0.0;
  double halo_amount = 0.0;
  bool held = false;
};
