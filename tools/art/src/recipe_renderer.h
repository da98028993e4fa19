// Turns one picture recipe (a JSON object of layers) into a finished cut-out:
// layers drawn on a canvas, trimmed to the figure, scaled, given the shared soft shadow.
#pragma once

#include <QImage>
#include <QJsonObject>
#include <QString>

namespace art {

// The working canvas before trimming and shadow (used by tests of single layers too).
QImage paint_layers(const QJsonObject& recipe, int work_long_side);

// The finished picture as it is saved.
QImage render_recipe(const QJsonObject& recipe);

// The emoji stems a recipe draws (for comparing the two SVG renderers).
QStringList drawings_of(const QJsonObject& recipe);

}  // namespace art
