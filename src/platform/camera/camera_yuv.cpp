#include "platform/camera/camera_yuv.h"

#include <algorithm>
#include <vector>

namespace {
// Fixed point with 16 fraction bits.
constexpr int ONE = 1 << 16;
constexpr int CR_R = int(1.402 * ONE + 0.5);
constexpr int CB_G = int(0.344136 * ONE + 0.5);
constexpr int CR_G = int(0.714136 * ONE + 0.5);
constexpr int CB_B = int(1.772 * ONE + 0.5);

inline int clamp_byte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

inline QRgb convert(int y, int cb, int cr) {
  const int u = cb - 128, v = cr - 128;
  const int r = y + ((CR_R * v + ONE / 2) >> 16);
  const int g = y - ((CB_G * u + CR_G * v + ONE / 2) >> 16);
  const int b = y + ((CB_B * u + ONE / 2) >> 16);
  return qRgb(clamp_byte(r), clamp_byte(g), clamp_byte(b));
}

// For each picture coordinate, the two chroma samples around it and the weight of the
// second in quarters (the chroma grid sits between picture pixels).
struct Tap {
  int first;
  int second;
  int weight;
};

std::vector<Tap> taps(int size) {
  const int chroma = std::max(1, (size + 1) / 2);
  std::vector<Tap> result(size_t(std::max(0, size)));
  for (int i = 0; i < size; ++i) {
    // chroma coordinate (i + 0.5) / 2 - 0.5, in quarters: (2i - 1) / 4
    const int quarters = 2 * i - 1;
    int first = quarters >= 0 ? quarters / 4 : -1;
    int weight = quarters >= 0 ? quarters % 4 : 3;
    int second = first + 1;
    first = std::clamp(first, 0, chroma - 1);
    second = std::clamp(second, 0, chroma - 1);
    result[size_t(i)] = {first, second, weight};
  }
  return result;
}
}  // namespace

QRgb CameraYuv::to_rgb(int y, int cb, int cr) { return convert(y, cb, cr); }

QImage CameraYuv::to_image(const Planes& p) {
  if (!p.y || !p.cb || !p.cr || p.width <= 0 || p.height <= 0) return {};
  QImage image(p.width, p.height, QImage::Format_RGB32);
  const std::vector<Tap> across = taps(p.width);
  const std::vector<Tap> down = taps(p.height);
  const int chroma_width = std::max(1, (p.width + 1) / 2);
  const int step = p.chroma_step;
  // Per row: the two chroma rows blended once at chroma width (in quarters), then each
  // pixel blends its two neighbours across (sixteenths in all).
  std::vector<int> cb_mid(static_cast<size_t>(chroma_width)), cr_mid(static_cast<size_t>(chroma_width));
  int last_first = -1, last_second = -1, last_weight = -1;
  for (int row = 0; row < p.height; ++row) {
    const Tap& t = down[size_t(row)];
    if (t.first != last_first || t.second != last_second || t.weight != last_weight) {
      last_first = t.first;
      last_second = t.second;
      last_weight = t.weight;
      const uchar* cb0 = p.cb + t.first * p.chroma_stride;
      const uchar* cb1 = p.cb + t.second * p.chroma_stride;
      const uchar* cr0 = p.cr + t.first * p.chroma_stride;
      const uchar* cr1 = p.cr + t.second * p.chroma_stride;
      const int w1 = t.weight, w0 = 4 - t.weight;
      for (int j = 0; j < chroma_width; ++j) {
        const int at = j * step;
        cb_mid[size_t(j)] = cb0[at] * w0 + cb1[at] * w1;
        cr_mid[size_t(j)] = cr0[at] * w0 + cr1[at] * w1;
      }
    }
    const uchar* y = p.y + row * p.y_stride;
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
    for (int col = 0; col < p.width; ++col) {
      const Tap& a = across[size_t(col)];
      const int h1 = a.weight, h0 = 4 - a.weight;
      const int cb = (cb_mid[size_t(a.first)] * h0 + cb_mid[size_t(a.second)] * h1 + 8) >> 4;
      const int cr = (cr_mid[size_t(a.first)] * h0 + cr_mid[size_t(a.second)] * h1 + 8) >> 4;
      out[col] = convert(y[col], cb, cr);
    }
  }
  return image;
}

QImage CameraYuv::luminance(const Planes& p) {
  if (!p.y || p.width <= 0 || p.height <= 0) return {};
  QImage image(p.width, p.height, QImage::Format_Grayscale8);
  for (int row = 0; row < p.height; ++row) std::copy_n(p.y + row * p.y_stride, p.width, image.scanLine(row));
  return image;
}
