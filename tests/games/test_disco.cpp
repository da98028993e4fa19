/*
 * Tests the disco: the beat clock on its own, the loading of the track list, and the whole screen
 * playing songs made in memory. DiscoRig writes a track list to a temporary folder and registers a
 * DiscoScreen that reads it and takes its songs from pulse_song(), whose beats fall at known
 * times. Tests then move time on with advance() and press controls by name, comparing the floor,
 * the player and the buttons with the expected beat. A rig's list and music setting have to be
 * settled before show(), which builds the screen.
 */
#include <QFile>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "engine/screen_host.h"
#include "games/disco/disco_floor.h"
#include "games/disco/disco_rhythm.h"
#include "games/disco/disco_screen.h"
#include "games/disco/disco_track_list.h"
#include "kit/button.h"
#include "kit/label.h"
#include "kit/picture_button.h"
#include "platform/audio/audio_server.h"
#include "platform/audio/audio_stream_player.h"
#include "platform/audio/generated_sound.h"
#include "services/music_manager.h"
#include "services/voice_manager.h"
#include "support/heard_recorder.h"
#include "test_app.h"

namespace {
// At 120 beats a minute one beat lasts 0.5 s. With the first at 0.5 s, a song of 6 s holds eleven,
// the last at 5.5 s.
constexpr double BPM = 120, OFFSET = 0.5, SONG_SECONDS = 6.0;

// A song of known beat: a low 80 Hz pulse of 0.1 s on every beat, silence between.
std::shared_ptr<GeneratedSound> pulse_song() {
  const int rate = GeneratedSound::DEFAULT_RATE;
  // Filled with zeros, so the stretches between pulses are true silence and the bass can fall
  // there.
  std::vector<qint16> samples(size_t(SONG_SECONDS * rate), 0);
  for (double beat = OFFSET; beat < SONG_SECONDS; beat += 60.0 / BPM)
    for (int i = 0; i < int(0.1 * rate); ++i) {
      const size_t at = size_t(beat * rate) + size_t(i);
      // The phase counts from the start of the pulse, so each one begins at zero. 80 Hz for 0.1 s
      // is exactly 8 waves, so it also ends near zero, without a jump. The peak of 16000 is about
      // half of what 16 bits hold.
      if (at < samples.size()) samples[at] = qint16(16000 * std::sin(2 * M_PI * 80 * i / rate));
    }
  return std::make_shared<GeneratedSound>(samples);
}

// The disco on a track list of its own: songs whose path is "broken" fail to load.
struct DiscoRig {
  // Leaves the list written and the music switched, but no screen open yet, so a test can still
  // change or remove the file.
  explicit DiscoRig(int songs = 3, bool music_on = true, const QStringList& arguments = {})
      : test(arguments) {
    QJsonArray tracks;
    for (int i = 0; i < songs; ++i)
      tracks.append(QJsonObject{{"title", QString("Песня %1").arg(i + 1)},
                                {"title_en", QString("Song %1").arg(i + 1)},
                                {"badge", "Тест"},
                                {"badge_en", "Test"},
                                {"duration", SONG_SECONDS},
                                {"path", i == broken ? "broken" : QString("song-%1").arg(i)},
                                {"bpm", BPM},
                                {"beat_offset", OFFSET}});
    write(QJsonDocument(QJsonObject{{"tracks", tracks}}).toJson());
    test->music().set_music_enabled(music_on);
  }
  // WriteOnly empties the file first, so a second call replaces the list made by the constructor.
  // It takes effect only if made before show().
  void write(const QByteArray& content) {
    QFile file(list_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  DiscoScreen* show() {
    // The builder below is kept by the host after this function returns, so it holds its own copy
    // of the path.
    const QString path = list_path;
    test->host().register_screen("scenes/disco", [path](App& app) {
      // The path and the song loader are set before the screen is handed to the host, so it never
      // opens with its own songs.
      auto screen = std::make_unique<DiscoScreen>(app);
      screen->tracks_path = path;
      screen->load_song = [](const DiscoTrack& track) -> std::shared_ptr<AudioStream> {
        if (track.path == "broken") return nullptr;
        // Each load makes a new stream object. Comparing stream pointers therefore tells whether
        // the player was given another song.
        return pulse_song();
      };
      return screen;
    });
    test.show("scenes/disco");
    return qobject_cast<DiscoScreen*>(test->host().current());
  }

  int broken = -1;
  // Members are built in this order and destroyed in reverse: list_path needs the folder, and the
  // app goes before the folder is deleted.
  QTemporaryDir folder;
  QString list_path = folder.filePath("disco_tracks.json");
  TestApp test;
};

// Null when there is no such control or when it is not a Button.
Button* control(DiscoRig& rig, const QString& name) { return qobject_cast<Button*>(rig.test.control(name)); }
}  // namespace

class TestDisco : public QObject {
  Q_OBJECT

