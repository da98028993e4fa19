/*
 * Builds the 3D scene of a forest run from a route and moves its living parts frame by frame.
 * build() empties the previous state, fills the material table, then adds ground, water, bridge,
 * plants and game objects to one scene tree, converting route coordinates to world positions
 * through route->point(). The builders share one seeded random generator, so their order and the
 * number of draws each makes decide where things end up. Pickups, obstacles, ripples and motes are
 * also kept in lists beside the tree; animate() repositions nodes through these lists and
 * reset_pickups() readies them for another run.
 */
#include "runner/tinkuli_runner_world.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <set>

#include "engine/resources.h"
#include "runner/gl/colour.h"
#include "runner/gl/mesh_generators.h"

namespace {

constexpr double TAU = 6.283185307179586;
const glm::vec3 UP(0.0f, 1.0f, 0.0f);

// Terrain grid in route coordinates.
constexpr int TERRAIN_ROWS = 352;
// 68 cells of 0.75 m make 51 m, so the grid runs from x = -25.5 to 25.5 and stays symmetric about
// the path. Changing the count or CELL means changing TERRAIN_START_X with it.
constexpr int TERRAIN_COLUMNS = 68;
constexpr double CELL = 0.75;
// 352 rows of 0.75 m reach from -18 to 246. That stays inside -32 to 252, the span the route table
// can interpolate; past its end the centreline stops advancing and further rows would pile up on
// one spot.
constexpr double TERRAIN_START_D = -18.0;
constexpr double TERRAIN_START_X = -25.5;
// Compared with cell centres, which lie at 0.375, 1.125 and so on from the middle. The last centre
// under 3.72 is 3.375, so the soil really ends at 3.75 m; the edge takes the single cell centred
// on 4.125 and ends at 4.5 m.
constexpr double PATH_HALF_WIDTH = 3.72;
constexpr double EDGE_HALF_WIDTH = 4.35;
// Indexed by surface number: 0 path, 1 edge, 2 grass. build_terrain lists its material keys and
// node names in this same order.
constexpr float SURFACE_HEIGHTS[3] = {0.0f, -0.012f, -0.035f};
// Texture coordinates are route metres times this, so one unit of uv covers about 3.33 m.
constexpr float UV_SCALE = 0.3f;
// The fallen trunk under the log's deck, in pieces of this size, their tops this far below it.
constexpr float TRUNK_RADIUS_TOP = 0.91f;
constexpr float TRUNK_RADIUS_BOTTOM = 0.93f;
// Pieces are set 1 m apart, so each overlaps the next by 0.06 m and no gap opens where the slope
// changes.
constexpr float TRUNK_PIECE_LENGTH = 1.06f;
constexpr double TRUNK_SINK = 0.04;

// How far from the camera the near models are drawn before their simpler copies take over,
// and how far trees, bushes and the flowers and grass are drawn at all (the fog has taken
// most of them by then).
constexpr float MODEL_DETAIL_DISTANCE = 26.0f;
constexpr float TREE_DRAW_DISTANCE = 130.0f;
constexpr float BUSH_DRAW_DISTANCE = 65.0f;
constexpr float DETAIL_DRAW_DISTANCE = 40.0f;
// The length of route whose flowers or grass blades share one instanced batch.
constexpr double DETAIL_STRETCH = 16.0;

// Below the grass at -0.035, so the sheet can run on under the banks without showing through them.
constexpr float WATER_HEIGHT = -0.15f;
// Tied to the 1/24 step in build_water: 48 steps of 1/24 carry the strip parameter from -1 to 1.
// Another count needs another step.
constexpr int WATER_STRIPS = 48;

const char* const TREE_MODELS[5] = {"Tree_Oak_D", "Tree_Birch_C", "Tree_Young_D", "Tree_Pine_C",
                                    "Tree_Ancient_D"};
const char* const HAZEL_MODEL = "Bush_Hazel_C";
const char* const FERN_MODEL = "Bush_Fern_C";
const QString WOODLAND_PREFIX = QStringLiteral("MAT_Woodland_");

// The key is what remains of a model material's name once WOODLAND_PREFIX is cut off, and must
// match it exactly, case included.
struct PaletteEntry {
  const char* key;
  glm::vec3 colour;
};
const PaletteEntry WOODLAND_PALETTE[] = {
    {"Bark", {0.24f, 0.115f, 0.049f}},     {"BarkLight", {0.39f, 0.225f, 0.1f}},
    {"Birch", {0.88f, 0.86f, 0.72f}},      {"BirchMark", {0.17f, 0.14f, 0.095f}},
    {"LeafDeep", {0.07f, 0.24f, 0.14f}},   {"LeafMid", {0.2f, 0.4f, 0.13f}},
    {"LeafLight", {0.4f, 0.57f, 0.2f}},    {"LeafLime", {0.58f, 0.66f, 0.27f}},
    {"PineDeep", {0.055f, 0.235f, 0.19f}}, {"PineMid", {0.13f, 0.36f, 0.23f}},
};

// The outline goes bottom, left, top, right, which is counter-clockwise when seen from -z. That
// agrees with the -z normal add_pickup hands to the fan, so the order should not be reversed on
// its own.
const std::vector<glm::vec3> LEAF_OUTLINE = {{0.0f, -0.34f, 0.0f},  {-0.19f, -0.08f, 0.0f},
                                             {-0.18f, 0.15f, 0.0f}, {0.02f, 0.38f, 0.0f},
                                             {0.19f, 0.1f, 0.0f},   {0.16f, -0.14f, 0.0f}};

glm::quat yaw_rotation(double angle) { return glm::angleAxis(float(angle), UP); }

// A quad of the ground or water, wound so that it faces up whichever way the route turns.
void add_upward_quad(MeshData& mesh, glm::vec3 corners[4], glm::vec2 uv[4], bool flat_normal) {
  // The sign of y tells which way the first three corners wind. Both arrays belong to the caller
  // and may come back reordered.
  glm::vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
  if (normal.y < 0.0f) {
    // Swapping the two corners beside corner 0 reverses the winding but keeps the 0-2 diagonal.
    // The uv pairs have to swap along with them or the texture would be mirrored across the quad.
    std::swap(corners[1], corners[3]);
    std::swap(uv[1], uv[3]);
    normal = -normal;
  }
  const float length = glm::length(normal);
  // A quad with almost no area has no usable normal, and dividing by its length would give huge or
  // undefined values, so it gets UP. Callers that pass flat_normal get UP whatever the slope.
  mesh.add_quad(corners, flat_normal || length < 1e-8f ? UP : normal / length, uv);
}

}  // namespace

