// Pacing of interstitial advertisements at natural pauses, with a fake plug-in.
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/forest_app.h"
#include "engine/app.h"
#include "engine/screen.h"
#include "engine/screen_host.h"
#include "services/ad_manager.h"
#include "services/voice_manager.h"
#include "support/fake_ad_plugin.h"
#include "support/fake_speech_engine.h"

// Each test starts a fresh app with a fake plug-in and moves the clock by advancing the app's
// loop, so hours of pacing take no real time. A pause either runs its step at once or holds it
// until the advertisement ends, and the tests tell the two apart by counting how often the step
// ran.
class TestAdManager : public QObject {
  Q_OBJECT

  QTemporaryDir user_dir;
  // Rebuilt by start for each test, and again within a row of data, so pause counts and times
  // begin at zero.
  std::unique_ptr<App> app;
  FakeAdPlugin* plugin = nullptr;  // owned by the app's platform parts

  AdManager& ads() { return app->ads(); }

  void start(const QStringList& arguments = {}, bool with_plugin = true,
             std::unique_ptr<SpeechEngine> speech = nullptr) {
    // The old app goes before the new one is built, and the plug-in pointer is cleared with it
    // because the app owned what it pointed to.
    app.reset();
    plugin = nullptr;
    Platform platform;
    platform.speech = std::move(speech);
    if (with_plugin) {
      auto fake = std::make_unique<FakeAdPlugin>();
      // The plain pointer is taken before the move, since the unique pointer is empty afterwards.
      // Tests without a plug-in leave it null and must not use it.
      plugin = fake.get();
      platform.ad_plugin = std::move(fake);
    }
    app = std::make_unique<ForestApp>(arguments, std::move(platform));
  }

  // The loop counts in seconds, so 10 minutes become 600.
  void minutes(double value) { app->loop().advance(value * 60.0); }

  // One natural pause; true when its step ran inside the call.
  bool pause(int* runs) {
    const int before = *runs;
    // The test object is the owner here; it outlives each step, so these steps are never skipped
    // for a missing owner.
    ads().continue_after_natural_pause(this, [runs] { ++*runs; });
    // False covers two cases: the step is waiting behind an advertisement, or it was dropped
    // because one was already showing.
    return *runs == before + 1;
  }

  // Three pauses at the ten-minute mark: the third shows the first advertisement.
  void show_first_ad(int* runs) {
    // Call this right after start: it counts on no earlier pause. It leaves runs at 2, with the
    // third step still held.
    minutes(10);
    pause(runs);
    pause(runs);
    QVERIFY(!pause(runs));
    QVERIFY(ads().showing_ad());
  }

 private slots:
  void init() {
    QVERIFY(user_dir.isValid());
    // The app's files go to a temporary folder; this has to be set before start builds an app.
    qputenv("ZELVORY_USER_DIR", QFile::encodeName(user_dir.path()));
  }

  void cleanup() {
    app.reset();
    plugin = nullptr;
  }

  void without_a_plugin_every_step_runs_at_once() {
    // Even the demo switch changes nothing when there is no plug-in to show anything.
    start({"--ads-demo-immediate"}, false);
    QVERIFY(!ads().has_plugin());
    int runs = 0;
    // Pauses fall at 4, 8, 12, 16 and 20 minutes, so from the third one on both the count and the
    // ten minutes are met, and still nothing is held.
    for (int i = 0; i < 5; ++i) {
      minutes(4);
      QVERIFY(pause(&runs));
      QVERIFY(!ads().showing_ad());
    }
    QCOMPARE(ads().completed_natural_pauses(), 5);
  }

  void the_plugin_is_asked_to_preload_at_start() {
    start();
    QCOMPARE(plugin->preloads, 1);
    QCOMPARE(plugin->shows, 0);
  }

