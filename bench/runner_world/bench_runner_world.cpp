// Measures the runner's forest: build time, and per frame the draw calls, triangles and the
// main thread's CPU time at several places along the route. GPU time is not measured (software
// GL here, whose vertex work also lands on the main thread: "scene ms" is our own share, the
// walk, culling, sorting and packing of the scene). With --captures=DIR it also writes a
// picture per place. Then a whole scripted run with the fox and the overlay: our own CPU and
// allocations per frame apart from the rasteriser's, draw calls, and how well planted paws hold.
// --fox-frames=DIR writes close-up frame sheets of the fox instead; --no-draw leaves the drawing
// out of the whole run (see CMakeLists.txt for the callgrind command).
//
// Frames a second are wall-clock time of whole frames (drawn, resolved as the window would
// resolve them, finished by the driver), so they hold only on an idle machine; triangles and
// draw calls do not depend on the load. --save=FILE writes the figures per place as JSON,
// --compare=FILE prints them beside such a saved file of another scene (the previous one
// is bench/runner_world/previous_scene.json). --samples=N draws with N samples instead of
// the window's choice for this renderer; --places-only leaves the whole run out; --hide=NAMES
// and --no-shadows leave parts of the world or its shadows out.
//
// The packaged models and shaders are read from the build folder (or ZELVORY_RESOURCES); a
// missing one stops the benchmark with a non-zero exit, since a forest without its trees
// would report figures of another world.
#include <dlfcn.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QStringList>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <iterator>
#include <new>

#include "engine/gl_surface_format.h"
#include "engine/resources.h"
#include "runner/forest_runner_screen.h"
#include "runner/gl/offscreen_view.h"
#include "runner/tinkuli_runner_fox.h"
#include "runner/tinkuli_runner_hud.h"
#include "runner/tinkuli_runner_route.h"
#include "runner/tinkuli_runner_world.h"

// Allocations of the main thread are counted at malloc, so that Qt's strings and containers
// show as well as our own `new`. The calls go on to the next allocator in line (glibc's, or a
// heap profiler's when one is preloaded). A frame is counted in two parts: our own work (run
// state, fox, world, overlay, the renderer's scene walk), which should make none, and the GL
// calls, where the software GL allocates inside its draw calls; that part is not ours.
static std::atomic<long long> allocations{0};
static thread_local bool main_thread = false;

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
}

namespace {
template <typename F>
F next_allocator(const char* name, F fallback) {
  // Looking the next one up may itself allocate; those calls go straight to glibc.
  static thread_local bool resolving = false;
  if (resolving) return fallback;
  resolving = true;
  F found = reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
  resolving = false;
  return found ? found : fallback;
}
}  // namespace

extern "C" {

void* malloc(std::size_t size) {
  static void* (*next)(std::size_t) = nullptr;
  if (main_thread) ++allocations;
  if (!next) {
    auto found = next_allocator("malloc", &__libc_malloc);
    if (found == &__libc_malloc) return __libc_malloc(size);
    next = found;
  }
  return next(size);
}
void* calloc(std::size_t count, std::size_t size) {
  static void* (*next)(std::size_t, std::size_t) = nullptr;
  if (main_thread) ++allocations;
  if (!next) {
    auto found = next_allocator("calloc", &__libc_calloc);
    if (found == &__libc_calloc) return __libc_calloc(count, size);
    next = found;
  }
  return next(count, size);
}
void* realloc(void* p, std::size_t size) {
  static void* (*next)(void*, std::size_t) = nullptr;
  if (main_thread) ++allocations;
  if (!next) {
    auto found = next_allocator("realloc", &__libc_realloc);
    if (found == &__libc_realloc) return __libc_realloc(p, size);
    next = found;
  }
  return next(p, size);
}
}

