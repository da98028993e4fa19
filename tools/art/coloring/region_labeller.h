#pragma once
// Turns a rendered line-art page into its regions: every enclosed patch of paper that does
// not touch the picture's border is one region. Patches too small for a finger are made
// part of the line (painted black on the page), so nothing unpaintable stays white. Ids
// are given in the order a row scan from the top-left first meets each region, so the run
// file lists the regions in the same order as a scan of the map.

#include <QImage>
#include <QString>
#include <vector>

struct PageRegions {
  QImage page;                         // the finished page (slivers closed)
  QImage map;                          // id = red + 256 x green, 0 for lines and paper
  std::vector<int> ids;                // per pixel, row by row
  std::vector<std::vector<int>> runs;  // per id (index 0 unused): first, last, row triples
  std::vector<int> areas;              // per id
  int slivers_closed = 0;
};

class RegionLabeller {
 public:
  // A pixel darker than this (0..255 luminance) is line.
  static constexpr int LINE_LUMINANCE = 170;
  // Patches up to this many pixels are closed into the line.
  static constexpr int SLIVER_AREA = 220;

  static PageRegions label(const QImage& rendered);
  // The run file text: {"regions": {"1": [first, last, row, ...], ...}}, ids ascending.
  static QByteArray run_file(const PageRegions& regions);
  // Triples (first column, count, row) of the white pixels of a mask.
  static std::vector<int> mask_runs(const QImage& mask, const QImage* exclude = nullptr);
};
