/*
 * Splits a rendered page into numbered paintable regions and turns them into run lists. The label
 * method floods the paper into patches first, then gives region ids only to patches that are large
 * enough and clear of the border. From those ids it builds the map, the runs and the areas, which
 * therefore always agree. The run_file text is made from that result, while mask_runs works alone
 * on any mask.
 */
#include "region_labeller.h"

#include <QColor>
#include <algorithm>

namespace {

bool dark(QRgb pixel) { return qGray(pixel) < RegionLabeller::LINE_LUMINANCE; }

// 4-connected patches of paper; label[i] = patch number from 1, 0 for line.
int flood_patches(const QImage& image, std::vector<int>& label, std::vector<int>& area,
                  std::vector<bool>& border) {
  const int w = image.width(), h = image.height();
  label.assign(size_t(w) * h, 0);
  area.assign(1, 0);
  border.assign(1, false);
  // An explicit stack replaces recursion, whose depth would grow with the patch size.
  std::vector<int> stack;
  int next = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const size_t start = size_t(y) * w + x;
      if (label[start] || dark(image.pixel(x, y))) continue;
      ++next;
      area.push_back(0);
      border.push_back(false);
      label[start] = next;
      stack.assign(1, int(start));
      while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        const int px = i % w, py = i / w;
        ++area[next];
        if (px == 0 || py == 0 || px == w - 1 || py == h - 1) border[next] = true;
        const int around[4][2] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (const auto& n : around) {
          if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
          const size_t j = size_t(n[1]) * w + n[0];
          if (label[j] || dark(image.pixel(n[0], n[1]))) continue;
          // Labelling on push, not on pop, keeps a pixel from being stacked and counted twice.
          label[j] = next;
          stack.push_back(int(j));
        }
      }
    }
  }
  return next;
}

}  // namespace

PageRegions RegionLabeller::label(const QImage& rendered) {
  PageRegions out;
  // RGB32 lets the rows below be read and written as QRgb.
  out.page = rendered.convertToFormat(QImage::Format_RGB32);
  const int w = out.page.width(), h = out.page.height();
  std::vector<int> patch, area;
  std::vector<bool> border;
  const int patches = flood_patches(out.page, patch, area, border);

  // Patch number -> region id, in row-scan order of first appearance.
  std::vector<int> id_of(size_t(patches) + 1, -1);
  int next_id = 0;
  out.ids.assign(size_t(w) * h, 0);
  out.runs.assign(1, {});
  out.areas.assign(1, 0);
  for (int y = 0; y < h; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(out.page.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const int p = patch[size_t(y) * w + x];
      if (p == 0) continue;
      if (id_of[p] < 0) {
        // The border test comes first, so a tiny patch at the edge stays white paper. Otherwise
        // 220 pixels are closed and 221 become a region.
        if (border[p]) {
          id_of[p] = 0;
        } else if (area[p] <= SLIVER_AREA) {
          id_of[p] = 0;
          ++out.slivers_closed;
        } else {
          id_of[p] = ++next_id;
          out.runs.emplace_back();
          out.areas.push_back(0);
        }
      }
      // A closed sliver becomes line: black on the page, 0 in the map.
      if (id_of[p] == 0 && !border[p]) row[x] = qRgb(0, 0, 0);
      out.ids[size_t(y) * w + x] = id_of[p];
    }
  }

  out.map = QImage(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(out.map.scanLine(y));
    int current = 0, start = 0;
    for (int x = 0; x <= w; ++x) {
      // The extra step at x == w has id -1, which no pixel holds, so the last run of a row always
      // ends.
      const int id = x < w ? out.ids[size_t(y) * w + x] : -1;
      // Id 300 becomes red 44, green 1; the two channels hold ids up to 65535.
      if (x < w) row[x] = qRgb(id % 256, id / 256, 0);
      if (id == current) continue;
      if (current > 0) {
        // Columns 10 to 14 end at x = 15, giving first 10, last 14 and area 5.
        out.runs[current].insert(out.runs[current].end(), {start, x - 1, y});
        out.areas[current] += x - start;
      }
      current = id;
      start = x;
    }
  }
  return out;
}

QByteArray RegionLabeller::run_file(const PageRegions& regions) {
  QByteArray text = "{\"regions\": {";
  // Index 0 stands for lines and border paper, so it is skipped.
  for (size_t id = 1; id < regions.runs.size(); ++id) {
    text += (id > 1 ? ",\n\"" : "\n\"") + QByteArray::number(qulonglong(id)) + "\": [";
    const std::vector<int>& runs = regions.runs[id];
    for (size_t i = 0; i < runs.size(); ++i) {
      if (i) text += ',';
      text += QByteArray::number(runs[i]);
    }
    text += ']';
  }
  text += "\n}}\n";
  return text;
}

std::vector<int> RegionLabeller::mask_runs(const QImage& mask, const QImage* exclude) {
  std::vector<int> runs;
  for (int y = 0; y < mask.height(); ++y) {
    int start = -1;
    for (int x = 0; x <= mask.width(); ++x) {
      bool on = x < mask.width() && qGray(mask.pixel(x, y)) > 127;
      if (on && exclude && qGray(exclude->pixel(x, y)) > 127) on = false;
      if (on && start < 0) start = x;
      if (!on && start >= 0) {
        // The middle number is a count, unlike in PageRegions::runs: columns 10 to 14 give 10, 5.
        runs.insert(runs.end(), {start, x - start, y});
        start = -1;
      }
    }
  }
  return runs;
}
