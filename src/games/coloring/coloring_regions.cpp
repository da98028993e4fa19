/*
 * Keeps a page as a grid of region ids and, for each id, its runs as (first, last, row) triples
 * with both columns included, plus its area. The grid comes from set_map; the tables are filled
 * separately by read_runs or scan_map, which both clear them first. Touch search needs the two
 * together: the grid gives the id and the tables say whether that id counts.
 */
#include "games/coloring/coloring_regions.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>
#include <limits>

void ColoringRegions::set_map(const QImage& map) {
  // Fixes the byte order as red, green, blue. A pixel with red 44 and green 1 reads as 44 + 256 =
  // 300; blue is ignored.
  const QImage rgb = map.convertToFormat(QImage::Format_RGB888);
  std::vector<int> decoded(size_t(rgb.width()) * rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    const uchar* row = rgb.constScanLine(y);
    for (int x = 0; x < rgb.width(); ++x)
      decoded[size_t(y) * rgb.width() + x] = row[3 * x] + 256 * row[3 * x + 1];
  }
  set_map(rgb.width(), rgb.height(), std::move(decoded));
}

void ColoringRegions::set_map(int width, int height, std::vector<int> values) {
  map_width = width;
  map_height = height;
  ids = std::move(values);
  // Short input is padded with 0 and long input cut, so row arithmetic on the grid stays in
  // bounds.
  ids.resize(size_t(std::max(0, width)) * std::max(0, height), 0);
}

int ColoringRegions::id_at(int x, int y) const {
  if (x < 0 || y < 0 || x >= map_width || y >= map_height) return 0;
  return ids[size_t(y) * map_width + x];
}

void ColoringRegions::clear_tables() {
  runs_by_id.clear();
  areas.clear();
  ids_in_order.clear();
}

void ColoringRegions::add_run(int id, int first, int last, int row) {
  if (id <= 0 || last < first) return;
  auto [it, fresh] = runs_by_id.try_emplace(id);
  if (fresh) ids_in_order.push_back(id);
  it->second.insert(it->second.end(), {first, last, row});
  areas[id] += last - first + 1;
}

void ColoringRegions::scan_map() {
  clear_tables();
  for (int y = 0; y < map_height; ++y) {
    const int* row = ids.data() + size_t(y) * map_width;
    int current = 0, start = 0;
    for (int x = 0; x < map_width; ++x) {
      if (row[x] == current) continue;
      add_run(current, start, x - 1, y);
      current = row[x];
      start = x;
    }
    // Closes the run that reaches the right edge. For a row 0 5 5 0 7 the loop has added 5 at
    // columns 1 to 2, and this adds 7 at column 4; runs of 0 are dropped in add_run.
    add_run(current, start, map_width - 1, y);
  }
}

bool ColoringRegions::read_runs(const QJsonObject& file) {
  clear_tables();
  const QJsonValue regions = file.value("regions");
  if (!regions.isObject()) return false;
  const QJsonObject table = regions.toObject();
  // Ids ascending: the pipeline numbers regions in the order a row scan meets them.
  std::vector<std::pair<int, QString>> keys;
  for (auto it = table.begin(); it != table.end(); ++it) {
    bool whole = false;
    const int id = it.key().trimmed().toInt(&whole);
    if (whole && id > 0) keys.emplace_back(id, it.key());
  }
  // Sorted as numbers, because the object's text keys would put 10 before 2.
  std::sort(keys.begin(), keys.end());
  for (const auto& [id, key] : keys) {
    const QJsonValue value = table.value(key);
    if (!value.isArray()) continue;
    const QJsonArray list = value.toArray();
    // Each stored list thus has at least one full triple, which runs_agree_with_map relies on when
    // it reads the first three numbers.
    if (list.size() < 3) continue;
    std::vector<int> numbers;
    numbers.reserve(list.size() - list.size() % 3);
    bool sound = true;
    for (qsizetype i = 0; i + 2 < list.size(); i += 3) {
      for (qsizetype k = i; k < i + 3; ++k) {
        // A number no page can have (a damaged file) would not even fit an int.
        const double number = list.at(k).toDouble();
        if (!list.at(k).isDouble() || !(std::abs(number) < 1e6)) sound = false;
        numbers.push_back(sound ? int(number) : 0);
      }
    }
    if (!sound) continue;
    qint64 area = 0;
    // A reversed run counts as zero, and the sum is kept in 64 bits until it is capped to an int.
    for (size_t i = 0; i + 2 < numbers.size(); i += 3) area += std::max(0, numbers[i + 1] - numbers[i] + 1);
    if (runs_by_id.try_emplace(id, std::move(numbers)).second) ids_in_order.push_back(id);
    areas[id] = int(std::min<qint64>(area, std::numeric_limits<int>::max()));
  }
  return true;
}

