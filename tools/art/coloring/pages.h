#pragma once
// The coloring pages, each drawn in code on its own canvas. Pages 1 to 5 are 900 x 900
// and are drawn for their puppet motions: the rabbit's ears rise above y 320 on either
// side of x 460, the hedgehog's feet lie between y 690 and 850, the squirrel's tail right
// of x 510 and above y 750, the owl's wing left of x 460 between y 385 and 790, and the
// frog sits on the line y 780 on a lily pad whose pixel (450, 815) is open water-lily green.

#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "line_art.h"

struct PageDrawing {
  QString name;  // file name in assets/coloring/pages/ without ".png"
  QSize size;
  bool puppet = false;  // writes data/coloring_puppet_<name>.json
  std::function<void(LineArt&)> draw;
  // Drawn smaller about the page's middle so nothing reaches the outer columns that the
  // living page and the meadow cut away (ColoringArtwork::MARGIN of the width each side).
  bool inset = false;
};

std::vector<PageDrawing> puppet_pages();
std::vector<PageDrawing> friend_pages();

// Pieces several pages share.
void flower(LineArt& art, double x, double ground, double height, Part part);
void grass(LineArt& art, double x, double ground, double w, Part part);
void mushroom(LineArt& art, double x, double ground, double size, Part part);
void reed(LineArt& art, double x, double top, double bottom);
