/*
 * Runs a three-lane game in which a fox moves along a route at a fixed speed and the player
 * changes lane, jumps or ducks past rocks, water and a low root. `mode` decides what input and
 * time may do. process() cuts frame time into fixed rule steps, which move the fox, test water,
 * pickups and obstacles, and can end in rescue() or finish_run(); it then shows fox and camera
 * between the last two steps. draw_background() paints the 3D scene beneath the 2D overlay and
 * creates the renderer on its first OpenGL frame.
 */
#include "runner/forest_runner_screen.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QOpenGLContext>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>
#include <cstdio>

#include "engine/app.h"
#include "engine/pointer_event.h"
#include "engine/pointer_router.h"
#include "engine/resources.h"
#include "engine/screen_host.h"
#include "engine/stage_view.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/label.h"
#include "kit/stage_item.h"
#include "runner/gl/material.h"
#include "runner/gl/mesh.h"
#include "runner/gl/mesh_generators.h"
#include "runner/gl/renderer.h"
#include "runner/tinkuli_runner_fox.h"
#include "runner/tinkuli_runner_hud.h"
#include "runner/tinkuli_runner_world.h"
#include "services/ad_manager.h"
#include "services/forest_journey.h"
#include "services/music_manager.h"
#include "services/progress_store.h"
#include "services/ui_layout.h"
#include "services/voice_manager.h"

namespace {

constexpr double PI = 3.14159265358979323846;
// Seconds a burst particle lives; its size shrinks to zero over the same time.
constexpr double BURST_LIFE = 0.7;
const QPointF HELP_POINT(28, 835);

// Takes the hex digits without "#" and only scales them to 0..1: "f8d777" gives about 0.97, 0.84,
// 0.47.
glm::vec3 srgb(const QString& hex) {
  const QColor c(QStringLiteral("#") + hex);
  return glm::vec3(float(c.redF()), float(c.greenF()), float(c.blueF()));
}

}  // namespace

ForestRunnerScreen::ForestRunnerScreen(App& app)
    : Screen(app, "scenes/forest_runner"), forest(std::make_unique<TinkuliRunnerWorld>(this)) {
  // The window's GL format already asks for 4 samples (gl_surface_format), so there is no
  // setting to switch here and none to restore.
  for (const QString& argument : app.args().all())
    if (argument.startsWith(QLatin1String("--qa-profile="))) qa_mode = true;
  ProgressStore& progress = app.progress();
  level_number = progress.take_requested_level("runner");
  progress.remember_activity("runner", level_number);
  progress.selected_game_id = "runner";
  app.music().play_game_playlist();

  // The forest is built first because the fox's node hangs under its root and the fox keeps to
  // this forest.
  forest->build(runner_route);
  fox_node = forest->root()->create_child("Fox");
  runner_fox = std::make_unique<TinkuliRunnerFox>(fox_node, *forest);
  runner_fox->build();
  particle_mesh = std::make_shared<Mesh>(MeshGenerators::ellipsoid(0.045f, 0.09f, 6, 3));
  bursts.reserve(64);
  view_camera.fov_y_degrees = FIELD_OF_VIEW;
  view_camera.near_plane = 0.15f;
  view_camera.far_plane = 220.0f;

  stage_root = new StageItem(ForestUI::BASE);
  stage_root->setObjectName("RunnerStage");
  scene()->addItem(stage_root);
  overlay = new TinkuliRunnerHud(app.is_mobile(), this);
  overlay->build(stage_root);
  connect(overlay, &TinkuliRunnerHud::start_requested, this, &ForestRunnerScreen::_start_requested);
  connect(overlay, &TinkuliRunnerHud::menu_requested, this, &ForestRunnerScreen::_menu_requested);
  connect(overlay, &TinkuliRunnerHud::exit_requested, this, &ForestRunnerScreen::_request_exit);
  connect(overlay, &TinkuliRunnerHud::pause_requested, this, &ForestRunnerScreen::toggle_pause);
  connect(overlay, &TinkuliRunnerHud::retry_requested, this, &ForestRunnerScreen::retry_checkpoint);
  connect(overlay, &TinkuliRunnerHud::lane_requested, this, &ForestRunnerScreen::change_lane);
  connect(overlay, &TinkuliRunnerHud::jump_requested, this, &ForestRunnerScreen::jump);
  connect(overlay, &TinkuliRunnerHud::slide_requested, this, &ForestRunnerScreen::slide);
  app.pointer().add_watcher(this, [this](const PointerEvent& event) { return pointer_event(event); });
  if (app.view()) connect(app.view(), &StageView::focus_lost, this, &ForestRunnerScreen::lost_focus);
  connect(&app, &App::went_to_background, this, &ForestRunnerScreen::lost_focus);

  // Needs both the fox and the overlay, so it comes after they are built. It also sets
  // camera_snap, so the next call puts the camera in place at once instead of easing it there.
  show_menu();
  update_camera(0.0, distance, x, y);
  resized(window_size());
}

ForestRunnerScreen::~ForestRunnerScreen() { release_gl(); }