bool ColoringRegions::runs_agree_with_map() const {
  // A run file can be read without yielding one usable region; counting that as disagreement sends
  // the caller to the scan.
  if (ids_in_order.empty()) return false;
  for (const auto& [id, list] : runs_by_id) {
    const int first = list[0], last = list[1], row = list[2];
    if (first < 0 || row < 0 || last >= map_width || row >= map_height || id_at(first, row) != id)
      return false;
  }
  return true;
}

const std::vector<int>& ColoringRegions::runs(int id) const {
  // Gives unknown ids an empty list that outlives the call, as a reference is returned.
  static const std::vector<int> none;
  const auto it = runs_by_id.find(id);
  return it == runs_by_id.end() ? none : it->second;
}

int ColoringRegions::area(int id) const {
  const auto it = areas.find(id);
  return it == areas.end() ? 0 : it->second;
}

bool ColoringRegions::is_small(int id, QSizeF shown) const {
  if (map_width <= 0 || map_height <= 0) return false;
  // Measured as displayed: 9000 map pixels of a 2000 x 2000 map shown at 1000 x 1000 cover 2250,
  // which is small.
  const double displayed = area(id) * (shown.width() / map_width) * (shown.height() / map_height);
  return displayed > 0 && displayed <= SMALL_REGION_AREA_PX2;
}

int ColoringRegions::region_near(QPointF p, QSizeF shown) const {
  const double W = shown.width(), H = shown.height();
  if (map_width <= 0 || map_height <= 0 || W <= 0 || H <= 0) return 0;
  const double reach = FINGER_TOLERANCE_PX;
  if (p.x() < -reach || p.y() < -reach || p.x() > W + reach || p.y() > H + reach) return 0;
  const double px = std::clamp(p.x(), 0.0, W), py = std::clamp(p.y(), 0.0, H);
  const int ix = std::clamp(int(px / W * map_width), 0, map_width - 1);
  // The clamp matters at the far edge, where p equal to the height would give a row one past the
  // last.
  const int iy = std::clamp(int(py / H * map_height), 0, map_height - 1);

  const int exact = id_at(ix, iy);
  const bool usable = exact > 0 && is_valid(exact);
  const double radius = usable ? SMALL_REGION_MAGNET_PX : FINGER_TOLERANCE_PX;
  // The reach in map pixels, per axis: 22 on a 2000-wide map shown 1000 wide is 44.
  const int tx = std::max(1, int(std::ceil(radius * map_width / W)));
  const int ty = std::max(1, int(std::ceil(radius * map_height / H)));

  int best = 0;
  double best_d = 2.0;
  for (int dy = -ty; dy <= ty; ++dy) {
    const double fy = double(dy) / ty;
    for (int dx = -tx; dx <= tx; ++dx) {
      const double fx = double(dx) / tx;
      // Distance is scaled so that 1 is the edge of the reach. On a tie the point met first in the
      // row scan stays.
      const double d = fx * fx + fy * fy;
      if (d > 1.0 || !(d < best_d)) continue;
      const int x = ix + dx, y = iy + dy;
      if (x < 0 || y < 0 || x >= map_width || y >= map_height) continue;
      const int id = ids[size_t(y) * map_width + x];
      if (id <= 0 || !is_valid(id)) continue;
      // Inside a valid region just small ones compete. If the touched region is itself small it
      // wins at distance 0.
      if (usable && !is_small(id, shown)) continue;
      best = id;
      best_d = d;
    }
  }
  if (usable) return (best > 0 && best != exact) ? best : exact;
  return best;
}

QByteArray ColoringRegions::run_file_text() const {
  std::vector<int> sorted = ids_in_order;
  std::sort(sorted.begin(), sorted.end());
  QByteArray text = "{\"regions\": {";
  bool first_id = true;
  for (int id : sorted) {
    text += first_id ? "\n\"" : ",\n\"";
    first_id = false;
    text += QByteArray::number(id) + "\": [";
    const std::vector<int>& list = runs(id);
    for (size_t i = 0; i < list.size(); ++i) {
      if (i) text += ',';
      text += QByteArray::number(list[i]);
    }
    text += ']';
  }
  return text + "\n}}\n";
}
