/*
 * Keeps a table of region colours and a painted picture in step. fill() changes both for one
 * region, while undo() and restore() change the table and let redraw() build the picture again
 * from the blank page. The caller takes push_snapshot() before a change, since undo() can only
 * return to a table stored that way.
 */
#include "games/coloring/coloring_canvas.h"

#include <QtEndian>
#include <algorithm>
#include <limits>

#include "games/coloring/coloring_regions.h"

// Leaves the undo history alone; call clear_history() when the page is a different one, because
// snapshots carry region ids only.
void ColoringCanvas::set_page(const QImage& blank) {
  blank_page = blank.convertToFormat(QImage::Format_RGBA8888);
  painted_page = blank_page.copy();
  colors.clear();
}

void ColoringCanvas::clear() {
  blank_page = QImage();
  painted_page = QImage();
  colors.clear();
  history.clear();
}

void ColoringCanvas::paint_runs(const ColoringRegions& regions, int id, const QColor& color) {
  if (painted_page.isNull()) return;
  const int w = painted_page.width(), h = painted_page.height();
  // Packed so that the bytes lie in memory as red, green, blue, alpha on any byte order, as
  // RGBA8888 expects.
  const quint32 pixel = qToLittleEndian(quint32(color.red()) | quint32(color.green()) << 8 |
                                        quint32(color.blue()) << 16 | quint32(color.alpha()) << 24);
  const std::vector<int>& runs = regions.runs(id);
  for (size_t i = 0; i + 2 < runs.size(); i += 3) {
    const int row = runs[i + 2];
    if (row < 0 || row >= h) continue;
    const int first = std::max(0, runs[i]), last = std::min(w - 1, runs[i + 1]);
    // std::fill needs its end at or after its start, and a run wholly outside the picture would
    // break that.
    if (last < first) continue;
    auto* line = reinterpret_cast<quint32*>(painted_page.scanLine(row));
    std::fill(line + first, line + last + 1, pixel);
  }
}

bool ColoringCanvas::fill(const ColoringRegions& regions, int id, const QColor& color) {
  if (!regions.is_valid(id) || regions.runs(id).size() < 3) return false;
  const auto it = colors.find(id);
  if (it != colors.end() && it->second == color) return false;
  colors[id] = color;
  paint_runs(regions, id, color);
  return true;
}

void ColoringCanvas::redraw(const ColoringRegions& regions) {
  // Regions missing from the table must show blank pixels again, so painting over the old picture
  // would not do.
  painted_page = blank_page.copy();
  for (const auto& [id, color] : colors) paint_runs(regions, id, color);
}

// Copies the whole table; the 31st snapshot pushes out the oldest.
void ColoringCanvas::push_snapshot() {
  history.push_back(colors);
  while (int(history.size()) > UNDO_DEPTH) history.pop_front();
}

bool ColoringCanvas::undo(const ColoringRegions& regions) {
  if (history.empty()) return false;
  colors = std::move(history.back());
  history.pop_back();
  redraw(regions);
  return true;
}

SettingsDict ColoringCanvas::to_settings() const {
  SettingsDict saved;
  for (const auto& [id, color] : colors) saved.insert(qint64(id), color);
  return saved;
}

namespace {

// Integer keys must lie between 1 and the largest int. Text keys are trimmed and parsed, so " 12 "
// gives 12 and "1.5" fails.
bool whole_key(const SettingsDict::Key& key, int* id) {
  if (const auto* number = std::get_if<qint64>(&key)) {
    if (*number <= 0 || *number > std::numeric_limits<int>::max()) return false;
    *id = int(*number);
    return true;
  }
  bool ok = false;
  *id = std::get<QString>(key).trimmed().toInt(&ok);
  return ok;
}

QColor colour_value(const QVariant& value) {
  if (value.typeId() == QMetaType::QColor) return value.value<QColor>();
  if (value.typeId() == QMetaType::QString) {
    const QString text = value.toString().trimmed();
    if (text.startsWith('#') && QColor::isValidColorName(text)) return QColor::fromString(text);
  }
  return {};
}

}  // namespace

// Adds to the current table without clearing it, so call it after set_page(). If 12 and "12" both
// occur, the later entry wins.
int ColoringCanvas::restore(const ColoringRegions& regions, const SettingsDict& saved) {
  int skipped = 0;
  for (const auto& [key, value] : saved) {
    int id = 0;
    const QColor color = colour_value(value);
    if (!whole_key(key, &id) || !regions.is_valid(id) || !color.isValid()) {
      ++skipped;
      continue;
    }
    colors[id] = color;
  }
  redraw(regions);
  return skipped;
}