void ForestRunnerScreen::ready() {
  // Lets the deferred call see whether the screen still exists.
  QPointer<ForestRunnerScreen> self(this);
  app().loop().defer(this, [self] {
    if (self) self->app().voice().install_help(self, HELP_POINT);
  });
}

void ForestRunnerScreen::release_gl() {
  // GL objects are freed while their context is current; afterwards they would leak.
  StageView* view = app().view();
  const bool current = view && view->make_gl_current();
  // The fox was given a reference to the forest, so it goes before the forest does.
  renderer.reset();
  runner_fox.reset();
  forest.reset();
  if (current) view->done_gl_current();
}

// Clears the motion but leaves distance, lane, x and y alone. Callers must set those first,
// because the previous_ values are copied from them; otherwise the next frame would blend from the
// old place to the new one.
void ForestRunnerScreen::reset_player() {
  lateral_velocity = vertical_velocity = 0.0;
  grounded = true;
  slide_timer = jump_buffer = air_age = flight_phase = 0.0;
  runner_fox->reset_motion();
  camera_snap = true;
  previous_distance = distance;
  previous_x = x;
  previous_y = y;
  step_clock = 0.0;
}

// Operations -------------------------------------------------------------------------------

void ForestRunnerScreen::change_lane(int direction) {
  if (mode != Mode::RUNNING) return;
  // On the log over water the lane is locked, so a swipe cannot send the fox into the lake.
  if (TinkuliRunnerRoute::on_log(distance, x) && TinkuliRunnerRoute::water(distance, x)) return;
  // Lanes are -1, 0 and 1; a push past the outer lane changes nothing. Only the goal changes here,
  // and player_step() moves x towards it.
  const int next = std::clamp(lane + direction, -1, 1);
  if (next == lane) return;
  runner_fox->begin_lane(next - lane);
  lane = next;
}

// Serves as the "go on" action outside a run. While running it only notes the wish: player_step()
// takes off once the fox is on the ground and not ducking, so a press just before landing still
// counts for JUMP_BUFFER seconds.
void ForestRunnerScreen::jump() {
  switch (mode) {
    case Mode::MENU:
      start_run();
      break;
    case Mode::RESCUE:
      retry_checkpoint();
      break;
    case Mode::FINISHED:
      _start_requested();
      break;
    case Mode::RUNNING:
      jump_buffer = JUMP_BUFFER;
      break;
    case Mode::PAUSED:
      break;
  }
}

void ForestRunnerScreen::slide() {
  if (mode != Mode::RUNNING) return;
  if (grounded) {
    slide_timer = SLIDE_TIME;
    // A duck cancels a jump that is still waiting.
    jump_buffer = 0.0;
  } else {
    // In the air the same action dives; taking the smaller velocity means a faster fall is not
    // slowed.
    vertical_velocity = std::min(vertical_velocity, DIVE_SPEED);
  }
}

void ForestRunnerScreen::start_run() {
  app().journey().begin_round("runner");
  // Read once per run, so the help and the set of checkpoints stay the same until the next start.
  easy = app().journey().easy();
  std::fill(std::begin(warned), std::end(warned), false);
  overlay->stop_pulse();
  result_saved = false;
  forest->reset_pickups();
  leaves = seeds = 0;
  checkpoint = 0.0;
  distance = 0.0;
  lane = 0;
  x = y = 0.0;
  reset_player();
  mode = Mode::RUNNING;
  overlay->hide_modal();
}

void ForestRunnerScreen::show_menu() {
  mode = Mode::MENU;
  distance = x = y = 0.0;
  lane = 0;
  reset_player();
  overlay->show_modal("menu");
}

// Does nothing in the menu, after a rescue or at the finish, so buttons and keys may call it
// without asking for the mode.
void ForestRunnerScreen::toggle_pause() {
  if (mode == Mode::RUNNING) {
    mode = Mode::PAUSED;
    overlay->show_modal("paused");
  } else if (mode == Mode::PAUSED) {
    mode = Mode::RUNNING;
    overlay->hide_modal();
  }
}

void ForestRunnerScreen::rescue(const QString& message, const QString& spoken, Danger danger) {
  // Only the first danger counts; a second call finds the mode already changed and returns.
  if (mode != Mode::RUNNING) return;
  stopped_by = danger;
  mode = Mode::RESCUE;
  overlay->stop_pulse();
  overlay->show_modal("rescue", leaves, seeds, message);
  // The shown text is the fallback when a danger has no spoken one.
  app().voice().say(this, spoken.isEmpty() ? message : spoken);
  std::printf("[VELMO_RUNNER_RESCUE] d=%g checkpoint=%g\n", distance, checkpoint);
  std::fflush(stdout);
}

void ForestRunnerScreen::retry_checkpoint() {
  if (mode != Mode::RESCUE) return;
  // Leaves, seeds and collected pickups are kept; only the position goes back, to the middle lane
  // at floor height.
  distance = checkpoint;
  lane = 0;
  x = 0.0;
  y = TinkuliRunnerRoute::floor_height(distance, 0.0);
  reset_player();
  // Without this the obstacle that stopped the fox would be ignored on the second try, as
  // check_objects() skips those already hit.
  for (auto& obstacle : forest->obstacles) obstacle.hit = false;
  mode = Mode::RUNNING;
  overlay->hide_modal();
  // Easy mode shows again which button passes what stopped the fox, now just ahead.
  if (easy) overlay->pulse(passing_buttons(stopped_by), PULSE_SECONDS);
}