namespace {

double process_cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

double thread_cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

// The running camera of the game: behind and above the fox, looking down the path.
void place_camera(Camera& camera, const TinkuliRunnerRoute& route, double d, double x = 0.0, double y = 0.0) {
  camera.fov_y_degrees = ForestRunnerScreen::FIELD_OF_VIEW;
  camera.near_plane = 0.15f;
  camera.far_plane = 220.0f;
  glm::vec3 eye, target;
  ForestRunnerScreen::running_camera(route, d, x, y, eye, target);
  camera.look_at(eye, target);
}

// What the forest reads: its seven models (each with its copy for the distance) and the
// shaders of its custom materials.
const char* const MODELS[] = {"Tree_Oak_D",     "Tree_Birch_C", "Tree_Young_D", "Tree_Pine_C",
                              "Tree_Ancient_D", "Bush_Hazel_C", "Bush_Fern_C"};
const char* const SHADERS[] = {"ground", "water", "paper_sky"};

QStringList missing_inputs() {
  QStringList missing;
  for (const char* model : MODELS)
    for (const QString& name : {QString(model), QString(model) + TinkuliRunnerWorld::FAR_SUFFIX}) {
      const QString path = Resources::path(QString(TinkuliRunnerWorld::MODEL_FOLDER) + name + ".glb");
      if (!QFileInfo::exists(path)) missing << path;
    }
  for (const char* shader : SHADERS) {
    const QString path = Resources::path(QString(TinkuliRunnerWorld::SHADER_FOLDER) + '/' + shader + ".glsl");
    if (!QFileInfo::exists(path)) missing << path;
  }
  return missing;
}

// Close-up frame sheets of the fox for looking at its motion frame by frame: the gallop, a
// jump with its landing, a duck and the idle, each a grid of frames from a camera beside the
// fox that travels with it. The run's own physics (speed, gravity, take-off speed, the duck's
// time) drive the fox as the run controller does.
struct FoxRun {
  static constexpr double SPEED = 7.8, GRAVITY = 22.0, JUMP_SPEED = 8.4, SLIDE_TIME = 0.78;
  double d = 4.0, y = 0.0, vy = 0.0, air_age = 0.0, flight_phase = 0.0, slide_timer = 0.0;
  bool grounded = true, running = true;

