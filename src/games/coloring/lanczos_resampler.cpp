/*
 * Resizes a picture along its rows first and then along its columns. For each axis taps_for works
 * out once which source pixels feed each output pixel and with what weights. The width pass writes
 * into a float buffer that the height pass reads. Rounding and clamping wait until the second
 * pass, so overshoot from the kernel's negative lobes is not cut off halfway.
 */
#include "games/coloring/lanczos_resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// For every output position: the first source index and the normalised weights.
struct Taps {
  std::vector<int> first;
  std::vector<int> count;
  std::vector<float> weights;  // count[i] entries per output, packed, stride `width`
  int width = 0;
};

// Example: 200 to 100 pixels gives scale 0.5, stretch 2, support 6 and width 13. Output 0 is
// centred on source 0.5, so its range -5..6 is cut to 0..6 and 7 taps remain.
Taps taps_for(int source_size, int target_size) {
  Taps taps;
  const double scale = double(target_size) / source_size;
  const double stretch = std::max(1.0, 1.0 / scale);  // widen the kernel when shrinking
  const double support = LanczosResampler::LOBES * stretch;
  taps.width = int(std::ceil(support)) * 2 + 1;
  taps.first.resize(std::size_t(target_size));
  taps.count.resize(std::size_t(target_size));
  taps.weights.assign(std::size_t(target_size) * std::size_t(taps.width), 0.0f);
  for (int i = 0; i < target_size; ++i) {
    const double centre = (i + 0.5) / scale - 0.5;  // in source pixels
    int lo = int(std::ceil(centre - support));
    int hi = int(std::floor(centre + support));
    lo = std::max(lo, 0);
    hi = std::min(hi, source_size - 1);
    // Keeps the taps inside this output's own stride, so they never spill into the next output's
    // weights.
    hi = std::min(hi, lo + taps.width - 1);
    double sum = 0;
    float* row = &taps.weights[std::size_t(i) * std::size_t(taps.width)];
    for (int s = lo; s <= hi; ++s) {
      const double w = LanczosResampler::kernel((s - centre) / stretch);
      row[s - lo] = float(w);
      sum += w;
    }
    if (std::abs(sum) < 1e-9) {  // cannot happen with a centre inside the source, but stay safe
      row[0] = 1.0f;
      hi = lo;
      sum = 1.0;
    }
    // The weights must add up to 1 even where the border cut taps off, or the picture's edges
    // would change in brightness.
    for (int s = lo; s <= hi; ++s) row[s - lo] = float(row[s - lo] / sum);
    taps.first[std::size_t(i)] = lo;
    taps.count[std::size_t(i)] = hi - lo + 1;
  }
  return taps;
}

}  // namespace

double LanczosResampler::kernel(double x) {
  x = std::abs(x);
  // The formula below is 0 / 0 at zero; its limit there is 1.
  if (x < 1e-12) return 1.0;
  if (x >= LOBES) return 0.0;
  const double px = std::numbers::pi * x;
  return LOBES * std::sin(px) * std::sin(px / LOBES) / (px * px);
}

QImage LanczosResampler::resized(const QImage& source, QSize size) {
  if (source.isNull()) return {};
  // A side of 0 would make the scale 0 and taps_for divide by it.
  size = size.expandedTo(QSize(1, 1));
  const QImage in = source.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  const int sw = in.width(), sh = in.height(), tw = size.width(), th = size.height();

  // Horizontal pass into floats, premultiplied.
  const Taps across = taps_for(sw, tw);
  std::vector<float> middle(std::size_t(tw) * std::size_t(sh) * 4);
  for (int y = 0; y < sh; ++y) {
    const uchar* line = in.constScanLine(y);
    float* out = &middle[std::size_t(y) * std::size_t(tw) * 4];
    for (int x = 0; x < tw; ++x) {
      const float* w = &across.weights[std::size_t(x) * std::size_t(across.width)];
      const uchar* p = line + across.first[std::size_t(x)] * 4;
      float acc[4] = {0, 0, 0, 0};
      for (int k = 0; k < across.count[std::size_t(x)]; ++k, p += 4)
        for (int c = 0; c < 4; ++c) acc[c] += w[k] * p[c];
      for (int c = 0; c < 4; ++c) out[x * 4 + c] = acc[c];
    }
  }

  // Vertical pass, then back to straight alpha.
  const Taps down = taps_for(sh, th);
  QImage result(tw, th, QImage::Format_RGBA8888);
  for (int y = 0; y < th; ++y) {
    const float* w = &down.weights[std::size_t(y) * std::size_t(down.width)];
    const int first = down.first[std::size_t(y)], count = down.count[std::size_t(y)];
    uchar* line = result.scanLine(y);
    for (int x = 0; x < tw; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (int k = 0; k < count; ++k) {
        const float* p = &middle[(std::size_t(first + k) * std::size_t(tw) + std::size_t(x)) * 4];
        for (int c = 0; c < 4; ++c) acc[c] += w[k] * p[c];
      }
      const float alpha = std::clamp(acc[3], 0.0f, 255.0f);
      uchar* out = line + x * 4;
      // An alpha this small rounds to 0 anyway, and leaving here keeps the division below away
      // from zero.
      if (alpha < 0.5f) {
        out[0] = out[1] = out[2] = out[3] = 0;
        continue;
      }
      // Undoes the premultiplication: red 64 at alpha 128 becomes 127.5, stored as 128.
      for (int c = 0; c < 3; ++c)
        out[c] = uchar(std::lround(std::clamp(acc[c] * 255.0f / alpha, 0.0f, 255.0f)));
      out[3] = uchar(std::lround(alpha));
    }
  }
  return result;
}
