/*
 * Plays the forest runner inside a fresh test app and checks its physics, collisions, checkpoints,
 * easy mode, speech, input and camera. Most tests start a run through one shared fixture, place
 * the fox by writing the screen's public state, and then drive it at the level they need: a single
 * physics step, the object check alone, a frame on the screen's own clock, or the whole app. A hit
 * or a fall moves the mode from running to rescue, and a retry brings it back at the last
 * checkpoint.
 */
#include <QtTest>

#include <QKeyEvent>
#include <cmath>

#include "engine/pointer_event.h"
#include "engine/screen_host.h"
#include "kit/button.h"
#include "kit/label.h"
#include "runner/forest_runner_screen.h"
#include "runner/tinkuli_runner_fox.h"
#include "runner/tinkuli_runner_hud.h"
#include "runner/tinkuli_runner_world.h"
#include "services/forest_journey.h"
#include "services/progress_store.h"
#include "services/voice_manager.h"
#include "speech_platform.h"
#include "test_app.h"

using Mode = ForestRunnerScreen::Mode;
using KeyAction = ForestRunnerScreen::KeyAction;
// Lets the enum be stored in a QVariant, which the KeyAction test column relies on. The macro has
// to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ForestRunnerScreen::KeyAction)

namespace {

// The runner screen of a fresh app, with the run started in the journey's mode given (the
// independent one plays by the plain rules).
struct Run {
  explicit Run(const QStringList& arguments = {}, const char* mode = WorldState::INDEPENDENT)
      : app(arguments, with_speech(&speech)) {
    // The mode is written before the screen is shown and the run started, so both find it already
    // set.
    app->journey().mode = mode;
    app.show("scenes/forest_runner");
    screen = qobject_cast<ForestRunnerScreen*>(app->host().current());
    // If the screen is not the runner, the pointer stays null and no run starts; a test that
    // reaches past this needs a real screen.
    if (screen) screen->start_run();
  }
  // Everything the voice service handed to the speech engine, or holds to speak next, as
  // the engine is given it.
  QStringList heard() {
    // The engine's list alone would miss lines still waiting behind another one, so the active and
    // pending texts are added. A line may then appear twice, which does not matter to a search.
    QStringList texts = speech->texts();
    for (const QString& t : QStringList{app->voice().active_text()} + app->voice().pending())
      if (!t.isEmpty()) texts << VoiceManager::clean(t);
    return texts;
  }
  // Both sides go through the same cleaning, and the whole line has to match, not a part of it.
  bool heard(const QString& text) { return heard().contains(VoiceManager::clean(text)); }

  // Has to stay declared before app. Members are initialised in declaration order, and app's
  // initialiser receives the address of this pointer; declared later, its nullptr initialiser
  // would wipe out a pointer written while app was being built.
  FakeSpeechEngine* speech = nullptr;
  TestApp app;
  ForestRunnerScreen* screen = nullptr;
};

// Steps the physics alone at a fixed time step until a condition holds or the time is up.
template <typename Until>
double step_until(ForestRunnerScreen& s, double dt, double limit, Until until) {
  // The condition is asked before each step and once more after the last, so a predicate may also
  // record values as it goes. Running out of time returns in the same way as success, so the
  // caller has to check the outcome. The result is the simulated time, a whole number of dt.
  double t = 0.0;
  while (t < limit && !until()) {
    s.player_step(dt);
    t += dt;
  }
  return t;
}

// Gives the first obstacle of that kind in the world's own order, or null. The pointer refers to
// the live entry, so its hit flag can be read again after later calls.
const TinkuliRunnerWorld::Obstacle* obstacle(const ForestRunnerScreen& s, const QString& kind) {
  for (const auto& o : s.world().obstacles)
    if (o.kind == kind) return &o;
  return nullptr;
}

}  // namespace

class TestRunnerScreen : public QObject {
  Q_OBJECT

 private slots:
  void the_lane_spring_follows_its_closed_form_data() {
    QTest::addColumn<double>("dt");
    QTest::addColumn<double>("start_velocity");
    QTest::newRow("60 fps") << 1.0 / 60.0 << 0.0;
    // At this step w * dt is 17 * 0.04 = 0.68, coarse enough for a simple Euler step to drift far
    // from the curve. Passing within 1e-9 needs a step that is exact for its length.
    QTest::newRow("25 fps, moving away") << 0.04 << -3.0;
    QTest::newRow("uneven small steps") << 0.0071 << 1.5;
  }
  void the_lane_spring_follows_its_closed_form() {
    QFETCH(double, dt);
    QFETCH(double, start_velocity);
    Run run;
    QVERIFY(run.screen);
    ForestRunnerScreen& s = *run.screen;
    // Only the target lane changes; x is still 0 from the start of the run, so the spring begins
    // one lane width away from its rest position.
    s.lane = 1;
    s.lateral_velocity = start_velocity;
    const double c = TinkuliRunnerRoute::LANE_WIDTH, w = 17.0;
    double t = 0.0;
    for (int i = 0; i < 30; ++i) {
      s.player_step(dt);
      t += dt;
      // With A the starting offset and B = v0 + w * A, the offset from the lane centre is (A + B *
      // t) * exp(-w * t). A is negative here, so the centre would be passed only if B were
      // positive, meaning a start velocity above w * c. The row with 1.5 stays well below that.
      const double offset0 = -c;
      const double expected = c + (offset0 + (start_velocity + w * offset0) * t) * std::exp(-w * t);
      // The time derivative of the line above. At t = 0 it gives back the start velocity, and the
      // bracket falls linearly from there.
      const double expected_v = (start_velocity - w * (start_velocity + w * offset0) * t) * std::exp(-w * t);
      QVERIFY2(std::abs(s.x - expected) < 1e-9,
               qPrintable(QString("t=%1 x=%2 expected %3").arg(t).arg(s.x).arg(expected)));
      QVERIFY(std::abs(s.lateral_velocity - expected_v) < 1e-8);
    }
    // Critically damped: it never passes the lane centre when starting at rest or moving away.
    QVERIFY(s.x <= c + 1e-12);
  }