 private slots:
  void the_beat_follows_the_music_position_data() {
    QTest::addColumn<double>("position");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("fires");
    // The index is the number of whole beats since the offset, rounded down: (0.49 - 0.5) / 0.5 =
    // -0.02 gives -1, and (2.5 - 0.5) / 0.5 gives 4.
    QTest::newRow("before the first beat") << 0.49 << -1 << false;
    QTest::newRow("the first beat") << 0.5 << 0 << true;
    QTest::newRow("within it") << 0.99 << 0 << false;
    QTest::newRow("the second") << 1.0 << 1 << true;
    QTest::newRow("the fifth, a downbeat") << 2.5 << 4 << true;
  }
  void the_beat_follows_the_music_position() {
    QFETCH(double, position);
    QFETCH(int, index);
    QFETCH(bool, fires);
    DiscoRhythm rhythm;
    // The frame before: just under this position.
    rhythm.dance(0.016, position - 0.01, BPM, OFFSET, 0);
    // A beat fires when the index passes the last one fired. At 0.99 the frame before, 0.98, was
    // already in beat 0, so nothing fires; at 1.0 the frame before, 0.99, was in beat 0 and beat 1
    // is new.
    QCOMPARE(rhythm.dance(0.016, position, BPM, OFFSET, 0), fires);
    QCOMPARE(rhythm.beat_index, index);
    // Every fourth beat from 0 is a downbeat, so of these rows only indexes 0 and 4 can show one,
    // and only while the pulse lasts.
    QCOMPARE(rhythm.downbeat() > 0, index >= 0 && index % 4 == 0 && rhythm.beat_pulse > 0);
  }

  void a_beat_fires_once_though_the_heard_position_steps_back() {
    DiscoRhythm rhythm;
    QVERIFY(rhythm.dance(0.016, 1.01, BPM, OFFSET, 0));
    // 0.99 falls back into beat 0. The last fired beat stays 1, so the return to 1.02 finds
    // nothing new; without that memory the floor would jump twice on one beat.
    QVERIFY(!rhythm.dance(0.016, 0.99, BPM, OFFSET, 0));
    QVERIFY(!rhythm.dance(0.016, 1.02, BPM, OFFSET, 0));
    QCOMPARE(rhythm.last_beat_index, 1);
  }

  void a_tempo_below_one_counts_as_one() {
    DiscoRhythm rhythm;
    // A tempo of 0 would mean dividing by zero. Taken as 1, a beat lasts 60 s, and 61 s lies in
    // beat 1.
    rhythm.dance(0.016, 61.0, 0.0, 0.0, 0);
    QCOMPARE(rhythm.beat_index, 1);
  }

  void the_bass_rises_fast_and_falls_slowly() {
    DiscoRhythm rhythm;
    // Six frames of 1/60 s make 0.1 s. The level closes in on 1, not on the input of 0.1, and
    // reaches 1 - e^-2, about 0.865.
    for (int i = 0; i < 6; ++i) rhythm.dance(1.0 / 60, 0.6, BPM, OFFSET, 0.1);
    const double risen = rhythm.bass_level;
    QVERIFY(std::abs(risen - (1 - std::exp(-20.0 * 0.1))) < 1e-6);
    for (int i = 0; i < 6; ++i) rhythm.dance(1.0 / 60, 0.6, BPM, OFFSET, 0.0);
    // Falling at 4.2 instead of 20 a second leaves e^-0.42, about 0.657, of it, or roughly 0.568.
    // Exponential steps multiply, so the result depends on the time passed and not on the number
    // of frames.
    QVERIFY(std::abs(rhythm.bass_level - risen * std::exp(-4.2 * 0.1)) < 1e-6);
  }

  void times_read_as_minutes_and_seconds_data() {
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << 0.0 << "0:00";
    // Cut, not rounded: rounding 59.9 would show a minute that has not been reached.
    QTest::newRow("fractions cut off") << 59.9 << "0:59";
    QTest::newRow("a minute") << 61.0 << "1:01";
    // 125.5 s is two minutes and 5.5 s; the seconds are padded to two digits.
    QTest::newRow("longer") << 125.5 << "2:05";
    QTest::newRow("negative") << -3.0 << "0:00";
  }
  void times_read_as_minutes_and_seconds() {
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(DiscoRhythm::format_time(seconds), text);
  }

