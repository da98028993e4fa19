// The music tool's meter decides whether a track ships: its loudness must agree with the
// broadcast standard on the standard's own test tones, its true peak must see the peaks
// between samples, its band shares must put a tone in its band, and mastering must reach the
// loudness without letting a peak through the ceiling.
#include <QtTest>
#include <cmath>
#include <vector>

#include "music_level.h"

namespace {

// Seconds of a stereo sine, each channel with its own amplitude.
std::vector<float> sine(double hz, double seconds, double left, double right, double phase = 0.0) {
  std::vector<float> out;
  const long frames = std::lround(seconds * MusicLevel::RATE);
  for (long n = 0; n < frames; ++n) {
    const double v = std::sin(2.0 * M_PI * hz * n / MusicLevel::RATE + phase);
    out.push_back(float(left * v));
    out.push_back(float(right * v));
  }
  return out;
}

double db(double amplitude) { return 20.0 * std::log10(amplitude); }

}  // namespace

class TestMusicLevel : public QObject {
  Q_OBJECT

 private slots:
  void loudness_of_test_tones_data() {
    QTest::addColumn<double>("hz");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("lufs");
    // A 997 Hz tone at 0 dBFS in one channel reads -3.01 LUFS; both channels add 3 dB.
    QTest::newRow("-20 dBFS both channels") << 997.0 << 0.1 << 0.1 << -20.0;
    QTest::newRow("-20 dBFS one channel") << 997.0 << 0.1 << 0.0 << -23.01;
    QTest::newRow("-6 dBFS both channels") << 997.0 << 0.5012 << 0.5012 << -6.0;
  }
  void loudness_of_test_tones() {
    QFETCH(double, hz);
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(double, lufs);
    QVERIFY(std::abs(MusicLevel::integrated_lufs(sine(hz, 5, left, right)) - lufs) < 0.05);
  }

  void weighting_lifts_highs_and_cuts_deep_lows() {
    // The weighting hears like a listener: a high tone louder, a deep rumble much quieter.
    const double middle = MusicLevel::integrated_lufs(sine(997, 5, 0.1, 0.1));
    const double high = MusicLevel::integrated_lufs(sine(8000, 5, 0.1, 0.1)) - middle;
    const double deep = MusicLevel::integrated_lufs(sine(30, 5, 0.1, 0.1)) - middle;
    QVERIFY2(high > 3.0 && high < 4.5, qPrintable(QString::number(high)));
    QVERIFY2(deep < -7.0 && deep > -11.0, qPrintable(QString::number(deep)));
  }

  void silence_and_quiet_passages_are_gated() {
    QCOMPARE(MusicLevel::integrated_lufs(std::vector<float>(2 * 44100 * 3, 0.0f)), -70.0);
    // Ten seconds of tone then ten of near silence: the quiet half is gated out.
    std::vector<float> tone = sine(997, 10, 0.1, 0.1), quiet = sine(997, 10, 0.0001, 0.0001);
    tone.insert(tone.end(), quiet.begin(), quiet.end());
    QVERIFY(std::abs(MusicLevel::integrated_lufs(tone) - -20.0) < 0.1);
  }

  void true_peak_finds_peaks_between_samples() {
    // A quarter of the sample rate with a 45 degree phase: every sample is at 0.707 of the
    // wave's height, which lies between them.
    const auto between = sine(MusicLevel::RATE / 4, 1, 0.5, 0.5, M_PI / 4);
    QVERIFY(std::abs(MusicLevel::true_peak_db(between) - db(0.5)) < 0.3);
    QVERIFY(MusicLevel::true_peak_db(between) > db(0.5 * 0.7072) + 2.0);
  }

  void band_shares_put_tones_in_their_bands_data() {
    QTest::addColumn<double>("hz");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("melody");
    QTest::newRow("bass 60 Hz") << 60.0 << 1.0 << 0.0;
    QTest::newRow("melody 880 Hz") << 880.0 << 0.0 << 1.0;
    QTest::newRow("between 200 Hz") << 200.0 << 0.0 << 0.0;
    QTest::newRow("hiss 8 kHz") << 8000.0 << 0.0 << 0.0;
  }
  void band_shares_put_tones_in_their_bands() {
    QFETCH(double, hz);
    QFETCH(double, low);
    QFETCH(double, melody);
    const auto shares = MusicLevel::band_shares(sine(hz, 3, 0.3, 0.3));
    QVERIFY(std::abs(shares.low - low) < 0.01);
    QVERIFY(std::abs(shares.melody - melody) < 0.01);
  }

  void mastering_reaches_the_loudness_under_the_ceiling_data() {
    QTest::addColumn<double>("click");
    QTest::newRow("quiet with loud clicks") << 0.9;
    QTest::newRow("quiet without clicks") << 0.0;
  }
  void mastering_reaches_the_loudness_under_the_ceiling() {
    QFETCH(double, click);
    // A quiet tone with a short loud click every second: raising it to -16 LUFS would put
    // the clicks far over the ceiling without the limiter.
    auto song = sine(440, 8, 0.03, 0.03);
    for (size_t n = 0; n + 2 * 64 < song.size(); n += 2 * 44100)
      for (int k = 0; k < 64; ++k) song[n + 2 * k] = song[n + 2 * k + 1] = float(click * std::sin(k * 0.3));
    MusicLevel::master(song, -16.0, -1.5);
    QVERIFY(std::abs(MusicLevel::integrated_lufs(song) - -16.0) < 0.2);
    QVERIFY(MusicLevel::true_peak_db(song) <= -1.5 + 0.05);
  }
};

QTEST_GUILESS_MAIN(TestMusicLevel)
#include "test_music_level.moc"
