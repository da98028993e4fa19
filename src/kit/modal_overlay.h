#pragma once
// A layer over the whole stage that takes every touch, so nothing under it reacts: a dark
// green shade and a rounded cream card in the middle. The intro and completion cards of
// the games are such overlays; their texts and buttons are children of card().

#include <QColor>
#include <QGraphicsObject>
#include <QSizeF>

class Panel;

class ModalOverlay : public QGraphicsObject {
  Q_OBJECT
 public:
  static inline const QColor SHADE = QColor::fromRgbF(0.08, 0.22, 0.16);
  static constexpr double DEFAULT_SHADE_OPACITY = 0.32;
  static constexpr QSizeF DEFAULT_CARD_SIZE{690, 380};
  static constexpr QSizeF STAGE_SIZE{1672, 941};
  // Above the layers and the head-up display of a game.
  static constexpr double Z = 1000;

  // Hidden until open(). `shade_opacity` is 0.28 to 0.38, per game.
  explicit ModalOverlay(QGraphicsItem* stage, double shade_opacity = DEFAULT_SHADE_OPACITY,
                        const QSizeF& card_size = DEFAULT_CARD_SIZE);

  Panel* card() const { return card_panel; }
  // The card's rectangle in stage units.
  QRectF card_rect() const;
  void open();
  void close();
  bool is_open() const { return isVisible(); }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  double shade_opacity;
  Panel* card_panel;
};