TinkuliRunnerWorld::TinkuliRunnerWorld(QObject* parent)
    : QObject(parent), scene(std::make_unique<SceneNode>("World")) {}

TinkuliRunnerWorld::~TinkuliRunnerWorld() = default;

std::shared_ptr<Material> TinkuliRunnerWorld::material(const QString& colour, float roughness) const {
  return Material::lit(hex_colour(colour), roughness);
}

// Hangs one mesh with one material on a new node; a null parent means the scene root. Position and
// size are in the parent's space, so a part placed under a turned or scaled group turns and scales
// with it.
SceneNode* TinkuliRunnerWorld::shape(const std::shared_ptr<Mesh>& mesh,
                                     const std::shared_ptr<Material>& material, SceneNode* parent,
                                     const glm::vec3& position, const glm::vec3& size) {
  SceneNode* node = (parent ? parent : scene.get())->create_child();
  node->add_surface(mesh, material);
  node->position = position;
  node->scale = size;
  return node;
}

void TinkuliRunnerWorld::build(const TinkuliRunnerRoute& given_route) {
  // Only the address is kept and animate() reads it later, so the route has to outlive its use
  // here.
  route = &given_route;
  // Reseeding on each build makes the same route give the same forest again. Adding or removing
  // one draw in a builder shifts what the later ones receive.
  rng.set_seed(SEED);
  // Replacing the root destroys the old tree, so the node pointers held in the lists below are
  // stale until those lists are cleared. loaded_models is not cleared, and a rebuild takes its
  // models from there.
  scene = std::make_unique<SceneNode>("World");
  materials.clear();
  pickups.clear();
  obstacles.clear();
  ripples.clear();
  motes.clear();
  layout.clear();
  cells.clear();
  meshes.clear();
  // add_pickup makes its leaf and seed materials double-sided only when it creates this mesh. The
  // materials are new after each build, so a mesh kept from the last one would leave them
  // single-sided.
  pickup_mesh.reset();
  time = 0.0;
  scenery = scene->create_child("Scenery");
  woodland = scene->create_child("Woodland");
  game_objects = scene->create_child("GameObjects");

  // Has to run first: looking up a key that is not in the table yet would quietly insert a null
  // material.
  build_materials();
  build_lighting();
  build_terrain();
  build_water();
  build_shores();
  build_bridge();
  build_woodland();
  // Recolours what is already in the tree, so it has to follow build_woodland.
  apply_woodland_palette();
  build_ground_details();
  build_reeds();
  build_game_objects();
  build_motes();
  // Motes are created at the origin and ripples at full scale; this zero-length step gives them
  // their starting pose before the first frame without advancing the clock.
  animate(0.0, 0.0);
}

// Fills the table that the other builders read by key. Surfaces share these objects, so a later
// change to one entry shows on everything that uses it.
void TinkuliRunnerWorld::build_materials() {
  auto ground = [&](const char* tint, const char* picture) {
    auto m = Material::custom("ground");
    m->set_colour("tint", hex_colour(tint));
    m->set_texture("paper",
                   Texture::from_file(Resources::path(QString(TEXTURE_FOLDER) + picture), glm::vec3(0.92f)));
    return m;
  };
  materials["grass"] = ground("88a653", "GrassPaper.png");
  materials["soil"] = ground("c79d62", "TrailSoil.png");
  materials["edge"] = ground("b4ac70", "PathPaper.png");
  materials["water"] = Material::custom("water");
  materials["wood"] = material("6d4225");
  materials["wood_light"] = material("b4834d");
  materials["rock"] = material("89917b");
  auto leaf = material("a6ed8e", 0.55f);
  leaf->emission = hex_colour("356f27");
  materials["leaf"] = leaf;
  materials["outline"] = material("fff4cd", 0.65f);
  materials["seed"] = material("ffd46d", 0.4f);
  materials["reeds"] = material("547d38");
  materials["flower"] = material("fff0bb");
  materials["flower_yellow"] = material("f0bb45");
  materials["lily"] = material("5f9954");
  materials["foam"] = material("b9e6ce", 0.7f);
  materials["grass_blade"] = material("74933f");
  for (auto& [key, m] : materials) m->name = key;
}

void TinkuliRunnerWorld::build_lighting() {
  Environment& e = environment;
  e.sky = Material::custom("paper_sky");
  e.sky->set_texture("paper",
                     Texture::from_file(Resources::path(QString(TEXTURE_FOLDER) + "ForestBackdrop.png"),
                                        hex_colour("cfe2dc")));
  e.background = hex_colour("b4d1b5");
  e.ambient_colour = hex_colour("e1eacb");
  e.ambient_energy = 0.38f;
  e.exposure = 1.0f;
  e.fog = true;
  // The same colour as the background above. Change both together, or distant things will fade
  // towards a different colour from the one behind them.
  e.fog_colour = hex_colour("b4d1b5");
  e.fog_energy = 0.7f;
  e.fog_density = 0.006f;
  // Turned -47 degrees about x, then -32 degrees about y: the light travels along about
  // (0.361, -0.731, -0.578).
  const glm::quat sun =
      glm::angleAxis(glm::radians(-32.0f), UP) * glm::angleAxis(glm::radians(-47.0f), glm::vec3(1, 0, 0));
  e.sun_direction = sun * glm::vec3(0.0f, 0.0f, -1.0f);
  e.sun_colour = hex_colour("ffedca");
  e.sun_energy = 0.72f;
  e.shadows = true;
  // Shadows where they read on screen: the near path and the trees beside it (60 m asked
  // for a map twice as wide, and the far shadows are lost in the fog).
  e.shadow_distance = 40.0f;
  e.shadow_depth_bias = 0.035f;
  e.shadow_normal_bias = 1.0f;
}