void ForestRunnerScreen::finish_run() {
  // The result is recorded once per run; start_run() clears the flag.
  if (result_saved) return;
  result_saved = true;
  ProgressStore& progress = app().progress();
  // Stored before the text below reads runner_best from the same store.
  progress.record_runner_result(leaves, seeds);
  mode = Mode::FINISHED;
  lateral_velocity = 0.0;
  burst(runner_route.point(distance, x, y + 2.0), 28, "f8d777");
  overlay->show_modal("finished", leaves, seeds);
  overlay->description->set_text(tr("Листочки: %1     Семечки: %2 / 3\nЛучший результат: %3 · %4/3 семечки\n"
                                    "Прохождение сохранено в «Зельворах».")
                                     .arg(leaves)
                                     .arg(seeds)
                                     .arg(tr("%n листочков", nullptr, progress.runner_best.leaves))
                                     .arg(progress.runner_best.seeds));
  overlay->stop_pulse();
  app().voice().say(this, tr("Ура, мы на поляне! Собрано %1 и %2.")
                              .arg(tr("%n листочков", nullptr, leaves), tr("%n семечек", nullptr, seeds)));
  std::printf("[VELMO_RUNNER_FINISHED] leaves=%d seeds=%d\n", leaves, seeds);
  std::fflush(stdout);
}

bool ForestRunnerScreen::handle_back() {
  // While the pause after a finished run is pending, the back key is swallowed so that it cannot
  // start a second way out.
  if (ad_gate_pending) return true;
  if (mode == Mode::RUNNING || mode == Mode::PAUSED)
    toggle_pause();
  else
    _menu_requested();
  return true;
}

// Unlike handle_back(), this leaves for the hub from a paused game instead of resuming it.
void ForestRunnerScreen::_request_exit() {
  if (mode == Mode::RUNNING)
    toggle_pause();
  else
    _menu_requested();
}

void ForestRunnerScreen::_start_requested() {
  // jump() also comes through here at the finish, so the keys pass the same pause as the button.
  if (mode == Mode::FINISHED)
    after_completed_pause([this] { start_run(); });
  else
    start_run();
}

void ForestRunnerScreen::_menu_requested() {
  if (mode == Mode::FINISHED)
    after_completed_pause([this] { _return_to_hub(); });
  else
    _return_to_hub();
}

void ForestRunnerScreen::after_completed_pause(std::function<void()> action) {
  // One request at a time: a second press while the first is waiting is dropped, not queued.
  if (ad_gate_pending) return;
  ad_gate_pending = true;
  overlay->primary->set_disabled(true);
  overlay->secondary->set_disabled(true);
  QPointer<ForestRunnerScreen> self(this);
  app().ads().continue_after_natural_pause(this, [self, action = std::move(action)] {
    // The answer may come after the screen is gone, and then the action must not run.
    if (!self) return;
    // The gate is opened before the action, which may start a new run or leave the screen.
    self->ad_gate_pending = false;
    self->overlay->primary->set_disabled(false);
    self->overlay->secondary->set_disabled(false);
    action();
  });
}

void ForestRunnerScreen::_return_to_hub() {
  app().voice().stop();
  app().progress().remember_hub_page(0);
  app().host().change_to("scenes/game_hub");
}

void ForestRunnerScreen::lost_focus() {
  // The mode is tested because toggle_pause() would resume a game that is already paused. With the
  // --qa-profile= argument the game runs on without focus.
  if (!qa_mode && mode == Mode::RUNNING) toggle_pause();
}

// The frame ------------------------------------------------------------------------------

void ForestRunnerScreen::process(double elapsed) {
  // Time beyond MAX_CATCH_UP is dropped, so after a long stall the fox does not leap ahead through
  // many steps at once.
  const double frame = std::clamp(elapsed, 0.0, MAX_CATCH_UP);
  if (mode != Mode::PAUSED) {
    // Whole steps of the rules for the time that passed; what is left waits for the next frame.
    step_clock += frame;
    // The small tolerance keeps rounding from putting a due step off to the next frame. It can
    // leave the clock a hair below zero, which the max() after the loop mends.
    while (step_clock >= STEP - 1e-9) {
      step_clock -= STEP;
      rule_step(STEP);
    }
    step_clock = std::max(0.0, step_clock);
    forest->environment.time = float(forest->time);
    update_bursts(frame);
    // Shown between the last two steps, so the motion is as smooth as the frames.
    const double t = step_clock / STEP;
    // With 10.0 before, 10.2 now and t = 0.5 the fox is shown at 10.1, so the picture trails the
    // rules by up to one step.
    const double shown_d = previous_distance + (distance - previous_distance) * t;
    const double shown_x = previous_x + (x - previous_x) * t;
    const double shown_y = previous_y + (y - previous_y) * t;
    place_fox(frame, shown_d, shown_x, shown_y);
    update_camera(frame, shown_d, shown_x, shown_y);
  }
  // Runs while paused too, so the overlay keeps moving when the world stands still.
  overlay->animate(frame);
  overlay->update_hud(distance, leaves, seeds, TinkuliRunnerRoute::section(distance), hint_text());
  // The 3D view changes every frame while the 2D scene may not, so the next frame is asked for here.
  if (app().view()) app().view()->viewport()->update();
}

