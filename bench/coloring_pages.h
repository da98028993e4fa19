#pragma once
// Coloured pages for the benchmarks that draw them.

#include <QColor>
#include <QJsonObject>

#include "engine/json_file.h"
#include "engine/settings_dict.h"
#include "games/coloring/coloring_artwork.h"

// Every region of the page in one of a few colours, as a busy child leaves it.
inline SettingsDict all_regions(const QJsonObject& level) {
  SettingsDict colors;
  const QJsonObject runs = JsonFile::read(ColoringArtwork::runs_path(level.value("texture").toString()))
                               .object()
                               .value("regions")
                               .toObject();
  const char* palette[] = {"#ed5a54", "#f6c945", "#9bd45b", "#56b8dc", "#a66bd1", "#a86f48"};
  int i = 0;
  for (const QString& id : runs.keys()) colors.insert(qint64(id.toInt()), QColor(palette[i++ % 6]));
  return colors;
}
