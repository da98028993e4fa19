#include "games/coloring/coloring_thumbnail.h"

#include <QJsonArray>
#include <QJsonObject>

#include "engine/app.h"
#include "engine/game_registry.h"
#include "engine/json_file.h"
#include "engine/resources.h"
#include "games/coloring/coloring_canvas.h"
#include "games/coloring/coloring_regions.h"
#include "services/progress_store.h"

QImage ColoringThumbnail::of_level(App& app, int level) {
  const SettingsDict colors = app.progress().coloring_for_level(level);
  const GameInfo* info = GameRegistry::by_id("coloring");
  if (colors.empty() || !info) return {};
  // The level file is packaged and never changes: read once, not once a tile.
  static const QJsonArray levels = JsonFile::read(info->data_path).object().value("levels").toArray();
  if (level < 1 || level > levels.size()) return {};
  QString texture = levels.at(level - 1).toObject().value("texture").toString();
  const QImage blank(Resources::path(texture));
  if (texture.endsWith(".png")) texture.chop(4);
  const QImage map(Resources::path(texture + "-regions.png"));
  if (blank.isNull() || map.isNull() || map.size() != blank.size()) return {};
  ColoringRegions regions;
  regions.set_map(map);
  regions.scan_map();
  ColoringCanvas canvas;
  canvas.set_page(blank);
  canvas.restore(regions, colors);
  return canvas.painted().scaled(SIZE, SIZE, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
