#pragma once
// The keyboard's and the switch's focus: a big soft ring of honey yellow around the control a
// key would press, with a white halo outside and a dark edge inside, so it shows on the pale
// paper, the green forest and the dark night alike. While a child carries something by keys
// it turns sky blue, and a faint ring stays around what is carried.
//
// It lies above everything in the scene, in window units, and never takes a touch. The QA
// dump reads it as `FocusRing`: `text` is the name of what it circles, `state` is `hidden`,
// `focused` or `holding <name>`, with `scanning` added while the switch's scan runs.

#include <QGraphicsObject>
#include <QRectF>
#include <QString>

class FocusRing : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(QString text READ text)
  Q_PROPERTY(QString state READ state)
  Q_PROPERTY(QRectF rect READ rect)

 public:
  static inline const QColor HONEY{"#ffb324"};
  static inline const QColor SKY{"#3fa9e6"};
  static inline const QColor EDGE{"#4a3110"};
  static constexpr double Z = 1e6;
  static constexpr double GAP = 9;    // between the control and the ring
  static constexpr double WIDTH = 9;  // the ring itself
  static constexpr double HALO = 22;  // the white band around it
  static constexpr double RADIUS = 26;

  FocusRing();

  // Circles `rect` (window units), naming it `name`.
  void circle(const QRectF& rect, const QString& name);
  // What is being carried, or an empty name when nothing is.
  void set_held(const QRectF& rect, const QString& name);
  void set_scanning(bool on);

  QString text() const { return target_name; }
  QString state() const;
  QRectF rect() const { return target; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  void changed();

  QRectF target;
  QString target_name;
  QRectF held;
  QString held_name;
  bool scan = false;
};