void ForestRunnerScreen::rule_step(double dt) {
  // Saved on every step, also when not running: previous and current then become equal and the
  // shown fox comes to rest.
  previous_distance = distance;
  previous_x = x;
  previous_y = y;
  forest->animate(dt, distance);
  if (mode != Mode::RUNNING) return;
  if (easy) help_in_easy_mode(dt);
  player_step(dt);
  // player_step() may have ended in the water and check_objects() at an obstacle, so the mode is
  // asked again before each further stage.
  if (mode == Mode::RUNNING) check_objects();
  if (mode == Mode::RUNNING && distance >= TinkuliRunnerRoute::LENGTH) finish_run();
}

QString ForestRunnerScreen::spoken_rescue(Danger danger) {
  switch (danger) {
    case Danger::Rock:
      return tr("Осторожно, камень! Сверни в сторону.");
    case Danger::Stream:
      return tr("Ой, вода! Перед ручьём надо прыгнуть.");
    case Danger::Lake:
      return tr("Ой, вода! Над озером беги по стволу, посередине.");
    case Danger::Arch:
      return tr("Осторожно, корень! Пригнись или обеги его сбоку.");
    case Danger::Pond:
      return tr("Ой, вода! Пруд обегаем по тропинке.");
  }
  return {};
}

QStringList ForestRunnerScreen::passing_buttons(Danger danger) {
  switch (danger) {
    case Danger::Stream:
      return {QStringLiteral("RunnerJump")};
    case Danger::Arch:
      return {QStringLiteral("RunnerSlide")};
    // Rock, lake and pond are all passed by changing lane.
    default:
      return {QStringLiteral("RunnerLeft"), QStringLiteral("RunnerRight")};
  }
}

QString ForestRunnerScreen::warning(Danger danger) {
  switch (danger) {
    case Danger::Rock:
      return tr("Впереди камень! Сверни в сторону.");
    case Danger::Stream:
      return tr("Впереди ручей! Нажми прыжок.");
    case Danger::Lake:
      return tr("Впереди озеро! Беги по стволу, посередине.");
    case Danger::Arch:
      return tr("Впереди низкий корень! Пригнись.");
    case Danger::Pond:
      // The pond has no entry among the first dangers announced in easy mode, so it has no warning
      // text.
      break;
  }
  return {};
}

ForestRunnerScreen::Danger ForestRunnerScreen::water_danger() const {
  // Goes by distance alone and is meant for a fox already in water: 43 is the stream, 80 the pond,
  // 109 the lake.
  return distance < 60.0 ? Danger::Stream : distance < 100.0 ? Danger::Pond : Danger::Lake;
}

void ForestRunnerScreen::help_in_easy_mode(double dt) {
  // The first of each kind is said aloud a little before it, with the button that passes it.
  struct First {
    Danger danger;
    double d;
  };
  static constexpr First FIRSTS[] = {
      {Danger::Rock, 24.0}, {Danger::Stream, 43.15}, {Danger::Lake, 109.0}, {Danger::Arch, 161.0}};
  for (const First& first : FIRSTS) {
    // Indexed by the danger's number and cleared only in start_run(), so a retry from a checkpoint
    // does not repeat a warning.
    bool& done = warned[int(first.danger)];
    // Speaks only between ANNOUNCE_AHEAD before the place and the place itself; the rock at 24 is
    // not announced once the fox is past 24.
    if (done || distance < first.d - ANNOUNCE_AHEAD || distance > first.d) continue;
    done = true;
    app().voice().say(this, warning(first.danger));
    overlay->pulse(passing_buttons(first.danger), PULSE_SECONDS);
  }

  // Where the fox will be after this step plus a small margin. This help runs before
  // player_step(), so a jump or duck set here can act in the same step.
  const double ahead = distance + SPEED * dt + LAST_MOMENT;
  // The stream: a jump at the last moment before the paws would be over water.
  if (grounded && slide_timer <= 0.0 && jump_buffer <= 0.0 && TinkuliRunnerRoute::water(ahead, x) &&
      !TinkuliRunnerRoute::on_log(ahead, x) && !TinkuliRunnerRoute::water(distance, x))
    jump_buffer = JUMP_BUFFER;
  // The lake: the middle lane, which is the log, from a little before it to its end.
  if (distance > LOG_KEEP_FROM && distance < LOG_KEEP_TO && lane != 0) change_lane(lane > 0 ? -1 : 1);
  // The root arch: a duck that lasts until the fox is through.
  for (const auto& obstacle : forest->obstacles) {
    if (obstacle.kind != QLatin1String("arch") || obstacle.hit) continue;
    // Uses the same 1.45 and 0.72 as the test in check_objects(). For an arch at 161 the duck
    // starts when `ahead` reaches 160.28, and starts again if the timer runs out before the arch.
    if (grounded && slide_timer <= 0.0 && std::abs(x) < 1.45 && ahead >= obstacle.d - 0.72 &&
        distance < obstacle.d)
      slide();
  }
}