// Sorts the grid cells into three meshes, one per surface, by testing the centre of each cell.
// Water cells are left out, so the ground has real holes there through which the lower water sheet
// is seen.
void TinkuliRunnerWorld::build_terrain() {
  MeshData surfaces[3];
  // Room for four quads per row in each mesh, at four vertices and six indices a quad.
  for (MeshData& m : surfaces) m.reserve(TERRAIN_ROWS * 16, TERRAIN_ROWS * 24);
  cells.reserve(TERRAIN_ROWS * TERRAIN_COLUMNS);
  for (int r = 0; r < TERRAIN_ROWS; ++r) {
    const double d = TERRAIN_START_D + CELL * r;
    // A row's corners lie on two straight lines across the path (the sideways offset is
    // along one direction at each d), so a run of cells of one surface is one exact quad:
    // a few hundred quads for the whole ground instead of tens of thousands.
    int run_start = 0, run_surface = -1;
    auto close_run = [&](int end) {
      // Water runs carry -1 and produce nothing. This also covers the first cell of a row, where
      // no run has been opened yet. A row without water closes five runs: 28 grass cells, 1 edge,
      // 10 path, 1 edge and 28 grass.
      if (run_surface < 0 || end <= run_start) return;
      const double x0 = TERRAIN_START_X + CELL * run_start, x1 = TERRAIN_START_X + CELL * end;
      const double h = SURFACE_HEIGHTS[run_surface];
      glm::vec3 corners[4] = {route->point(d, x0, h), route->point(d, x1, h), route->point(d + CELL, x1, h),
                              route->point(d + CELL, x0, h)};
      // Taken from route coordinates rather than world ones, so the picture bends with the path
      // and meets itself at the borders between rows and runs.
      glm::vec2 uv[4] = {glm::vec2(x0, d) * UV_SCALE, glm::vec2(x1, d) * UV_SCALE,
                         glm::vec2(x1, d + CELL) * UV_SCALE, glm::vec2(x0, d + CELL) * UV_SCALE};
      add_upward_quad(surfaces[run_surface], corners, uv, true);
    };
    for (int c = 0; c < TERRAIN_COLUMNS; ++c) {
      const double x = TERRAIN_START_X + CELL * c;
      const double centre_d = d + CELL / 2, centre_x = x + CELL / 2;
      int surface = -1;
      // One test per cell gives the holes a stepped outline. The stream, 1.85 m to either side of
      // d = 45, removes the four rows from 43.5 to 46.5.
      if (!TinkuliRunnerRoute::water(centre_d, centre_x)) {
        const double side = std::abs(centre_x);
        surface = side < PATH_HALF_WIDTH ? 0 : side < EDGE_HALF_WIDTH ? 1 : 2;
        // Recorded cell by cell even though the mesh merges them, so the list still tells the
        // surface of each dry cell. d and x are the cell's low corner, not its centre.
        cells.push_back(GroundCell{float(d), float(x), surface});
      }
      if (surface != run_surface) {
        close_run(c);
        run_start = c;
        run_surface = surface;
      }
    }
    // The last run of a row meets no change of surface, so it has to be closed here or the
    // right-hand strip would be missing.
    close_run(TERRAIN_COLUMNS);
  }
  const char* keys[3] = {"soil", "edge", "grass"};
  const char* names[3] = {"Path", "PathEdge", "Grass"};
  for (int i = 0; i < 3; ++i) {
    SceneNode* node =
        shape(std::make_shared<Mesh>(std::move(surfaces[i])), materials[keys[i]], scenery, glm::vec3(0.0f));
    node->name = names[i];
    // Flat ground only receives shadows; drawing it into the shadow map would cost the most.
    node->cast_shadow = false;
  }
}

