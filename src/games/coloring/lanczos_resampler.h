#pragma once
// High-quality resizing of RGBA pictures: a separable Lanczos filter (three lobes) in
// premultiplied light, so a sticker's transparent edge does not turn grey or dark. When
// shrinking, the kernel is widened by the shrink factor, so every source pixel counts.

#include <QImage>
#include <QSize>

class LanczosResampler {
 public:
  static constexpr int LOBES = 3;

  // The Lanczos kernel sinc(x) * sinc(x / LOBES) for |x| < LOBES, else 0.
  static double kernel(double x);

  // A new Format_RGBA8888 picture of `size` (each side at least 1); a null source gives a
  // null picture.
  static QImage resized(const QImage& source, QSize size);
};