  void the_floor_dances_on_the_beats_of_the_song_being_heard() {
    DiscoRig rig;
    DiscoScreen* disco = rig.show();
    QVERIFY(disco && disco->dancing());
    QList<double> beat_times;
    QList<int> sparkles_per_beat;
    double highest_bass = 0, lowest_before_a_beat = 1;
    int last = -1;
    for (int frame = 0; frame < 60 * 4; ++frame) {
      // Read before the frame, so that the difference afterwards is what the beat added.
      const int flying = disco->floor()->sparkles_in_flight();
      rig.test.advance(1.0 / 60);
      const DiscoRhythm& rhythm = disco->rhythm();
      // last_beat_index moves when a beat fires, so this catches each beat in the frame in which
      // the floor reacts to it.
      if (rhythm.last_beat_index != last) {
        last = rhythm.last_beat_index;
        beat_times << disco->music_position();
        sparkles_per_beat << disco->floor()->sparkles_in_flight() - flying;
      }
      // Time since the latest beat, from 0 to 0.5 s. The pulse sounds for the first 0.1 s, so the
      // level is looked up at 0.05 to 0.15 for its height and after 0.45 for its fall. Positions
      // up to 1.0 are left out so that the start does not count.
      const double phase_time = std::fmod(disco->music_position() - OFFSET, 0.5);
      if (disco->music_position() > 1.0 && phase_time > 0.05 && phase_time < 0.15)
        highest_bass = std::max(highest_bass, rhythm.bass_level);
      if (disco->music_position() > 1.0 && phase_time > 0.45)
        lowest_before_a_beat = std::min(lowest_before_a_beat, rhythm.bass_level);
    }
    QVERIFY2(beat_times.size() >= 6, qPrintable(QString::number(beat_times.size())));
    // The screen looks at the music once a frame, so a beat can be noticed up to one frame late.
    QVERIFY(std::abs(beat_times.first() - OFFSET) < 1.0 / 60 + 1e-6);
    for (int i = 1; i < beat_times.size(); ++i)
      QVERIFY(std::abs(beat_times[i] - beat_times[i - 1] - 0.5) < 0.02);
    // Two sparkles on every fourth beat, one on the others.
    QCOMPARE(sparkles_per_beat.mid(0, 6), (QList<int>{2, 1, 1, 1, 2, 1}));
    QVERIFY2(highest_bass > 0.5, qPrintable(QString::number(highest_bass)));
    QVERIFY2(lowest_before_a_beat < 0.3, qPrintable(QString::number(lowest_before_a_beat)));
  }

  void pausing_keeps_the_place_and_the_floor_comes_to_rest() {
    DiscoRig rig;
    DiscoScreen* disco = rig.show();
    rig.test.advance(1.2);
    QVERIFY(control(rig, "DiscoPlay"));
    QCOMPARE(control(rig, "DiscoPlay")->text(), QString("Ⅱ"));
    QVERIFY(rig.test.press("DiscoPlay"));
    // Taken right after the pause; a player that ran on silently would have moved by the next
    // look.
    const double held = disco->player()->playback_position();
    rig.test.advance(1.0);
    QVERIFY(!disco->dancing());
    QCOMPARE(disco->player()->playback_position(), held);
    // At rest the dancers stand on their places and nothing on the screen is drawn again.
    for (int i = 0; i < DiscoFloor::DANCERS; ++i)
      QCOMPARE(disco->floor()->dancer(i)->pos(), disco->floor()->dancer(i)->home());
    QSignalSpy changed(disco->scene(), &QGraphicsScene::changed);
    rig.test.advance(0.5);
    // What counts is the list of areas in each signal, not the number of signals: one with an
    // empty list redraws nothing.
    for (const QList<QVariant>& emitted : changed)
      QVERIFY2(emitted.value(0).value<QList<QRectF>>().isEmpty(), "a paused disco repaints");
    QCOMPARE(control(rig, "DiscoPlay")->text(), QString("▶"));
    QVERIFY(rig.test.press("DiscoPlay"));
    rig.test.advance(0.2);
    QVERIFY(disco->player()->playback_position() > held);
  }

