/*
 * Renders a resident's coloured page, cuts the animal out and shrinks it, remembering the last
 * result for each level number. picture() gathers what the drawing depends on and calls cut_out()
 * when that differs from the remembered entry. The memory is one static map without a lock, so
 * calls have to come from one thread.
 */
#include "screens/meadow/meadow_resident_art.h"

#include <QJsonArray>
#include <map>

#include "engine/json_file.h"
#include "games/coloring/coloring_artwork.h"
#include "games/coloring/coloring_puppet.h"
#include "screens/meadow/meadow_rules.h"
#include "services/world_state.h"

namespace {

// A resident's picture with what it was made from.
struct Kept {
  QJsonObject level;
  SettingsDict colors;
  QList<WorldState::Sticker> stickers;
  QString pattern;
  QVariant pattern_color;
  QImage picture;
  // The picture itself is left out, as a fresh entry has none yet. Anything new that affects the
  // drawing must be compared here, or a stale picture is returned.
  bool same(const Kept& other) const {
    return level == other.level && colors == other.colors && stickers == other.stickers &&
           pattern == other.pattern && pattern_color == other.pattern_color;
  }
};

std::map<int, Kept>& kept() {
  static std::map<int, Kept> pictures;
  return pictures;
}

}  // namespace

QImage MeadowResidentArt::cut_out(const QJsonObject& level, int number, const SettingsDict& colors,
                                  const WorldState* journey) {
  const QImage page = ColoringArtwork::render_page(level, colors, journey);
  if (page.isNull()) return {};
  // Masks count from 0 and levels from 1: level 5 reads mask_path(4), level 6 takes the other way.
  if (number >= 1 && number <= MeadowRules::MASKED_LEVELS) {
    const QJsonObject mask = JsonFile::read(ColoringPuppet::mask_path(number - 1)).object();
    return ColoringPuppet::_masked_image(page, mask.value("actor").toArray());
  }
  return ColoringArtwork::actor_image(page, ColoringArtwork::blank_page(level));
}

QImage MeadowResidentArt::picture(const QJsonObject& level, int number, const SettingsDict& colors,
                                  const WorldState* journey) {
  Kept fresh{level, colors, {}, {}, {}, {}};
  if (journey) {
    fresh.stickers = journey->stickers.value(number);
    fresh.pattern = journey->patterns.value(number);
    fresh.pattern_color = journey->accents.value(QString("pattern_color_%1").arg(number));
  }
  auto& pictures = kept();
  if (const auto found = pictures.find(number); found != pictures.end() && found->second.same(fresh))
    return found->second.picture;

  const QImage full = cut_out(level, number, colors, journey);
  // Small pictures are not enlarged; 640 x 480 becomes 320 x 240.
  fresh.picture = full.isNull() || (full.width() <= LARGEST.width() && full.height() <= LARGEST.height())
                      ? full
                      : full.scaled(LARGEST, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  pictures[number] = fresh;
  return fresh.picture;
}
