/*
 * Runs the audio server, its buses, players and spectrum analyser without a sound card, using a
 * silent output, a fake one or none. A player is tied to a server when built, given a stream and
 * then played. Time moves in one of two ways: process() steps the server frame by frame, for tests
 * of positions and endings, while mix() returns the samples, for tests of loudness and of what the
 * analyser hears. The sounds are computed here, so the expected peaks and lengths are known in
 * advance.
 */
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "platform/audio/audio_server.h"
#include "platform/audio/audio_stream_player.h"
#include "platform/audio/generated_sound.h"
#include "platform/audio/silent_audio_output.h"
#include "support/fake_audio_output.h"

namespace {
// Thirty of these steps make half a second and sixty make a whole one; the loops below count on
// that.
constexpr double FRAME = 1.0 / 60.0;

// A sine wave held as 16-bit samples. The amplitude must not exceed 1, or the scaled values would
// no longer fit in a qint16.
std::shared_ptr<GeneratedSound> tone(double hz, double seconds, double amplitude = 0.5,
                                     int rate = GeneratedSound::DEFAULT_RATE) {
  // The length is rounded to whole samples: 0.005 s at 22050 Hz is 110.25, so 110 are made. A
  // stream's length can therefore be off by a fraction of one sample.
  std::vector<qint16> samples(size_t(std::lround(seconds * rate)));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = qint16(std::lround(std::sin(2 * M_PI * hz * double(i) / rate) * amplitude * 32767));
  return std::make_shared<GeneratedSound>(std::move(samples), rate);
}

// A constant value rather than a wave, so the peak of the mix is the value times the gain wherever
// it is measured.
std::shared_ptr<GeneratedSound> level(double value, double seconds) {
  const int rate = GeneratedSound::DEFAULT_RATE;
  return std::make_shared<GeneratedSound>(
      std::vector<qint16>(size_t(seconds * rate), qint16(std::lround(value * 32767))), rate);
}

// The loudest sample on a scale where 1 is full, starting at index `from`. Nothing to look at also
// gives 0, just as silence does.
double peak(const std::vector<qint16>& samples, size_t from = 0) {
  double result = 0;
  for (size_t i = from; i < samples.size(); ++i) result = std::max(result, std::abs(samples[i] / 32767.0));
  return result;
}
}  // namespace

class TestAudioServer : public QObject {
  Q_OBJECT

 private slots:
  void a_sound_plays_for_its_length_and_finishes_once_data() {
    QTest::addColumn<int>("rate");
    QTest::addColumn<double>("seconds");
    QTest::newRow("generated at 22050 Hz") << 22050 << 1.0;
    QTest::newRow("already at the mix rate") << 44100 << 0.5;
    QTest::newRow("an odd rate") << 16000 << 0.75;
    // The sound ends inside the first step, so it must still finish, and only once.
    QTest::newRow("a click shorter than a frame") << 22050 << 0.005;
  }
  void a_sound_plays_for_its_length_and_finishes_once() {
    QFETCH(int, rate);
    QFETCH(double, seconds);
    AudioServer server(std::make_unique<SilentAudioOutput>());
    AudioStreamPlayer player(&server);
    player.set_stream(tone(440, seconds, 0.5, rate));
    QVERIFY(std::abs(player.stream()->length() - seconds) < 1.0 / rate);
    QSignalSpy finished(&player, &AudioStreamPlayer::finished);
    player.play();
    QVERIFY(player.playing());

    double elapsed = 0;
    // The extra second is a limit: a sound that never finishes fails the test instead of hanging
    // it.
    while (finished.isEmpty() && elapsed < seconds + 1.0) {
      server.process(FRAME);
      elapsed += FRAME;
    }
    QCOMPARE(finished.size(), 1);
    // The end is noticed only on a step of the clock, so up to two frames of delay are allowed.
    QVERIFY2(elapsed >= seconds - 1e-3 && elapsed <= seconds + 2 * FRAME + 1e-9,
             qPrintable(QString("finished after %1 s").arg(elapsed)));
    QVERIFY(!player.playing());
    // Another half second of steps would bring out a second finished signal.
    for (int i = 0; i < 30; ++i) server.process(FRAME);
    QCOMPARE(finished.size(), 1);
  }

  void a_paused_player_keeps_its_place_and_still_counts_as_playing() {
    AudioServer server(std::make_unique<SilentAudioOutput>());
    AudioStreamPlayer player(&server);
    player.set_stream(tone(440, 2.0));
    player.play();
    for (int i = 0; i < 30; ++i) server.process(FRAME);
    QCOMPARE(player.playback_position(), 0.5);

    player.set_stream_paused(true);
    // Two seconds of steps, as long as the whole sound, so a pause that let time run would be
    // plain to see.
    for (int i = 0; i < 120; ++i) server.process(FRAME);
    QVERIFY(player.playing());
    QCOMPARE(player.playback_position(), 0.5);
    const auto quiet = server.mix(4410);
    QCOMPARE(peak(quiet), 0.0);

    player.set_stream_paused(false);
    for (int i = 0; i < 30; ++i) server.process(FRAME);
    // Half a second before the pause and half after make 1.0; neither the paused steps nor the mix
    // above may count.
    QVERIFY(std::abs(player.playback_position() - 1.0) < 1e-6);
  }