void TinkuliRunnerWorld::build_water() {
  struct Area {
    double centre_d, half_length, half_width, centre_x;
    bool straight;
  };
  // Somewhat larger than the shapes in TinkuliRunnerRoute::water(), so that the sheet reaches
  // under the banks: the stream is 2.5 m to either side against 1.85, the lake 12.6 by 10.1
  // against 12 by 9.5. If the route's water moves, these must move too.
  const Area areas[3] = {
      {45.0, 2.5, 30.0, 0.0, true}, {124.0, 12.6, 10.1, 0.0, false}, {82.0, 10.5, 4.7, 5.6, false}};
  MeshData water;
  for (const Area& area : areas) {
    for (int k = 0; k < WATER_STRIPS; ++k) {
      // a and b are the strip's ends as fractions of the half length. On an ellipse the half width
      // there is sqrt(1 - a * a) of the full one: the lake is 10.1 m to each side at a = 0. The
      // floor of 0.001 keeps rounding near the tips from giving a negative root and leaves them
      // about 0.32 m to each side instead of a point.
      const double a = -1.0 + k / 24.0, b = a + 1.0 / 24.0;
      const double w0 =
          area.straight ? area.half_width : std::sqrt(std::max(0.001, 1.0 - a * a)) * area.half_width;
      const double w1 =
          area.straight ? area.half_width : std::sqrt(std::max(0.001, 1.0 - b * b)) * area.half_width;
      const double d0 = area.centre_d + a * area.half_length, d1 = area.centre_d + b * area.half_length;
      const double cx = area.centre_x;
      glm::vec3 corners[4] = {
          route->point(d0, cx - w0, WATER_HEIGHT), route->point(d0, cx + w0, WATER_HEIGHT),
          route->point(d1, cx + w1, WATER_HEIGHT), route->point(d1, cx - w1, WATER_HEIGHT)};
      glm::vec2 uv[4] = {glm::vec2(-w0, d0) * UV_SCALE, glm::vec2(w0, d0) * UV_SCALE,
                         glm::vec2(w1, d1) * UV_SCALE, glm::vec2(-w1, d1) * UV_SCALE};
      add_upward_quad(water, corners, uv, true);
    }
  }
  SceneNode* node =
      shape(std::make_shared<Mesh>(std::move(water)), materials["water"], scenery, glm::vec3(0.0f));
  node->name = "Water";
  node->cast_shadow = false;

  // Lily pads, with a bloom on every third try and a ripple ring around each pad.
  auto pad = std::make_shared<Mesh>(MeshGenerators::cylinder(1.0f, 1.0f, 0.025f, 12));
  auto bloom = std::make_shared<Mesh>(MeshGenerators::ellipsoid(0.09f, 0.12f));
  auto ripple = std::make_shared<Mesh>(MeshGenerators::ring(0.3f, 0.315f, 20, 5));
  SceneNode* lilies = scenery->create_child("LilyPads");
  for (int i = 0; i < 36; ++i) {
    const double d = U(73.0, 134.0);
    const double x = U(-8.5, 9.0);
    // Tries that miss the water are dropped, so fewer than 36 pads appear. The 1.2 m limit keeps
    // the log free: the largest pad, 0.29 m in radius, ends 0.91 m from the middle, just outside
    // the 0.9 m that on_log() accepts.
    if (!TinkuliRunnerRoute::water(d, x) || std::abs(x) < 1.2) continue;
    const double radius = U(0.14, 0.29);
    // One unit pad scaled to each radius: the same shape as a pad built at that radius.
    shape(pad, materials["lily"], lilies, route->point(d, x, -0.112),
          glm::vec3(float(radius), 1.0f, float(radius)));
    if (i % 3 == 0) shape(bloom, materials["flower"], lilies, route->point(d, x, -0.04));
    // animate() takes over the scale of these rings, so a size set here would be lost.
    ripples.push_back(shape(ripple, materials["foam"], lilies, route->point(d, x, -0.12)));
    layout.push_back(Placement{"lily", d, x});
  }
}

// Lays a band of edge material around the lake and the pond, over the stepped border that the cell
// test leaves in the ground. At 0.012 it lies just above the path surface, so the two do not share
// a plane.
void TinkuliRunnerWorld::build_shores() {
  struct Ellipse {
    double centre_d, along, across, centre_x;
  };
  // The same centres and half axes as the two ellipses in TinkuliRunnerRoute::water(). The band
  // spans 0.93 to 1.08 of them, which on the lake's long axis is from 11.16 to 12.96 m.
  const Ellipse ellipses[2] = {{124.0, 12.0, 9.5, 0.0}, {82.0, 10.0, 4.2, 5.6}};
  MeshData band;
  constexpr int SEGMENTS = 128;
  constexpr double INNER = 0.93, OUTER = 1.08;
  constexpr float HEIGHT = 0.012f;
  for (const Ellipse& e : ellipses) {
    for (int i = 0; i < SEGMENTS; ++i) {
      const double t0 = TAU * i / SEGMENTS, t1 = TAU * (i + 1) / SEGMENTS;
      auto at = [&](double theta, double factor) {
        return route->point(e.centre_d + std::cos(theta) * e.along * factor,
                            e.centre_x + std::sin(theta) * e.across * factor, HEIGHT);
      };
      glm::vec3 corners[4] = {at(t0, INNER), at(t1, INNER), at(t1, OUTER), at(t0, OUTER)};
      glm::vec2 uv[4] = {{0.0f, 0.0f}, {0.3f, 0.0f}, {0.3f, 0.3f}, {0.0f, 0.3f}};
      add_upward_quad(band, corners, uv, true);
    }
  }
  SceneNode* node =
      shape(std::make_shared<Mesh>(std::move(band)), materials["edge"], scenery, glm::vec3(0.0f));
  node->name = "Shores";
  node->cast_shadow = false;
}