  void nothing_is_shown_before_the_third_pause_and_ten_minutes_data() {
    QTest::addColumn<double>("elapsed_minutes");
    QTest::addColumn<int>("pauses");
    QTest::addColumn<bool>("shown");
    QTest::newRow("first pause after twenty minutes") << 20.0 << 1 << false;
    QTest::newRow("second pause after twenty minutes") << 20.0 << 2 << false;
    // One second short: 599 seconds against the 600 that are needed.
    QTest::newRow("third pause at nine minutes fifty-nine") << 9.0 + 59.0 / 60 << 3 << false;
    QTest::newRow("third pause at ten minutes") << 10.0 << 3 << true;
    QTest::newRow("third pause after twenty minutes") << 20.0 << 3 << true;
  }
  void nothing_is_shown_before_the_third_pause_and_ten_minutes() {
    QFETCH(double, elapsed_minutes);
    QFETCH(int, pauses);
    QFETCH(bool, shown);
    start();
    minutes(elapsed_minutes);
    int runs = 0;
    // Starts at 1 to leave the last pause for the check below: with 3 pauses two run here, with 1
    // none does.
    for (int i = 1; i < pauses; ++i) QVERIFY(pause(&runs));
    QCOMPARE(plugin->shows, 0);
    // An advertisement shows exactly when the step is held back, hence the negation.
    QCOMPARE(pause(&runs), !shown);
    QCOMPARE(plugin->shows, shown ? 1 : 0);
    QCOMPARE(ads().showing_ad(), shown);
  }

  // The ten minutes limit showing, not counting: two pauses at minute 0 and one at minute 10 make
  // three.
  void early_pauses_count_towards_the_third() {
    start();
    int runs = 0;
    QVERIFY(pause(&runs));
    QVERIFY(pause(&runs));
    minutes(10);
    QVERIFY(!pause(&runs));
    QCOMPARE(plugin->shows, 1);
  }

  void the_step_runs_when_the_advertisement_ends() {
    start();
    int runs = 0;
    show_first_ad(&runs);
    QCOMPARE(runs, 2);
    minutes(1);
    // The step waits for the end notice itself; a minute on screen doesn't release it.
    QCOMPARE(runs, 2);
    plugin->close();
    QCOMPARE(runs, 3);
    QVERIFY(!ads().showing_ad());
  }

  // The fifteen minutes run from the start of the advertisement, not from its end. The rows with a
  // four-minute one prove it: at 15 minutes only 11 have passed since it closed, and the next may
  // still show.
  void advertisements_start_at_least_fifteen_minutes_apart_data() {
    QTest::addColumn<double>("ad_minutes");    // how long the first one stays on screen
    QTest::addColumn<double>("next_minutes");  // from its start to the next pause
    QTest::addColumn<bool>("shown");
    QTest::newRow("a short ad, five minutes later") << 0.5 << 5.0 << false;
    QTest::newRow("a short ad, a breath under fifteen") << 0.5 << 14.99 << false;
    QTest::newRow("a short ad, fifteen minutes later") << 0.5 << 15.0 << true;
    QTest::newRow("a long ad, fifteen minutes from its start") << 4.0 << 15.0 << true;
    QTest::newRow("a long ad, fourteen from its start") << 4.0 << 14.0 << false;
  }
  void advertisements_start_at_least_fifteen_minutes_apart() {
    QFETCH(double, ad_minutes);
    QFETCH(double, next_minutes);
    QFETCH(bool, shown);
    start();
    int runs = 0;
    show_first_ad(&runs);
    minutes(ad_minutes);
    plugin->close();
    // Time on screen is already spent, so only the rest is added: 15 minutes with an advertisement
    // of 4 leaves 11.
    minutes(next_minutes - ad_minutes);
    QCOMPARE(pause(&runs), !shown);
    QCOMPARE(plugin->shows, shown ? 2 : 1);
  }