  void step(double dt) {
    if (!running) return;
    d += SPEED * dt;
    slide_timer = std::max(0.0, slide_timer - dt);
    if (grounded) return;
    air_age += dt;
    y += vy * dt - GRAVITY * dt * dt / 2.0;
    vy -= GRAVITY * dt;
    const double left = (vy + std::sqrt(vy * vy + 2.0 * GRAVITY * std::max(0.0, y))) / GRAVITY;
    flight_phase = std::max(flight_phase, std::clamp(air_age / std::max(0.001, air_age + left), 0.0, 1.0));
    if (y <= 0.0 && vy < 0.0) {
      y = vy = 0.0;
      grounded = true;
    }
  }
  void jump() {
    grounded = false;
    vy = JUMP_SPEED;
    air_age = flight_phase = 0.0;
  }
};

int write_fox_frames(OffscreenView& view, TinkuliRunnerWorld& world, const TinkuliRunnerRoute& route,
                     const QString& folder) {
  QDir().mkpath(folder);
  SceneNode* fox_node = world.root()->create_child("Fox");
  TinkuliRunnerFox fox(fox_node, world);
  fox.build();
  if (!fox.rigged()) {
    std::fprintf(stderr, "bench_runner_world: the fox model could not be read\n");
    return 2;
  }
  constexpr double DT = 1.0 / 60.0;
  const QSize frame_size(560, 400);
  struct Sheet {
    const char* name;
    double side;                               // the camera's offset across the path (+: the fox's right)
    double ahead;                              // and along it
    double height;                             // the camera's height above the fox's feet
    int frames, every;                         // frames on the sheet, one every so many steps
    std::function<void(FoxRun&, int)> script;  // called before each step with its number
  };
  const std::vector<Sheet> sheets = {
      {"run", 3.0, 0.0, 0.9, 24, 1, [](FoxRun&, int) {}},
      {"jump", 3.4, 0.6, 0.9, 24, 3,
       [](FoxRun& r, int step) {
         if (step == 6) r.jump();
       }},
      {"slide", 3.0, 0.0, 0.7, 18, 3,
       [](FoxRun& r, int step) {
         if (step == 6) r.slide_timer = FoxRun::SLIDE_TIME;
       }},
      // As the menu's camera sees it, from behind on the left, closer.
      {"idle", -1.9, -2.6, 1.1, 18, 8, [](FoxRun& r, int) { r.running = false; }},
  };
  for (const Sheet& sheet : sheets) {
    FoxRun run;
    fox.reset_motion();
    // Half a second of gallop first, so that each motion starts from the run.
    const int warm = sheet.name == QStringLiteral("idle") ? 0 : 30;
    for (int i = 0; i < warm; ++i) {
      run.step(DT);
      fox_node->position = route.point(run.d, 0.0, run.y);
      fox_node->rotation = TinkuliRunnerRoute::basis_at(run.d);
      fox.tick(DT, true, FoxRun::SPEED, true, false, 0.0, 0.0, run.d, 0.0, route);
    }
    const int columns = 4, rows = (sheet.frames + columns - 1) / columns;
    QImage grid(frame_size.width() * columns, frame_size.height() * rows, QImage::Format_RGB32);
    grid.fill(Qt::white);
    QPainter painter(&grid);
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPixelSize(16);
    painter.setFont(font);
    for (int step = 0, shown = 0; shown < sheet.frames; ++step) {
      sheet.script(run, step);
      run.step(DT);
      fox_node->position = route.point(run.d, 0.0, run.y);
      fox_node->rotation = TinkuliRunnerRoute::basis_at(run.d);
      fox.tick(DT, run.running, FoxRun::SPEED, run.grounded, run.slide_timer > 0.0, run.flight_phase, 0.0,
               run.d, 0.0, route);
      if (!run.running) fox.model->rotation = glm::angleAxis(0.4f, glm::vec3(0, 1, 0));
      if (step % sheet.every != 0) continue;
      Camera camera;
      camera.fov_y_degrees = 34.0f;
      camera.near_plane = 0.15f;
      camera.far_plane = 220.0f;
      camera.look_at(route.point(run.d + sheet.ahead, sheet.side, sheet.height + run.y),
                     route.point(run.d + 0.1, 0.0, sheet.height - 0.4 + run.y));
      // The middle of the picture, where the fox is, at its full size.
      const QImage full = view.render(*world.root(), camera, world.environment);
      const QImage picture = full.copy(
          QRect(QPoint((full.width() - frame_size.width()) / 2, (full.height() - frame_size.height()) / 2),
                frame_size));
      const QPoint at(frame_size.width() * (shown % columns), frame_size.height() * (shown / columns));
      painter.drawImage(at, picture);
      painter.drawText(at + QPoint(8, 20),
                       QStringLiteral("%1  %2  %3 s").arg(shown).arg(fox.state).arg(step * DT, 0, 'f', 2));
      ++shown;
    }
    painter.end();
    const QString file = QStringLiteral("%1/fox_%2.png").arg(folder, sheet.name);
    grid.save(file);
    std::printf("wrote %s\n", qPrintable(file));
  }
  return 0;
}

// The figures of this run beside those saved from another scene, place by place.
bool compare_figures(const QString& path, const QJsonArray& now) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "bench_runner_world: cannot read %s\n", qPrintable(path));
    return false;
  }
  const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
  const QJsonArray before = saved.value("places").toArray();
  std::printf("against %s (%s, %d samples):\n", qPrintable(path),
              qPrintable(saved.value("renderer").toString()), saved.value("samples").toInt());
  std::printf("%6s %16s %18s %22s %18s\n", "d", "fps", "all cpu ms", "triangles", "draws + shadow");
  for (const QJsonValue& value : now) {
    const QJsonObject after = value.toObject();
    for (const QJsonValue& other : before) {
      const QJsonObject then = other.toObject();
      if (then.value("d").toDouble() != after.value("d").toDouble()) continue;
      auto draws = [](const QJsonObject& o) {
        return o.value("draw_calls").toInt() + o.value("shadow_draw_calls").toInt();
      };
      std::printf("%6.0f %6.1f -> %6.1f %7.1f -> %7.1f %9.0f -> %9.0f %7d -> %7d\n",
                  after.value("d").toDouble(), then.value("fps").toDouble(), after.value("fps").toDouble(),
                  then.value("cpu_ms").toDouble(), after.value("cpu_ms").toDouble(),
                  then.value("triangles").toDouble(), after.value("triangles").toDouble(), draws(then),
                  draws(after));
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  main_thread = true;
  GlSurfaceFormat::install();
  QApplication app(argc, argv);
  if (qEnvironmentVariableIsEmpty("ZELVORY_RESOURCES")) Resources::set_root(RESOURCE_ROOT);
  if (const QStringList missing = missing_inputs(); !missing.isEmpty()) {
    std::fprintf(stderr, "bench_runner_world: %lld inputs are missing (resources at %s):\n  %s\n",
                 static_cast<long long>(missing.size()), qPrintable(Resources::root()),
                 qPrintable(missing.join("\n  ")));
    return 2;
  }
  QString captures, fox_frames, save_path, compare_path;
  int samples = OffscreenView::SAMPLES_AS_WINDOW;
  const bool places_only = app.arguments().contains(QStringLiteral("--places-only"));
  // --no-draw runs the whole run without drawing it: our own work alone, for instruction counts
  // under callgrind (which the software GL's rasteriser would drown).
  const bool drawing = !app.arguments().contains(QStringLiteral("--no-draw"));
  for (const QString& argument : app.arguments()) {
    if (argument.startsWith("--captures=")) captures = argument.mid(11);
    if (argument.startsWith("--fox-frames=")) fox_frames = argument.mid(13);
    if (argument.startsWith("--save=")) save_path = argument.mid(7);
    if (argument.startsWith("--compare=")) compare_path = argument.mid(10);
    if (argument.startsWith("--samples=")) samples = argument.mid(10).toInt();
  }

  const TinkuliRunnerRoute route;
  constexpr int BUILDS = 5;
  // The first build reads the models; later builds of the same world reuse them.
  double first_build = 0.0, build_seconds = 1e9;
  TinkuliRunnerWorld world;
  for (int i = 0; i < BUILDS; ++i) {
    const double start = thread_cpu_seconds();
    world.build(route);
    const double spent = thread_cpu_seconds() - start;
    if (i == 0) first_build = spent;
    build_seconds = std::min(build_seconds, spent);
  }
  // A model that is there but cannot be read leaves its trees out as quietly as a missing one.
  int read_models = 0;
  for (const auto& [name, model] : world.models())
    if (model) ++read_models;
  if (read_models < 2 * int(std::size(MODELS))) {
    std::fprintf(stderr, "bench_runner_world: only %d of %d models could be read\n", read_models,
                 2 * int(std::size(MODELS)));
    return 2;
  }
  std::printf("world build: %.3f s CPU first (models read), %.3f s best of %d; %zu pickups, %zu obstacles\n",
              first_build, build_seconds, BUILDS, world.pickups.size(), world.obstacles.size());

  // What a part of the world costs: --hide=Woodland,GroundDetails leaves those parts out,
  // --no-shadows the sun's shadow map.
  for (const QString& argument : app.arguments())
    if (argument.startsWith("--hide="))
      for (const QString& hide : argument.mid(7).split(',', Qt::SkipEmptyParts))
        if (SceneNode* n = world.root()->find(hide)) n->visible = false;
  if (app.arguments().contains(QStringLiteral("--no-shadows"))) world.environment.shadows = false;
  OffscreenView view(QSize(1280, 720), Resources::path(TinkuliRunnerWorld::SHADER_FOLDER), samples);
  if (!view.valid()) {
    std::printf("no GL: %s\n", qPrintable(view.error()));
    return 1;
  }
  std::printf("renderer: %s, %d samples, shadow map %d\n", qPrintable(view.renderer().renderer_name()),
              view.samples(), view.renderer().shadow_map_size);
  if (!fox_frames.isEmpty()) return write_fox_frames(view, world, route, fox_frames);
  Camera camera;
  constexpr int FRAMES = 40;
  constexpr int FPS_FRAMES = 60;
  constexpr double DT = 1.0 / 60.0;

  if (drawing) {
    // Baseline: an empty scene with the same sky, to set the figures against.
    SceneNode empty;
    place_camera(camera, route, 0.0);
    for (int i = 0; i < 5; ++i) view.draw(empty, camera, world.environment);
    view.finish();
    double baseline = 0.0;
    for (int i = 0; i < FRAMES; ++i) {
      const double start = thread_cpu_seconds();
      view.draw(empty, camera, world.environment);
      baseline += thread_cpu_seconds() - start;
      view.finish();
    }
    baseline /= FRAMES;
    std::printf("baseline (sky only): %.3f ms CPU per frame\n", baseline * 1000.0);
    // "all cpu ms" is the CPU time of every thread (the rasteriser's too) per frame: the work a
    // frame asks for, which the machine's load does not change.
    std::printf("%6s %7s %9s %9s %8s %8s %10s %14s %12s %16s %12s\n", "d", "fps", "ms/frame", "all cpu ms",
                "draws", "shadow", "triangles", "cpu ms/frame", "x baseline", "scene ms/frame",
                "allocs/frame");
    QJsonArray figures;

    for (double d : {0.0, 45.0, 82.0, 124.0, 190.0, 200.0}) {
      place_camera(camera, route, d);
      RenderStats stats;
      // Warming up with the motes already here, so that their first upload is not counted as a frame's.
      for (int i = 0; i < 5; ++i) {
        world.animate(DT, d);
        view.draw(*world.root(), camera, world.environment);
      }
      view.finish();
      double cpu = 0.0, scene = 0.0;
      const long long allocations_before = allocations.load();
      for (int i = 0; i < FRAMES; ++i) {
        const double start = thread_cpu_seconds();
        world.animate(DT, d);
        world.environment.time = float(world.time);
        stats = view.draw(*world.root(), camera, world.environment);
        cpu += thread_cpu_seconds() - start;
        scene += stats.scene_cpu_ms;
        view.finish();
      }
      cpu /= FRAMES;
      scene /= FRAMES;
      const double news = double(allocations.load() - allocations_before) / FRAMES;
      // Whole frames by the wall clock, as the window would show them.
      QElapsedTimer wall;
      wall.start();
      const double all_threads = process_cpu_seconds();
      for (int i = 0; i < FPS_FRAMES; ++i) {
        world.animate(DT, d);
        world.environment.time = float(world.time);
        view.draw(*world.root(), camera, world.environment);
        view.resolve();
        view.finish();
      }
      const double frame_ms = wall.nsecsElapsed() / 1e6 / FPS_FRAMES;
      const double work_ms = (process_cpu_seconds() - all_threads) * 1000.0 / FPS_FRAMES;
      std::printf("%6.0f %7.1f %9.2f %9.2f %8d %8d %10lld %14.3f %12.2f %16.3f %12.1f\n", d,
                  1000.0 / frame_ms, frame_ms, work_ms, stats.draw_calls, stats.shadow_draw_calls,
                  stats.triangles, cpu * 1000.0, cpu / std::max(baseline, 1e-9), scene, news);
      figures.append(QJsonObject{{"d", d},
                                 {"fps", 1000.0 / frame_ms},
                                 {"cpu_ms", work_ms},
                                 {"draw_calls", stats.draw_calls},
                                 {"shadow_draw_calls", stats.shadow_draw_calls},
                                 {"triangles", double(stats.triangles)}});
      if (!captures.isEmpty()) {
        QDir().mkpath(captures);
        const QString file =
            QStringLiteral("%1/runner_d%2.png").arg(captures).arg(int(d), 3, 10, QLatin1Char('0'));
        view.render(*world.root(), camera, world.environment).save(file);
      }
    }
    if (!save_path.isEmpty()) {
      QFile file(save_path);
      if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "bench_runner_world: cannot write %s\n", qPrintable(save_path));
        return 2;
      }
      file.write(QJsonDocument(QJsonObject{{"renderer", view.renderer().renderer_name()},
                                           {"samples", view.samples()},
                                           {"places", figures}})
                     .toJson());
      std::printf("figures saved to %s\n", qPrintable(save_path));
    }
    if (!compare_path.isEmpty() && !compare_figures(compare_path, figures)) return 2;
  }
  if (places_only) return 0;

  // A whole run at 60 frames a second in the middle lane with a lane change now and then and a
  // jump over the stream, the fox galloping, landing and stepping aside, the overlay refreshed every frame.
  // "Ours" is the fox's sampling and foot solving, the world's animation, the overlay and the scene walk; the
  // rest of the frame is the software rasteriser's.
  {
    SceneNode* fox_node = world.root()->create_child("Fox");
    TinkuliRunnerFox fox(fox_node, world);
    fox.build();
    if (!fox.rigged()) {
      std::fprintf(stderr, "bench_runner_world: the fox model could not be read\n");
      return 2;
    }
    QGraphicsScene overlay_scene;
    auto* overlay_root = new QGraphicsRectItem();
    overlay_scene.addItem(overlay_root);
    TinkuliRunnerHud hud(false);
    hud.build(overlay_root);
    hud.hide_modal();
    world.reset_pickups();
    double d = 0.0, x = 0.0, lateral = 0.0, y = 0.0, vy = 0.0, air_age = 0.0, flight_phase = 0.0;
    bool grounded = true, jumped = false;
    int lane = 0;
    if (drawing) {
      for (int i = 0; i < 5; ++i) view.draw(*world.root(), camera, world.environment);
      view.finish();
    }
    double ours = 0.0, total = 0.0, worst_slip = 0.0, slip_sum = 0.0;
    QElapsedTimer run_wall;
    run_wall.start();
    long long frames = 0, worst_draws = 0, planted_frames = 0;
    // Our part of a frame runs from its start to the end of the renderer's scene walk.
    static long long walked = 0;
    view.renderer().after_scene_walk = [] { walked = allocations.load(); };
    long long ours_allocations = 0, gl_allocations = 0, first_frame_allocations = 0;
    while (d < TinkuliRunnerRoute::LENGTH) {
      const long long frame_start = allocations.load();
      const double start = thread_cpu_seconds();
      d = std::min(TinkuliRunnerRoute::LENGTH, d + 7.8 * DT);
      // Right, left, right now and then, never beside the log or into the pond on the right.
      const int band = int(d / 20.0);
      const int wanted = band % 3 != 1 || (d >= 105 && d <= 142) ? 0 : (band == 4 ? -1 : 1);
      if (wanted != lane) {
        fox.begin_lane(wanted - lane);
        lane = wanted;
      }
      const double c = lane * TinkuliRunnerRoute::LANE_WIDTH, offset = x - c,
                   k = (lateral + 17.0 * offset) * DT, decay = std::exp(-17.0 * DT);
      x = c + (offset + k) * decay;
      lateral = (lateral - 17.0 * k) * decay;
      // A jump over the stream, with the run's gravity and take-off speed.
      const double floor = TinkuliRunnerRoute::floor_height(d, x);
      if (!jumped && d >= 41.8) {
        jumped = true;
        grounded = false;
        vy = 8.4;
        air_age = flight_phase = 0.0;
      }
      if (grounded) {
        y = floor;
      } else {
        air_age += DT;
        y += vy * DT - 11.0 * DT * DT;
        vy -= 22.0 * DT;
        const double left = (vy + std::sqrt(vy * vy + 44.0 * std::max(0.0, y - std::max(floor, 0.0)))) / 22.0;
        flight_phase =
            std::max(flight_phase, std::clamp(air_age / std::max(0.001, air_age + left), 0.0, 1.0));
        if (y <= floor && vy < 0.0) {
          y = floor;
          grounded = true;
        }
      }
      world.animate(DT, d);
      world.environment.time = float(world.time);
      fox_node->position = route.point(d, x, y);
      fox_node->rotation = TinkuliRunnerRoute::basis_at(d);
      fox.tick(DT, true, 7.8, grounded, false, flight_phase, lateral, d, x, route);
      hud.update_hud(d, 0, 0, TinkuliRunnerRoute::section(d),
                     QStringLiteral("Собирай листочки и золотые семечки"));
      place_camera(camera, route, d, x, y);
      const double before_draw = thread_cpu_seconds();
      RenderStats stats;
      walked = allocations.load();
      if (drawing) {
        stats = view.draw(*world.root(), camera, world.environment);
        view.resolve();
        view.finish();
      }
      const double end = thread_cpu_seconds();
      // The first frame sets things up once (the overlay's first repaint request, the fox's first
      // pose); the figure is of the frames after it.
      if (frames == 0)
        first_frame_allocations = walked - frame_start;
      else
        ours_allocations += walked - frame_start;
      gl_allocations += allocations.load() - walked;
      ours += (before_draw - start) + stats.scene_cpu_ms / 1000.0;
      total += end - start;
      worst_draws = std::max<long long>(worst_draws, stats.draw_calls);
      ++frames;
      // A planted paw should stay where it touched down while the fox runs on over it.
      for (const TinkuliRunnerFox::Foot& foot : fox.feet) {
        if (!foot.planted || foot.stepped || fox.state != QLatin1String("Run") || std::abs(lateral) >= 1.0)
          continue;
        const glm::vec3 toe(fox.model->world_transform() * fox.skeleton->bone_global(foot.toe)[3]);
        const double slip = glm::length(toe - foot.anchor);
        worst_slip = std::max(worst_slip, slip);
        slip_sum += slip;
        ++planted_frames;
      }
    }
    view.renderer().after_scene_walk = nullptr;
    if (drawing)
      std::printf("whole run: %.1f frames a second by the wall clock\n",
                  frames / std::max(1e-9, run_wall.nsecsElapsed() / 1e9));
    std::printf(
        "whole run at 1280x720: %lld frames; ours %.3f ms/frame (fox, world, overlay, scene walk), "
        "rasteriser %.3f ms/frame; at most %lld draw calls\n"
        "allocations of ours: %lld at the first frame, then %.3f per frame (%lld in all); in GL calls %.1f "
        "per "
        "frame\n",
        frames, ours / frames * 1000.0, (total - ours) / frames * 1000.0, worst_draws,
        first_frame_allocations, double(ours_allocations) / double(frames - 1), ours_allocations,
        double(gl_allocations) / double(frames));
    std::printf(
        "planted paws in the gallop: %lld paw frames, slip from the touch-down point %.1f cm mean, %.1f cm "
        "at most\n",
        planted_frames, planted_frames ? slip_sum / planted_frames * 100.0 : 0.0, worst_slip * 100.0);
  }
  return 0;
}
