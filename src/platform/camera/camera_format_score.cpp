/*
 * Scores formats by area and kind, and picks the highest.
 */
#include "platform/camera/camera_format_score.h"

double CameraFormatScore::score(const CameraFormat& format) {
  if (format.width <= 0 || format.height <= 0) return -1;
  const double area = double(format.width) * double(format.height);
  // 1920 x 1080 exceeds the target by 1,152,000 and scores 633,600, still above 640 x 480 with
  // 307,200.
  double value = area <= TARGET_AREA ? area : TARGET_AREA - (area - TARGET_AREA) * 0.25;
  if (format.name == "YUV_420_888")
    value += YUV_BONUS;
  else if (format.name == "RGBA_8888" || format.name == "RGB_888")
    value += RGB_BONUS;
  return value;
}

int CameraFormatScore::choose(const QList<CameraFormat>& formats) {
  int best = -1;
  double best_score = 0;
  for (int i = 0; i < formats.size(); ++i) {
    // Checked by size because a huge format without a bonus can also score below 0.
    if (formats[i].width <= 0 || formats[i].height <= 0) continue;
    const double value = score(formats[i]);
    if (best < 0 || value > best_score) {
      best = i;
      best_score = value;
    }
  }
  return best;
}