void TinkuliRunnerWorld::build_bridge() {
  SceneNode* bridge = scenery->create_child("Bridge");
  MeshData deck;
  constexpr int SLICES = 120;
  constexpr double SLICE = 0.25, STRIP_WIDTH = 0.34;
  for (int j = 0; j < SLICES; ++j) {
    // 120 slices of 0.25 m cover d = 109 to 139, the span of on_log(). Heights come from
    // floor_height(), so the planks drawn are at the height the route reports for the log.
    const double d = 109.0 + SLICE * j;
    const double h0 = TinkuliRunnerRoute::floor_height(d, 0.0),
                 h1 = TinkuliRunnerRoute::floor_height(d + SLICE, 0.0);
    for (int s = 0; s < 5; ++s) {
      // Five strips of 0.34 m at a spacing of 0.352 leave gaps of 12 mm, and together reach from
      // -0.88 to 0.868, inside the log's half width of 0.9.
      const double x0 = -0.88 + 0.352 * s, x1 = x0 + STRIP_WIDTH;
      glm::vec3 corners[4] = {route->point(d, x0, h0), route->point(d, x1, h0),
                              route->point(d + SLICE, x1, h1), route->point(d + SLICE, x0, h1)};
      glm::vec2 uv[4] = {glm::vec2(x0, d) * UV_SCALE, glm::vec2(x1, d) * UV_SCALE,
                         glm::vec2(x1, d + SLICE) * UV_SCALE, glm::vec2(x0, d + SLICE) * UV_SCALE};
      // The slope's own normal is kept here, so the ramps at both ends are shaded differently from
      // the level middle.
      add_upward_quad(deck, corners, uv, false);
    }
  }
  shape(std::make_shared<Mesh>(std::move(deck)), materials["wood_light"], bridge, glm::vec3(0.0f))->name =
      "Deck";

  // Each trunk piece is tilted with the ramp under it and sunk a little below the deck all
  // along its length: a straight piece whose top only touched the deck at its middle came up
  // through the ramps, and tops level with the deck flickered through it.
  auto trunk = std::make_shared<Mesh>(
      MeshGenerators::cylinder(TRUNK_RADIUS_TOP, TRUNK_RADIUS_BOTTOM, TRUNK_PIECE_LENGTH, 12));
  // Tips the upright cylinder so that its top end points along local +z, which basis_at() turns to
  // face back along the path.
  const glm::quat lie_along = glm::angleAxis(glm::half_pi<float>(), glm::vec3(1, 0, 0));
  const double half = TRUNK_PIECE_LENGTH / 2.0;
  for (int k = 0; k < 30; ++k) {
    const double d = 109.5 + k;
    // The rise between the piece's two ends, not the slope at its middle, so the tilt fits the
    // whole length. It is 0 on the level part and about 0.24 halfway up a ramp.
    const double slope =
        (TinkuliRunnerRoute::floor_height(d + half, 0.0) - TinkuliRunnerRoute::floor_height(d - half, 0.0)) /
        TRUNK_PIECE_LENGTH;
    // The highest the piece's top line may stand at its middle so that it stays under the deck.
    double top = TinkuliRunnerRoute::floor_height(d, 0.0);
    for (int i = 0; i <= 8; ++i) {
      const double t = -half + TRUNK_PIECE_LENGTH * i / 8.0;
      // Takes the line of this slope through each of nine points on the deck and keeps the lowest,
      // measured at the middle. Where the ramp sags below a straight line, the whole piece drops
      // to fit.
      top = std::min(top, TinkuliRunnerRoute::floor_height(d + t, 0.0) - slope * t);
    }
    const double radius = std::max(TRUNK_RADIUS_TOP, TRUNK_RADIUS_BOTTOM);
    // A tilted cylinder reaches higher above its axis than its radius, by sqrt(1 + slope * slope):
    // 0.93 becomes about 0.957 at slope 0.24. On the level part the axis is at 0.82 - 0.04 - 0.93
    // = -0.15. The larger radius is used so that the wide end stays under too.
    SceneNode* piece =
        shape(trunk, materials["wood"], bridge,
              route->point(d, 0.0, top - TRUNK_SINK - radius * std::sqrt(1.0 + slope * slope)));
    piece->name = "Trunk";
    // Applied from right to left: lay the piece down, tilt it up the slope about the sideways
    // axis, then turn it to the heading. Turning first would tilt it about the wrong axis.
    piece->rotation = TinkuliRunnerRoute::basis_at(d) *
                      glm::angleAxis(float(std::atan(slope)), glm::vec3(1, 0, 0)) * lie_along;
  }
  auto branch = std::make_shared<Mesh>(MeshGenerators::cylinder(0.06f, 0.17f, 1.0f));
  for (double d : {116.0, 128.0, 134.0}) {
    SceneNode* b = shape(branch, materials["wood"], bridge, route->point(d, 1.0, 0.25));
    b->rotation = TinkuliRunnerRoute::basis_at(d) * glm::angleAxis(-0.95f, glm::vec3(0, 0, -1));
  }
}

// Loads a model on first use and keeps the result under its name. A null result is kept as well,
// so a file that failed to load is not tried again for each tree.
std::shared_ptr<GltfModel> TinkuliRunnerWorld::model(const QString& name) {
  auto found = loaded_models.find(name);
  if (found == loaded_models.end())
    found =
        loaded_models.emplace(name, GltfModel::load(Resources::path(QString(MODEL_FOLDER) + name + ".glb")))
            .first;
  return found->second;
}

SceneNode* TinkuliRunnerWorld::place_model(const QString& name, SceneNode* parent, const glm::vec3& position,
                                           double yaw, double scale, float draw_distance) {
  const std::shared_ptr<GltfModel> near_model = model(name);
  // Callers ignore this null and still add their layout entry, so layout can list a plant that has
  // no node.
  if (!near_model) return nullptr;
  SceneNode* node = parent->create_child(name);
  node->position = position;
  node->rotation = yaw_rotation(yaw);
  node->scale = glm::vec3(float(scale));
  // Beyond the detail distance a model with a fraction of the triangles stands in; its
  // shapes and colours are the same, and the fog softens what little differs.
  const std::shared_ptr<GltfModel> far_model = model(name + QLatin1String(FAR_SUFFIX));
  SceneNode* near_copy = node->add_child(near_model->instantiate());
  if (!far_model) {
    // With no simple copy, the detailed one is drawn over the whole range and keeps its own
    // shadow.
    node->far_limit = draw_distance;
    return node;
  }
  // The two limits meet at the same distance, so one copy takes over exactly where the other
  // stops. Its shadow is off because the simple copy casts one; with both on, each plant would be
  // drawn twice into the shadow map.
  near_copy->far_limit = MODEL_DETAIL_DISTANCE;
  near_copy->cast_shadow = false;
  // The simple copy casts the shadow at every distance: a shadow needs only the outline.
  SceneNode* far_copy = node->add_child(far_model->instantiate());
  far_copy->near_limit = MODEL_DETAIL_DISTANCE;
  far_copy->far_limit = draw_distance;
  far_copy->range_limits_shadow = false;
  return node;
}

