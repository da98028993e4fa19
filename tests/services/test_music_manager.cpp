/*
 * Drives the music service inside a test app and reads the outcome from its audio players: which
 * stream is set, whether it plays or is paused, and how far it has come. Time passes only through
 * the test app's advance(), so positions and track changes can be checked without waiting for real
 * playback. MusicRig lifts the headless rule for cases that need a stream; cases about the stored
 * switches use a plain TestApp, where none is played. Cases that need the real tracks skip
 * themselves when a playlist file is missing. The last case replaces the resource root and the
 * message handler, which are shared by the whole process, and sets both back at its end.
 */
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "engine/app.h"
#include "engine/resources.h"
#include "engine/settings_file.h"
#include "platform/audio/audio_stream_player.h"
#include "platform/audio/generated_sound.h"
#include "services/music_manager.h"
#include "support/heard_recorder.h"
#include "support/test_app.h"

namespace {
// Asks for the playlist files only and stops at the first one missing. Cases that depend on the
// order or the length of tracks call it first.
bool all_music_present() {
  for (const QString& path : MusicManager::MUSIC_PATHS)
    if (!Resources::exists(path)) return false;
  return true;
}

// The music service of a test app with the headless rule switched off, as in a real run.
struct MusicRig {
  // The test app is a member, so it is fully built before this body runs. The seed fixes the
  // random order of the playlist, which makes a failing run repeatable.
  explicit MusicRig(quint32 seed = 1) {
    music().set_headless(false);
    music().seed(seed);
  }
  MusicManager& music() { return test.app().music(); }
  AudioStreamPlayer& player() { return *music().player(); }
  // Empty while no stream is set, so that a comparison with a path fails cleanly instead of
  // reading through a null pointer.
  QString stream_path() { return player().stream() ? player().stream()->path() : QString(); }
  TestApp test;
};
}  // namespace

class TestMusicManager : public QObject {
  Q_OBJECT

 private slots:
  void the_duck_is_a_state_not_a_count_data() {
    QTest::addColumn<QList<bool>>("calls");
    QTest::addColumn<float>("volume");
    // -18 dB is the normal level of the background player and -30 dB the level while speech is
    // heard.
    QTest::newRow("none") << QList<bool>{} << -18.0f;
    QTest::newRow("on") << QList<bool>{true} << -30.0f;
    // The row that tells a state from a count: a counter would still stand at 1 after true, true,
    // false and leave the music at -30.
    QTest::newRow("on twice, off once") << QList<bool>{true, true, false} << -18.0f;
    QTest::newRow("off without on") << QList<bool>{false} << -18.0f;
    QTest::newRow("off, then on") << QList<bool>{false, true} << -30.0f;
  }
  void the_duck_is_a_state_not_a_count() {
    QFETCH(QList<bool>, calls);
    QFETCH(float, volume);
    MusicRig rig;
    QCOMPARE(rig.player().objectName(), QString("BackgroundMusic"));
    for (bool call : calls) rig.music().set_speech_duck(call);
    QCOMPARE(rig.player().volume_db(), volume);
  }

  void sound_effects_start_by_name_only_while_sounds_are_on() {
    MusicRig rig;
    HeardRecorder recorder(rig.test.app());
    auto beep = std::make_shared<GeneratedSound>(std::vector<qint16>(2205, 1000));
    // A second object, so that the stream comparison below can tell which of the two sounds the
    // player holds.
    auto other = std::make_shared<GeneratedSound>(std::vector<qint16>(2205, -1000));
    // Declared after the rig because it works on the rig app's audio: locals are destroyed in
    // reverse order, so this player goes first.
    AudioStreamPlayer own(rig.test.app().platform().audio.get());
    AudioStreamPlayer* effects = rig.music().effects_player();
    QCOMPARE(effects->objectName(), QString("SoundEffects"));

    QVERIFY(rig.music().play_sound(beep, "beep"));
    QVERIFY(effects->playing());
    QVERIFY(rig.music().play_sound(other, "other"));  // cuts the beep
    // Both sides need the same pointer type for QCOMPARE, hence the cast to the base class.
    QCOMPARE(effects->stream(), std::static_pointer_cast<AudioStream>(other));
    // With a player passed in, the sound starts there and not on the shared effects player.
    QVERIFY(rig.music().play_sound(beep, "note", &own));
    QVERIFY(own.playing());
    QVERIFY(!rig.music().play_sound(nullptr, "nothing"));

    rig.music().set_sound_enabled(false);
    // The beep may still be running on this player from before; without the stop the check below
    // could not show that the muted call started nothing.
    own.stop();
    QVERIFY(!rig.music().play_sound(beep, "muted", &own));
    QVERIFY(!own.playing());
    // Only sounds that really started are recorded: neither "nothing", which had no stream, nor
    // "muted" is in the list.
    QCOMPARE(recorder.sounds(), (QStringList{"beep", "other", "note"}));
  }