  void a_jump_from_flat_ground_has_its_height_length_and_time() {
    Run run;
    ForestRunnerScreen& s = *run.screen;
    s.distance = 2.0;
    // The jump is only asked for here; the next physics step performs it, which is why one step is
    // taken before the fox is expected off the ground.
    s.jump();
    const double dt = 1.0 / 240.0;
    s.player_step(dt);
    QVERIFY(!s.grounded);
    const double take_off = 2.0;  // the first step's whole time is already flight
    double peak = s.y, previous_phase = s.flight_phase;
    // Starts from dt because the first step was taken outside the helper. The three expected
    // values hang together: at 7.8 m/s, 0.764 s of flight covers about 5.96 m.
    const double t = dt + step_until(s, dt, 2.0, [&] {
                       peak = std::max(peak, s.y);
                       // QVERIFY returns without a value when it fails, which does not compile in
                       // a lambda returning bool, so an assert is used. The predicate also runs
                       // after the landing step, so the phase may not fall back at touchdown
                       // either.
                       QTEST_ASSERT(s.flight_phase >= previous_phase);
                       previous_phase = s.flight_phase;
                       return s.grounded;
                     });
    QVERIFY2(std::abs(peak - 1.60) < 0.01, qPrintable(QString::number(peak)));
    QVERIFY2(std::abs(t - 0.764) < 0.01, qPrintable(QString::number(t)));
    QVERIFY2(std::abs((s.distance - take_off) - 5.96) < 0.06,
             qPrintable(QString::number(s.distance - take_off)));
    QCOMPARE(s.y, 0.0);
    // The phase has to have come almost to its end by landing, not stop part way.
    QVERIFY(previous_phase > 0.97);
  }

  // The rules step on their own clock: ten seconds of frames, slow or fast, cover the ten
  // seconds of route the speed says (to one step), from the lake to the last rock.
  void ten_seconds_cover_the_route_the_speed_says_at_any_frame_rate_data() {
    QTest::addColumn<double>("fps");
    // A frame here lasts 0.125 s, still under the quarter second that one call catches up, so no
    // time is dropped.
    QTest::newRow("a slow 8 frames a second") << 8.0;
    QTest::newRow("25 frames a second") << 25.0;
    QTest::newRow("60 frames a second") << 60.0;
    QTest::newRow("a fast 144 frames a second") << 144.0;
  }
  void ten_seconds_cover_the_route_the_speed_says_at_any_frame_rate() {
    QFETCH(double, fps);
    Run run;
    ForestRunnerScreen& s = *run.screen;
    // From 100 the run covers 78 m and ends at 178, short of the finish at 200. The stream is
    // already behind, and in the middle lane the trunk carries the fox over the lake, so no jump
    // is needed.
    s.distance = 100.0;
    // An obstacle already marked as hit does not stop the fox again, so setting the flag
    // beforehand takes it out of play.
    for (auto& o : s.world().obstacles) o.hit = true;  // nothing stops this run
    const int frames = int(std::lround(10.0 * fps));
    for (int i = 0; i < frames; ++i) s.process(1.0 / fps);
    QCOMPARE(s.mode, Mode::RUNNING);
    const double expected = 100.0 + ForestRunnerScreen::SPEED * 10.0;
    qInfo("10 s at %g frames a second: %.3f m", fps, s.distance - 100.0);
    // Time shorter than one step may still be waiting when the last frame ends, so the distance
    // may differ by what one step covers.
    QVERIFY2(std::abs(s.distance - expected) <= ForestRunnerScreen::SPEED * ForestRunnerScreen::STEP + 1e-9,
             qPrintable(QString::number(s.distance)));
  }

  void a_stall_of_the_app_is_caught_up_to_a_quarter_of_a_second() {
    Run run;
    run.screen->process(0.1);
    QVERIFY(std::abs(run.screen->distance - 0.78) < 1e-9);
    // A three second frame would be 23.4 m at 7.8 m/s. With the catch-up capped at a quarter
    // second the fox moves 1.95 m, and the rest of the stall is dropped.
    run.screen->process(3.0);
    QVERIFY(std::abs(run.screen->distance - 0.78 -
                     ForestRunnerScreen::SPEED * ForestRunnerScreen::MAX_CATCH_UP) < 1e-9);
  }

  void a_jump_asked_at_the_edge_of_the_stream_takes_off_before_the_fall() {
    Run run;
    ForestRunnerScreen& s = *run.screen;
    const double dt = 0.02;
    // The stream's water begins at 43.15: the next step crosses into it.
    s.distance = 43.15 - 0.5 * ForestRunnerScreen::SPEED * dt;
    // A step of 0.02 s covers 0.156 m, and the fox stands half of that, 0.078 m, before the water.
    // The step ends over the stream, so the jump has to be taken up before the missing ground
    // counts as a fall.
    s.jump();
    s.player_step(dt);
    QVERIFY(!s.grounded);
    // Take-off and gravity act within the same step: the speed is already one dt of gravity below
    // the full jump speed.
    QVERIFY(std::abs(s.vertical_velocity -
                     (ForestRunnerScreen::JUMP_SPEED - ForestRunnerScreen::GRAVITY * dt)) < 1e-9);
    QVERIFY(s.y > 0.0);
    QCOMPARE(s.mode, Mode::RUNNING);
  }

