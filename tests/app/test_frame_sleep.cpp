// The app's real-time frame loop on still screens: with nothing moving and no sound it stops
// drawing frames, and a sound that starts wakes it at once and keeps it awake while it plays.
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/forest_app.h"
#include "engine/app.h"
#include "engine/frame_loop.h"
#include "engine/resources.h"
#include "engine/screen_host.h"
#include "platform/audio/audio_server.h"
#include "platform/audio/audio_stream_player.h"
#include "platform/audio/generated_sound.h"
#include "platform/audio/silent_audio_output.h"
#include "services/music_manager.h"

namespace {

// Music is off: under the offscreen platform the app plays none anyway.
std::unique_ptr<App> start_app() {
  Platform platform;
  platform.audio = std::make_unique<AudioServer>(std::make_unique<SilentAudioOutput>());
  auto app =
      std::make_unique<ForestApp>(QStringList{"--qa-no-system-voice", "--qa-no-save"}, std::move(platform));
  app->music().set_music_enabled(false);
  app->start(true);
  return app;
}

// A quarter of a second of a quiet tone.
std::shared_ptr<GeneratedSound> short_sound() {
  QByteArray pcm(GeneratedSound::DEFAULT_RATE / 4 * 2, 0);
  for (int i = 0; i < pcm.size(); i += 2) pcm[i + 1] = char((i / 40) % 2 ? 8 : -8);
  return GeneratedSound::from_pcm16(pcm);
}

}  // namespace

class TestFrameSleep : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    Resources::set_root(QStringLiteral(QT_TESTCASE_SOURCEDIR "/.."));
    qputenv("ZELVORY_USER_DIR", user.path().toUtf8());
  }

  void a_still_screen_with_music_off_lets_the_loop_sleep_data() {
    QTest::addColumn<QString>("screen");
    QTest::newRow("title") << "scenes/title_screen";
    QTest::newRow("hub") << "scenes/game_hub";
  }

  void a_still_screen_with_music_off_lets_the_loop_sleep() {
    QFETCH(QString, screen);
    auto app = start_app();
    app->host().change_now(screen);
    // The opening motions and the first spoken guide end; then nothing needs a frame.
    QTRY_VERIFY_WITH_TIMEOUT(app->loop().sleeping(), 20000);
    const quint64 frames = app->loop().frame();
    QTest::qWait(300);
    QCOMPARE(app->loop().frame(), frames);
  }

  void a_sound_that_starts_wakes_the_loop_until_it_ends() {
    auto app = start_app();
    app->host().change_now("scenes/game_hub");
    QTRY_VERIFY_WITH_TIMEOUT(app->loop().sleeping(), 20000);
    AudioStreamPlayer player(app->platform().audio.get());
    player.set_stream(short_sound());
    QSignalSpy finished(&player, &AudioStreamPlayer::finished);
    player.play();
    QVERIFY(!app->loop().sleeping());  // at once, not at the next input
    QVERIFY(finished.wait(3000));      // mixed in real time, so it ends
    QTRY_VERIFY_WITH_TIMEOUT(app->loop().sleeping(), 5000);

    // Unpausing a paused sound wakes it too.
    player.set_stream_paused(true);
    player.play();
    QTest::qWait(100);
    QVERIFY(app->loop().sleeping());  // a paused sound needs no frames
    player.set_stream_paused(false);
    QVERIFY(!app->loop().sleeping());
  }

 private:
  QTemporaryDir user;
};

QTEST_MAIN(TestFrameSleep)
#include "test_frame_sleep.moc"