  void the_demo_switch_shows_at_every_pause_with_a_ready_interstitial_data() {
    QTest::addColumn<bool>("ready");
    QTest::newRow("ready") << true;
    QTest::newRow("not ready") << false;
  }
  void the_demo_switch_shows_at_every_pause_with_a_ready_interstitial() {
    QFETCH(bool, ready);
    start({"--ads-demo-immediate"});
    plugin->ready = ready;
    // Preloading must not change the flag, or the "not ready" row would turn ready by itself. That
    // row ends with 4 preloads: one at start and one for each of the 3 pauses.
    plugin->preload_makes_ready = false;
    int runs = 0;
    for (int i = 1; i <= 3; ++i) {
      QCOMPARE(pause(&runs), !ready);
      QCOMPARE(plugin->shows, ready ? i : 0);
      if (ready) plugin->close();
      // Ready or not, each round runs its step exactly once.
      QCOMPARE(runs, i);
    }
    // Without a ready interstitial every pause asks for one to be loaded.
    QCOMPARE(plugin->preloads, ready ? 1 : 4);
  }

  // Only one step can wait at a time. The first keeps its place, so later pauses can't replace it,
  // and their steps don't run after the close either.
  void pauses_while_showing_are_counted_but_their_steps_dropped() {
    start({"--ads-demo-immediate"});
    int first = 0, dropped = 0;
    QVERIFY(!pause(&first));
    QVERIFY(!pause(&dropped));
    QVERIFY(!pause(&dropped));
    QCOMPARE(ads().completed_natural_pauses(), 3);
    QCOMPARE(plugin->shows, 1);
    plugin->close();
    QCOMPARE(first, 1);
    QCOMPARE(dropped, 0);
  }

  // The step may ask for a pause of its own while it runs. If the waiting step were cleared only
  // afterwards, the new one would be wiped out and the second close would have nothing to run.
  void the_pending_step_is_cleared_before_it_runs() {
    start({"--ads-demo-immediate"});
    int first = 0, second = 0;
    ads().continue_after_natural_pause(this, [this, &first, &second] {
      ++first;
      // The next level at once asks for its own pause, which shows another advertisement.
      ads().continue_after_natural_pause(this, [&second] { ++second; });
    });
    plugin->close();
    QCOMPARE(first, 1);
    QCOMPARE(plugin->shows, 2);
    QVERIFY(ads().showing_ad());
    // The second step belongs to the second advertisement and must not slip through on the first
    // close.
    QCOMPARE(second, 0);
    plugin->close();
    QCOMPARE(second, 1);
    QCOMPARE(first, 1);
  }

  void a_show_that_does_not_start_runs_the_step_at_once() {
    start({"--ads-demo-immediate"});
    plugin->show_starts = false;
    plugin->preload_makes_ready = false;
    plugin->ready = true;
    // Cleared from inside the show, so the manager finds nothing ready afterwards and has to
    // preload again: one at start plus this one makes 2.
    plugin->on_show = [this] { plugin->ready = false; };  // the failed show used it up
    int runs = 0;
    QVERIFY(pause(&runs));
    QCOMPARE(plugin->shows, 1);
    QVERIFY(!ads().showing_ad());
    QCOMPARE(plugin->preloads, 2);
  }

  void a_plugin_that_never_gets_ready_never_holds_the_child() {
    start();
    plugin->ready = false;
    plugin->preload_makes_ready = false;
    // Past ten minutes, so from the third pause on only the missing interstitial keeps an
    // advertisement from showing.
    minutes(11);
    int runs = 0;
    for (int i = 0; i < 4; ++i) QVERIFY(pause(&runs));
    QCOMPARE(plugin->shows, 0);
  }

  void a_plugin_without_the_end_notice_lets_the_step_go_on_behind_its_ad() {
    start();
    // Without a notice nobody would release a held step, so it must run as soon as the show has
    // started.
    plugin->notification = false;
    minutes(10);
    int runs = 0;
    pause(&runs);
    pause(&runs);
    QVERIFY(pause(&runs));
    QCOMPARE(plugin->shows, 1);
    QVERIFY(!ads().showing_ad());
    // It still counts as shown for the pacing.
    minutes(14);
    // Only 14 minutes since that show, one short of fifteen, so the step runs and the show count
    // stays at 1.
    QVERIFY(pause(&runs));
    QCOMPARE(plugin->shows, 1);
  }

