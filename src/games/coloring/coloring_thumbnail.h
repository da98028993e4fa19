#pragma once

#include <QImage>

class App;

// A level's page as the child painted and decorated it, small, for its tile on the level select. A page
// without saved colours, or one that cannot be read, gives a null image (its tile keeps
// its number).
class ColoringThumbnail {
 public:
  static constexpr int SIZE = 200;  // pixels on the longer side

  static QImage of_level(App& app, int level);
};
