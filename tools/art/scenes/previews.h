#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <vector>

// Small copies for looking at, with the search game's hiding places marked.
void write_preview(const QImage& picture, const QString& path, int width,
                   const std::vector<QRectF>& stage_rects = {});

// The hiding places of the search game in stage units (1672 x 941).
std::vector<QRectF> search_positions();