  void without_a_jump_the_stream_drops_the_fox_into_a_rescue() {
    Run run;
    ForestRunnerScreen& s = *run.screen;
    s.distance = 42.0;
    s.lane = 1;  // the side lane: no rock in the way
    // x is set together with the lane, because the lane is only the target that the spring pulls x
    // toward; otherwise the fox would still be sliding sideways.
    s.x = TinkuliRunnerRoute::LANE_WIDTH;
    step_until(s, 1.0 / 60.0, 2.0, [&] { return s.mode != Mode::RUNNING; });
    QCOMPARE(s.mode, Mode::RESCUE);
    QVERIFY(s.y < -0.03);
    QVERIFY(s.distance > 43.15 && s.distance < 45.0);
    // By the plain rules the first checkpoint after the start is at 54, so a fall here goes back
    // to the start line.
    QCOMPARE(s.checkpoint, 0.0);
    QCOMPARE(s.hud().modal_mode(), QString("rescue"));
    QVERIFY(s.hud().description->text().startsWith("У воды лучше прыгнуть"));
  }

  void rocks_and_the_arch_hit_at_their_limits_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("dd");
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("slide");
    QTest::addColumn<bool>("hit");
    // dd and dx are offsets from the obstacle's own place, y is the fox's height and slide the
    // time left of a duck. Neighbouring rows bracket each limit: along the path a rock still hits
    // at 0.72 and misses at 0.73, on either side of it.
    QTest::newRow("rock, 0.72 before") << "rock" << -0.72 << 0.0 << 0.0 << 0.0 << true;
    QTest::newRow("rock, 0.73 before") << "rock" << -0.73 << 0.0 << 0.0 << 0.0 << false;
    QTest::newRow("rock, 0.72 past") << "rock" << 0.72 << 0.0 << 0.0 << 0.0 << true;
    QTest::newRow("rock, 0.89 aside") << "rock" << 0.0 << 0.89 << 0.0 << 0.0 << true;
    QTest::newRow("rock, 0.9 aside") << "rock" << 0.0 << 0.9 << 0.0 << 0.0 << false;
    QTest::newRow("rock, jumped at 0.81") << "rock" << 0.0 << 0.0 << 0.81 << 0.0 << true;
    QTest::newRow("rock, jumped at 0.82") << "rock" << 0.0 << 0.0 << 0.82 << 0.0 << false;
    QTest::newRow("rock, ducking does not help") << "rock" << 0.0 << 0.0 << 0.0 << 0.5 << true;
    QTest::newRow("arch, running upright") << "arch" << 0.5 << 0.0 << 0.0 << 0.0 << true;
    QTest::newRow("arch, 0.73 before") << "arch" << -0.73 << 0.0 << 0.0 << 0.0 << false;
    // The arch is the reverse of the rock: any remaining duck time passes it, while height does
    // not help, so a jump of 1.5 still hits.
    QTest::newRow("arch, ducking") << "arch" << 0.0 << 0.0 << 0.0 << 0.3 << false;
    QTest::newRow("arch, jumping through") << "arch" << 0.0 << 0.0 << 1.5 << 0.0 << true;
    QTest::newRow("arch, 1.44 aside") << "arch" << 0.0 << 1.44 << 0.0 << 0.0 << true;
    QTest::newRow("arch, side lane") << "arch" << 0.0 << 1.45 << 0.0 << 0.0 << false;
  }
  void rocks_and_the_arch_hit_at_their_limits() {
    QFETCH(QString, kind);
    QFETCH(double, dd);
    QFETCH(double, dx);
    QFETCH(double, y);
    QFETCH(double, slide);
    QFETCH(bool, hit);
    Run run;
    ForestRunnerScreen& s = *run.screen;
    const auto* o = obstacle(s, kind);
    QVERIFY(o);
    s.distance = o->d + dd;
    s.x = o->x + dx;
    s.y = y;
    s.slide_timer = slide;
    // The check is called directly, without a physics step, so the fox is judged exactly where it
    // was placed.
    s.check_objects();
    QCOMPARE(o->hit, hit);
    QCOMPARE(s.mode, hit ? Mode::RESCUE : Mode::RUNNING);
    if (hit) {
      QVERIFY(
          s.hud().description->text().startsWith(kind == "rock" ? "На тропе камень" : "Под низким корнем"));
      // The child hears why the fox stopped and what to do.
      const QString spoken = ForestRunnerScreen::spoken_rescue(
          kind == "rock" ? ForestRunnerScreen::Danger::Rock : ForestRunnerScreen::Danger::Arch);
      QVERIFY2(run.heard(spoken), qPrintable(run.heard().join(" / ")));
    } else {
      // A pass must leave both lines unspoken, including lines that are still queued.
      QVERIFY(!run.heard(ForestRunnerScreen::spoken_rescue(ForestRunnerScreen::Danger::Rock)));
      QVERIFY(!run.heard(ForestRunnerScreen::spoken_rescue(ForestRunnerScreen::Danger::Arch)));
    }
  }

  void pickups_are_taken_once_and_kept_through_a_rescue() {
    Run run;
    ForestRunnerScreen& s = *run.screen;
    auto& pickups = s.world().pickups;
    // Seeds lie in the same list as leaves and are counted separately, so the search skips them.
    auto first_leaf = std::find_if(pickups.begin(), pickups.end(), [](const auto& p) { return !p.seed; });
    QVERIFY(first_leaf != pickups.end());
    s.distance = first_leaf->d;
    s.x = first_leaf->x;
    s.check_objects();
    // The second call at the same place must add nothing: the collected flag, not the distance,
    // keeps a pickup from counting twice.
    s.check_objects();
    QCOMPARE(s.leaves, 1);
    QVERIFY(first_leaf->collected && !first_leaf->node->visible);
    // Holding the middle lane into the first rock.
    s.x = 0;
    const auto* rock = obstacle(s, "rock");
    s.distance = rock->d;
    s.check_objects();
    QCOMPARE(s.mode, Mode::RESCUE);
    QVERIFY(s.hud().primary->text() == "С ближайшей тропинки");
    // While a rescue is shown, a jump acts as the answer to its dialog instead of lifting the fox.
    // The checkpoint is still 0, since no physics step has passed a later one.
    s.jump();  // goes on from the checkpoint
    QCOMPARE(s.mode, Mode::RUNNING);
    QCOMPARE(s.distance, 0.0);
    QCOMPARE(s.leaves, 1);
    // Going on clears the obstacle's hit flag, so the rock counts again, but leaves pickups and
    // their count as they were. Without that difference a child could gather the same leaf after
    // each rescue.
    QVERIFY(!rock->hit);
    QVERIFY(first_leaf->collected && !first_leaf->node->visible);
    s.distance = first_leaf->d;
    s.x = first_leaf->x;
    s.check_objects();
    QCOMPARE(s.leaves, 1);
  }

  void a_rescue_goes_on_at_the_last_checkpoint_passed_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("checkpoint");
    QTest::newRow("before the first") << "independent" << 50.0 << 0.0;
    // The test takes one step of 0.02 s from here, 0.156 m at 7.8 m/s, so the fox ends at 54.056,
    // just past the checkpoint.
    QTest::newRow("at 54") << "independent" << 53.9 << 54.0;
    QTest::newRow("at 100") << "independent" << 99.95 << 100.0;
    QTest::newRow("at 145") << "independent" << 144.9 << 145.0;
    // Easy mode has one before every obstacle.
    QTest::newRow("easy, none before the first rock") << "easy" << 15.8 << 0.0;
    QTest::newRow("easy, before the first rock") << "easy" << 15.95 << 16.0;
    QTest::newRow("easy, before the stream") << "easy" << 40.0 << 35.0;
    // Easy checkpoints lie 8 m before what they guard: 59 for the rock at 67, 89 for the one at
    // 97, 153 for the arch at 161.
    QTest::newRow("easy, before the rock at 67") << "easy" << 66.0 << 59.0;
    QTest::newRow("easy, before the rock at 97") << "easy" << 96.0 << 89.0;
    QTest::newRow("easy, before the arch") << "easy" << 160.0 << 153.0;
    QTest::newRow("easy, before the last rock") << "easy" << 177.0 << 170.0;
  }
  void a_rescue_goes_on_at_the_last_checkpoint_passed() {
    QFETCH(QString, mode);
    QFETCH(double, from);
    QFETCH(double, checkpoint);
    Run run({}, mode == "easy" ? WorldState::EASY : WorldState::INDEPENDENT);
    QCOMPARE(run.screen->easy, mode == "easy");
    ForestRunnerScreen& s = *run.screen;
    s.distance = from;
    s.player_step(0.02);
    QCOMPARE(s.checkpoint, checkpoint);
    s.rescue("test");
    QCOMPARE(s.mode, Mode::RESCUE);
    // The fox is put off centre on purpose, so that the retry has something to undo: target lane
    // and actual position both have to return to the middle.
    s.lane = 1;
    s.x = 2.1;
    s.retry_checkpoint();
    QCOMPARE(s.mode, Mode::RUNNING);
    QCOMPARE(s.distance, checkpoint);
    QCOMPARE(s.lane, 0);
    QCOMPARE(s.x, 0.0);
    QCOMPARE(s.y, TinkuliRunnerRoute::floor_height(checkpoint, 0.0));
    QVERIFY(!s.hud().modal_shown());
    // Easy mode shows again the buttons that pass what stopped the fox (a rock: the lanes).
    QCOMPARE(s.hud().pulsing_buttons().size(), size_t(s.easy ? 2 : 0));
  }

  void lane_changes_are_refused_on_the_log_over_the_lake() {
    Run run;
    ForestRunnerScreen& s = *run.screen;
    s.distance = 124.0;
    s.change_lane(1);
    QCOMPARE(s.lane, 0);
    // The trunk begins at 109, so at 105 the fox is still on the ground and may change lanes.
    s.distance = 105.0;
    s.change_lane(1);
    QCOMPARE(s.lane, 1);
    // Lanes run from -1 to 1; a further step to the right is ignored and does not wrap around.
    s.change_lane(1);  // already at the edge
    QCOMPARE(s.lane, 1);
  }

  // A child who only moves between lanes (left before the first rock, back to the middle
  // after the stream) reaches the glade in easy mode: the fox jumps the stream, keeps to the
  // log and ducks under the root by itself; each first obstacle is said with its button beating.
  void in_easy_mode_a_run_that_only_changes_lanes_reaches_the_finish() {
    Run run({}, WorldState::EASY);
    ForestRunnerScreen& s = *run.screen;
    QVERIFY(s.easy);
    bool went_left = false, came_back = false, jumped = false, ducked = false, rescued = false;
    QSet<QString> pulsed;
    // Forty simulated seconds are a ceiling against an endless loop; 200 m at 7.8 m/s take about
    // 26 s.
    for (int frame = 0; frame < 60 * 40 && s.mode != Mode::FINISHED; ++frame) {
      // The comma expression makes the move and then yields true, so each lane change is made
      // exactly once.
      if (!went_left && s.distance > 10.0) went_left = (s.change_lane(-1), true);
      if (!came_back && s.distance > 55.0) came_back = (s.change_lane(1), true);
      run.speech->finish();  // each line is over by the next frame, so the next one is spoken
      // The whole app is advanced here, not just the screen, so the voice queue moves on as well
      // and later warnings get their turn.
      run.app.advance(1.0 / 60.0);
      if (s.mode == Mode::RESCUE) rescued = true;
      // Leaving at once keeps the fox's position at the moment of the rescue for the failure
      // message below.
      if (rescued) break;
      jumped |= !s.grounded && s.distance > 40.0 && s.distance < 50.0;
      ducked |= s.slide_timer > 0.0 && std::abs(s.distance - 161.0) < 1.0;
      // Buttons beat only for a while, so the names are gathered frame by frame; looking once at
      // the end would find none.
      for (Button* b : s.hud().pulsing_buttons()) pulsed.insert(b->objectName());
    }
    QVERIFY2(!rescued, qPrintable(QString("rescued at %1, x %2, y %3").arg(s.distance).arg(s.x).arg(s.y)));
    QCOMPARE(s.mode, Mode::FINISHED);
    QVERIFY(jumped && ducked);
    using D = ForestRunnerScreen::Danger;
    for (D danger : {D::Rock, D::Stream, D::Lake, D::Arch})
      QVERIFY2(run.heard(ForestRunnerScreen::warning(danger)),
               qPrintable(ForestRunnerScreen::warning(danger)));
    const QStringList said = run.heard();
    // Only the opening is compared, because the rest of the sentence depends on how many leaves
    // and seeds this run happened to pick up.
    QVERIFY(std::any_of(said.begin(), said.end(),
                        [](const QString& t) { return t.startsWith("Ура, мы на поляне!"); }));
    // Compared as a whole set: each of the four buttons has to have beaten at some time, and no
    // other.
    QCOMPARE(pulsed, (QSet<QString>{"RunnerLeft", "RunnerRight", "RunnerJump", "RunnerSlide"}));
    QVERIFY(s.hud().pulsing_buttons().empty());
  }

  // In easy mode a fox that ends in the water anyway (here dropped in) goes on before the
  // stream with the jump button beating.
  void in_easy_mode_the_run_goes_on_with_the_button_that_passes_what_stopped_it() {
    Run run({}, WorldState::EASY);
    ForestRunnerScreen& s = *run.screen;
    // 44.0 lies inside the stream, whose water begins at 43.15. With the fox below the surface and
    // off the ground, one short step is enough to end in a rescue.
    s.distance = 44.0;
    s.y = -0.5;
    s.grounded = false;
    s.player_step(0.01);
    QCOMPARE(s.mode, Mode::RESCUE);
    QVERIFY(run.heard(ForestRunnerScreen::spoken_rescue(ForestRunnerScreen::Danger::Stream)));
    s.retry_checkpoint();
    // The single step from 44 has to pick the nearest easy checkpoint behind the fox, even though
    // it never ran past the earlier ones.
    QCOMPARE(s.distance, 35.0);
    QCOMPARE(s.hud().pulsing_buttons().size(), size_t(1));
    QCOMPARE(s.hud().pulsing_buttons()[0]->objectName(), QString("RunnerJump"));
  }

  // The same child in independent mode meets the plain rules: into the stream without a jump.
  void in_independent_mode_the_fox_jumps_only_when_asked() {
    Run run;
    ForestRunnerScreen& s = *run.screen;
    QVERIFY(!s.easy);
    s.change_lane(-1);
    // Ten seconds at 60 frames are ample: the stream is reached after about 5.5 s. The loop also
    // ends as soon as the mode changes.
    for (int frame = 0; frame < 60 * 10 && s.mode == Mode::RUNNING; ++frame) s.process(1.0 / 60.0);
    QCOMPARE(s.mode, Mode::RESCUE);
    QVERIFY(s.distance > 43.15 && s.distance < 45.0);
    QVERIFY(run.heard(ForestRunnerScreen::spoken_rescue(ForestRunnerScreen::Danger::Stream)));
    QVERIFY(s.hud().pulsing_buttons().empty());
    s.retry_checkpoint();
    QVERIFY(s.hud().pulsing_buttons().empty());  // no beating buttons outside easy mode
  }

  void the_finish_saves_the_best_leaves_and_seeds_separately() {
    Run run;
    ForestRunnerScreen& s = *run.screen;
    ProgressStore& progress = run.app->progress();
    s.leaves = 21;
    s.seeds = 1;
    // One centimetre short of the finish, about 1.3 ms of running, so a single frame crosses the
    // line.
    s.distance = 199.99;
    s.process(0.02);
    QCOMPARE(s.mode, Mode::FINISHED);
    QVERIFY2(run.heard("Ура, мы на поляне! Собрано 21 листочек и 1 семечко."),
             qPrintable(run.heard().join(" / ")));
    QCOMPARE(progress.runner_best.leaves, 21);
    QCOMPARE(progress.runner_best.seeds, 1);
    QCOMPARE(progress.runner_best.runs, 1);
    // 21 takes the same Russian form as 1, "листочек", because the last digit decides here.
    QVERIFY2(s.hud().description->text().contains("Лучший результат: 21 листочек · 1/3 семечки"),
             qPrintable(s.hud().description->text()));
    s.finish_run();  // a second call in the same run saves nothing more
    QCOMPARE(progress.runner_best.runs, 1);

    // A new run clears the counts and lets its own finish be saved again.
    s.start_run();
    QCOMPARE(s.leaves, 0);
    s.leaves = 5;
    s.seeds = 3;
    s.distance = 200.0;
    s.process(0.02);
    // Each best is kept on its own: 5 leaves do not lower the 21 of the first run, while 3 seeds
    // replace 1. The saved pair therefore need not come from one run.
    QCOMPARE(progress.runner_best.leaves, 21);
    QCOMPARE(progress.runner_best.seeds, 3);
    QCOMPARE(progress.runner_best.runs, 2);
    // The first line shows this run's counts, the later one the best across runs, so the two
    // differ here.
    QVERIFY(s.hud().description->text().startsWith("Листочки: 5     Семечки: 3 / 3\n"));
    QVERIFY(s.hud().description->text().contains("21 листочек · 3/3 семечки"));
    QVERIFY(progress.is_level_completed("runner", 1));
  }

  // The finish counts its leaves and seeds in the words of the language: Russian's one / few /
  // many, English's one / many, each language in its own sentence.
  void the_finish_counts_in_words_of_its_language_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("leaves");
    QTest::addColumn<int>("seeds");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("best");
    QTest::newRow("ru 1, 1") << "ru" << 1 << 1 << "Ура, мы на поляне! Собрано 1 листочек и 1 семечко."
                             << "Лучший результат: 1 листочек · 1/3 семечки";
    QTest::newRow("ru 3, 2") << "ru" << 3 << 2 << "Ура, мы на поляне! Собрано 3 листочка и 2 семечка."
                             << "Лучший результат: 3 листочка · 2/3 семечки";
    // 11 ends in 1 but takes the "many" form, unlike 1 and 21; 0 takes it too.
    QTest::newRow("ru 11, 0") << "ru" << 11 << 0 << "Ура, мы на поляне! Собрано 11 листочков и 0 семечек."
                              << "Лучший результат: 11 листочков · 0/3 семечки";
    QTest::newRow("en 1, 1") << "en" << 1 << 1
                             << "Hooray, we made it to the meadow! We found 1 leaf and 1 seed."
                             << "Best run: 1 leaf · 1/3 seeds";
    QTest::newRow("en 3, 2") << "en" << 3 << 2
                             << "Hooray, we made it to the meadow! We found 3 leaves and 2 seeds."
                             << "Best run: 3 leaves · 2/3 seeds";
    QTest::newRow("en 0, 0") << "en" << 0 << 0
                             << "Hooray, we made it to the meadow! We found 0 leaves and 0 seeds."
                             << "Best run: 0 leaves · 0/3 seeds";
  }

  void the_finish_counts_in_words_of_its_language() {
    QFETCH(QString, language);
    QFETCH(int, leaves);
    QFETCH(int, seeds);
    QFETCH(QString, said);
    QFETCH(QString, best);
    // The language is chosen by a start argument, so each row needs its own app. In a fresh app
    // the best result equals the run just finished, which lets a row predict both texts.
    Run run({"--lang=" + language});
    ForestRunnerScreen& s = *run.screen;
    s.leaves = leaves;
    s.seeds = seeds;
    s.distance = 200.0;
    s.process(0.02);
    QCOMPARE(s.mode, Mode::FINISHED);
    QVERIFY2(run.heard(said), qPrintable(run.heard().join(" / ")));
    QVERIFY2(s.hud().description->text().contains(best), qPrintable(s.hud().description->text()));
    if (language == "en") {
      QCOMPARE(s.hud().heading->text(), QString("We made it to the meadow!"));
      QVERIFY(s.hud().description->text().startsWith(
          QString("Leaves: %1     Seeds: %2 / 3\n").arg(leaves).arg(seeds)));
    }
  }

  void keys_act_by_their_place_on_the_keyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("scan");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<KeyAction>("action");
    QTest::newRow("A on X11") << int(Qt::Key_A) << 38 << "xcb" << KeyAction::Left;
    QTest::newRow("Ф on X11, Russian layout") << 0x424 << 38 << "xcb" << KeyAction::Left;
    QTest::newRow("В on X11, Russian layout") << 0x412 << 40 << "xcb" << KeyAction::Right;
    // The same scan code 25 is the Ц key on Wayland but the З key on Android, so a code has a
    // meaning only together with its platform.
    QTest::newRow("Ц on Wayland") << 0x426 << 25 << "wayland" << KeyAction::Jump;
    QTest::newRow("Ы on Windows") << 0x42B << 0x1F << "windows" << KeyAction::Slide;
    QTest::newRow("З on Android") << 0x417 << 25 << "android" << KeyAction::Pause;
    // A scan code of 0 means that none was given. The key value then decides, for Latin and
    // Russian letters alike.
    QTest::newRow("D without a scan code") << int(Qt::Key_D) << 0 << "offscreen" << KeyAction::Right;
    QTest::newRow("Ф without a scan code") << 0x424 << 0 << "offscreen" << KeyAction::Left;
    QTest::newRow("French Q sits where A is") << int(Qt::Key_Q) << 38 << "xcb" << KeyAction::Left;
    // When there is a scan code, it outranks the letter: this key types A but does not sit where A
    // is expected, so it does nothing.
    QTest::newRow("A moved elsewhere") << int(Qt::Key_A) << 24 << "xcb" << KeyAction::None;
    // Arrows, space, enter and escape go by their key value, whatever the scan code.
    QTest::newRow("left arrow") << int(Qt::Key_Left) << 113 << "xcb" << KeyAction::Left;
    QTest::newRow("up arrow") << int(Qt::Key_Up) << 0 << "offscreen" << KeyAction::Jump;
    QTest::newRow("space") << int(Qt::Key_Space) << 65 << "xcb" << KeyAction::Jump;
    QTest::newRow("down arrow") << int(Qt::Key_Down) << 0 << "offscreen" << KeyAction::Slide;
    QTest::newRow("enter") << int(Qt::Key_Return) << 36 << "xcb" << KeyAction::Enter;
    QTest::newRow("escape") << int(Qt::Key_Escape) << 9 << "xcb" << KeyAction::Back;
    QTest::newRow("another key") << int(Qt::Key_F5) << 71 << "xcb" << KeyAction::None;
  }
  void keys_act_by_their_place_on_the_keyboard() {
    QFETCH(int, key);
    QFETCH(int, scan);
    QFETCH(QString, platform);
    QFETCH(KeyAction, action);
    QCOMPARE(ForestRunnerScreen::key_action(key, quint32(scan), platform), action);
  }

  void every_key_press_is_taken_and_auto_repeat_does_nothing() {
    Run run;
    ForestRunnerScreen& s = *run.screen;
    // The last argument marks the event as auto-repeat. It still has to be reported as taken, so
    // that it goes no further, yet a held key must not move the fox again.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QVERIFY(s.key_pressed(&repeat));
    QCOMPARE(s.lane, 0);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QVERIFY(s.key_pressed(&right));
    QCOMPARE(s.lane, 1);
    QKeyEvent other(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QVERIFY(s.key_pressed(&other));
    // Events built this way carry no native scan code, so the letter itself is read.
    QKeyEvent pause(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier);
    s.key_pressed(&pause);
    QCOMPARE(s.mode, Mode::PAUSED);
    // Enter answers the open pause dialog, which resumes the run.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    s.key_pressed(&enter);
    QCOMPARE(s.mode, Mode::RUNNING);
  }

  void swipes_of_at_least_38_units_move_the_fox_data() {
    QTest::addColumn<QPointF>("movement");
    QTest::addColumn<int>("lane");
    QTest::addColumn<bool>("jumped");
    QTest::addColumn<bool>("ducked");
    QTest::newRow("37 to the right: a tap") << QPointF(37, 0) << 0 << false << false;
    QTest::newRow("38 to the right") << QPointF(38, 0) << 1 << false << false;
    QTest::newRow("38 to the left") << QPointF(-38, 0) << -1 << false << false;
    QTest::newRow("37 up: a tap") << QPointF(0, -37) << 0 << false << false;
    QTest::newRow("38 up") << QPointF(0, -38) << 0 << true << false;
    QTest::newRow("38 down") << QPointF(0, 38) << 0 << false << true;
    // The length of the movement counts, not one axis: 27 and 27 give about 38.2, enough for a
    // swipe although neither part reaches 38. Equal parts count as vertical, and upward is
    // negative y.
    QTest::newRow("diagonal, equal parts, upward") << QPointF(27, -27) << 0 << true << false;
    QTest::newRow("mostly sideways") << QPointF(40, -39) << 1 << false << false;
  }
  void swipes_of_at_least_38_units_move_the_fox() {
    QFETCH(QPointF, movement);
    QFETCH(int, lane);
    QFETCH(bool, jumped);
    QFETCH(bool, ducked);
    Run run;
    ForestRunnerScreen& s = *run.screen;
    // A finger on the open path, away from every control.
    const QPointF start = run.app.to_window(QPointF(836, 400));
    s.pointer_event({3, PointerEvent::Kind::Press, start});
    // The movement is added after the conversion, so the rows are in window units. The pointer id
    // has to match that of the press.
    s.pointer_event({3, PointerEvent::Kind::Release, start + movement});
    QCOMPARE(s.lane, lane);
    // No physics step runs here, so a jump shows only as a waiting request; a duck starts its
    // timer at once.
    QCOMPARE(s.jump_buffer > 0.0, jumped);
    QCOMPARE(s.slide_timer > 0.0, ducked);
  }

  void a_press_on_a_control_or_under_a_dialog_is_no_swipe() {
    Run run;
    ForestRunnerScreen& s = *run.screen;
    s.pointer_event({2, PointerEvent::Kind::Press, run.app.to_window(QPointF(1000, 800))});  // on "Прыжок"
    // Where the press landed decides: 100 units of travel would be a swipe, but it began on a
    // button.
    s.pointer_event({2, PointerEvent::Kind::Release, run.app.to_window(QPointF(1100, 800))});
    QCOMPARE(s.lane, 0);
    s.toggle_pause();
    s.pointer_event({PointerEvent::MOUSE, PointerEvent::Kind::Press, run.app.to_window(QPointF(836, 400))});
    // The dialog is gone by the time of the release, yet the press made under it was not followed,
    // so no swipe comes of it.
    s.toggle_pause();
    s.pointer_event({PointerEvent::MOUSE, PointerEvent::Kind::Release, run.app.to_window(QPointF(936, 400))});
    QCOMPARE(s.lane, 0);
    // A second finger while one is tracked is not read.
    s.pointer_event({1, PointerEvent::Kind::Press, run.app.to_window(QPointF(836, 400))});
    s.pointer_event({2, PointerEvent::Kind::Press, run.app.to_window(QPointF(836, 300))});
    s.pointer_event({2, PointerEvent::Kind::Release, run.app.to_window(QPointF(736, 300))});
    QCOMPARE(s.lane, 0);
    // The second finger's release must not have ended the tracking of the first, whose 100 units
    // to the right still count.
    s.pointer_event({1, PointerEvent::Kind::Release, run.app.to_window(QPointF(936, 400))});
    QCOMPARE(s.lane, 1);
  }

  void the_touch_buttons_and_the_top_bar_drive_the_run() {
    Run run;
    ForestRunnerScreen& s = *run.screen;
    run.app.advance(0.1);
    QVERIFY(run.app.press("RunnerRight"));
    QCOMPARE(s.lane, 1);
    QVERIFY(run.app.press("RunnerSlide"));
    QVERIFY(s.slide_timer > 0.0);
    QVERIFY(run.app.press("RunnerPause"));
    QCOMPARE(s.mode, Mode::PAUSED);
    // Under the dialog the touch buttons are gone and the pause button is off.
    QVERIFY(!run.app.control("RunnerLeft"));
    QVERIFY(!run.app.control("RunnerPause"));
    const double held = s.distance;
    run.app.advance(0.5);
    // Compared exactly: under the pause not even a fraction of a step may be run.
    QCOMPARE(s.distance, held);
    QVERIFY(run.app.press("RunnerPrimary"));
    QCOMPARE(s.mode, Mode::RUNNING);
    QVERIFY(run.app.press("RunnerHome"));  // home while running pauses
    QCOMPARE(s.mode, Mode::PAUSED);
  }

  void back_pauses_and_resumes_and_the_menu_leaves_for_the_hub() {
    Run run;
    ForestRunnerScreen& s = *run.screen;
    // A plain screen is registered under the hub's name, so that leaving the runner has somewhere
    // to go.
    run.app->host().register_screen("scenes/game_hub",
                                    [](App& a) { return std::make_unique<Screen>(a, "scenes/game_hub"); });
    QVERIFY(s.handle_back());
    QCOMPARE(s.mode, Mode::PAUSED);
    QVERIFY(s.handle_back());
    QCOMPARE(s.mode, Mode::RUNNING);
    s.show_menu();
    // From the menu, back leaves the game instead of toggling the pause. After the following
    // advance only the app is asked, no longer s, because another screen is then current.
    QVERIFY(s.handle_back());
    run.app.advance(0.1);
    QCOMPARE(run.app->host().current_name(), QString("scenes/game_hub"));
    QCOMPARE(run.app->progress().selected_game_id, QString("runner"));
  }

  void losing_the_focus_pauses_unless_a_qa_profile_runs() {
    {
      Run run;
      // The signal is emitted directly, so the window's real focus plays no part. The braces end
      // the first app's life before the second is built with the profile argument.
      emit run.app->went_to_background();
      QCOMPARE(run.screen->mode, Mode::PAUSED);
    }
    {
      Run run({"--qa-profile=test"});
      emit run.app->went_to_background();
      QCOMPARE(run.screen->mode, Mode::RUNNING);
    }
  }

  void the_menu_shows_the_fox_turned_to_the_viewer_and_the_camera_behind() {
    // The app is built by hand because the shared fixture would start a run at once and pass over
    // the menu.
    TestApp app;
    app.show("scenes/forest_runner");
    auto* s = qobject_cast<ForestRunnerScreen*>(app->host().current());
    QVERIFY(s);
    QCOMPARE(s->mode, Mode::MENU);
    QCOMPARE(s->hud().modal_mode(), QString("menu"));
    QCOMPARE(int(s->world().pickups.size()), 52);
    app.advance(0.3);
    // Time passes in the menu without moving the fox along the path.
    QCOMPARE(s->distance, 0.0);
    const glm::vec3 eye = s->route().point(-6.5, -3.4, 3.8);
    QVERIFY(glm::length(s->camera().position - eye) < 1e-3f);
    // The turn toward the viewer is 0.4 radians, about 23 degrees.
    QVERIFY(std::abs(glm::angle(s->fox().model->rotation) - 0.4f) < 1e-4f);
    QVERIFY(app.press("RunnerPrimary"));
    app.advance(1.0);
    QCOMPARE(s->mode, Mode::RUNNING);
    // One frame covers at most 1.95 m because of the catch-up limit, so passing 7 m also shows
    // that the second was run as many frames.
    QVERIFY(s->distance > 7.0);
    // The camera eases toward its place behind the fox, trailing it by about speed / 7 per second.
    glm::vec3 behind, target;
    // Fills in the place and target the camera is heading for, not where it is now; the difference
    // between the two is its lag.
    ForestRunnerScreen::running_camera(s->route(), s->distance, s->x, s->y, behind, target);
    // The steady lag is about 7.8 / 7 = 1.1 m, so 1.5 leaves some room while still catching a
    // camera that stays behind.
    QVERIFY(glm::length(s->camera().position - behind) < 1.5f);
    // Close behind the fox, so that it is seen large.
    QVERIFY(glm::length(behind - s->route().point(s->distance, s->x, 0.5)) < 6.0f);
  }
};

QTEST_MAIN(TestRunnerScreen)
#include "test_runner_screen.moc"
