#pragma once
#include <vector>

// Loudness, peaks and spectrum of a stereo recording at 44.1 kHz (interleaved floats), and the
// mastering step that brings it to a loudness under a peak ceiling.
namespace MusicLevel {

constexpr double RATE = 44100.0;

// Integrated loudness after ITU-R BS.1770 (K-weighted, 400 ms blocks with 75 % overlap,
// absolute gate at -70 LUFS, relative gate 10 LU below); -70 for silence.
double integrated_lufs(const std::vector<float>& stereo);
// The highest sample of the signal upsampled four times, in dBFS (true peak, dBTP).
double true_peak_db(const std::vector<float>& stereo);

struct BandShares {
  double low = 0;     // below 150 Hz
  double melody = 0;  // 300 Hz to 4 kHz
};
// Shares of the energy of the averaged power spectrum (both channels, 8192-point Hann frames).
BandShares band_shares(const std::vector<float>& stereo);

// Brings the signal to `lufs` with its true peak at or below `ceiling_db`: a gain, then a
// look-ahead limiter on the four-times upsampled peaks where the gain would pass the ceiling,
// repeated until the loudness is within 0.1 LU.
void master(std::vector<float>& stereo, double lufs, double ceiling_db);

}  // namespace MusicLevel
