/*
 * Passes picture, box, mirroring and turn on to PictureButton and keeps the animal's id, which
 * also ends the object name.
 */
#include "games/search/search_animal_button.h"

SearchAnimalButton::SearchAnimalButton(QGraphicsItem* parent, const QString& animal_id,
                                       const QString& texture, const QRectF& rect, bool mirrored,
                                       double rotation)
    : PictureButton(parent, texture, rect, mirrored, rotation), id(animal_id) {
  setObjectName("Animal_" + animal_id);
}
