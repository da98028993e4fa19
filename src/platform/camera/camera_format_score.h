#pragma once

#include <QList>

#include "platform/camera/camera_source.h"

// Which of a camera's formats the magic camera takes: the planar YUV format whenever it is
// offered, else an RGB one, and within a kind the size nearest 1280 x 720 from below, a
// larger size losing a quarter of its excess area.
class CameraFormatScore {
 public:
  static constexpr double TARGET_AREA = 1280.0 * 720.0;
  static constexpr double YUV_BONUS = 10'000'000.0;
  static constexpr double RGB_BONUS = 9'000'000.0;

  // The score of one format; a format without a width and height above 0 has none (-1).
  static double score(const CameraFormat& format);
  // The index of the best format (the earlier one on equal scores); -1 when none fits.
  static int choose(const QList<CameraFormat>& formats);
};