  void next_and_previous_wrap_around() {
    DiscoRig rig;
    DiscoScreen* disco = rig.show();
    // One step back from index 0 wraps to 2, the last of three songs. The names of the track
    // buttons count from 1, so Track_02 is index 1.
    QVERIFY(rig.test.press("DiscoPrevious"));
    QCOMPARE(disco->current_track, 2);
    QVERIFY(disco->player()->playing());
    QVERIFY(rig.test.press("DiscoNext"));
    QCOMPARE(disco->current_track, 0);
    QVERIFY(rig.test.press("Track_02"));
    QCOMPARE(disco->current_track, 1);
    QCOMPARE(rig.test.control("Track_02")->property("state").toString(), QString("current"));
  }

  void with_music_off_a_song_waits_until_play_turns_music_on() {
    DiscoRig rig(3, false);
    DiscoScreen* disco = rig.show();
    // The song is loaded and waiting in the player even though nothing sounds.
    QVERIFY(disco->player()->stream());
    QVERIFY(!disco->dancing());
    QCOMPARE(control(rig, "DiscoSound")->text(), QString("♫  ВКЛЮЧИТЬ"));
    QVERIFY(rig.test.press("Track_03"));
    // Choosing a song respects the music setting; pressing play is what changes it.
    QVERIFY(!disco->dancing());
    QVERIFY(rig.test.press("DiscoPlay"));
    QVERIFY(rig.test->music().is_music_enabled());
    QVERIFY(disco->dancing());
    QCOMPARE(control(rig, "DiscoSound")->text(), QString("♫  ПЕСНИ"));
    // The sound switch is the app's music setting.
    QVERIFY(rig.test.press("DiscoSound"));
    QVERIFY(!rig.test->music().is_music_enabled());
    QVERIFY(!disco->dancing());
  }

  void a_song_that_cannot_load_leaves_the_last_one_playing() {
    DiscoRig rig;
    rig.broken = 1;
    // Replaces the rig's list before the screen is built; the second song has the path that the
    // loader refuses.
    rig.write(
        QJsonDocument(
            QJsonObject{
                {"tracks",
                 QJsonArray{
                     QJsonObject{{"title", "Одна"}, {"badge", "А"}, {"duration", 6}, {"path", "a"}},
                     QJsonObject{{"title", "Другая"}, {"badge", "Б"}, {"duration", 6}, {"path", "broken"}},
                     QJsonObject{{"title", "Третья"}, {"badge", "В"}, {"duration", 6}, {"path", "c"}}}}})
            .toJson());
    DiscoScreen* disco = rig.show();
    // Keeping this shared pointer holds the first stream alive, so a later stream cannot turn up
    // at the same address and pass for it.
    const auto first = disco->player()->stream();
    QTest::ignoreMessage(QtWarningMsg, "Не удалось загрузить песню: broken");
    QVERIFY(rig.test.press("DiscoNext"));
    // The choice moves to the failed song although the old one still sounds. If it stayed at 0,
    // next would try the same broken song again and never reach the third.
    QCOMPARE(disco->current_track, 1);
    QCOMPARE(disco->player()->stream(), first);
    // Next counts on from the song that failed.
    QVERIFY(rig.test.press("DiscoNext"));
    QCOMPARE(disco->current_track, 2);
  }

  void a_track_list_that_cannot_be_read_leaves_a_still_floor_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("missing");
    QTest::newRow("missing") << QByteArray() << true;
    QTest::newRow("not an object with tracks") << QByteArray("[1, 2]") << false;
    QTest::newRow("not JSON") << QByteArray("{tracks") << false;
  }
  void a_track_list_that_cannot_be_read_leaves_a_still_floor() {
    QFETCH(QByteArray, content);
    QFETCH(bool, missing);
    DiscoRig rig;
    if (missing)
      QFile::remove(rig.list_path);
    else
      rig.write(content);
    // A missing file and one of the wrong form give different messages. The path is put in because
    // the temporary folder has a new name in each run.
    QTest::ignoreMessage(
        QtWarningMsg,
        qPrintable(QString(missing ? "Не удалось открыть %1" : "Неверный формат %1").arg(rig.list_path)));
    DiscoScreen* disco = rig.show();
    QVERIFY(disco->tracks().isEmpty());
    QVERIFY(!rig.test.control("Track_01"));
    rig.test.advance(1.0);
    QVERIFY(!disco->dancing());
    // With no songs there is no index to play, so the press must be harmless.
    QVERIFY(rig.test.press("DiscoPlay"));  // nothing to play, nothing breaks
  }

