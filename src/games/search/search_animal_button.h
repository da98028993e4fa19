#pragma once
// One animal of the search: its picture kept in proportion and centred in its box, pivot
// in the middle, mirrored and turned as the level says. A tap on the picture emits
// pressed(); the screen decides what it means.

#include <QColor>
#include <QGraphicsObject>
#include <QPixmap>
#include <QRectF>

class SearchAnimalButton : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(double flash READ flash WRITE set_flash)
  Q_PROPERTY(QColor tint READ tint WRITE set_tint)
  Q_PROPERTY(QString animal_id READ animal_id)

 public:
  static inline const QColor FLASH_COLOR{"#fff5a8"};

  // `rect` is the animal's box on the stage; the button sits at its centre.
  SearchAnimalButton(QGraphicsItem* parent, const QString& id, const QString& texture, const QRectF& rect,
                     bool mirrored, double rotation);

  QString animal_id() const { return id; }
  QRectF box() const { return stage_rect; }
  QPointF home() const { return stage_rect.center(); }
  double base_rotation() const { return rotation_degrees; }
  // Where the picture is drawn, in the button's own units (centred on 0, 0).
  QRectF picture_rect() const { return drawn; }

  double flash() const { return flash_amount; }
  void set_flash(double amount);
  // The colour the picture is multiplied with; an invalid colour means none.
  QColor tint() const { return tint_color; }
  void set_tint(const QColor& color);

  QRectF boundingRect() const override;
  QPainterPath shape() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 signals:
  void pressed();

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  void rebuild_tinted();

  QString id;
  QRectF stage_rect;
  QRectF drawn;
  double rotation_degrees;
  QPixmap picture;
  QPixmap tinted;
  QPixmap glow;
  QColor tint_color;
  double flash_amount = 0.0;
};
