/*
 * Converts planar camera frames to RGB while scaling and mirroring them, using integer arithmetic
 * only in the pixel loop. make_taps() works out which two samples each picture column or row
 * blends and with what weights; convert() keeps these taps until the size, source or mirroring
 * changes. The colour terms come from one shared set of tables, which to_rgb() uses as well.
 * luminance() skips colour and copies the Y plane.
 */
#include "platform/camera/camera_yuv.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {
// Fixed point with 16 fraction bits.
constexpr int ONE = 1 << 16;
// Adding 0.5 rounds to nearest: 1.402 * 65536 is 91881.47, stored as 91881.
constexpr int CR_R = int(1.402 * ONE + 0.5);
constexpr int CB_G = int(0.344136 * ONE + 0.5);
constexpr int CR_G = int(0.714136 * ONE + 0.5);
constexpr int CB_B = int(1.772 * ONE + 0.5);

// The chroma terms of every sample value and a clamp to 0..255, made once: a pixel then
// costs four lookups and three additions.
struct Tables {
  // The widest swing is blue: from about 0 - 227 up to 255 + 225 = 480. The table covers -320 to
  // 575, so no result falls outside it.
  static constexpr int CLAMP_OFFSET = 320;
  std::array<int, 256> r_cr{}, b_cb{}, g_cb{}, g_cr{};
  std::array<uchar, 256 + 2 * CLAMP_OFFSET> clamp{};
  Tables() {
    for (int i = 0; i < 256; ++i) {
      const int c = i - 128;
      r_cr[size_t(i)] = (CR_R * c + ONE / 2) >> 16;
      b_cb[size_t(i)] = (CB_B * c + ONE / 2) >> 16;
      // The green terms stay fixed point and are rounded together.
      g_cb[size_t(i)] = CB_G * c;
      g_cr[size_t(i)] = CR_G * c;
    }
    for (int v = -CLAMP_OFFSET; v < 256 + CLAMP_OFFSET; ++v)
      clamp[size_t(v + CLAMP_OFFSET)] = uchar(std::clamp(v, 0, 255));
  }
};

const Tables& tables() {
  // Built on the first call; the language makes this initialisation safe when several threads
  // arrive together.
  static const Tables made;
  return made;
}

inline QRgb convert(const Tables& t, int y, int cb, int cr) {
  // Points at the entry for 0, so negative results can index the table directly.
  const uchar* clamp = t.clamp.data() + Tables::CLAMP_OFFSET;
  const int r = y + t.r_cr[size_t(cr)];
  const int g = y - ((t.g_cb[size_t(cb)] + t.g_cr[size_t(cr)] + ONE / 2) >> 16);
  const int b = y + t.b_cb[size_t(cb)];
  return 0xff000000u | (uint(clamp[r]) << 16) | (uint(clamp[g]) << 8) | uint(clamp[b]);
}
}  // namespace

QRgb CameraYuv::to_rgb(int y, int cb, int cr) {
  // The tables have 256 entries each, so values outside 0..255 must be clamped before the lookup.
  return convert(tables(), std::clamp(y, 0, 255), std::clamp(cb, 0, 255), std::clamp(cr, 0, 255));
}

void CameraYuv::Converter::make_taps(std::vector<Tap>& taps, int size, int source_size) {
  taps.resize(size_t(size));
  const double scale = double(source_size) / size;
  for (int i = 0; i < size; ++i) {
    // The source coordinate under the pixel's centre, in sixteenths, clamped to the samples.
    const double at = std::clamp((i + 0.5) * scale - 0.5, 0.0, double(source_size - 1));
    // Halving 1280 samples to 640 gives a scale of 2; pixel 0 lies at 0.5, which is 8 sixteenths,
    // so samples 0 and 1 weigh 8 each.
    const int sixteenths = int(std::floor(at * 16 + 0.5));
    int first = sixteenths / 16;
    int weight = sixteenths % 16;
    // The second sample is always the next one, so the last takes all of its own weight.
    if (first >= source_size - 1) {
      // With 4 samples, position 3 becomes samples 2 and 3 with weights 0 and 16. A single sample
      // gives 0 and 0 with weights 16 and 0. The weights still add up to 16, which the shifts in
      // convert() rely on.
      first = std::max(0, source_size - 2);
      weight = source_size > 1 ? 16 : 0;
    }
    const int second = std::min(first + 1, source_size - 1);
    taps[size_t(i)] = {first, second, 16 - weight, weight};
  }
}

