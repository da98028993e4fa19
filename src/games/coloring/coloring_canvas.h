#pragma once
// One page being coloured: the blank page, its painted copy, the colour table (region id
// -> colour) that is the page's saved form, and the undo history of that table.
//
// A fill overwrites the region's runs in the painted copy, pixel for pixel; runs that a
// damaged run file puts outside the picture are cut to it.

#include <QColor>
#include <QImage>
#include <deque>
#include <map>

#include "engine/settings_dict.h"

class ColoringRegions;

class ColoringCanvas {
 public:
  using ColorTable = std::map<int, QColor>;
  static constexpr int UNDO_DEPTH = 30;

  void set_page(const QImage& blank);
  void clear();
  const QImage& blank() const { return blank_page; }
  const QImage& painted() const { return painted_page; }

  const ColorTable& painted_regions() const { return colors; }
  // True when the page changed: the id is a region with runs and did not have this colour.
  bool fill(const ColoringRegions& regions, int id, const QColor& color);
  // The painted copy from the blank page and the colour table.
  void redraw(const ColoringRegions& regions);

  // Every gesture starts with a snapshot, also one that ends up changing nothing.
  void push_snapshot();
  // The newest snapshot becomes the table again; false when there is none.
  bool undo(const ColoringRegions& regions);
  int undo_depth() const { return int(history.size()); }
  void clear_history() { history.clear(); }

  // The saved form: whole-number keys, colour values.
  SettingsDict to_settings() const;
  // Restores what is sound: keys that read as whole numbers and are regions of this page,
  // values that are colours (or colour texts). Returns how many entries were skipped.
  int restore(const ColoringRegions& regions, const SettingsDict& saved);

 private:
  void paint_runs(const ColoringRegions& regions, int id, const QColor& color);

  QImage blank_page;
  QImage painted_page;
  ColorTable colors;
  std::deque<ColorTable> history;
};