  void every_track_plays_once_per_cycle_and_no_cycle_starts_with_the_last_track() {
    if (!all_music_present()) QSKIP("the music files are not all in assets/music yet");
    // Several seeds, since one order could keep the rules by luck.
    for (quint32 seed : {1u, 2u, 3u, 7u, 42u}) {
      MusicRig rig(seed);
      // No track has this index, so the first cycle, which has none before it, passes the check on
      // its first track.
      int previous_last = -1;
      for (int cycle = 0; cycle < 6; ++cycle) {
        QList<int> played;
        for (int i = 0; i < MusicManager::MUSIC_PATHS.size(); ++i) {
          // Called directly, so six whole cycles need no playing time.
          rig.music()._play_next_track();
          played << rig.music().last_track_index();
          QCOMPARE(rig.stream_path(), Resources::path(MusicManager::MUSIC_PATHS[played.last()]));
          QVERIFY(rig.player().playing());
        }
        // As many plays as there are tracks, and as many different indices: nothing was repeated
        // and nothing left out.
        QCOMPARE(QSet<int>(played.begin(), played.end()).size(), MusicManager::MUSIC_PATHS.size());
        // Drawing each cycle anew could put the same track at the end of one and the start of the
        // next, and it would be heard twice in a row.
        QVERIFY2(played.first() != previous_last,
                 qPrintable(QString("seed %1 cycle %2 began with the track that ended the one before")
                                .arg(seed)
                                .arg(cycle)));
        previous_last = played.last();
      }
    }
  }

  void the_theme_goes_on_across_menus_and_the_playlist_across_games() {
    if (!all_music_present()) QSKIP("the music files are not all in assets/music yet");
    MusicRig rig;
    rig.music().play_main_theme();
    QCOMPARE(rig.stream_path(), Resources::path(MusicManager::MAIN_THEME_PATH));
    rig.test.advance(2.0);
    rig.music().play_main_theme();  // the hub opens: no restart
    // One frame of 1/60 second is allowed for, so the position must be at least about 1.983. A
    // restart would have put it back to 0.
    QVERIFY(rig.player().playback_position() >= 2.0 - 1.0 / 60);

    rig.music().play_game_playlist();
    QVERIFY(!rig.music().main_theme_mode());
    const QString track = rig.stream_path();
    // The playlist may pick the theme's own file, which is its entry 8. Then the path is the same
    // although the mode has changed, so a path comparison alone would fail for some orders.
    QVERIFY(track != Resources::path(MusicManager::MAIN_THEME_PATH) || rig.music().last_track_index() == 8);
    rig.test.advance(1.0);
    rig.music().play_game_playlist();  // the next game: the same track goes on
    QCOMPARE(rig.stream_path(), track);
    QVERIFY(rig.player().playback_position() >= 1.0 - 1.0 / 60);

    rig.music().play_main_theme();  // back in a menu: the theme from its start
    QCOMPARE(rig.stream_path(), Resources::path(MusicManager::MAIN_THEME_PATH));
    // No time has passed since the call, so the position is exactly 0 and needs no tolerance.
    QCOMPARE(rig.player().playback_position(), 0.0);
  }

  void the_title_screen_starts_the_theme() {
    if (!all_music_present()) QSKIP("the music files are not all in assets/music yet");
    MusicRig rig;
    // The test never asks for music itself; showing the scene has to be enough.
    rig.test.show("scenes/title_screen");
    QVERIFY(rig.player().playing());
    QCOMPARE(rig.stream_path(), Resources::path(MusicManager::MAIN_THEME_PATH));
  }

  void the_theme_loops_and_a_track_leads_to_the_next() {
    if (!all_music_present()) QSKIP("the music files are not all in assets/music yet");
    MusicRig rig;
    rig.music().play_main_theme();
    const double length = rig.player().stream()->length();
    // Goes 0.2 seconds past the end. A looped theme then stands shortly after its start, which the
    // limit of 0.5 below checks.
    rig.test.advance(length + 0.2);
    QVERIFY(rig.player().playing());
    QCOMPARE(rig.stream_path(), Resources::path(MusicManager::MAIN_THEME_PATH));
    QVERIFY(rig.player().playback_position() < 0.5);

    rig.music().play_game_playlist();
    const int first = rig.music().last_track_index();
    // The playlist track does not loop: once its length has passed, another index must be playing.
    rig.test.advance(rig.player().stream()->length() + 0.2);
    QVERIFY(rig.player().playing());
    QVERIFY(rig.music().last_track_index() != first);
  }

