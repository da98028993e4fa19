// The packaged music must play: every playlist file and disco song decodes whole, lasts
// as long as its screen expects and is not silent; the disco list's lengths match the
// files, and each song's bass lands on the beats its bpm and beat_offset promise, since
// that is what the dancers jump to.
#include <vorbis/vorbisfile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <cmath>
#include <vector>

#include "platform/audio/audio_server.h"
#include "services/music_manager.h"

namespace {

// Lengths are in seconds and both ends of each range are allowed. The playlist and disco ranges
// overlap between 90 and 120, so a song of 100 s would suit either screen.
constexpr double MUSIC_MIN_SECONDS = 60.0;
constexpr double MUSIC_MAX_SECONDS = 120.0;
constexpr double DISCO_MIN_SECONDS = 90.0;
constexpr double DISCO_MAX_SECONDS = 150.0;
constexpr double LISTED_LENGTH_TOLERANCE = 0.05;
// 40 MiB, which is 41,943,040 bytes, for the whole folder. The LL keeps the product in 64 bits.
constexpr qint64 MUSIC_FOLDER_BUDGET = 40LL * 1024 * 1024;
// Measured against full scale: -35 dB is an RMS amplitude of about 0.018. The same limit serves
// the full mix and the bass band.
constexpr double SILENT_RMS_DB = -35.0;
const QString DISCO_LIST = QStringLiteral("data/disco_tracks.json");

// An unset and an empty ZELVORY_RESOURCES both fall back to the source tree, so the same tests can
// run against a packaged copy of the resources.
QString resource(const QString& relative) {
  const QString env = qEnvironmentVariable("ZELVORY_RESOURCES");
  return (env.isEmpty() ? QStringLiteral(ZELVORY_SOURCE_DIR) : env) + "/" + relative;
}

// Amplitude 1.0 gives 0 dB and 0.1 gives -20 dB. Zero has no logarithm, so it gets a floor of
// -200, which still compares and prints as an ordinary number.
double to_db(double amplitude) { return amplitude > 0 ? 20.0 * std::log10(amplitude) : -200.0; }

// Second-order filter section (the usual audio cookbook low- and high-pass at Q = 0.707).
class Biquad {
 public:
  static Biquad low_pass(double hz, double rate) { return make(hz, rate, false); }
  static Biquad high_pass(double hz, double rate) { return make(hz, rate, true); }
  // Each call depends on the calls before it, so samples must arrive in order and each signal
  // needs its own Biquad. The older values are shifted first; storing x in x1 before copying x1 to
  // x2 would lose one sample of history.
  float step(float x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return float(y);
  }

 private:
  // Dividing everything by a0 lets step() leave that coefficient out. The low-pass then passes a
  // constant signal at gain 1, and in the high-pass b0 + b1 + b2 is zero, which removes any
  // constant offset.
  static Biquad make(double hz, double rate, bool high) {
    const double w = 2.0 * M_PI * hz / rate, alpha = std::sin(w) / (2.0 * 0.7071), c = std::cos(w);
    const double a0 = 1.0 + alpha;
    Biquad f;
    f.b0 = (high ? (1.0 + c) / 2.0 : (1.0 - c) / 2.0) / a0;
    f.b1 = (high ? -(1.0 + c) : (1.0 - c)) / a0;
    f.b2 = f.b0;
    f.a1 = -2.0 * c / a0;
    f.a2 = (1.0 - alpha) / a0;
    return f;
  }
  // The defaults pass a sample through unchanged, and the zero history means that filtering starts
  // from silence.
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// One OGG file decoded from start to end.
struct DecodedSong {
  bool opened = false;
  int channels = 0;
  long rate = 0;
  double seconds = 0;         // from the stream's own length
  qint64 listed_frames = 0;   // frames the stream says it holds
  qint64 decoded_frames = 0;  // frames actually decoded
  // The same floor as to_db(0), so a song that did not open or held no frames reads as silent and
  // not as full scale.
  double rms_db = -200;
  double peak = 0;
  double bass_rms_db = -200;       // the 40-180 Hz band of the mono mix
  std::vector<float> bass_energy;  // that band squared, per sample (kept when asked)