  // A song's numbers beyond what a song can have are clamped, each with a log line.
  void a_song_with_numbers_out_of_range_is_clamped() {
    QTemporaryDir folder;
    const QString path = folder.filePath("disco_tracks.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"tracks": [{"title": "А", "badge": "Б", "path": "a", "duration": 1e12, "bpm": -5,
                   "beat_offset": "x"}]})");
    // Closing writes the buffered bytes out; load() opens the same path through a file object of
    // its own.
    file.close();
    const QString prefix = "Неверное значение в " + path + ", дорожка 1, ";
    // A number out of range goes to the nearer limit: 1e12 becomes 3600 and -5 becomes 40. A text
    // gives no hint of a nearer limit, so beat_offset becomes 0.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(prefix + "duration: 1e+12 вне 1 … 3600, взято 3600"));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(prefix + "bpm: -5 вне 40 … 240, взято 40"));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(prefix + "beat_offset: не число, взято 0"));
    const QList<DiscoTrack> tracks = DiscoTrackList::load(path);
    QCOMPARE(tracks.size(), 1);
    QCOMPARE(tracks[0].duration, DiscoTrackList::MAX_DURATION);
    QCOMPARE(tracks[0].bpm, DiscoTrackList::MIN_BPM);
    QCOMPARE(tracks[0].beat_offset, 0.0);
  }

  void leaving_removes_the_disco_bus() {
    DiscoRig rig;
    rig.show();
    AudioServer* server = rig.test->platform().audio.get();
    // Checked while the screen is up, so that the absence below means removal and not a bus that
    // was never made.
    QVERIFY(server->bus(DiscoScreen::DISCO_BUS_NAME));
    QVERIFY(server->spectrum_analyzer(DiscoScreen::DISCO_BUS_NAME));
    rig.test.show("scenes/game_hub");
    QVERIFY(!server->bus(DiscoScreen::DISCO_BUS_NAME));
  }

  // In English the dancers keep the names scripts press them by, and show and say their
  // English ones; the songs read in English.
  void the_disco_speaks_english_with_the_dancers_named_as_before() {
    DiscoRig rig(3, false, {"--lang=en"});
    DiscoScreen* disco = rig.show();
    QStringList shown;
    // Graphics items are not QObjects in general, so the labels among the floor's children are
    // found with dynamic_cast.
    for (QGraphicsItem* item : disco->floor()->childItems())
      if (auto* label = dynamic_cast<Label*>(item)) shown << label->text();
    for (const QString& name : {"Little Fox", "Bunny", "Squirrel", "Hedgehog", "Little Owl"})
      QVERIFY2(shown.contains(name), qPrintable(shown.join(", ")));
    // The name stays Russian under --lang=en, since scripts look controls up by it; only the texts
    // a child sees or hears are translated.
    QGraphicsObject* hedgehog = rig.test.control("Dancer_Ёжик");
    QVERIFY(hedgehog);
    QCOMPARE(hedgehog->toolTip(), QString("Tap, and Hedgehog will show you a dance move!"));
    QVERIFY(control(rig, "Track_01")->text().startsWith("Song 1\nTest  ·  "));
    QCOMPARE(control(rig, "DiscoSound")->text(), QString("♫  TURN ON"));
    // No song sounds: the dancer asks for one.
    QVERIFY(rig.test.press("Dancer_Ёжик"));
    rig.test.advance(0.5);
    // The recorder is compared with the phrase as clean() leaves it, which need not equal the
    // written text.
    QVERIFY2(
        rig.test.heard().voices().contains(VoiceManager::clean("Play a song, and the animals will dance.")),
        qPrintable(rig.test.heard().voices().join(" / ")));
  }

  void tapping_a_dancer_starts_its_special_move_again() {
    DiscoRig rig;
    DiscoScreen* disco = rig.show();
    rig.test.advance(2.0);
    QVERIFY(rig.test.press("Dancer_Ёжик"));
    // Index 3 is the hedgehog, fourth in the row of dancers. The value is a moment on the screen's
    // visual clock, not a remaining time.
    const double until = disco->floor()->special_until(3);
    QVERIFY(std::abs(until - (disco->elapsed_visual + DiscoFloor::SPECIAL_MOVE_SECONDS)) < 0.05);
    rig.test.advance(0.5);
    QVERIFY(rig.test.press("Dancer_Ёжик"));
    // The second press comes 0.5 s later, so the end has to move by about that much; 0.4 leaves
    // room for frame steps. A press ignored during the move would leave the end where it was.
    QVERIFY(disco->floor()->special_until(3) > until + 0.4);
  }
};

QTEST_MAIN(TestDisco)
#include "test_disco.moc"
