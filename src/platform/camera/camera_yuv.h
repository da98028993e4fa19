#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>
#include <vector>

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

  // Turns camera frames into colour pictures of the size they are shown at, in one pass:
  // every pixel of the picture takes the luminance and the chroma under its centre with
  // linear filtering, so scaling costs nothing extra. Keeps its sampling tables and row
  // buffers from frame to frame; a picture of the same size is written in place, so a
  // steady camera allocates nothing per frame.
  class Converter {
   public:
    // `size` empty: the frame's own size. `mirror`: flipped left to right, as a front
    // camera is shown. False (and `target` untouched) for planes without a picture.
    bool convert(const Planes& planes, QSize size, bool mirror, QImage& target);

   private:
    // One picture coordinate: the two samples around it and their weights in sixteenths.
    struct Tap {
      int first;
      int second;
      int w0;
      int w1;
    };
    static void make_taps(std::vector<Tap>& taps, int size, int source_size);

    QSize made_for, made_from;
    bool made_mirrored = false;
    std::vector<Tap> luma_across, luma_down, chroma_across, chroma_down;
    std::vector<uint> chroma_row;
  };

  // The picture at its own size, not mirrored.
  static QImage to_image(const Planes& planes);
  // The luminance plane as a grey picture, written into `target` (in place when it has the size).
  static void luminance(const Planes& planes, QImage& target);
  static QImage luminance(const Planes& planes);
};