  void player_and_bus_volumes_multiply_data() {
    QTest::addColumn<float>("player_db");
    QTest::addColumn<QString>("bus");
    QTest::addColumn<float>("bus_db");
    QTest::addColumn<bool>("mute");
    QTest::addColumn<double>("expected");
    QTest::newRow("full") << 0.0f << "Master" << 0.0f << false << 0.5;
    QTest::newRow("music at -18 dB") << -18.0f << "Master" << 0.0f << false << 0.5 * 0.12589;
    // Decibels add where gains multiply: −6 and −6 make −12 dB, a gain of 10^(−12/20) = 0.25119,
    // so a level of 0.5 comes out near 0.126.
    QTest::newRow("player and bus at -6 dB") << -6.0f << "DiscoRhythm" << -6.0f << false << 0.5 * 0.25119;
    QTest::newRow("a muted bus") << 0.0f << "DiscoRhythm" << 0.0f << true << 0.0;
    QTest::newRow("-80 dB is silence") << -80.0f << "Master" << 0.0f << false << 0.0;
    // Only the player's own −6 dB applies, 0.5 × 0.50119, or about 0.251.
    QTest::newRow("an unknown bus is heard on Master")
        << -6.0f << "NoSuchBus" << 0.0f << false << 0.5 * 0.50119;
  }
  void player_and_bus_volumes_multiply() {
    QFETCH(float, player_db);
    QFETCH(QString, bus);
    QFETCH(float, bus_db);
    QFETCH(bool, mute);
    QFETCH(double, expected);
    AudioServer server;
    server.add_bus("DiscoRhythm");
    server.set_bus_volume_db("DiscoRhythm", bus_db);
    // The bus is muted whichever bus the row plays on, so the rows on Master leave it at its
    // defaults.
    server.bus("DiscoRhythm")->mute = mute;
    AudioStreamPlayer player(&server);
    player.set_bus(bus);
    player.set_volume_db(player_db);
    player.set_stream(level(0.5, 1.0));
    player.play();
    const auto out = server.mix(4410);
    QVERIFY2(std::abs(peak(out, 200) - expected) < 0.002,
             qPrintable(QString("peak %1, expected %2").arg(peak(out, 200)).arg(expected)));
  }

  void a_removed_bus_sends_its_players_to_master() {
    AudioServer server;
    server.add_bus("DiscoRhythm");
    server.set_bus_volume_db("DiscoRhythm", -80);
    AudioStreamPlayer player(&server);
    player.set_bus("DiscoRhythm");
    player.set_stream(level(0.5, 1.0));
    player.play();
    // The comparison is exact. A plain −80 dB gain of 0.0001 would still leave about 1.6 of the
    // 16-bit steps, so this level has to count as full silence.
    QCOMPARE(peak(server.mix(2205), 100), 0.0);
    server.remove_bus("DiscoRhythm");
    QCOMPARE(server.bus_index("DiscoRhythm"), -1);
    // The player was never given a new bus; it is heard on Master at its full 0.5 from the next
    // mix.
    QVERIFY(std::abs(peak(server.mix(2205), 100) - 0.5) < 0.002);
    // A request to remove Master is ignored, so there is still a bus at index 0 to fall back on.
    server.remove_bus(AudioServer::MASTER_BUS);
    QCOMPARE(server.bus_index(AudioServer::MASTER_BUS), 0);
  }

  void the_analyser_finds_a_tone_in_its_band_data() {
    QTest::addColumn<double>("hz");
    QTest::addColumn<bool>("bass");
    QTest::addColumn<bool>("treble");
    QTest::newRow("100 Hz") << 100.0 << true << false;
    QTest::newRow("1500 Hz") << 1500.0 << false << true;
    QTest::newRow("silence") << 0.0 << false << false;
  }
  void the_analyser_finds_a_tone_in_its_band() {
    QFETCH(double, hz);
    QFETCH(bool, bass);
    QFETCH(bool, treble);
    AudioServer server;
    server.add_bus("DiscoRhythm");
    AudioSpectrumAnalyzer* analyser = server.add_spectrum_analyzer("DiscoRhythm", 1.0, 1024);
    QVERIFY(analyser);
    QCOMPARE(server.spectrum_analyzer("DiscoRhythm"), analyser);
    AudioStreamPlayer player(&server);
    player.set_bus("DiscoRhythm");
    // The silent row plays a real stream of zeros, so the analyser is fed in that case too.
    player.set_stream(hz > 0 ? tone(hz, 2.0, 0.5) : level(0.0, 2.0));
    player.play();
    server.mix(44100);

    const auto low = analyser->magnitude_for_frequency_range(40, 180);
    const auto high = analyser->magnitude_for_frequency_range(1000, 2000);
    // A sine of amplitude 0.5 reads about 0.125; leakage from the other band stays far below.
    const auto check = [](float value, bool expected_loud) {
      // The two limits are far apart, and a reading between them fails whichever answer was
      // expected.
      return expected_loud ? value > 0.08f : value < 0.002f;
    };
    QVERIFY2(check(low.left, bass) && check(low.right, bass), qPrintable(QString::number(low.left)));
    QVERIFY2(check(high.left, treble) && check(high.right, treble), qPrintable(QString::number(high.left)));
  }

