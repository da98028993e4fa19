/*
 * Measures loudness, peaks and band energy of interleaved stereo, and masters a recording in
 * place. The loudness meter and the limiter feed each other: each mastering round measures,
 * applies a gain and limits, and the next round makes up for the loudness the limiter took. The
 * true-peak reading and the limiter share one upsampler, so both judge peaks alike.
 */
#include "music_level.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace MusicLevel {
namespace {

// A second-order filter that remembers its last two inputs and outputs. It must see samples in
// order, and each channel needs its own copy.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double step(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The two K-weighting stages of BS.1770 (a high shelf for the head, a high pass), derived
// for our sample rate from their analogue prototypes.
std::array<Biquad, 2> k_weighting() {
  const double pi = M_PI;
  double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
  double k = std::tan(pi * f0 / RATE);
  const double vh = std::pow(10.0, gain / 20.0), vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1.0 + k / q + k * k;
  // Biquad has no a0 term, so the coefficients are divided by it here.
  Biquad shelf{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
               2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
  f0 = 38.13547087602444;
  q = 0.5003270373238773;
  k = std::tan(pi * f0 / RATE);
  a0 = 1.0 + k / q + k * k;
  Biquad high{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
  return {shelf, high};
}

// Four-phase interpolation filter: a windowed sinc of 12 taps a phase.
constexpr int UPSAMPLE = 4;
constexpr int TAPS = 12;
std::array<std::array<double, TAPS>, UPSAMPLE> interpolation_phases() {
  std::array<std::array<double, TAPS>, UPSAMPLE> phases{};
  for (int p = 0; p < UPSAMPLE; ++p)
    for (int t = 0; t < TAPS; ++t) {
      // For phase p this is the distance from input sample n + t - 5 to the point n + p/4. In
      // phase 0 it is 0 at t = 5, so that phase returns the input sample itself.
      const double x = (t - TAPS / 2 + 1) - double(p) / UPSAMPLE;  // distance in input samples
      const double sinc = std::abs(x) < 1e-9 ? 1.0 : std::sin(M_PI * x) / (M_PI * x);
      // The Hann window falls to zero six samples away, so the sinc is faded out rather than cut
      // off.
      const double window = 0.5 + 0.5 * std::cos(M_PI * x / (TAPS / 2));
      phases[p][t] = sinc * window;
    }
  return phases;
}

// Highest upsampled magnitude of each input sample's neighbourhood, per frame (both channels).
std::vector<float> upsampled_peaks(const std::vector<float>& stereo) {
  static const auto phases = interpolation_phases();
  const size_t frames = stereo.size() / 2;
  std::vector<float> peaks(frames, 0.0f);
  for (int c = 0; c < 2; ++c)
    for (size_t n = 0; n < frames; ++n) {
      // Stands in for phase 0, which is why the loop below starts at 1.
      float best = std::abs(stereo[2 * n + c]);
      for (int p = 1; p < UPSAMPLE; ++p) {
        double v = 0;
        for (int t = 0; t < TAPS; ++t) {
          const long i = long(n) + t - TAPS / 2 + 1;
          // Samples beyond either end count as silence.
          if (i >= 0 && size_t(i) < frames) v += phases[p][t] * stereo[2 * i + c];
        }
        best = std::max(best, float(std::abs(v)));
      }
      // Keeps the louder channel, so that the limiter can work out one gain for both.
      peaks[n] = std::max(peaks[n], best);
    }
  return peaks;
}

double to_db(double amplitude) { return amplitude > 0 ? 20.0 * std::log10(amplitude) : -200.0; }

}  // namespace

double integrated_lufs(const std::vector<float>& stereo) {
  const size_t frames = stereo.size() / 2;
  const size_t hop = size_t(RATE * 0.1), block = 4 * hop;
  std::vector<double> power(frames / hop + 1, 0.0);  // K-weighted energy of each 100 ms step
  for (int c = 0; c < 2; ++c) {
    // Fresh filters for each channel, so no state leaks from left to right.
    auto filters = k_weighting();
    for (size_t n = 0; n < frames; ++n) {
      const double y = filters[1].step(filters[0].step(stereo[2 * n + c]));
      power[n / hop] += y * y;
    }
  }
  std::vector<double> blocks;  // mean square of each 400 ms block, both channels summed
  // Blocks start every 100 ms and use whole steps only; the leftover in the last power slot is
  // ignored. Audio shorter than 400 ms yields no block and reads as -70.
  for (size_t start = 0; start + 4 <= frames / hop; ++start)
    blocks.push_back((power[start] + power[start + 1] + power[start + 2] + power[start + 3]) / block);
  auto loudness = [](double z) { return z > 0 ? -0.691 + 10.0 * std::log10(z) : -200.0; };
  auto gated_mean = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (double z : blocks)
      if (loudness(z) > gate) {
        sum += z;
        ++count;
      }
    return count ? sum / count : 0.0;
  };
  const double absolute = gated_mean(-70.0);
  if (absolute <= 0) return -70.0;
  // The second gate depends on the first mean: if the blocks above -70 average -20, only those
  // above -30 count in the result.
  return loudness(gated_mean(loudness(absolute) - 10.0));
}

double true_peak_db(const std::vector<float>& stereo) {
  const auto peaks = upsampled_peaks(stereo);
  return to_db(peaks.empty() ? 0.0 : *std::max_element(peaks.begin(), peaks.end()));
}

BandShares band_shares(const std::vector<float>& stereo) {
  constexpr int N = 8192;
  const size_t frames = stereo.size() / 2;
  kiss_fftr_cfg fft = kiss_fftr_alloc(N, 0, nullptr, nullptr);
  std::vector<float> in(N);
  std::vector<kiss_fft_cpx> out(N / 2 + 1);
  std::vector<double> spectrum(N / 2 + 1, 0.0);
  for (int c = 0; c < 2; ++c)
    for (size_t start = 0; start + N <= frames; start += N / 2) {
      for (int i = 0; i < N; ++i)
        in[i] = stereo[2 * (start + i) + c] * float(0.5 - 0.5 * std::cos(2.0 * M_PI * i / (N - 1)));
      kiss_fftr(fft, in.data(), out.data());
      for (int k = 0; k <= N / 2; ++k) spectrum[k] += double(out[k].r) * out[k].r + double(out[k].i) * out[k].i;
    }
  kiss_fftr_free(fft);
  double total = 0, low = 0, melody = 0;
  // Starts at bin 1 to leave out any constant offset. Bins are about 5.4 Hz apart, so the low band
  // ends at bin 27.
  for (int k = 1; k <= N / 2; ++k) {
    const double hz = k * RATE / N;
    total += spectrum[k];
    if (hz < 150.0) low += spectrum[k];
    if (hz >= 300.0 && hz <= 4000.0) melody += spectrum[k];
  }
  if (total <= 0) return {};
  return {low / total, melody / total};
}

void master(std::vector<float>& stereo, double lufs, double ceiling_db) {
  const double ceiling = std::pow(10.0, ceiling_db / 20.0);
  const size_t frames = stereo.size() / 2;
  const size_t look = size_t(RATE * 0.002);            // the limiter sees 2 ms ahead
  const double release = 1.0 - std::exp(-1.0 / (RATE * 0.08));  // and lets go over 80 ms
  for (int round = 0; round < 6; ++round) {
    const double have = integrated_lufs(stereo);
    // Silence can't be raised to a target, so it is left as it is. This also keeps empty input
    // from the peak search below, which needs at least one element.
    if (have <= -70.0) return;
    // Going from -20 to -16 LUFS takes a factor of 10^(4/20), about 1.58.
    const double gain = std::pow(10.0, (lufs - have) / 20.0);
    // Tested before the new gain is applied, so the loop stops on audio whose peaks the previous
    // round has already dealt with.
    if (round > 0 && std::abs(lufs - have) < 0.1) break;
    for (float& s : stereo) s = float(s * gain);
    const auto peaks = upsampled_peaks(stereo);
    if (*std::max_element(peaks.begin(), peaks.end()) <= ceiling) continue;
    // Gain each frame needs, held over the look-ahead both ways, released slowly after a
    // peak and eased in before it, so the limiter never clicks.
    std::vector<double> need(frames);
    for (size_t n = 0; n < frames; ++n) need[n] = peaks[n] > ceiling ? ceiling / peaks[n] : 1.0;
    std::vector<double> held(frames, 1.0);
    for (size_t n = 0; n < frames; ++n) {
      const size_t from = n > look ? n - look : 0, to = std::min(frames, n + look + 1);
      // The lowest gain within 88 frames either way, so the reduction is in place before the peak
      // arrives.
      held[n] = *std::min_element(need.begin() + long(from), need.begin() + long(to));
    }
    // Going forward, the gain may recover each frame only by a small share of its distance to 1.
    // Both passes take minima, so neither can lift the gain above what a peak needs.
    for (size_t n = 1; n < frames; ++n) held[n] = std::min(held[n], held[n - 1] + (1.0 - held[n - 1]) * release);
    // The same going backward at eight times the rate, which makes the fade into a peak about 10
    // ms against 80 ms out of it.
    for (size_t n = frames - 1; n-- > 0;)
      held[n] = std::min(held[n], held[n + 1] + (1.0 - held[n + 1]) * release * 8.0);
    for (size_t n = 0; n < frames; ++n) {
      // One gain for both channels keeps the stereo image from shifting.
      stereo[2 * n] = float(stereo[2 * n] * held[n]);
      stereo[2 * n + 1] = float(stereo[2 * n + 1] * held[n]);
    }
  }
}

}  // namespace MusicLevel
