#pragma once

#include <QImage>
#include <QRgb>

// The one place where camera luminance and chroma become colour: full-range BT.601 (the
// JFIF conversion), R = Y + 1.402 (Cr - 0.5), G = Y - 0.344136 (Cb - 0.5) - 0.714136 (Cr - 0.5),
// B = Y + 1.772 (Cb - 0.5), opaque. The chroma planes have half the width and height of the
// picture and are sampled with linear filtering, clamped at the edges.
class CameraYuv {
 public:
  // One pixel, every value 0..255.
  static QRgb to_rgb(int y, int cb, int cr);

  // A planar picture: `cb` and `cr` point to the first chroma sample of the first row and
  // `chroma_step` is the distance between two samples of one row (1 for separate planes,
  // 2 for the interleaved chroma of NV12 / NV21).
  struct Planes {
    const uchar* y = nullptr;
    int y_stride = 0;
    const uchar* cb = nullptr;
    const uchar* cr = nullptr;
    int chroma_stride = 0;
    int chroma_step = 1;
    int width = 0;
    int height = 0;
  };
  static QImage to_image(const Planes& planes);
  // The luminance plane as a grey picture.
  static QImage luminance(const Planes& planes);
};
