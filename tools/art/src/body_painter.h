// Draws simple flat bodies for animals whose drawing is only a face, in the drawings' own
// two-tone style, so that every catalogue animal can stand as a full figure.
#pragma once

#include <QJsonObject>
#include <QPainter>
#include <QRectF>

namespace art {

// `spec` holds "body" ("sit" or "frog") and its colours: "color", "shade", "belly",
// "paw", "tail" ("bushy", "round", "long" or "none"), "tail_tip".
void paint_body(QPainter& painter, const QJsonObject& spec, QRectF box);

}  // namespace art
