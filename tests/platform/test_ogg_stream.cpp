/*
 * Checks OGG loading, decoding and playback on the first song found in the source tree, and the
 * refusal of input that is not OGG Vorbis. One test reads a whole song by hand and measures its
 * length and loudness, another lets a player and server advance through it. The tests that need a
 * song are skipped while the music folder has none, but the refusal tests make their own files and
 * run regardless.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "platform/audio/audio_server.h"
#include "platform/audio/audio_stream_player.h"
#include "platform/audio/ogg_stream.h"

namespace {
// Sorting by name makes the choice the same on each run with the same files. An empty string means
// there is no song, which callers must check before loading.
QString first_music_file() {
  const QDir folder(QString(ZELVORY_SOURCE_DIR) + "/assets/music");
  const QStringList files = folder.entryList({"*.ogg"}, QDir::Files, QDir::Name);
  return files.isEmpty() ? QString() : folder.filePath(files.first());
}
}  // namespace

class TestOggStream : public QObject {
  Q_OBJECT

 private slots:
  void a_packaged_song_decodes_to_its_full_length() {
    const QString path = first_music_file();
    if (path.isEmpty()) QSKIP("no OGG files in assets/music yet");
    QString error;
    const auto stream = OggStream::load(path, &error);
    QVERIFY2(stream, qPrintable(error));
    QCOMPARE(stream->path(), path);
    QVERIFY2(stream->length() > 5.0, qPrintable(QString::number(stream->length())));

    const auto playback = stream->instantiate();
    QVERIFY(playback);
    // Room for 4096 frames of two floats each. read() takes and returns frames, not floats, hence
    // the got * 2 below.
    std::vector<float> block(4096 * 2);
    qint64 frames = 0;
    double energy = 0;
    for (;;) {
      const int got = playback->read(block.data(), 4096);
      for (int i = 0; i < got * 2; ++i) energy += double(block[size_t(i)]) * block[size_t(i)];
      frames += got;
      // A short block marks the end. 10000 frames arrive as 4096, 4096 and 1808, and a song of
      // exactly 8192 frames ends with a read of 0.
      if (got < 4096) break;
    }
    // Dividing by the mixer's rate expects read() to deliver frames at that rate, whatever rate
    // the file was recorded at.
    const double decoded = double(frames) / AudioServer::MIX_RATE;
    QVERIFY2(std::abs(decoded - stream->length()) < 0.05,
             qPrintable(QString("decoded %1 s of %2 s").arg(decoded).arg(stream->length())));
    // The lower bound of 1 avoids dividing by zero when nothing was decoded. The level then is 0
    // and fails the check for silence.
    const double rms = std::sqrt(energy / double(std::max<qint64>(1, frames * 2)));
    QVERIFY2(rms > 0.005, qPrintable(QString("rms %1").arg(rms)));
  }

  void a_player_can_start_a_song_in_the_middle() {
    const QString path = first_music_file();
    if (path.isEmpty()) QSKIP("no OGG files in assets/music yet");
    AudioServer server;
    AudioStreamPlayer player(&server);
    player.set_stream(OggStream::load(path));
    player.play(2.0);
    // 22050 frames are half a second at 44100 per second, which takes the position from 2.0 to
    // 2.5. The song must be longer than that to be still playing.
    server.mix(22050);
    QVERIFY(std::abs(player.playback_position() - 2.5) < 1e-3);
    QVERIFY(player.playing());
  }

  void what_is_not_ogg_vorbis_does_not_load_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("empty file") << QByteArray() << true;
    QTest::newRow("text") << QByteArray("this is not a song") << true;
    // The length is given because the text contains zero bytes, and without it the array would end
    // after "OggS". 4 + 4 + 12 bytes make 20.
    QTest::newRow("ogg magic then junk") << QByteArray("OggS\0\2\0\0junkjunkjunk", 20) << true;
  }
  void what_is_not_ogg_vorbis_does_not_load() {
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QTemporaryDir folder;
    const QString path = folder.filePath("song.ogg");
    if (exists) {
      // The file object closes at the end of this block, so the content is flushed to disk before
      // load() opens the path.
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(content);
    }
    QString error;
    QVERIFY(!OggStream::load(path, &error));
    QVERIFY(!error.isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestOggStream)
#include "test_ogg_stream.moc"
