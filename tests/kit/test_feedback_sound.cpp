/*
 * Checks the short feedback sounds in two ways: the samples of each cue are measured for length,
 * loudness and quiet ends, and playing cues through an app is checked by the names a recorder
 * collects.
 */
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "engine/app.h"
#include "kit/feedback_sound.h"
#include "platform/audio/audio_stream_player.h"
#include "platform/audio/generated_sound.h"
#include "services/music_manager.h"
#include "support/heard_recorder.h"
#include "support/test_app.h"

// The answers to a child's moves: short, gentle, free of clicks, each started by its name.
class TestFeedbackSound : public QObject {
  Q_OBJECT

 private slots:
  void every_cue_is_short_gentle_and_ends_in_silence_data() {
    // The cue travels as an int, so the enum needs no metatype, and is cast back in the test.
    QTest::addColumn<int>("cue");
    QTest::addColumn<double>("longest");
    QTest::newRow("right") << int(FeedbackSound::Right) << 0.5;
    QTest::newRow("wrong") << int(FeedbackSound::Wrong) << 0.6;
    QTest::newRow("won") << int(FeedbackSound::Won) << 1.2;
    QTest::newRow("pop") << int(FeedbackSound::Pop) << 0.2;
    QTest::newRow("bump") << int(FeedbackSound::Bump) << 0.4;
  }
  void every_cue_is_short_gentle_and_ends_in_silence() {
    QFETCH(int, cue);
    QFETCH(double, longest);
    const auto sound = FeedbackSound::sound(FeedbackSound::Cue(cue));
    QVERIFY(sound);
    // Two requests must give the same object, so playing a cue again does not build its samples
    // again.
    QCOMPARE(sound, FeedbackSound::sound(FeedbackSound::Cue(cue)));  // made once
    QVERIFY(sound->length() > 0.05 && sound->length() <= longest);
    const std::vector<qint16>& samples = sound->samples();
    // Samples are widened to int before abs, because the magnitude of -32768 does not fit in a
    // qint16. The accepted peaks, 3000 to 20000, are roughly 9 to 61 percent of full scale.
    int peak = 0;
    for (qint16 s : samples) peak = std::max(peak, std::abs(int(s)));
    // Clearly heard, yet far from full scale so it never clips under the voice.
    QVERIFY2(peak > 3000 && peak < 20000, qPrintable(QString::number(peak)));
    // Starts and stops near zero: no click at either end.
    QVERIFY(std::abs(int(samples.front())) < 500);
    QVERIFY(std::abs(int(samples.back())) < 200);
  }

  void each_cue_plays_under_its_name_unless_sounds_are_off() {
    TestApp test;
    HeardRecorder& recorder = test.heard();
    // Drops whatever starting the app has recorded, since the whole list is compared at the end.
    recorder.clear();
    FeedbackSound::play(test.app(), FeedbackSound::Right);
    QVERIFY(test->music().effects_player()->playing());
    FeedbackSound::play(test.app(), FeedbackSound::Wrong);
    FeedbackSound::play(test.app(), FeedbackSound::Won);
    FeedbackSound::play(test.app(), FeedbackSound::Pop);
    FeedbackSound::play(test.app(), FeedbackSound::Bump);
    // The sixth play comes after this switch and must leave no event, so exactly five names are
    // expected, in playing order.
    test->music().set_sound_enabled(false);
    FeedbackSound::play(test.app(), FeedbackSound::Right);
    QCOMPARE(recorder.events(),
             (QStringList{"[SOUND] right", "[SOUND] wrong", "[SOUND] won", "[SOUND] pop", "[SOUND] bump"}));
  }
};

QTEST_MAIN(TestFeedbackSound)
#include "test_feedback_sound.moc"