void ForestRunnerScreen::player_step(double dt) {
  const double previous_y = y;
  // Capped at LENGTH, so the fox stops exactly at the finish line that rule_step() tests for.
  distance = std::min(TinkuliRunnerRoute::LENGTH, distance + SPEED * dt);

  // A critically damped spring toward the lane centre, stepped exactly.
  const double centre = lane * TinkuliRunnerRoute::LANE_WIDTH;
  const double offset = x - centre;
  // The closed solution of the spring, so the path does not depend on the step length. From rest,
  // with offset 1 and LANE_RATE * dt = 0.1, k is 0.1 and the offset becomes 1.1 * 0.905 = 0.995.
  const double k = (lateral_velocity + LANE_RATE * offset) * dt;
  const double decay = std::exp(-LANE_RATE * dt);
  x = centre + (offset + k) * decay;
  lateral_velocity = (lateral_velocity - LANE_RATE * k) * decay;

  slide_timer = std::max(0.0, slide_timer - dt);
  jump_buffer = std::max(0.0, jump_buffer - dt);
  // Taken after the sideways move, so it is the floor under the new position.
  const double floor = TinkuliRunnerRoute::floor_height(distance, x);

  // A jump pressed during a duck waits for the duck to end, if the buffer lasts that long.
  // Emptying the buffer keeps one press from giving a second jump on landing.
  if (grounded && jump_buffer > 0.0 && slide_timer <= 0.0) {
    grounded = false;
    vertical_velocity = JUMP_SPEED;
    air_age = 0.0;
    flight_phase = 0.0;
    jump_buffer = 0.0;
  }
  if (grounded) {
    // A drop of more than 0.2 within one step is an edge, and the fox starts to fall from rest; a
    // smaller change is a slope, and the fox follows it.
    if (floor < previous_y - 0.2) {
      grounded = false;
      vertical_velocity = 0.0;
      air_age = 0.0;
    } else {
      y = floor;
    }
  }
  if (!grounded) {
    air_age += dt;
    // Uses the velocity from before this step, so it must stand before the line that lowers it;
    // together they are exact for constant gravity.
    y += vertical_velocity * dt - GRAVITY * dt * dt / 2.0;
    vertical_velocity -= GRAVITY * dt;
    // For the animation a floor below 0 counts as 0; the real landing further down still uses the
    // floor itself.
    const double landing = std::max(floor, 0.0);
    // Time left until landing, from the height and speed now. With gravity 10, speed 0 and height
    // 5 it is sqrt(100) / 10 = 1 second.
    const double left = (vertical_velocity + std::sqrt(vertical_velocity * vertical_velocity +
                                                       2.0 * GRAVITY * std::max(0.0, y - landing))) /
                        GRAVITY;
    // Share of the flight done: 0.3 s in the air with 0.1 s left gives 0.75. The outer max() keeps
    // it from running backwards when the floor below changes.
    flight_phase = std::max(flight_phase, std::clamp(air_age / std::max(0.001, air_age + left), 0.0, 1.0));
    // Landing needs a downward speed, so a rising fox is not caught by ground that climbs to meet
    // it.
    if (y <= floor && vertical_velocity < 0.0) {
      y = floor;
      vertical_velocity = 0.0;
      grounded = true;
      burst(runner_route.point(distance, x, floor + 0.12), 6, "d7c48c");
    }
  }

  const auto marks = easy ? std::begin(EASY_CHECKPOINTS) : std::begin(CHECKPOINTS);
  const auto marks_end = easy ? std::end(EASY_CHECKPOINTS) : std::end(CHECKPOINTS);
  // Ends at the farthest mark already passed, and a checkpoint does not move back within a run.
  for (auto mark = marks; mark != marks_end; ++mark)
    if (distance > *mark && *mark > checkpoint) checkpoint = *mark;

  // A fox in the air over water is still fine; the rescue comes only once it has sunk more than
  // 0.03 below zero.
  if (TinkuliRunnerRoute::water(distance, x) && !TinkuliRunnerRoute::on_log(distance, x) && y < -0.03)
    rescue(tr("У воды лучше прыгнуть, а над озером — держаться ствола."), spoken_rescue(water_danger()),
           water_danger());
}