  void switched_off_music_waits_paused_at_the_start() {
    if (!all_music_present()) QSKIP("the music files are not all in assets/music yet");
    MusicRig rig;
    rig.music().play_main_theme();
    rig.test.advance(1.0);
    rig.music().set_music_enabled(false);
    QVERIFY(rig.player().stream_paused());
    rig.music().play_game_playlist();  // a game opens: the playlist moves on, paused
    QVERIFY(rig.music().last_track_index() >= 0);
    // A paused player still counts as playing, so both are true at once: the stream is set and
    // started, only held.
    QVERIFY(rig.player().playing() && rig.player().stream_paused());
    rig.test.advance(2.0);
    // The theme had already run for a second, so 0 shows that the new track was put at its start
    // and did not move during the two seconds of pause.
    QCOMPARE(rig.player().playback_position(), 0.0);
    rig.music().set_music_enabled(true);
    rig.test.advance(1.0);
    // Only the second after switching on counts; the two paused seconds before it are not caught
    // up.
    QVERIFY(rig.player().playback_position() >= 1.0 - 1.0 / 60);
  }

  void opening_another_game_keeps_a_heard_track_and_moves_on_past_a_paused_one_data() {
    // The first two columns say when music is off: before the first game opens, or one second into
    // its track. The third says whether opening further games must keep that track.
    QTest::addColumn<bool>("off_before_first_game");
    QTest::addColumn<bool>("off_during_first_game");
    QTest::addColumn<bool>("same_track");
    QTest::newRow("music on") << false << false << true;
    QTest::newRow("music off from the start") << true << false << false;
    QTest::newRow("music switched off during a track") << false << true << false;
  }
  void opening_another_game_keeps_a_heard_track_and_moves_on_past_a_paused_one() {
    if (!all_music_present()) QSKIP("the music files are not all in assets/music yet");
    QFETCH(bool, off_before_first_game);
    QFETCH(bool, off_during_first_game);
    QFETCH(bool, same_track);
    MusicRig rig;
    // Set before the playlist starts, so in the second row the first track is paused from its
    // beginning and never heard.
    rig.music().set_music_enabled(!off_before_first_game);
    rig.music().play_game_playlist();
    const int first = rig.music().last_track_index();
    // Gives the track a position other than 0, so in the third row the check for 0 below can only
    // pass with a newly started one.
    rig.test.advance(1.0);
    if (off_during_first_game) rig.music().set_music_enabled(false);

    for (int game = 0; game < 3; ++game) {
      const int before = rig.music().last_track_index();
      const double position = rig.player().playback_position();
      rig.music().play_game_playlist();
      QVERIFY(rig.player().playing());
      if (same_track) {
        QCOMPARE(rig.music().last_track_index(), first);
        // Not lower than before the call: the same index with a restarted stream would be wrong
        // too.
        QVERIFY(rig.player().playback_position() >= position);
      } else {
        // The first game was opened before the loop, so round 0 is the second game and the message
        // adds 2.
        QVERIFY2(rig.music().last_track_index() != before,
                 qPrintable(QString("game %1 kept the paused track %2").arg(game + 2).arg(before)));
        QVERIFY(rig.player().stream_paused());
        QCOMPARE(rig.player().playback_position(), 0.0);
      }
      rig.test.advance(1.0);
    }
    // Music switched on again plays the track the last game chose, from its start.
    rig.music().set_music_enabled(true);
    const int last = rig.music().last_track_index();
    rig.test.advance(0.5);
    // Switching on must only release the pause. Half a second later the index is unchanged, so the
    // track was not skipped.
    QCOMPARE(rig.music().last_track_index(), last);
    QVERIFY(rig.player().playback_position() > 0.0);
  }

  void suspending_forgets_the_stream_until_music_is_wanted_again() {
    if (!all_music_present()) QSKIP("the music files are not all in assets/music yet");
    MusicRig rig;
    rig.music().play_main_theme();
    rig.music().suspend_background_music();
    QVERIFY(!rig.player().playing());
    // More than a stop: the player lets go of the stream as well.
    QVERIFY(!rig.player().stream());
    rig.test.advance(1.0);
    // The frames that pass must not count the silence as the end of a track and start the next
    // one.
    QVERIFY(!rig.player().stream());
    rig.music().play_main_theme();
    QVERIFY(rig.player().playing());
  }