  void the_analyser_hears_the_bus_only() {
    AudioServer server;
    server.add_bus("DiscoRhythm");
    AudioSpectrumAnalyzer* analyser = server.add_spectrum_analyzer("DiscoRhythm");
    AudioStreamPlayer music(&server);  // on Master
    music.set_stream(tone(100, 1.0));
    music.play();
    server.mix(22050);
    // Exactly zero, because nothing plays on the analysed bus; the same 100 Hz tone on that bus
    // would read as loud.
    QCOMPARE(analyser->magnitude_for_frequency_range(40, 180).left, 0.0f);
    // Clearing the effects takes the analyser off the bus, so the pointer from above should not be
    // used after this.
    server.clear_bus_effects("DiscoRhythm");
    QCOMPARE(server.spectrum_analyzer("DiscoRhythm"), nullptr);
  }

  void a_finished_handler_may_restart_or_delete_its_player() {
    AudioServer server(std::make_unique<SilentAudioOutput>());
    auto looping = std::make_unique<AudioStreamPlayer>(&server);
    auto doomed = std::make_unique<AudioStreamPlayer>(&server);
    const auto short_sound = tone(440, 0.1);
    looping->set_stream(short_sound);
    doomed->set_stream(short_sound);
    int loops = 0;
    // Both handlers run while the server is in the middle of process(), so starting a player again
    // or deleting the one that sent the signal must not upset its walk through the players.
    connect(looping.get(), &AudioStreamPlayer::finished, this, [&] {
      ++loops;
      looping->play();
    });
    connect(doomed.get(), &AudioStreamPlayer::finished, this, [&] { doomed.reset(); });
    looping->play();
    doomed->play();
    for (int i = 0; i < 60; ++i) server.process(FRAME);
    QVERIFY(!doomed);
    // Deleting a player also takes it off the server's list.
    QCOMPARE(server.players().size(), size_t(1));
    // A 0.1 s sound restarted for a second: it ends and starts again at least 8 times.
    QVERIFY2(loops >= 8 && loops <= 10, qPrintable(QString::number(loops)));
    QVERIFY(looping->playing());
  }

  void the_heard_position_is_behind_by_the_output_latency() {
    auto output = std::make_unique<FakeAudioOutput>(0.1);
    AudioServer server(std::move(output));
    QVERIFY(server.has_device());
    AudioStreamPlayer player(&server);
    player.set_stream(tone(440, 3.0));
    player.play();
    for (int i = 0; i < 60; ++i) server.process(FRAME);
    QVERIFY(std::abs(player.playback_position() - 1.0) < 1e-6);
    // The wall clock since the last mix adds a little; far less than a frame here.
    QVERIFY2(std::abs(player.heard_position() - 0.9) < 0.05,
             qPrintable(QString::number(player.heard_position())));
    player.set_stream_paused(true);
    // While paused the latency is no longer taken off, and after a stop the position is 0.
    QVERIFY(std::abs(player.heard_position() - 1.0) < 1e-6);
    player.stop();
    QCOMPARE(player.heard_position(), 0.0);
  }

  void a_broken_device_leaves_the_server_silent_but_on_time() {
    auto output = std::make_unique<FakeAudioOutput>(0.05);
    // The server owns the output once it is moved in; this plain pointer is only for reaching the
    // fake, and isn't used once the server has given up the device.
    FakeAudioOutput* device = output.get();
    AudioServer server(std::move(output));
    AudioStreamPlayer player(&server);
    player.set_stream(tone(440, 1.0));
    QSignalSpy finished(&player, &AudioStreamPlayer::finished);
    player.play();
    for (int i = 0; i < 30; ++i) server.process(FRAME);
    QVERIFY(!device->written.empty());
    device->broken = true;
    // With the 30 steps before, this makes 61 frames, just past the sound's one second. Playback
    // has to go on by the clock and finish once although the device failed halfway.
    for (int i = 0; i < 31; ++i) server.process(FRAME);
    QVERIFY(!server.has_device());
    QCOMPARE(server.output_latency(), 0.0);
    QCOMPARE(finished.size(), 1);
  }

  void a_player_outliving_its_server_is_harmless() {
    auto server = std::make_unique<AudioServer>();
    AudioStreamPlayer player(server.get());
    player.set_stream(tone(440, 1.0));
    player.play();
    // The server goes first while the sound is still playing. The player has to forget it, so that
    // the calls below and the player's own destructor don't reach a deleted object.
    server.reset();
    QCOMPARE(player.server(), nullptr);
    QCOMPARE(player.heard_position(), 0.0);
    player.stop();
  }
};

QTEST_GUILESS_MAIN(TestAudioServer)
#include "test_audio_server.moc"
