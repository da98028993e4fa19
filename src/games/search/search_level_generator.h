#pragma once
// The search's generated levels (positions beyond the hand-made list). A level depends only
// on its position, the hand-made levels and the characters, so level 23 is the same level
// in every install.
//
// Besides the animals it sets, a generated level takes the covers of the (last) hand-made
// level drawn on the same background, so the bushes stand where the animals hide and the season
// of the covers matches the picture. On a background with water at some hiding places (the
// lake's lily pads) only characters marked "on_water" in the catalogue sit there; another
// character changes places with one that may, or moves to a spare place on the shore.

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QRect>
#include <QString>
#include <array>
#include <vector>

class SearchLevelGenerator {
  Q_DECLARE_TR_FUNCTIONS(SearchLevelGenerator)

 public:
  // Hiding places, in stage units.
  static constexpr std::array<QRect, 8> POSITIONS = {
      QRect(170, 350, 150, 150),  QRect(1340, 365, 150, 150), QRect(615, 500, 185, 185),
      QRect(1030, 520, 185, 185), QRect(340, 650, 185, 185),  QRect(790, 675, 190, 190),
      QRect(1245, 665, 180, 180), QRect(65, 650, 170, 170),
  };

  struct WaterSide {
    QString background;
    std::vector<int> water_places;    // indices into POSITIONS that lie on the water
    std::vector<QRect> shore_places;  // spare places on land, in order of use
  };
  static const std::vector<WaterSide> WATER_SIDES;

  // Level number i + 1; empty when it cannot be formed from these inputs (a character
  // would appear twice, or there are no characters or no hand-made levels).
  static QJsonObject level(const QJsonArray& base_levels, const QJsonArray& characters, int i);

  // "Найди утку, ящерицу и мышку." / "Find the duck, the lizard and the mouse." from the
  // names as the object of a sentence.
  static QString spoken_task(const QStringList& accusative_names);
  // The shown task: "Найди лесных друзей: 3" / "Find 3 forest friends".
  static QString task(int target_count);
  // A character's name as the object of a sentence in the app's language: its "name_ru_acc"
  // ("лису", "the fox"), else "name_ru".
  static QString accusative(const QJsonObject& character);
};