  // Reads the file once, gathering level, peak and bass together. A file that does not open comes
  // back with opened false and the other defaults, so callers must check opened before they trust
  // the numbers.
  static DecodedSong decode(const QString& path, bool keep_bass) {
    DecodedSong song;
    OggVorbis_File file;
    if (ov_fopen(QFile::encodeName(path).constData(), &file) != 0) return song;
    song.opened = true;
    const vorbis_info* info = ov_info(&file, -1);
    song.channels = info->channels;
    song.rate = info->rate;
    song.seconds = ov_time_total(&file, -1);
    song.listed_frames = ov_pcm_total(&file, -1);
    // The two filters in series make the 40-180 Hz band. They are built from the file's own rate
    // because the coefficients depend on it.
    Biquad low = Biquad::low_pass(180.0, double(song.rate));
    Biquad high = Biquad::high_pass(40.0, double(song.rate));
    // Reserving avoids repeated regrowth: 120 s at 44100 Hz is 5,292,000 floats, about 21 MB.
    if (keep_bass) song.bass_energy.reserve(size_t(song.listed_frames));
    double sum = 0, bass_sum = 0;
    int section = 0;
    for (;;) {
      float** pcm = nullptr;
      // The decoder may return fewer than 4096 frames, and pcm points into its own buffers, one
      // array per channel. They are valid only until the next read and must not be freed here.
      const long frames = ov_read_float(&file, &pcm, 4096, &section);
      if (frames < 0) continue;  // a hole in the data: keep going, the counts will tell
      if (frames == 0) break;
      for (long i = 0; i < frames; ++i) {
        float mono = 0;
        for (int c = 0; c < song.channels; ++c) {
          const float v = pcm[c][i];
          sum += double(v) * v;
          song.peak = std::max(song.peak, double(std::fabs(v)));
          mono += v / float(song.channels);
        }
        // Runs for every frame, even when the energies are not kept, because the filters need the
        // unbroken signal and bass_rms_db is always measured.
        const float bass = high.step(low.step(mono));
        bass_sum += double(bass) * bass;
        if (keep_bass) song.bass_energy.push_back(bass * bass);
      }
      song.decoded_frames += frames;
    }
    // Also closes the file that ov_fopen opened.
    ov_clear(&file);
    // Guards the divisions below. The full level averages over every sample of every channel,
    // while the bass has one mono value per frame and so divides by frames alone.
    if (song.decoded_frames > 0) {
      song.rms_db = to_db(std::sqrt(sum / double(song.decoded_frames * song.channels)));
      song.bass_rms_db = to_db(std::sqrt(bass_sum / double(song.decoded_frames)));
    }
    return song;
  }

  // Share of the beats t = offset + k * 60 / bpm where the bass band clearly rises:
  // the energy in the 30 ms after the beat at least twice that of the 30 ms before.
  double share_of_beats_with_onset(double bpm, double offset) const {
    // At 44100 Hz the guard is 176 samples. It leaves out the few milliseconds on each side of the
    // beat, so a note that starts slightly early or late does not blur the comparison.
    const long window = long(0.030 * rate), guard = long(0.004 * rate);
    int beats = 0, onsets = 0;
    // Stopping 2.5 s before the end keeps the later window inside the song and leaves its closing
    // moments out of the count. At 120 bpm with offset 0.25, a 120 s song gives 235 beats.
    for (double t = offset; t < seconds - 2.5; t += 60.0 / bpm) {
      const long centre = long(std::lround(t * rate));
      // The lowest index read below is centre - guard - window. A beat at time 0 would need
      // samples before the song, so it is skipped and not counted as a miss.
      if (centre - guard - window < 0) continue;
      double before = 0, after = 0;
      for (long k = 0; k < window; ++k) {
        before += bass_energy[size_t(centre - guard - 1 - k)];
        after += bass_energy[size_t(centre + guard + k)];
      }
      ++beats;
      // Strictly greater, so a beat in full silence, with 0 on both sides, is no onset.
      onsets += after > 2.0 * before;
    }
    return beats ? double(onsets) / beats : 0.0;
  }
};

// A missing or malformed list gives an empty array, which the six-song test then reports.
QJsonArray disco_tracks() {
  QFile file(resource(DISCO_LIST));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object().value("tracks").toArray();
}

void check_decodes_whole(const DecodedSong& song, const QString& path) {
  QVERIFY2(song.opened, qPrintable(path + " does not open as Ogg Vorbis"));
  QCOMPARE(song.rate, 44100L);
  QVERIFY(song.channels == 1 || song.channels == 2);
  // Both counts are zero for an empty stream, so this alone would let it through; the loudness
  // check after it catches that case.
  QVERIFY2(song.decoded_frames == song.listed_frames, qPrintable(QString("%1 decodes %2 of its %3 frames")
                                                                     .arg(path)
                                                                     .arg(song.decoded_frames)
                                                                     .arg(song.listed_frames)));
  QVERIFY2(song.rms_db > SILENT_RMS_DB,
           qPrintable(QString("%1 is nearly silent: %2 dB RMS").arg(path).arg(song.rms_db)));
  // Decoded floats are not clamped to full scale, so a peak above 1.0 can show up here.
  QVERIFY2(song.peak <= 1.0, qPrintable(QString("%1 clips: peak %2").arg(path).arg(song.peak)));
}

}  // namespace

class TestMusicFiles : public QObject {
  Q_OBJECT

 private slots:
  void every_playlist_file_plays_for_one_to_two_minutes_data() {
    QTest::addColumn<QString>("path");
    for (const QString& path : MusicManager::MUSIC_PATHS) QTest::newRow(qPrintable(path)) << path;
  }

  void every_playlist_file_plays_for_one_to_two_minutes() {
    QFETCH(QString, path);
    // No beats are checked for playlist music, so the per-sample bass energies are not kept.
    const DecodedSong song = DecodedSong::decode(resource(path), false);
    check_decodes_whole(song, path);
    QVERIFY2(song.seconds >= MUSIC_MIN_SECONDS && song.seconds <= MUSIC_MAX_SECONDS,
             qPrintable(QString("%1 lasts %2 s").arg(path).arg(song.seconds)));
  }

