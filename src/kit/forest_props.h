#pragma once
// A still prop: the bridge, the house (pictures) or the picnic cloth (drawn). It draws
// itself in its own coordinates with its origin at its anchor point; users place and
// scale it. Set `kind` before it is first drawn.

#include <QGraphicsObject>
#include <QString>

class ForestProps : public QGraphicsObject {
  Q_OBJECT
 public:
  static constexpr const char* BRIDGE_PICTURE = "assets/meadow/paper-bridge-v1.png";
  static constexpr const char* HOUSE_PICTURE = "assets/meadow/paper-cottage-v1.png";

  explicit ForestProps(const QString& kind = "bridge", QGraphicsItem* parent = nullptr);

  QString kind;

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
