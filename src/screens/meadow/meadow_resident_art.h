#pragma once
// The picture of one resident of the meadow: the child's coloured page, with its stickers
// and pattern, and the animal cut out of it. Pages 1 to 5 are cut along their puppet's
// prepared mask, later pages by taking away the white paper and the outer columns.
// A page that cannot be loaded gives a null picture.
//
// Pictures are kept for the life of the app, keyed by the page's colours and decorations, so
// the meadow opening again (after a gift is chosen) renders only what changed.

#include <QImage>
#include <QJsonObject>
#include <QSize>

#include "engine/settings_dict.h"

struct WorldState;

class MeadowResidentArt {
 public:
  // Larger pages are scaled down to fit this (one and a half times the box a resident stands
  // in, sharp up to a 2560-wide window), so a swaying resident draws quickly.
  static constexpr QSize LARGEST{320, 336};

  // The resident of coloring level `number` (its record `level` and saved `colors`), shrunk
  // to fit LARGEST; the one made last time when nothing of the page has changed since.
  static QImage picture(const QJsonObject& level, int number, const SettingsDict& colors,
                        const WorldState* journey);
  // The same at full page size, before scaling.
  static QImage cut_out(const QJsonObject& level, int number, const SettingsDict& colors,
                        const WorldState* journey);
};