void ForestRunnerScreen::check_objects() {
  for (auto& pickup : forest->pickups) {
    if (pickup.collected || !pickup.node) continue;
    if (std::abs(pickup.d - distance) > 1.1 || std::abs(pickup.x - x) > 0.82) continue;
    // Compares a point 1.05 above the paws with the pickup's height. For a pickup at height 3 the
    // paws must be at about 0.4 or more, so it takes a jump.
    if (std::abs((y + 1.05) - double(pickup.node->position.y)) > 1.55) continue;
    pickup.collected = true;
    pickup.node->visible = false;
    if (pickup.seed)
      ++seeds;
    else
      ++leaves;
    burst(pickup.node->position, 7, pickup.seed ? "ffe3a0" : "c7f296");
  }
  for (auto& obstacle : forest->obstacles) {
    // An obstacle counts only within 0.72 along the path on either side, and only until it has
    // been hit.
    if (obstacle.hit || std::abs(obstacle.d - distance) > 0.72) continue;
    if (obstacle.kind == QLatin1String("rock")) {
      // Tests the real x and not the lane, so a fox still between lanes can be caught; being 0.9
      // aside or 0.82 up clears the rock.
      if (std::abs(obstacle.x - x) < 0.9 && y < 0.82) {
        obstacle.hit = true;
        rescue(tr("На тропе камень. Перестройся или перепрыгни его."), spoken_rescue(Danger::Rock),
               Danger::Rock);
        return;
      }
    } else if (obstacle.kind == QLatin1String("arch")) {
      // Height plays no part: only a duck or a place at least 1.45 from the middle gets past the
      // root.
      if (std::abs(x) < 1.45 && slide_timer <= 0.0) {
        obstacle.hit = true;
        rescue(tr("Под низким корнем можно пригнуться или обежать сбоку."), spoken_rescue(Danger::Arch),
               Danger::Arch);
        return;
      }
    }
  }
}

void ForestRunnerScreen::place_fox(double dt, double distance_shown, double x_shown, double y_shown) {
  fox_node->position = runner_route.point(distance_shown, x_shown, y_shown);
  fox_node->rotation = TinkuliRunnerRoute::basis_at(distance_shown);
  runner_fox->tick(dt, mode == Mode::RUNNING, SPEED, grounded, slide_timer > 0.0, flight_phase,
                   lateral_velocity, distance_shown, x_shown, runner_route, mode == Mode::RESCUE);
  // Turns the model by 0.4 radians, about 23 degrees, about its upright axis for the menu view.
  if (mode == Mode::MENU) runner_fox->model->rotation = glm::angleAxis(0.4f, glm::vec3(0, 1, 0));
}

void ForestRunnerScreen::update_camera(double dt, double d, double x_shown, double y_shown) {
  glm::vec3 eye, target;
  if (mode == Mode::MENU) {
    eye = runner_route.point(d - 6.5, -3.4, 3.8);
    target = runner_route.point(d + 1.0, 0.0, 1.25);
  } else {
    running_camera(runner_route, d, x_shown, y_shown, eye, target);
  }
  // After a jump in position, such as a restart, easing would sweep the camera along the route, so
  // it is set directly once.
  if (camera_snap) {
    view_camera.look_at(eye, target);
    camera_snap = false;
    return;
  }
  // Easing by elapsed time, so the pace hardly depends on the frame rate: at 60 frames a second
  // about 11% of the gap closes per frame, and half of it in 0.1 s. A dt of 0 moves nothing.
  view_camera.position += (eye - view_camera.position) * float(1.0 - std::exp(-7.0 * dt));
  // Aimed from where the camera is now and not from where it is going, so the fox stays in view
  // while the position lags.
  const glm::quat wanted = Camera::looking(view_camera.position, target);
  view_camera.orientation = glm::slerp(view_camera.orientation, wanted, float(1.0 - std::exp(-8.0 * dt)));
}

void ForestRunnerScreen::running_camera(const TinkuliRunnerRoute& route, double d, double x, double y,
                                        glm::vec3& eye, glm::vec3& target) {
  // About 5 m from the fox instead of 9 (and about 6 with the camera's easing lag instead of
  // 10): the fox shows some 1.7 times as large, jumps and ducks read at a glance, and the
  // path still shows some 30 m ahead.
  eye = route.point(d - 4.2, 0.25 * x, 2.6 + 0.22 * std::max(0.0, y));
  // The target ignores y and follows only part of x, so jumps and lane changes show as movement in
  // the picture.
  target = route.point(d + 6.5, 0.35 * x, 0.7);
}

void ForestRunnerScreen::burst(const glm::vec3& at, int count, const QString& colour) {
  // One material per colour, shared by later bursts of that colour.
  auto& material = particle_materials[colour];
  if (!material) material = Material::unshaded(srgb(colour));
  for (int i = 0; i < count; ++i) {
    SceneNode* node = forest->shape(particle_mesh, material, forest->root(), at);
    node->cast_shadow = false;
    // Spreads the particles evenly round a circle; their upward speeds repeat as 1.4, 1.89 and
    // 2.38.
    const double theta = 2.0 * PI * i / count;
    const glm::vec3 velocity =
        1.4f * glm::vec3(float(std::cos(theta)), float(1.0 + 0.35 * (i % 3)), float(std::sin(theta)));
    // The node belongs to the forest's tree and this entry only points to it, so update_bursts()
    // must remove both together.
    bursts.push_back({node, velocity, 0.0});
  }
}

