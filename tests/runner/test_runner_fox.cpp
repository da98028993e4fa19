/*
 * Steps the fox model through simulated frames without a GUI application and measures where its
 * paws, shadow and pose end up. A test puts the node on the route with place, passes the matching
 * run values to tick, then reads paws through toe or the fox's own fields. Since tick carries
 * state from frame to frame, tests that need a settled gallop run some frames first. The pure
 * helpers next_state, limited_turn and solve_chain are checked directly, without ticking.
 */
#include <QtTest>

#include <cmath>

#include "engine/resources.h"
#include "runner/gl/gltf_model.h"
#include "runner/tinkuli_runner_fox.h"
#include "runner/tinkuli_runner_route.h"
#include "runner/tinkuli_runner_world.h"

namespace {

// The packaged fox on a node of its own, standing on the route like the controller puts it.
struct Fox {
  // The resource root is set before build, which is when the model gets loaded; the node must
  // already exist because the fox is constructed on it.
  Fox() : node(world.root()->create_child("Fox")), fox(node, world) {
    Resources::set_root(ZELVORY_SOURCE_DIR);
    fox.build();
  }
  // This moves just the node. The fox learns its distance and side offset from the arguments of
  // tick, so a test has to give both.
  void place(double d, double x, double y) {
    node->position = route.point(d, x, y);
    node->rotation = TinkuliRunnerRoute::basis_at(d);
  }
  // Column 3 of the bone's matrix is its origin in skeleton space; the model's world transform
  // then takes it to world space, where it can be compared with the ground or with a foot's
  // anchor.
  glm::vec3 toe(const TinkuliRunnerFox::Foot& foot) const {
    return glm::vec3(fox.model->world_transform() * fox.skeleton->bone_global(foot.toe)[3]);
  }
  // The order of these members matters: they are initialised from top to bottom, and node needs
  // world while fox needs both node and world.
  TinkuliRunnerRoute route;
  TinkuliRunnerWorld world;
  SceneNode* node;
  TinkuliRunnerFox fox;
};

}  // namespace

class TestRunnerFox : public QObject {
  Q_OBJECT

 private slots:
  void the_model_has_its_clips_bones_and_feet() {
    Fox f;
    QVERIFY2(f.fox.rigged(), "the fox model could not be read");
    QCOMPARE(f.fox.clip_kinds(), QString("Idle,Run,Jump,Slide,Land,Hit"));
    for (const char* name :
         {"FrontUpperLeg.L", "FrontLowerLeg.R", "BackLeg.L", "BackUpperLeg.R", "BackLowerLeg.L",
          "IKFrontLeg.R", "IKBackLeg.L", "FF.L", "FFB.R", "Head", "Neck2", "Tail2", "Ear1.L", "Ear1.R"})
      QVERIFY2(f.fox.bones.count(name), name);
    QCOMPARE(int(f.fox.feet.size()), 4);
    // Feet in the order front left, front right, back left, back right, and their side by the
    // toe's place: the fox faces +z in its file, so its left is +x.
    QCOMPARE(f.fox.feet[0].side, -1.0);
    QCOMPARE(f.fox.feet[1].side, 1.0);
    QCOMPARE(int(f.fox.feet[2].chain.size()), 3);
    QCOMPARE(int(f.fox.feet[0].chain.size()), 2);
    // Standing, the toes are 0.098 m up once the model is scaled.
    f.place(5.0, 0.0, 0.0);
    // No tick has run yet, so this measures the pose the model has straight after build.
    for (const auto& foot : f.fox.feet) QVERIFY(std::abs(f.toe(foot).y - 0.098f) < 0.01f);
  }

