#pragma once

#include <QString>

// A QA script line that taps the rabbit page of the coloring book at a point of its picture:
// the page (900 x 900) fills 618 x 618 stage units from (282, 170).
inline QString tap_page(double x, double y) {
  return QString("tap %1 %2\n").arg(282 + x * 618.0 / 900).arg(170 + y * 618.0 / 900);
}