void ForestRunnerScreen::update_bursts(double dt) {
  // Runs backwards so that erasing does not skip an entry; the test before the decrement keeps the
  // unsigned index from wrapping below 0.
  for (size_t i = bursts.size(); i-- > 0;) {
    Particle& p = bursts[i];
    p.age += dt;
    if (p.age >= BURST_LIFE) {
      forest->root()->remove_child(p.node);
      bursts.erase(bursts.begin() + std::ptrdiff_t(i));
      // `p` refers to an erased place by now and must not be touched again.
      continue;
    }
    p.velocity.y -= float(3.5 * dt);
    p.node->position += p.velocity * float(dt);
    p.node->scale = glm::vec3(float(std::max(0.0, 1.0 - p.age / BURST_LIFE)));
  }
}

QString ForestRunnerScreen::hint_text() const {
  const double d = distance;
  // The first range that fits wins, and gaps fall through to the general hint, as at d = 30. The
  // bounds surround the fixed places of the route, such as the stream at 43 and the arch at 161,
  // so they must move with them.
  if (d < 12)
    return app().is_mobile() ? tr("К листочкам — стрелками или свайпом")
                             : tr("Перестраивайся к листочкам: ← → или A D");
  if (d < 28) return tr("Впереди камень — обойди или перепрыгни");
  if (d > 33 && d < 46) return tr("Через ручей — прыжок перед водой!");
  if (d > 99 && d < 113) return tr("Озеро впереди — займи среднюю дорожку");
  if (d > 113 && d < 139) return tr("По стволу · лисёнок держит равновесие");
  if (d > 149 && d < 164) return tr("Низкий корень — ↓ или обойди сбоку");
  if (d > 183) return tr("Поляна уже рядом!");
  return tr("Собирай листочки и золотые семечки");
}

// Keys and swipes ------------------------------------------------------------------------

ForestRunnerScreen::KeyAction ForestRunnerScreen::key_action(int key, quint32 scan_code,
                                                             const QString& platform) {
  // Keys whose meaning does not depend on the layout.
  switch (key) {
    case Qt::Key_Left:
      return KeyAction::Left;
    case Qt::Key_Right:
      return KeyAction::Right;
    case Qt::Key_Up:
    case Qt::Key_Space:
      return KeyAction::Jump;
    case Qt::Key_Down:
      return KeyAction::Slide;
    case Qt::Key_Escape:
      return KeyAction::Back;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return KeyAction::Enter;
    default:
      break;
  }
  // The letters by where they sit on the keyboard. X11 and Wayland report XKB key codes,
  // Windows set-1 scan codes, Android Linux input codes.
  struct Place {
    quint32 xkb, windows, android;
    KeyAction action;
  };
  // The rows are the places of A, D, W, S and P on a Latin keyboard. XKB codes are the Linux input
  // codes plus 8, as in 38 and 30.
  static constexpr Place PLACES[] = {
      {38, 0x1E, 30, KeyAction::Left},  {40, 0x20, 32, KeyAction::Right}, {25, 0x11, 17, KeyAction::Jump},
      {39, 0x1F, 31, KeyAction::Slide}, {33, 0x19, 25, KeyAction::Pause},
  };
  // Zero means no scan code was reported. On X11 code 38 is Left even where the layout prints
  // another letter on that key.
  if (scan_code != 0) {
    const bool xkb = platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
    const bool windows = platform == QLatin1String("windows");
    const bool android = platform == QLatin1String("android");
    for (const Place& place : PLACES) {
      const quint32 code = xkb ? place.xkb : windows ? place.windows : android ? place.android : 0;
      if (code != 0 && code == scan_code) return place.action;
    }
    // A known platform's scan code decides: a letter elsewhere on the keyboard means nothing here.
    if (xkb || windows || android) return KeyAction::None;
  }
  // No scan code (or an unknown platform): the Latin letter or the Cyrillic one on the same key.
  switch (key) {
    // Qt gives letter keys their upper-case Unicode value, so the Cyrillic letters can be matched
    // by number.
    case Qt::Key_A:
    case 0x424:
      return KeyAction::Left;  // Ф
    case Qt::Key_D:
    case 0x412:
      return KeyAction::Right;  // В
    case Qt::Key_W:
    case 0x426:
      return KeyAction::Jump;  // Ц
    case Qt::Key_S:
    case 0x42B:
      return KeyAction::Slide;  // Ы
    case Qt::Key_P:
    case 0x417:
      return KeyAction::Pause;  // З
    default:
      return KeyAction::None;
  }
}

bool ForestRunnerScreen::key_pressed(QKeyEvent* event) {
  event->accept();
  // A held key must not run through the lanes or flip the pause on and off; the repeats are
  // accepted but ignored.
  if (event->isAutoRepeat()) return true;
  switch (key_action(event->key(), event->nativeScanCode(), QGuiApplication::platformName())) {
    case KeyAction::Left:
      change_lane(-1);
      break;
    case KeyAction::Right:
      change_lane(1);
      break;
    case KeyAction::Jump:
      jump();
      break;
    case KeyAction::Slide:
      slide();
      break;
    case KeyAction::Back:
      handle_back();
      break;
    case KeyAction::Pause:
      toggle_pause();
      break;
    case KeyAction::Enter:
      // Enter resumes a paused game, which jump() would not do; in the other modes jump() already
      // picks the fitting action.
      if (mode == Mode::PAUSED)
        toggle_pause();
      else
        jump();
      break;
    case KeyAction::None:
      break;
  }
  return true;
}

