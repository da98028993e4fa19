/*
 * Checks how seconds of play are split over days, charted, kept in the world file and counted
 * while the app is in front. The first tests work on plain maps and on settings text in memory.
 * The last one drives a running app with a clock it moves by hand, switching the recorder on and
 * off and flushing it, then compares the journey's map with the saved file.
 */
#include <QTest>

#include "engine/settings_file.h"
#include "services/forest_journey.h"
#include "services/play_time_recorder.h"
#include "services/world_state.h"
#include "test_app.h"

using DaySeconds = QMap<QString, int>;

class TestPlayTimeRecorder : public QObject {
  Q_OBJECT

 private slots:
  void play_is_added_to_its_days_split_at_midnight_data() {
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<DaySeconds>("days");
    QTest::newRow("within a day") << "2027-01-05T10:00:00" << 90 << DaySeconds{{"2027-01-05", 90}};
    // The stretch is counted back from its end: of 90 seconds ending at 00:00:30, 30 belong to the
    // 5th and the other 60 to the 4th.
    QTest::newRow("over midnight") << "2027-01-05T00:00:30" << 90
                                   << DaySeconds{{"2027-01-04", 60}, {"2027-01-05", 30}};
    QTest::newRow("over a new year") << "2027-01-01T00:01:00" << 120
                                     << DaySeconds{{"2026-12-31", 60}, {"2027-01-01", 60}};
  }
  void play_is_added_to_its_days_split_at_midnight() {
    QFETCH(QString, end);
    QFETCH(int, seconds);
    QFETCH(DaySeconds, days);
    QMap<QString, int> played;
    PlayTimeRecorder::add(played, QDateTime::fromString(end, Qt::ISODate), seconds);
    QCOMPARE(played, days);
  }

  void the_chart_gets_the_last_days_oldest_first() {
    const QMap<QString, int> played = {{"2027-01-05", 300}, {"2027-01-03", 60}, {"2026-12-01", 999}};
    // Four days ending on the 5th are the 2nd to the 5th. Days without an entry give 0, and the
    // December entry lies outside the window.
    QCOMPARE(PlayTimeRecorder::last_days(played, QDate(2027, 1, 5), 4), (QList<int>{0, 60, 0, 300}));
  }

  void the_world_file_keeps_play_time_in_a_section_of_its_own() {
    // A file from before play time was recorded reads as it did.
    SettingsFile old_file;
    QVERIFY(old_file.parse("[world]\nmode=\"independent\"\n"));
    WorldState old_state;
    QVERIFY(old_state.read(old_file).isEmpty());
    QVERIFY(old_state.play_seconds.isEmpty());
    QCOMPARE(old_state.mode, QString("independent"));
    SettingsFile rewritten;
    old_state.write(rewritten);
    // An empty map writes no section at all, so an old file does not gain one just by being saved
    // again.
    QVERIFY(!rewritten.sections().contains(WorldState::PLAY_TIME_SECTION));

    WorldState state;
    for (int day = 0; day < WorldState::PLAY_TIME_DAYS_KEPT + 5; ++day)
      state.play_seconds.insert(QDate(2026, 10, 1).addDays(day).toString(Qt::ISODate), 60 + day);
    SettingsFile file;
    state.write(file);
    // Five days more than the limit went in, and writing drops the surplus.
    QCOMPARE(file.keys(WorldState::PLAY_TIME_SECTION).size(), WorldState::PLAY_TIME_DAYS_KEPT);
    SettingsFile again;
    // The appended lines join the section written last. One has a key that is no date, the other a
    // value that is no number; both are reported and neither is kept.
    QVERIFY(again.parse(file.to_text() + "not-a-day=5\n2027-01-02=\"long\"\n"));
    WorldState read_back;
    const QStringList unusable = read_back.read(again);
    QCOMPARE(unusable.size(), 2);
    QCOMPARE(read_back.play_seconds.size(), WorldState::PLAY_TIME_DAYS_KEPT);
    // ISO dates sort in calendar order, so last() is the newest day. Its index was
    // PLAY_TIME_DAYS_KEPT + 4, which shows that the oldest days were the ones dropped.
    QCOMPARE(read_back.play_seconds.last(), 60 + WorldState::PLAY_TIME_DAYS_KEPT + 4);
  }

  void only_active_time_counts_and_a_sleeping_clock_adds_one_period() {
    TestApp test;
    PlayTimeRecorder& recorder = test->play_time();
    // No screen shown, no time counted.
    recorder.set_active(true);
    QVERIFY(!recorder.counting());
    test.show("scenes/title_screen");
    QDateTime now(QDate(2027, 1, 5), QTime(10, 0));
    // The clock holds a reference to now, so each later change of now moves the recorder's time.
    recorder.clock = [&now] { return now; };
    recorder.set_active(false);
    // Seconds counted before this point are thrown away, so the sums below start from zero on the
    // fake clock.
    test->journey().play_seconds.clear();
    recorder.set_active(true);
    QVERIFY(recorder.counting());
    now = now.addSecs(30);
    recorder.flush();
    now = now.addSecs(10);
    // Going inactive counts the open stretch too: 30 seconds from the flush and 10 from here make
    // the 40 expected below.
    recorder.set_active(false);
    QVERIFY(!recorder.counting());
    now = now.addSecs(600);  // in the background
    recorder.flush();
    QCOMPARE(test->journey().play_seconds.value("2027-01-05"), 40);
    recorder.set_active(true);
    // An hour between two flushes is far more than a running timer would leave, so it is credited
    // as two periods and not as 3600 seconds.
    now = now.addSecs(3600);  // the laptop slept with the app in front
    recorder.flush();
    QCOMPARE(test->journey().play_seconds.value("2027-01-05"),
             40 + int(PlayTimeRecorder::PERIOD_SECONDS * 2));
    // It is in the world file.
    SettingsFile file;
    // The test never calls save(), so the recorder itself has to have written the file.
    QVERIFY(file.load(test->journey().save_path));
    QCOMPARE(file.value(WorldState::PLAY_TIME_SECTION, "2027-01-05").toLongLong(),
             40 + qint64(PlayTimeRecorder::PERIOD_SECONDS * 2));
  }
};

QTEST_MAIN(TestPlayTimeRecorder)
#include "test_play_time_recorder.moc"