bool CameraYuv::Converter::convert(const Planes& p, QSize size, bool mirror, QImage& target) {
  if (!p.y || !p.cb || !p.cr || p.width <= 0 || p.height <= 0) return false;
  if (size.isEmpty()) size = QSize(p.width, p.height);
  // Rounded up for odd sizes: a picture 641 wide has 321 chroma samples per row.
  const int chroma_width = std::max(1, (p.width + 1) / 2);
  const int chroma_height = std::max(1, (p.height + 1) / 2);
  if (made_for != size || made_from != QSize(p.width, p.height) || made_mirrored != mirror) {
    made_for = size;
    made_from = QSize(p.width, p.height);
    made_mirrored = mirror;
    make_taps(luma_across, size.width(), p.width);
    make_taps(luma_down, size.height(), p.height);
    make_taps(chroma_across, size.width(), chroma_width);
    make_taps(chroma_down, size.height(), chroma_height);
    if (mirror) {
      // Mirroring only reverses the horizontal taps, so the pixel loop is the same either way.
      std::reverse(luma_across.begin(), luma_across.end());
      std::reverse(chroma_across.begin(), chroma_across.end());
    }
    chroma_row.resize(size_t(chroma_width));
  }
  if (target.size() != size || target.format() != QImage::Format_RGB32 || !target.isDetached())
    target = QImage(size, QImage::Format_RGB32);
  // A null image here means that the allocation failed.
  if (target.isNull()) return false;

  const Tables& t = tables();
  const uchar* clamp = t.clamp.data() + Tables::CLAMP_OFFSET;
  const int width = size.width();
  const int step = p.chroma_step;
  const Tap* across = luma_across.data();
  const Tap* chroma_taps = chroma_across.data();
  uint* chroma = chroma_row.data();
  const Tap* last_down = nullptr;
  for (int row = 0; row < size.height(); ++row) {
    // Chroma: the two rows blended down once per row at the planes' width, Cb in the low
    // and Cr in the high half of one word (sixteenths), so one blend across serves both.
    const Tap& cdown = chroma_down[size_t(row)];
    // Rows with the same tap reuse the blended chroma row, as happens at clamped edges or when
    // scaling up a lot. w0 needs no comparison, being 16 - w1.
    if (!last_down || cdown.first != last_down->first || cdown.second != last_down->second ||
        cdown.w1 != last_down->w1) {
      last_down = &cdown;
      const uchar* cb0 = p.cb + cdown.first * p.chroma_stride;
      const uchar* cb1 = p.cb + cdown.second * p.chroma_stride;
      const uchar* cr0 = p.cr + cdown.first * p.chroma_stride;
      const uchar* cr1 = p.cr + cdown.second * p.chroma_stride;
      const uint w0 = uint(cdown.w0), w1 = uint(cdown.w1);
      for (int j = 0; j < chroma_width; ++j) {
        const int at = j * step;
        // Each half is at most 255 * 16 = 4080 here, so Cb cannot carry into Cr.
        chroma[j] = (cb0[at] * w0 + cb1[at] * w1) | ((cr0[at] * w0 + cr1[at] * w1) << 16);
      }
    }
    const Tap& down = luma_down[size_t(row)];
    const uchar* y0 = p.y + down.first * p.y_stride;
    const uchar* y1 = p.y + down.second * p.y_stride;
    const int v0 = down.w0, v1 = down.w1;
    auto* out = reinterpret_cast<QRgb*>(target.scanLine(row));
    for (int col = 0; col < width; ++col) {
      const Tap& a = across[col];
      const Tap& c = chroma_taps[col];
      const int top = y0[a.first] * a.w0 + y0[a.second] * a.w1;
      const int bottom = y1[a.first] * a.w0 + y1[a.second] * a.w1;
      // The weights multiply to 16 * 16 = 256 in total, so adding 128 and shifting by 8 is a
      // rounded division.
      const int y = (top * v0 + bottom * v1 + 128) >> 8;
      // Both halves stay below 2^16: 255 * 16 * 16.
      const uint both = chroma[c.first] * uint(c.w0) + chroma[c.second] * uint(c.w1);
      const int cb = int(((both & 0xffffu) + 128) >> 8);
      const int cr = int(((both >> 16) + 128) >> 8);
      // The same arithmetic as the free convert() above; a change to one belongs in both, or
      // to_rgb() and the frames will disagree.
      const int r = y + t.r_cr[size_t(cr)];
      const int g = y - ((t.g_cb[size_t(cb)] + t.g_cr[size_t(cr)] + ONE / 2) >> 16);
      const int b = y + t.b_cb[size_t(cb)];
      out[col] = 0xff000000u | (uint(clamp[r]) << 16) | (uint(clamp[g]) << 8) | uint(clamp[b]);
    }
  }
  return true;
}

QImage CameraYuv::to_image(const Planes& planes) {
  Converter converter;
  QImage image;
  if (!converter.convert(planes, {}, false, image)) return {};
  return image;
}

void CameraYuv::luminance(const Planes& p, QImage& target) {
  // The target keeps what it held; the overload that returns an image then gives a null one.
  if (!p.y || p.width <= 0 || p.height <= 0) return;
  if (target.size() != QSize(p.width, p.height) || target.format() != QImage::Format_Grayscale8 ||
      !target.isDetached())
    target = QImage(p.width, p.height, QImage::Format_Grayscale8);
  // Copied row by row because the camera's stride and the padded lines of a QImage can differ.
  for (int row = 0; row < p.height; ++row)
    std::memcpy(target.scanLine(row), p.y + row * p.y_stride, size_t(p.width));
}

QImage CameraYuv::luminance(const Planes& p) {
  QImage image;
  luminance(p, image);
  return image;
}