void TinkuliRunnerWorld::build_woodland() {
  for (int i = 0; i < 112; ++i) {
    const double d = -10.0 + 2.15 * i;
    const double side = i % 2 == 0 ? -1.0 : 1.0;
    const double x = side * U(6.3, 10.0);
    // A tree that would stand in water is skipped before its yaw and scale are drawn, and so is
    // the far tree that goes with it.
    if (TinkuliRunnerRoute::water(d, x)) continue;
    // Each draw goes into its own variable because C++ does not fix the order in which function
    // arguments are evaluated; drawing inside the call could give different forests on different
    // compilers.
    const double yaw = U() * TAU;
    const double scale = U(0.85, 1.25);
    place_model(TREE_MODELS[i % 5], woodland, route->point(d, x, -0.05), yaw, scale, TREE_DRAW_DISTANCE);
    layout.push_back(Placement{"tree", d, x});
    if (i % 2 == 0) {
      const double far_d = d + U(-3.0, 3.0);
      const double far_x = side * U(13.0, 22.0);
      const double far_scale = U(1.1, 1.65);
      const double far_yaw = U() * TAU;
      place_model(TREE_MODELS[(i + 3) % 5], woodland, route->point(far_d, far_x), far_yaw, far_scale,
                  TREE_DRAW_DISTANCE);
      layout.push_back(Placement{"far_tree", far_d, far_x});
    }
  }
  for (int i = 0; i < 160; ++i) {
    const double d = -8.0 + 1.4 * i;
    const double side = i % 2 == 0 ? -1.0 : 1.0;
    // Between the path edge, which ends at 4.5 m, and the nearest trees at 6.3 m.
    const double x = side * U(4.6, 6.3);
    if (TinkuliRunnerRoute::water(d, x)) continue;
    const double yaw = U() * TAU;
    const double scale = U(0.65, 1.15);
    place_model(i % 3 == 0 ? FERN_MODEL : HAZEL_MODEL, woodland, route->point(d, x, -0.03), yaw, scale,
                BUSH_DRAW_DISTANCE);
    layout.push_back(Placement{"bush", d, x});
  }
}

// Recolours model materials in place through the surfaces that use them. Names without the prefix,
// or with a key missing from the palette, keep the look they were loaded with.
void TinkuliRunnerWorld::apply_woodland_palette() {
  std::set<const Material*> own;
  // The world's own materials are collected first so that the walk leaves them as build_materials
  // set them.
  for (const auto& [key, m] : materials) own.insert(m.get());
  std::set<const Material*> changed;
  scene->visit([&](SceneNode& node) {
    for (MeshSurface& surface : node.surfaces) {
      Material* m = surface.material.get();
      if (!m || m->kind != Material::Kind::Lit || own.count(m) || changed.count(m)) continue;
      // Marked before the name is checked, so a material shared by many surfaces is examined once
      // whether it matches or not.
      changed.insert(m);
      if (!m->name.startsWith(WOODLAND_PREFIX)) continue;
      const QString key = m->name.mid(WOODLAND_PREFIX.size());
      for (const PaletteEntry& entry : WOODLAND_PALETTE) {
        if (key == QLatin1String(entry.key)) {
          m->base_colour = entry.colour;
          m->roughness = 0.94f;
          m->specular = 0.12f;
          break;
        }
      }
    }
  });
}

void TinkuliRunnerWorld::build_ground_details() {
  // Each copy with the d of its spot, for the stretch it is batched with.
  std::vector<std::pair<double, glm::mat4>> petals, centres, blades;
  // 570 spots with a flower on every third give at most 190 flowers of five petals and 1710
  // blades; spots in water make it fewer.
  petals.reserve(190 * 5);
  centres.reserve(190);
  blades.reserve(570 * 3);
  for (int i = 0; i < 570; ++i) {
    const double d = U(-8.0, 221.0);
    const double x = (i % 2 == 0 ? -1.0 : 1.0) * U(4.4, 7.3);
    if (TinkuliRunnerRoute::water(d, x)) continue;
    const glm::vec3 p = route->point(d, x, 0.14);
    if (i % 3 == 0) {
      centres.emplace_back(d, glm::translate(glm::mat4(1.0f), p + glm::vec3(0.0f, 0.12f, 0.0f)));
      for (int j = 0; j < 5; ++j) {
        const float a = float(TAU * j / 5);
        const glm::vec3 at = p + glm::vec3(0.12f * std::cos(a), 0.11f, 0.12f * std::sin(a));
        petals.emplace_back(d,
                            glm::scale(glm::translate(glm::mat4(1.0f), at), glm::vec3(1.05f, 0.6f, 1.05f)));
      }
      layout.push_back(Placement{"flower", d, x});
    }
    for (int b = 0; b < 3; ++b) {
      const double yaw = U() * TAU;
      const double height = U(0.7, 1.7);
      const double across = U(-0.15, 0.15);
      const double along = U(-0.15, 0.15);
      // Turned first, then stretched in world axes, so blades lean in different ways.
      glm::mat4 m = glm::translate(glm::mat4(1.0f), p + glm::vec3(float(across), 0.02f, float(along)));
      m = glm::scale(m, glm::vec3(0.75f, float(height), 1.0f));
      m = m * glm::mat4_cast(yaw_rotation(yaw));
      blades.emplace_back(d, m);
      layout.push_back(Placement{"blade", d, x});
    }
  }
  auto blossom = std::make_shared<Mesh>(MeshGenerators::ellipsoid(0.12f, 0.1f, 8, 4));
  auto blade = std::make_shared<Mesh>(MeshGenerators::prism(0.06f, 0.42f, 0.04f));
  // Each kind is drawn in instanced batches of one stretch of the route each, so that only
  // the stretches in view and near enough are drawn. Flowers and blades are too small to
  // cast a shadow worth its cost.
  SceneNode* details = scenery->create_child("GroundDetails");
  auto batch = [&](const char* name, const std::shared_ptr<Mesh>& mesh, const char* key,
                   const std::vector<std::pair<double, glm::mat4>>& list) {
    std::map<int, std::vector<glm::mat4>> stretches;
    // floor() rather than a plain cast, which rounds towards zero and would merge the stretches on
    // both sides of d = 0. With 16 m stretches d = -3 goes to -1, centred on d = -8, and d = 20
    // goes to 1, centred on 24.
    for (const auto& [d, m] : list) stretches[int(std::floor(d / DETAIL_STRETCH))].push_back(m);
    for (auto& [index, copies] : stretches) {
      const glm::vec3 centre = route->point((index + 0.5) * DETAIL_STRETCH);
      // The copies were placed in world space. Taking off the centre here and giving it to the
      // node below leaves them where they were, but gives each batch a position of its own in the
      // middle of its stretch. It works because the node is neither turned nor scaled.
      for (glm::mat4& m : copies) m[3] -= glm::vec4(centre, 0.0f);
      SceneNode* node = details->create_child(name);
      node->position = centre;
      node->cast_shadow = false;
      node->far_limit = DETAIL_DRAW_DISTANCE;
      node->add_surface(mesh, materials[key]);
      node->set_instances(std::move(copies));
    }
  };
  batch("FlowerPetals", blossom, "flower", petals);
  batch("FlowerCentres", blossom, "flower_yellow", centres);
  batch("GrassBlades", blade, "grass_blade", blades);
}

