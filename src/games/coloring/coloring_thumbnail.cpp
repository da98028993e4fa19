#include "games/coloring/coloring_thumbnail.h"

#include <QJsonArray>
#include <QJsonObject>

#include "engine/app.h"
#include "engine/game_registry.h"
#include "engine/json_file.h"
#include "games/coloring/coloring_artwork.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"

QImage ColoringThumbnail::of_level(App& app, int level) {
  const SettingsDict colors = app.progress().coloring_for_level(level);
  const GameInfo* info = GameRegistry::by_id("coloring");
  if (colors.empty() || !info) return {};
  // The level file is packaged and never changes: read once, not once a tile.
  static const QJsonArray levels = JsonFile::read(info->data_path).object().value("levels").toArray();
  if (level < 1 || level > levels.size()) return {};
  // The page as everywhere else: its colours, stickers and pattern.
  const QImage page = ColoringArtwork::render_page(levels.at(level - 1).toObject(), colors, &app.journey());
  if (page.isNull()) return {};
  return page.scaled(SIZE, SIZE, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
