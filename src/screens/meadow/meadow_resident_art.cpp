#include "screens/meadow/meadow_resident_art.h"

#include <QJsonArray>

#include "engine/json_file.h"
#include "games/coloring/coloring_artwork.h"
#include "games/coloring/coloring_puppet.h"
#include "screens/meadow/meadow_rules.h"

QImage MeadowResidentArt::cut_out(const QJsonObject& level, int number, const SettingsDict& colors,
                                  const WorldState* journey) {
  const QImage page = ColoringArtwork::render_page(level, colors, journey);
  if (page.isNull()) return {};
  if (number >= 1 && number <= MeadowRules::MASKED_LEVELS) {
    const QJsonObject mask = JsonFile::read(ColoringPuppet::mask_path(number - 1)).object();
    return ColoringPuppet::_masked_image(page, mask.value("actor").toArray());
  }
  return ColoringArtwork::actor_image(page);
}

QImage MeadowResidentArt::picture(const QJsonObject& level, int number, const SettingsDict& colors,
                                  const WorldState* journey) {
  const QImage full = cut_out(level, number, colors, journey);
  if (full.isNull() || (full.width() <= LARGEST.width() && full.height() <= LARGEST.height())) return full;
  return full.scaled(LARGEST, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
