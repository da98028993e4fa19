/*
 * Checks how the volume steps turn into decibels and how bad steps in the settings file are read.
 * The first test sets both steps on the live MusicManager, reads the master bus level and adds it
 * to the player's own level to get what is heard. The second writes a settings file where the
 * manager looks for it, then makes it reload.
 */
#include <QDir>
#include <QTest>
#include <cmath>

#include "engine/settings_file.h"
#include "platform/audio/audio_server.h"
#include "platform/audio/audio_stream_player.h"
#include "services/music_manager.h"
#include "test_app.h"

class TestMusicVolumeSteps : public QObject {
  Q_OBJECT

 private slots:
  void the_sounds_step_sets_the_master_and_music_keeps_its_own_data_data() {
    QTest::addColumn<int>("music");
    QTest::addColumn<int>("sounds");
    QTest::addColumn<double>("master_db");
    QTest::addColumn<double>("music_heard_db");
    QTest::newRow("full") << 4 << 4 << 0.0 << 0.0;
    // Half the steps is 20*log10(2/4) = -6.02 dB; a quarter is 20*log10(1/4) = -12.04 dB.
    QTest::newRow("music half") << 2 << 4 << 0.0 << -6.02;
    // The music is still heard at 0 dB here, so the player has to sit 12.04 dB above
    // MUSIC_VOLUME_DB to cancel the lowered master.
    QTest::newRow("sounds quiet, music full") << 4 << 1 << -12.04 << 0.0;
    QTest::newRow("both a quarter") << 1 << 1 << -12.04 << -12.04;
  }
  void the_sounds_step_sets_the_master_and_music_keeps_its_own_data() {
    QFETCH(int, music);
    QFETCH(int, sounds);
    QFETCH(double, master_db);
    QFETCH(double, music_heard_db);
    TestApp test;
    MusicManager& manager = test->music();
    manager.set_music_volume(music);
    manager.set_sound_volume(sounds);
    const double master = test->platform().audio->bus_volume_db(AudioServer::MASTER_BUS);
    QVERIFY(std::abs(master - master_db) < 0.01);
    // What reaches the ear is the player's level plus the master's.
    const double heard = manager.player()->volume_db() + master - MusicManager::MUSIC_VOLUME_DB;
    QVERIFY2(std::abs(heard - music_heard_db) < 0.01, qPrintable(QString::number(heard)));
  }

  void stored_steps_out_of_range_read_as_the_nearest_sound_one_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("step");
    QTest::newRow("too loud") << "99" << MusicManager::VOLUME_STEPS;
    QTest::newRow("below quiet") << "0" << 1;
    // A value that is not a number falls back to the loudest step, not to the lowest.
    QTest::newRow("a text") << "\"loud\"" << MusicManager::VOLUME_STEPS;
    QTest::newRow("kept") << "3" << 3;
  }
  void stored_steps_out_of_range_read_as_the_nearest_sound_one() {
    QFETCH(QString, stored);
    QFETCH(int, step);
    TestApp test;
    SettingsFile file;
    QVERIFY(file.parse("[audio]\nmusic_volume=" + stored + "\nsound_volume=" + stored + "\n"));
    QVERIFY(file.save(test->music().settings_path()));
    test->music().reload_settings();
    QCOMPARE(test->music().music_volume(), step);
    QCOMPARE(test->music().sound_volume(), step);
  }
};

QTEST_MAIN(TestMusicVolumeSteps)
#include "test_music_volume_steps.moc"