  void an_end_notice_that_never_comes_is_given_up() {
    start();
    int runs = 0;
    show_first_ad(&runs);
    // One second before the limit the step is still held; the two seconds added below land one
    // second past it.
    app->loop().advance(AdManager::AD_END_TIMEOUT_MSEC / 1000.0 - 1.0);
    QCOMPARE(runs, 2);
    QVERIFY(ads().showing_ad());
    app->loop().advance(2.0);
    QCOMPARE(runs, 3);
    QVERIFY(!ads().showing_ad());
    plugin->close();  // a late notice changes nothing
    QCOMPARE(runs, 3);
  }

  void a_step_whose_screen_is_gone_is_skipped() {
    start({"--ads-demo-immediate"});
    auto screen = std::make_unique<QObject>();
    int runs = 0;
    ads().continue_after_natural_pause(screen.get(), [&runs] { ++runs; });
    QVERIFY(ads().showing_ad());
    // The owner dies while its step waits. Running the step then could touch a destroyed screen,
    // so the close only ends the showing state.
    screen.reset();
    plugin->close();
    QCOMPARE(runs, 0);
    QVERIFY(!ads().showing_ad());
  }

  void a_step_without_an_owner_still_runs_data() {
    QTest::addColumn<bool>("demo");
    QTest::newRow("at once") << false;
    QTest::newRow("after the advertisement") << true;
  }
  void a_step_without_an_owner_still_runs() {
    QFETCH(bool, demo);
    start(demo ? QStringList{"--ads-demo-immediate"} : QStringList{});
    int runs = 0;
    // A null owner means there is nobody to watch over, so the step always runs; that differs from
    // an owner that was given and then destroyed.
    ads().continue_after_natural_pause(nullptr, [&runs] { ++runs; });
    QCOMPARE(ads().showing_ad(), demo);
    if (demo) plugin->close();
    QCOMPARE(runs, 1);
  }

  void a_stray_end_notice_is_ignored() {
    start({"--ads-demo-immediate"});
    // Nothing is showing yet. The notice must not count as the end of the advertisement that the
    // next pause starts.
    plugin->close();
    int runs = 0;
    QVERIFY(!pause(&runs));
    QCOMPARE(plugin->shows, 1);
  }

  void the_voice_is_stopped_just_before_the_advertisement() {
    auto speech = std::make_unique<FakeSpeechEngine>();
    // As with the plug-in, the pointer is kept before the engine moves into the app, which owns it
    // from then on.
    FakeSpeechEngine* engine = speech.get();
    start({"--ads-demo-immediate"}, true, std::move(speech));
    app->host().register_screen("tests/plain",
                                [](App& a) { return std::make_unique<Screen>(a, "tests/plain"); });
    app->host().change_now("tests/plain");
    app->voice().say(app->host().current(), "Проверим, что реклама не перебивает");
    // Speech has to be running first, or the silence checked below would prove nothing.
    QVERIFY(app->voice().speech_active());

    bool quiet_when_shown = false;
    // Looked at from inside the show, the moment that matters. The stop count rules out that the
    // speech just ended by itself.
    plugin->on_show = [&] { quiet_when_shown = !app->voice().speech_active() && engine->stops > 0; };
    int runs = 0;
    QVERIFY(!pause(&runs));
    QVERIFY(quiet_when_shown);
  }

  // A pause with nothing to run still counts towards pacing, but an advertisement would have no
  // step to hold, so even the demo switch shows none.
  void an_empty_step_is_counted_and_shows_nothing() {
    start({"--ads-demo-immediate"});
    ads().continue_after_natural_pause(AdManager::Action());
    QCOMPARE(ads().completed_natural_pauses(), 1);
    QCOMPARE(plugin->shows, 0);
  }
};

QTEST_MAIN(TestAdManager)
#include "test_ad_manager.moc"
