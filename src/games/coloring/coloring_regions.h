#pragma once
// The regions of one coloring page: which pixel belongs to which region (the region map),
// each region's horizontal runs and its area, and the search that turns a touch into a
// region. A fill then only overwrites the region's runs; nothing is flood-filled.
//
// The tables come from the page's run file, or, when that is missing or damaged, from a
// row scan of the region map; both give the same tables for a sound page.

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QPointF>
#include <QSizeF>
#include <unordered_map>
#include <vector>

class ColoringRegions {
 public:
  static constexpr double FINGER_TOLERANCE_PX = 22.0;
  static constexpr double SMALL_REGION_MAGNET_PX = 12.0;
  static constexpr double SMALL_REGION_AREA_PX2 = 2600.0;

  // The map's ids, row by row: red + 256 x green of each pixel, 0 for lines and paper.
  void set_map(const QImage& map);
  void set_map(int width, int height, std::vector<int> ids);
  int width() const { return map_width; }
  int height() const { return map_height; }
  int id_at(int x, int y) const;

  // Builds the tables by a row scan of the map.
  void scan_map();
  // Builds the tables from a run file's object; false (and no tables) when it has no
  // "regions" object, so the caller can scan the map instead.
  bool read_runs(const QJsonObject& file);
  void clear_tables();
  // True when every region's first run starts on a pixel of that region in the map: a run
  // file written for another version of the page, or garbled, fails this.
  bool runs_agree_with_map() const;

  bool is_valid(int id) const { return runs_by_id.count(id) > 0; }
  const std::vector<int>& runs(int id) const;
  int area(int id) const;
  // Valid ids in the order the tables received them (file order, or first seen by the scan).
  const std::vector<int>& order() const { return ids_in_order; }
  int count() const { return int(ids_in_order.size()); }

  // The region a touch at `p` paints, in units of the page as displayed (`shown` is its
  // displayed size); 0 for none. A small region close by takes the touch from a large one;
  // on a line or just outside the drawing the nearest region within the tolerance wins.
  int region_near(QPointF p, QSizeF shown) const;
  bool is_small(int id, QSizeF shown) const;

  // The scan's tables as a run file would hold them (the page pipeline's format).
  QByteArray run_file_text() const;

 private:
  void add_run(int id, int first, int last, int row);

  int map_width = 0;
  int map_height = 0;
  std::vector<int> ids;
  std::unordered_map<int, std::vector<int>> runs_by_id;
  std::unordered_map<int, int> areas;
  std::vector<int> ids_in_order;
};