  void the_state_follows_its_priorities_data() {
    QTest::addColumn<bool>("hit");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("grounded");
    QTest::addColumn<bool>("sliding");
    QTest::addColumn<double>("landing_age");
    QTest::addColumn<QString>("state");
    QTest::newRow("hit beats everything") << true << false << false << true << 0.0 << "Hit";
    // Airborne and sliding are set here as well, so Idle has to win over both Jump and Slide.
    QTest::newRow("not running") << false << false << false << true << 0.0 << "Idle";
    QTest::newRow("in the air") << false << true << false << true << 0.0 << "Jump";
    QTest::newRow("ducking right after landing") << false << true << true << true << 0.1 << "Slide";
    // This row and the next pin the edge of the landing window: 0.239 s still counts as Land,
    // while exactly 0.24 s is already Run.
    QTest::newRow("just landed") << false << true << true << false << 0.239 << "Land";
    QTest::newRow("landed 0.24 s ago") << false << true << true << false << 0.24 << "Run";
  }
  void the_state_follows_its_priorities() {
    QFETCH(bool, hit);
    QFETCH(bool, running);
    QFETCH(bool, grounded);
    QFETCH(bool, sliding);
    QFETCH(double, landing_age);
    QFETCH(QString, state);
    QCOMPARE(TinkuliRunnerFox::next_state(hit, running, grounded, sliding, landing_age), state);
  }

  void after_a_landing_the_run_resumes_at_phase_0_14() {
    Fox f;
    const double dt = 1.0 / 60.0;
    f.place(5.0, 0.0, 0.5);
    for (int i = 0; i < 20; ++i) f.fox.tick(dt, true, 7.8, false, false, i / 20.0, 0.0, 5.0, 0.0, f.route);
    QCOMPARE(f.fox.state, QString("Jump"));
    f.place(5.0, 0.0, 0.0);
    double landed = 0.0;
    // The one-second cap ends the loop if Run never comes, and the check on the landing time then
    // fails instead of the test hanging.
    while (f.fox.state != "Run" && landed < 1.0) {
      f.fox.tick(dt, true, 7.8, true, false, 1.0, 0.0, 5.0, 0.0, f.route);
      if (f.fox.state == "Land") landed += dt;
    }
    // Time is counted in whole frames, so the sum can miss by up to one: 0.24 s is 14.4 frames,
    // which shows up as 14 or 15 frames, 0.233 or 0.25 s.
    QVERIFY2(std::abs(landed - 0.24) < dt + 1e-9, qPrintable(QString::number(landed)));
    const double L = f.fox.clip_of("Run")->length;
    const double phase = f.fox.run_cycles - std::floor(f.fox.run_cycles);
    // The tick that enters Run already advances the cycle once, so the phase is 0.14 plus one
    // frame's share. At 7.8 and 1/60 s that share is 0.01625 / L, with L the clip length.
    QVERIFY(std::abs(phase - (0.14 + 7.8 / (8.0 * L) * dt)) < 1e-9);
  }

  void a_turn_is_limited_to_its_step() {
    const glm::vec3 from(0, -1, 0);
    // One angle lies under the limit, one on it and two above, so the expected turns are 0.1,
    // 0.22, 0.22 and 0.22. The last, 3.0, is close to a half turn, where the axis is hardest to
    // determine.
    for (double angle : {0.1, 0.22, 0.5, 3.0}) {
      const glm::vec3 to(std::sin(angle), -std::cos(angle), 0);
      const glm::quat q = TinkuliRunnerFox::limited_turn(from, to, 0.22);
      QVERIFY(std::abs(glm::angle(q) - std::min(angle, 0.22)) < 1e-4);
      // Along the same arc: the turned direction stays in the plane of the two.
      QVERIFY(std::abs((q * from).z) < 1e-5f);
    }
  }

  void the_solver_reaches_a_planted_target() {
    Fox f;
    for (auto& foot : f.fox.feet) {
      Skeleton& s = *f.fox.skeleton;
      // A leg bent as in the gallop; a straight leg is the solver's one weak spot.
      s.reset_to_rest();
      f.fox.clip_of("Run")->apply(s, 0.2f);
      s.update();
      // The end point is stored in the lower bone's own space; w = 1 lets the bone's translation
      // apply. It is read again the same way after solving.
      const glm::vec3 end = glm::vec3(s.bone_global(foot.lower) * glm::vec4(foot.end, 1.0f));
      const glm::vec3 goal =
          end + glm::vec3(0.05f, 0.07f, -0.06f);  // about the largest correction of a frame
      // The goal lies about 0.105 from the start (the root of 0.0025 + 0.0049 + 0.0036), and the
      // solver must bring that gap below 0.01.
      TinkuliRunnerFox::solve_chain(s, foot, goal, 6);
      const glm::vec3 reached = glm::vec3(s.bone_global(foot.lower) * glm::vec4(foot.end, 1.0f));
      QVERIFY2(glm::length(reached - goal) < 0.01f, qPrintable(QString::number(glm::length(reached - goal))));
    }
  }