  void music_folder_holds_the_playlist_and_fits_its_budget() {
    const QDir folder(resource("assets/music"));
    // Names are given the same folder prefix as MUSIC_PATHS so that the two sets can be compared
    // directly.
    QSet<QString> packaged;
    qint64 bytes = 0;
    for (const QFileInfo& info : folder.entryInfoList(QDir::Files)) {
      packaged.insert("assets/music/" + info.fileName());
      bytes += info.size();
    }
    const QSet<QString> playlist(MusicManager::MUSIC_PATHS.begin(), MusicManager::MUSIC_PATHS.end());
    // Checked in both directions: first files that no playlist entry uses, then entries without a
    // file. Each failure names its own side.
    QCOMPARE(packaged - playlist, QSet<QString>());
    QCOMPARE(playlist - packaged, QSet<QString>());
    QVERIFY2(bytes <= MUSIC_FOLDER_BUDGET, qPrintable(QString("assets/music holds %1 bytes").arg(bytes)));
  }

  void disco_list_names_at_least_six_complete_songs() {
    const QJsonArray tracks = disco_tracks();
    QVERIFY2(tracks.size() >= 6, qPrintable(DISCO_LIST + " lists fewer than six songs"));
    // Exactly six digits in either case: #1A2b3C passes, #abc does not.
    const QRegularExpression colour("^#[0-9a-f]{6}$", QRegularExpression::CaseInsensitiveOption);
    QSet<QString> paths;
    for (const QJsonValue& value : tracks) {
      const QJsonObject track = value.toObject();
      const QString path = track.value("path").toString();
      QVERIFY2(!track.value("title").toString().isEmpty() && !track.value("badge").toString().isEmpty(),
               qPrintable(path + " has no title or badge"));
      QVERIFY2(colour.match(track.value("color").toString()).hasMatch(),
               qPrintable(path + " has no hex colour"));
      QVERIFY2(track.value("duration").isDouble() && track.value("bpm").isDouble() &&
                   track.value("beat_offset").isDouble(),
               qPrintable(path + " lacks a duration, bpm or beat_offset"));
      QVERIFY2(path.startsWith("assets/disco/") && path.endsWith(".ogg"), qPrintable(path));
      paths.insert(path);
    }
    // The set drops duplicates, so a song listed twice makes it smaller than the list.
    QCOMPARE(paths.size(), tracks.size());
  }

  void disco_songs_match_their_listing_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<double>("listed_seconds");
    QTest::addColumn<double>("bpm");
    QTest::addColumn<double>("beat_offset");
    for (const QJsonValue& value : disco_tracks()) {
      const QJsonObject track = value.toObject();
      const QString path = track.value("path").toString();
      QTest::newRow(qPrintable(path))
          << path << track.value("duration").toDouble() << track.value("bpm").toDouble()
          << track.value("beat_offset").toDouble();
    }
  }

  void disco_songs_match_their_listing() {
    QFETCH(QString, path);
    QFETCH(double, listed_seconds);
    QFETCH(double, bpm);
    QFETCH(double, beat_offset);
    const DecodedSong song = DecodedSong::decode(resource(path), true);
    check_decodes_whole(song, path);
    QVERIFY2(song.seconds >= DISCO_MIN_SECONDS && song.seconds <= DISCO_MAX_SECONDS,
             qPrintable(QString("%1 lasts %2 s").arg(path).arg(song.seconds)));
    QVERIFY2(
        std::fabs(song.seconds - listed_seconds) <= LISTED_LENGTH_TOLERANCE,
        qPrintable(
            QString("%1 lasts %2 s but is listed as %3 s").arg(path).arg(song.seconds).arg(listed_seconds)));

    // A bass the dancers can feel, starting on the listed beats and staying on them to the end.
    QVERIFY2(
        song.bass_rms_db > SILENT_RMS_DB,
        qPrintable(QString("%1 has almost no bass: %2 dB in 40-180 Hz").arg(path).arg(song.bass_rms_db)));
    // The first beat must fall within the first four: at 120 bpm the offset must be below 2 s.
    QVERIFY(beat_offset >= 0 && beat_offset < 4 * 60.0 / bpm);
    const double on_beat = song.share_of_beats_with_onset(bpm, beat_offset);
    QVERIFY2(
        on_beat >= 0.95,
        qPrintable(
            QString("%1: only %2 % of the listed beats start a bass note").arg(path).arg(100 * on_beat)));
    // Between the beats nothing starts: a grid a quarter beat late must not match.
    const double between = song.share_of_beats_with_onset(bpm, beat_offset + 15.0 / bpm);
    // At 120 bpm the shifted grid lies 0.125 s after each beat. Without this check, a bass that
    // rises everywhere would pass the on-beat test with any bpm. Of 235 points, at most 47 may
    // look like beats.
    QVERIFY2(between <= 0.2, qPrintable(QString("%1: %2 % of the points between beats look like beats too")
                                            .arg(path)
                                            .arg(100 * between)));
  }
};

QTEST_GUILESS_MAIN(TestMusicFiles)
#include "test_music_files.moc"