void TinkuliRunnerWorld::build_reeds() {
  auto reed = std::make_shared<Mesh>(MeshGenerators::cylinder(0.012f, 0.025f, 1.0f));
  SceneNode* reeds = scenery->create_child("Reeds");
  for (int i = 0; i < 40; ++i) {
    const double d = U(72.0, 138.0);
    const double x = U(-9.0, 9.0);
    // Right-hand shores only: water here, dry land 1.2 m to the right.
    if (!TinkuliRunnerRoute::water(d, x) || TinkuliRunnerRoute::water(d, x + 1.2)) continue;
    for (int j = 0; j < 4; ++j) {
      const double h = U(0.5, 1.0);
      // The unit cylinder is stretched about its middle, so the middle rises with the height to
      // keep the foot at -0.1: a reed of 0.8 m is centred at 0.3 and ends at 0.7.
      shape(reed, materials["reeds"], reeds, route->point(d + 0.12 * j, x, h / 2 - 0.1),
            glm::vec3(1.0f, float(h), 1.0f));
    }
    layout.push_back(Placement{"reed", d, x});
  }
}

// Adds a leaf or a seed to the tree and to the pickups list. The y passed in is the resting
// height; animate() swings around the stored value, so it must not be overwritten with the current
// one.
SceneNode* TinkuliRunnerWorld::add_pickup(double d, double x, double y, bool seed) {
  if (!pickup_mesh) {
    pickup_mesh =
        std::make_shared<Mesh>(MeshGenerators::fan({0.0f, 0.02f, -0.07f}, LEAF_OUTLINE, {0.0f, 0.0f, -1.0f}));
    // A flat leaf must show from both sides as it turns.
    for (const char* key : {"leaf", "seed", "outline"}) materials[key]->double_sided = true;
  }
  SceneNode* group = game_objects->create_child(seed ? "Seed" : "Leaf");
  group->position = route->point(d, x, y);
  group->rotation = yaw_rotation(-TinkuliRunnerRoute::heading(d));
  SceneNode* body = shape(pickup_mesh, materials[seed ? "seed" : "leaf"], group, glm::vec3(0.0f),
                          glm::vec3(seed ? 1.4f : 1.0f));
  // A child of the body, so it takes on the seed's 1.4 scale and ends up 1.16 * 1.4 = 1.624 times
  // the plain leaf.
  shape(pickup_mesh, materials["outline"], body, glm::vec3(0.0f, 0.0f, 0.01f), glm::vec3(1.16f));
  if (seed) {
    // Created with the first seed and shared by the later ones; build() clears the map that holds
    // it.
    auto& halo = meshes["halo"];
    if (!halo) halo = std::make_shared<Mesh>(MeshGenerators::ring(0.52f, 0.55f, 24, 5));
    SceneNode* ring = shape(halo, materials["seed"], group, glm::vec3(0.0f));
    // The ring is made lying flat, as the ripples use it; a quarter turn stands it upright across
    // the path.
    ring->rotation = glm::angleAxis(glm::half_pi<float>(), glm::vec3(1, 0, 0));
  }
  pickups.push_back(Pickup{group, d, x, y, seed, false});
  return group;
}