  void running_paws_stay_on_the_ground() {
    Fox f;
    const double dt = 1.0 / 60.0;
    double d = 2.0;
    int planted_frames = 0;
    float worst = 0.0f, worst_slip = 0.0f;
    for (int i = 0; i < 120; ++i) {
      // The fox advances 0.13 m a frame, far more than the slip allowed below, so a paw merely
      // carried along with the body would fail at once.
      d += 7.8 * dt;
      f.place(d, 0.0, 0.0);
      f.fox.tick(dt, true, 7.8, true, false, 0.0, 0.0, d, 0.0, f.route);
      if (i < 30) continue;  // past the blend into the run
      for (const auto& foot : f.fox.feet) {
        if (!foot.planted) continue;
        ++planted_frames;
        worst = std::max(worst, std::abs(f.toe(foot).y - 0.098f));
        // The fox runs on over a planted paw; the paw itself stays where it touched down.
        worst_slip = std::max(worst_slip, glm::length(f.toe(foot) - foot.anchor));
      }
    }
    // Without this count the two limits below would also pass if no paw was ever planted. The 90
    // frames checked give 360 chances over four feet.
    QVERIFY(planted_frames > 60);
    QVERIFY2(worst < 0.03f, qPrintable(QString::number(worst)));
    QVERIFY2(worst_slip < 0.03f, qPrintable(QString::number(worst_slip)));
  }

  void a_paw_planted_after_a_side_step_or_a_landing_holds_where_it_stands_data() {
    QTest::addColumn<bool>("side_step");
    QTest::newRow("after a lane change") << true;
    QTest::newRow("after a landing") << false;
  }
  void a_paw_planted_after_a_side_step_or_a_landing_holds_where_it_stands() {
    QFETCH(bool, side_step);
    Fox f;
    const double dt = 1.0 / 60.0, w = 17.0;
    double d = 2.0, x = 0.0, lateral = 0.0, lane_x = 0.0;
    float worst_slip = 0.0f;
    int held = 0;
    for (int i = 0; i < 150; ++i) {
      if (i == 40) {
        if (side_step) {
          f.fox.begin_lane(1);
          lane_x = TinkuliRunnerRoute::LANE_WIDTH;
        }
      }
      // The run's lane spring, stepped exactly.
      const double offset = x - lane_x, k = (lateral + w * offset) * dt, decay = std::exp(-w * dt);
      // Closed form of a critically damped spring, so the result does not depend on the frame
      // length. On the first frame of a lane change w * dt is 0.283 and decay 0.753, which moves x
      // about 3.3 % of the lane width.
      x = lane_x + (offset + k) * decay;
      // The new speed needs k from the old speed and offset. Both were fixed before x changed, so
      // the order of these two lines does no harm.
      lateral = (lateral - w * k) * decay;
      d += 7.8 * dt;
      // Without a side step, frames 40 to 60 are a short hop.
      const bool in_air = !side_step && i >= 40 && i < 60;
      f.place(d, x, in_air ? 0.5 : 0.0);
      f.fox.tick(dt, true, 7.8, !in_air, false, in_air ? (i - 40) / 20.0 : 0.0, lateral, d, x, f.route);
      // Held paws only: in the gallop once the blend into it is over, not while a paw side-steps
      // (it then moves with the fox) or the fox still slides sideways fast.
      if (i < 40 || f.fox.state != "Run" || f.fox.blend_age < TinkuliRunnerFox::BLEND_TIME ||
          std::abs(lateral) >= 1.0)
        continue;
      for (const auto& foot : f.fox.feet) {
        if (!foot.planted || foot.stepped) continue;
        ++held;
        worst_slip = std::max(worst_slip, glm::length(f.toe(foot) - foot.anchor));
      }
    }
    // The filters above drop many frames; this makes sure enough held paws were left for the slip
    // limit to mean something.
    QVERIFY(held > 20);
    QVERIFY2(worst_slip < 0.03f, qPrintable(QString::number(worst_slip)));
  }