  void the_switches_are_stored_and_read_back_data() {
    QTest::addColumn<bool>("music");
    QTest::addColumn<bool>("sounds");
    QTest::newRow("music off") << false << true;
    QTest::newRow("sounds off") << true << false;
    QTest::newRow("both off") << false << false;
  }
  void the_switches_are_stored_and_read_back() {
    QFETCH(bool, music);
    QFETCH(bool, sounds);
    TestApp test;  // headless: no stream, but the switches still work and are stored
    MusicManager& service = test->music();
    service.set_music_enabled(music);
    service.set_sound_enabled(sounds);
    // Checked for each row, also the one with music left on: without the rig no stream is started.
    QVERIFY(!service.player()->playing());
    SettingsFile file;
    QVERIFY(file.load(QDir(test.user_dir()).filePath("tinkuli_settings.cfg")));
    QCOMPARE(file.value("audio", "music").toBool(), music);
    QCOMPARE(file.value("audio", "sounds").toBool(), sounds);
    // A second service on the same app has only the file to learn the switches from, so this is
    // the read back.
    MusicManager again(test.app());
    QCOMPARE(again.is_music_enabled(), music);
    QCOMPARE(again.is_sound_enabled(), sounds);
  }

  void the_settings_file_is_shared_by_every_profile() {
    // A profile and the option not to save are both given, and still the file must appear,
    // directly in the user folder and not in one of the profile.
    TestApp test({"--qa-profile=demo", "--qa-no-save"});
    test->music().set_sound_enabled(false);
    QVERIFY(QFile::exists(QDir(test.user_dir()).filePath("tinkuli_settings.cfg")));
  }

  void an_unreadable_settings_file_gives_both_switches_on() {
    TestApp test;
    QFile file(test->music().settings_path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The header is never closed and the value is cut short, so neither may be taken as a wish to
    // switch music off.
    file.write("[audio\nmusic=fals\x02");
    file.close();
    // The app's own service was built before the file was damaged, so a new one has to do the
    // reading.
    MusicManager fresh(test.app());
    QVERIFY(fresh.is_music_enabled());
    QVERIFY(fresh.is_sound_enabled());
  }

  void a_headless_run_never_plays_a_stream() {
    TestApp test;
    MusicManager& music = test->music();
    // The rule is on by itself in a test app; MusicRig is what switches it off.
    QVERIFY(music.headless());
    test.show("scenes/title_screen");
    music.play_main_theme();
    music.play_game_playlist();
    test.advance(1.0);
    QVERIFY(!music.player()->playing());
    QVERIFY(!music.player()->stream());
  }

  void missing_music_is_skipped_with_a_warning() {
    // A resource folder holding only two playlist files and no main theme.
    QTemporaryDir root;
    QDir().mkpath(root.filePath("assets/music"));
    const QStringList present = {MusicManager::MUSIC_PATHS[3], MusicManager::MUSIC_PATHS[17]};
    for (const QString& path : present) {
      const QString source = QString(ZELVORY_SOURCE_DIR) + "/" + path;
      // Skipping leaves the function at once, so it happens here, before the resource root and the
      // message handler are replaced.
      if (!QFile::exists(source)) QSKIP("the music files are not in assets/music yet");
      QVERIFY(QFile::link(source, root.filePath(path)));
    }
    // This file exists but holds no audio, so it gets past a check for existence and can only fail
    // when it is loaded.
    QFile broken(root.filePath(MusicManager::MUSIC_PATHS[5]));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a song");
    broken.close();

    Resources::set_root(root.path());
    // Static because the handler must be a plain function pointer: a lambda that captures a local
    // cannot become one, while a static can be used without capture.
    static QStringList warnings;
    warnings.clear();
    const auto previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
          if (type == QtWarningMsg) warnings << text;
        });
    {
      // The rig has a block of its own, so the app is destroyed before the old handler returns and
      // its last warnings are still collected.
      MusicRig rig;
      rig.music().play_main_theme();
      // Every frame the next track is tried, until one loads.
      for (int frame = 0; frame < 25 && !rig.player().playing(); ++frame) rig.test.advance(1.0 / 60);
      QVERIFY(rig.player().playing());
      QVERIFY(present.contains(MusicManager::MUSIC_PATHS[rig.music().last_track_index()]));
      // A theme that cannot be loaded hands over to the playlist, and the mode has to follow.
      QVERIFY(!rig.music().main_theme_mode());
    }
    qInstallMessageHandler(previous);
    QVERIFY(warnings.contains("Could not load main theme: " + MusicManager::MAIN_THEME_PATH));
    // The order decides which missing tracks are tried before one loads, so the check asks for
    // some such warning and not for a certain path.
    QVERIFY(!warnings.filter("Could not load music track: assets/music/").isEmpty());
    for (const QString& path : present) QVERIFY(!warnings.contains("Could not load music track: " + path));
    Resources::set_root(QString());
  }
};

QTEST_MAIN(TestMusicManager)
#include "test_music_manager.moc"