// Only watches: it returns false on every path, so the event still reaches the controls. touch_id
// is -1 with no gesture, -2 for the mouse, else the finger's id.
bool ForestRunnerScreen::pointer_event(const PointerEvent& event) {
  if (event.kind == PointerEvent::Kind::Cancel) {
    touch_id = -1;
    return false;
  }
  if (event.kind == PointerEvent::Kind::Press) {
    // A shown dialog's shade takes every press, and a press on a control is the control's.
    if (overlay->modal_shown()) return false;
    for (QGraphicsItem* item : scene()->items(event.pos))
      if (dynamic_cast<Button*>(item)) return false;
    if (event.is_touch()) {
      // A second finger does not take over the gesture while the first is down.
      if (touch_id != -1) return false;
      touch_id = event.id;
    } else {
      touch_id = -2;
    }
    touch_origin = event.pos;
    return false;
  }
  if (event.kind == PointerEvent::Kind::Release) {
    const bool ours = event.is_touch() ? touch_id == event.id : touch_id == -2;
    if (!ours) return false;
    // Freed before the swipe is judged, so the next press can begin a new gesture.
    touch_id = -1;
    judge_swipe(event.pos - touch_origin);
  }
  return false;
}

void ForestRunnerScreen::judge_swipe(const QPointF& m) {
  // Shorter moves are taps and do nothing.
  if (std::hypot(m.x(), m.y()) < SWIPE_MIN) return;
  // The longer axis decides, and y grows downwards: a move of (60, -80) is a jump if its length of
  // 100 reaches SWIPE_MIN.
  if (std::abs(m.x()) > std::abs(m.y()))
    change_lane(m.x() > 0 ? 1 : -1);
  else if (m.y() < 0)
    jump();
  else
    slide();
}

// Drawing --------------------------------------------------------------------------------

void ForestRunnerScreen::resized(const QSizeF& window) {
  if (stage_root) app().layout().fit_stage(stage_root, ForestUI::BASE, window);
}

QGraphicsObject* ForestRunnerScreen::stage() const { return stage_root; }

QString ForestRunnerScreen::renderer_name() const {
  // Empty until a first frame has been drawn, and again between a lost context and the next frame.
  return renderer && announced ? renderer->renderer_name() : QString();
}

void ForestRunnerScreen::draw_background(QPainter* painter, const QRectF& rect) {
  // Native GL calls need both an OpenGL paint engine and a current context. Without them, after a
  // failed renderer or once the forest is gone, a plain fill in the fog colour stands in.
  const bool on_gl = painter->paintEngine() && (painter->paintEngine()->type() == QPaintEngine::OpenGL2) &&
                     QOpenGLContext::currentContext();
  if (!on_gl || renderer_failed || !forest) {
    const glm::vec3 fog = forest ? forest->environment.fog_colour : glm::vec3(0.7f, 0.82f, 0.71f);
    painter->fillRect(rect, QColor::fromRgbF(fog.r, fog.g, fog.b));
    return;
  }
  painter->beginNativePainting();
  if (!renderer) {
    // Created here because a context is sure to be current while painting; this also serves the
    // first frame after a lost context.
    renderer = std::make_unique<Renderer>(Resources::path(TinkuliRunnerWorld::SHADER_FOLDER));
    if (!renderer->initialize()) {
      // Remembered so that later frames go straight to the plain fill instead of trying again each
      // time.
      renderer_failed = true;
      renderer.reset();
      // Every way out after beginNativePainting() must end it, or the painter could not draw the
      // 2D scene on top.
      painter->endNativePainting();
      return;
    }
    // A lost context (the app sent away on a phone) takes our GL objects with it; the next
    // frame starts a new renderer and the meshes and pictures upload again.
    connect(
        QOpenGLContext::currentContext(), &QOpenGLContext::aboutToBeDestroyed, this,
        [this] { renderer.reset(); }, Qt::DirectConnection);
  }
  QWidget* target = app().view() ? app().view()->viewport() : nullptr;
  // Widget sizes are independent of the screen's density: 800 x 600 at a ratio of 1.5 is rendered
  // as 1200 x 900 pixels.
  const qreal ratio = target ? target->devicePixelRatioF() : 1.0;
  const int width = int(std::lround((target ? target->width() : rect.width()) * ratio));
  const int height = int(std::lround((target ? target->height() : rect.height()) * ratio));
  renderer->render(*forest->root(), view_camera, forest->environment, width, height);
  painter->endNativePainting();
  // The ready line is printed once per screen, even if a lost context leads to a second renderer.
  if (!announced) {
    announced = true;
    std::printf("[TINKULI_RUNNER_READY] renderer=%s clips=%s length=%g\n",
                qPrintable(renderer->renderer_name()), qPrintable(runner_fox->clip_kinds()),
                TinkuliRunnerRoute::LENGTH);
    std::fflush(stdout);
  }
}