  void a_lane_change_leans_and_steps_except_on_the_log() {
    Fox f;
    const double dt = 1.0 / 60.0;
    f.place(5.0, 0.0, 0.0);
    for (int i = 0; i < 20; ++i) f.fox.tick(dt, true, 7.8, true, false, 0.0, 0.0, 5.0, 0.0, f.route);
    f.fox.begin_lane(1);
    // The paws must be free as soon as begin_lane returns, before another tick, or they would hold
    // on to the old lane.
    for (const auto& foot : f.fox.feet) QVERIFY(!foot.planted);
    for (int i = 0; i < 5; ++i) f.fox.tick(dt, true, 7.8, true, false, 0.0, 6.0, 5.0, 0.5, f.route);
    QVERIFY(f.fox.lean < -0.05);  // rolls into the move
    QVERIFY(f.fox.yaw < -0.05);
    // One paw beyond 0.02 is enough, since the paws need not step at the same moment.
    bool stepping = false;
    for (const auto& foot : f.fox.feet) stepping = stepping || std::abs(foot.step_x) > 0.02;
    QVERIFY(stepping);

    Fox log;
    log.place(124.0, 0.0, 0.82);
    log.fox.begin_lane(1);
    // Side speed and lane call are like those above; just the place differs, so the zeros below
    // come from standing on the log.
    for (int i = 0; i < 10; ++i) log.fox.tick(dt, true, 7.8, true, false, 0.0, 6.0, 124.0, 0.0, log.route);
    QVERIFY(std::abs(log.fox.lean) < 1e-9);
    QVERIFY(std::abs(log.fox.yaw) < 1e-9);
    for (const auto& foot : log.fox.feet) QVERIFY(std::abs(foot.step_x) < 1e-9);
  }

  void the_shadow_lies_on_the_ground_and_hides_over_water() {
    Fox f;
    f.place(20.0, 0.0, 1.2);
    f.fox.tick(0.016, true, 7.8, false, false, 0.4, 0.0, 20.0, 0.0, f.route);
    QVERIFY(f.fox.shadow->visible);
    // The shadow's position is relative to the fox's node. With the node at 1.2 it has to be -1.18
    // to lie 0.02 above the ground.
    QVERIFY(std::abs(f.fox.shadow->position.y - (0.02f - 1.2f)) < 1e-5f);
    QVERIFY(std::abs(f.fox.shadow->scale.x - 1.12f) < 1e-5f);
    // The height alone does not hide the shadow: it was visible at 1.2 and must vanish here at
    // 0.6, because of the water at 45 m.
    f.place(45.0, 0.0, 0.6);
    f.fox.tick(0.016, true, 7.8, false, false, 0.6, 0.0, 45.0, 0.0, f.route);
    QVERIFY(!f.fox.shadow->visible);
    f.place(124.0, 0.0, 0.82);
    f.fox.tick(0.016, true, 7.8, true, false, 0.0, 0.0, 124.0, 0.0, f.route);
    QVERIFY(f.fox.shadow->visible);  // on the log over the lake
  }

  void idle_in_the_air_or_ducking_releases_every_foot() {
    Fox f;
    const double dt = 1.0 / 60.0;
    f.place(5.0, 0.0, 0.0);
    for (int i = 0; i < 40; ++i) f.fox.tick(dt, true, 7.8, true, false, 0.0, 0.0, 5.0, 0.0, f.route);
    // A single tick with the sliding flag has to free the paws; a paw still held to its anchor
    // would drag the leg back as the fox moves on.
    f.fox.tick(dt, true, 7.8, true, true, 0.0, 0.0, 5.0, 0.0, f.route);
    for (const auto& foot : f.fox.feet) QVERIFY(!foot.planted);
  }
};

QTEST_GUILESS_MAIN(TestRunnerFox)
#include "test_runner_fox.moc"