void TinkuliRunnerWorld::build_game_objects() {
  auto rock = std::make_shared<Mesh>(MeshGenerators::ellipsoid(0.7f, 1.1f, 8, 4));
  const struct {
    double d;
    int lane;
  } rocks[4] = {{24.0, 0}, {67.0, -1}, {97.0, 1}, {178.0, 1}};
  for (const auto& r : rocks) {
    // Lanes -1, 0 and 1 become x = -2.1, 0 and 2.1.
    const double x = r.lane * TinkuliRunnerRoute::LANE_WIDTH;
    SceneNode* node =
        shape(rock, materials["rock"], game_objects, route->point(r.d, x, 0.4), glm::vec3(1.1f, 1.0f, 0.9f));
    node->name = "Rock";
    node->rotation = yaw_rotation(U() * TAU);
    obstacles.push_back(Obstacle{"rock", r.d, x, false});
  }

  SceneNode* arch = game_objects->create_child("RootArch");
  arch->position = route->point(161.0);
  arch->rotation = TinkuliRunnerRoute::basis_at(161.0);
  // Low: the root's underside at about 0.85 m, under the head of a fox that runs upright
  // (about 1 m) and over one that ducks, so that it reads as a place to duck.
  auto post = std::make_shared<Mesh>(MeshGenerators::cylinder(0.23f, 0.4f, 1.25f));
  // Given in the arch's own space, where x runs across the path, so the posts need no route
  // lookup. They stand 1.05 m to each side and frame the middle lane.
  shape(post, materials["wood"], arch, glm::vec3(-1.05f, 0.45f, 0.0f));
  shape(post, materials["wood"], arch, glm::vec3(1.05f, 0.45f, 0.0f));
  SceneNode* bar = shape(std::make_shared<Mesh>(MeshGenerators::cylinder(0.29f, 0.36f, 2.4f)),
                         materials["wood"], arch, glm::vec3(0.0f, 1.18f, 0.0f));
  // Lays the bar across the path, its thinner end to the right.
  bar->rotation = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 0, -1));
  obstacles.push_back(Obstacle{"arch", 161.0, 0.0, false});

  for (int k = 0; k < LEAF_COUNT; ++k) {
    const double d = 7.0 + 3.8 * k;
    // The leaves lead left, then right for the stream, then along the middle where the log is,
    // then left again.
    const int lane = d < 30.0 ? -1 : d < 70.0 ? 1 : d < 145.0 ? 0 : -1;
    const double x = lane * TinkuliRunnerRoute::LANE_WIDTH;
    const bool over_stream = std::abs(d - 45.0) < 4.0;
    if (TinkuliRunnerRoute::water(d, x) && !TinkuliRunnerRoute::on_log(d, x) && std::abs(d - 45.0) > 4.0)
      continue;
    // Leaves over the stream float higher: they are reached by jumping.
    const double y = std::max(0.0, TinkuliRunnerRoute::floor_height(d, x)) + 1.0 + (over_stream ? 0.8 : 0.0);
    add_pickup(d, x, y, false);
  }
  // The three seeds are in the lanes that the leaf rule above gives for the same distances: right,
  // middle and left.
  add_pickup(35.0, 2.1, 1.25, true);
  add_pickup(102.0, 0.0, 1.25, true);
  add_pickup(188.0, -2.1, 1.25, true);

  SceneNode* gate = game_objects->create_child("FinishGate");
  auto pole = std::make_shared<Mesh>(MeshGenerators::cylinder(0.07f, 0.11f, 3.8f));
  // The gate node is not turned; each part gets its place from the route, and the banner its
  // rotation separately. A pole of 3.8 m centred at 1.9 stands on the ground.
  shape(pole, materials["wood_light"], gate, route->point(200.0, -3.2, 1.9));
  shape(pole, materials["wood_light"], gate, route->point(200.0, 3.2, 1.9));
  SceneNode* banner = shape(std::make_shared<Mesh>(MeshGenerators::box(6.5f, 0.65f, 0.08f)),
                            materials["outline"], gate, route->point(200.0, 0.0, 3.4));
  banner->rotation = TinkuliRunnerRoute::basis_at(200.0);
}

void TinkuliRunnerWorld::build_motes() {
  auto speck = std::make_shared<Mesh>(MeshGenerators::ellipsoid(0.035f, 0.07f, 6, 3));
  auto glow = Material::unshaded(hex_colour("f7efb2"));
  glow->name = "mote";
  SceneNode* group = scene->create_child("Motes");
  for (int i = 0; i < 18; ++i) {
    Mote mote;
    mote.phase = U() * TAU;
    // How far ahead of the runner the mote floats, not a place on the route: animate() adds the
    // current distance to it.
    mote.d = U(0.0, 28.0);
    mote.x = U(-5.0, 5.0);
    mote.node = shape(speck, glow, group, glm::vec3(0.0f));
    mote.node->cast_shadow = false;
    motes.push_back(mote);
  }
}

// Poses are worked out afresh from the total time, not added to the previous frame, so uneven
// frame times cause no drift. It needs the route that build() stores.
void TinkuliRunnerWorld::animate(double delta, double distance) {
  time += delta;
  const double t = time;
  for (int i = 0; i < int(pickups.size()); ++i) {
    Pickup& p = pickups[i];
    // A collected pickup stays where it was last drawn until reset_pickups() clears the flag.
    if (p.collected) continue;
    // Swings 0.12 m up and down. The index shifts the phase, so neighbours rise one after another
    // instead of together.
    const double height = p.y + 0.12 * std::sin(2.5 * t + 0.7 * i);
    p.node->position = route->point(p.d, p.x, height);
    // The leaf sways up to 0.55 rad, about 32 degrees, to each side of the path's heading instead
    // of spinning round.
    p.node->rotation = yaw_rotation(-TinkuliRunnerRoute::heading(p.d) + 0.55 * std::sin(1.9 * t + i));
  }
  for (int i = 0; i < int(ripples.size()); ++i) {
    // Runs between 0.6 and 1.1, so the 0.3 m ring breathes between 0.18 and 0.33 m.
    const float pulse = float(0.85 + 0.25 * std::sin(1.4 * t + i));
    ripples[i]->scale = glm::vec3(pulse, 0.2f, pulse);
  }
  // The cloud travels with the runner, up to 28 m ahead, drifting 1 m to each side and between 0.4
  // and 1.8 m in height.
  for (Mote& m : motes)
    m.node->position = route->point(distance + m.d, m.x + std::sin(0.35 * t + m.phase),
                                    1.1 + 0.7 * std::sin(0.9 * t + m.phase));
}

// Readies the same scene for another run without rebuilding it; obstacles are cleared too, despite
// the name. The clock keeps running, so the swaying continues without a jump.
void TinkuliRunnerWorld::reset_pickups() {
  for (Pickup& p : pickups) {
    p.collected = false;
    p.node->visible = true;
  }
  for (Obstacle& o : obstacles) o.hit = false;
}
