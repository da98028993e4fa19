#pragma once

#include <QGraphicsObject>
#include <QList>

class Button;
class ProfileStore;

// "Кто играет?" on the title: every child's animal, large, with the name under it for the
// grown-ups; the last one who played is lit. A tap emits chosen() with the child's id. The
// pictures are `Profile_<id>` (the one used last has the state "selected").
class ProfileChooser : public QGraphicsObject {
  Q_OBJECT

 public:
  static constexpr QRectF RECT{186, 130, 1300, 680};
  static inline const QString QUESTION = QT_TR_NOOP("Кто играет?");
  // Up to this many pictures sit in one row; more go to a second one.
  static constexpr int PER_ROW = 5;

  ProfileChooser(QGraphicsItem* parent, const ProfileStore& profiles);

  Button* tile(int id) const;

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 signals:
  void chosen(int id);

 private:
  QList<Button*> tiles;
};
