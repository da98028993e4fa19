#pragma once
// One animal of the search: a picture button named Animal_ and the animal's id, placed in
// its box as the level says. The screen decides what a tap means.

#include "kit/picture_button.h"

class SearchAnimalButton : public PictureButton {
  Q_OBJECT
  Q_PROPERTY(QString animal_id READ animal_id)

 public:
  SearchAnimalButton(QGraphicsItem* parent, const QString& id, const QString& texture, const QRectF& rect,
                     bool mirrored, double rotation);

  QString animal_id() const { return id; }

 private:
  QString id;
};
