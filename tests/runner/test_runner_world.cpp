/*
 * Builds the runner's forest through TinkuliRunnerWorld and checks the result against
 * TinkuliRunnerRoute, which supplies positions, floor heights and water. One route and one built
 * world are shared by the test functions, which read them without changing them; tests that
 * animate, collect or rebuild make a world of their own. Most checks walk the world's lists
 * (placements, ground cells, pickups) and compare them with the route's functions or with fixed
 * numbers. Others find scene nodes by name and measure their meshes, so those names are part of
 * what the tests hold fixed.
 */
#include <QtTest>

#include <cmath>

#include "runner/tinkuli_runner_route.h"
#include "runner/tinkuli_runner_world.h"

namespace {

// Everything that is drawn, and where: node transforms, instance transforms, mesh sizes.
QByteArray fingerprint(SceneNode& root) {
  // The bytes are appended in the order visit() reaches the nodes, so the same nodes in another
  // order give another fingerprint. Matrices go in as raw bytes, which makes the comparison exact
  // to the bit, with no tolerance. A mesh enters by its vertex count and material name, not by its
  // vertex positions.
  QByteArray bytes;
  root.visit([&](SceneNode& node) {
    const glm::mat4 m = node.world_transform();
    bytes.append(reinterpret_cast<const char*>(&m), sizeof(m));
    for (const glm::mat4& instance : node.instances())
      bytes.append(reinterpret_cast<const char*>(&instance), sizeof(instance));
    for (const MeshSurface& s : node.surfaces) {
      const int vertices = s.mesh->data().vertex_count();
      bytes.append(reinterpret_cast<const char*>(&vertices), sizeof(vertices));
      bytes.append(s.material->name.toUtf8());
    }
  });
  return bytes;
}

}  // namespace

class TestRunnerWorld : public QObject {
  Q_OBJECT

  TinkuliRunnerRoute route;
  TinkuliRunnerWorld world;

 private slots:
  // QtTest calls initTestCase once before the test functions, so the costly build is paid once.
  // Tests that use this world must leave it untouched: the pickup test, for one, expects nothing
  // in it to be collected yet.
  void initTestCase() { world.build(route); }

  void two_builds_give_the_same_forest() {
    TinkuliRunnerWorld other;
    other.build(route);
    // Sizes are compared first because the loop indexes both lists by the same i.
    QCOMPARE(other.placements().size(), world.placements().size());
    for (size_t i = 0; i < world.placements().size(); ++i) {
      QCOMPARE(other.placements()[i].kind, world.placements()[i].kind);
      QCOMPARE(other.placements()[i].d, world.placements()[i].d);
      QCOMPARE(other.placements()[i].x, world.placements()[i].x);
    }
    QVERIFY(fingerprint(*other.root()) == fingerprint(*world.root()));
    // A second build of the same object starts again from the seed.
    other.build(route);
    QVERIFY(fingerprint(*other.root()) == fingerprint(*world.root()));
  }

  void every_woodland_model_is_placed() {
    // Seven models and their simpler copies for the distance.
    QCOMPARE(int(world.models().size()), 14);
    for (const auto& [name, model] : world.models()) QVERIFY2(model, qPrintable(name + " could not be read"));
    int trees = 0, far_trees = 0, bushes = 0;
    for (const auto& p : world.placements()) {
      // A comparison adds 0 or 1, so one pass counts the three kinds.
      trees += p.kind == "tree";
      far_trees += p.kind == "far_tree";
      bushes += p.kind == "bush";
    }
    QVERIFY(trees > 90 && trees <= 112);
    QVERIFY(far_trees > 45 && far_trees <= 56);
    QVERIFY(bushes > 130 && bushes <= 160);
  }

  void no_ground_cell_lies_in_water() {
    int in_water = 0;
    // A cell is 0.75 m square and stored by its lower corner; adding 0.375 samples the water at
    // its centre, so a cell is wet or dry as a whole.
    for (const auto& cell : world.ground_cells())
      in_water += TinkuliRunnerRoute::water(cell.d + 0.375, cell.x + 0.375);
    QCOMPARE(in_water, 0);
    // The cells that stayed are the grid less exactly the wet ones.
    int dry = 0;
    // The full grid has 352 rows from d -18 and 68 columns from x -25.5, so it spans d -18 to 246
    // and x -25.5 to 25.5. Row 84, for example, starts at -18 + 63 = 45. These numbers must match
    // the world's own grid, or the count of dry cells differs.
    for (int r = 0; r < 352; ++r)
      for (int c = 0; c < 68; ++c)
        dry += !TinkuliRunnerRoute::water(-18 + 0.75 * r + 0.375, -25.5 + 0.75 * c + 0.375);
    QCOMPARE(int(world.ground_cells().size()), dry);
  }

  // The ground is drawn as long quads, a run of cells each: every surface covers exactly the
  // area of its cells, no more (over the water) and no less (holes).
  void each_ground_surface_covers_exactly_its_cells() {
    // Area summed per surface; the index is cell.surface and must follow the order of names below:
    // 0 path, 1 path edge, 2 grass.
    double cells[3] = {0.0, 0.0, 0.0};
    for (const auto& cell : world.ground_cells()) {
      // The corners go through route.point, so the area is that of the cell as laid along the
      // route, not a flat 0.75 x 0.75. The quad is split along a-c and each half's area is half
      // the length of a cross product.
      const glm::vec3 a = route.point(cell.d, cell.x), b = route.point(cell.d, cell.x + 0.75),
                      c = route.point(cell.d + 0.75, cell.x + 0.75), d = route.point(cell.d + 0.75, cell.x);
      cells[cell.surface] +=
          0.5 * glm::length(glm::cross(b - a, c - a)) + 0.5 * glm::length(glm::cross(c - a, d - a));
    }
    const char* names[3] = {"Path", "PathEdge", "Grass"};
    for (int i = 0; i < 3; ++i) {
      SceneNode* node = world.root()->find(names[i]);
      QVERIFY(node && node->surfaces.size() == 1);
      const MeshData& mesh = node->surfaces[0].mesh->data();
      double drawn = 0.0;
      // Three indices make a triangle. Testing t + 2 against the size avoids subtracting from an
      // unsigned size, which would wrap round on an empty mesh.
      for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const glm::vec3 p = mesh.positions[mesh.indices[t]], q = mesh.positions[mesh.indices[t + 1]],
                        r = mesh.positions[mesh.indices[t + 2]];
        drawn += 0.5 * glm::length(glm::cross(q - p, r - p));
      }
      // The tolerance is a thousandth of the expected area. Because the comparison is strict, a
      // surface with no cells at all fails too.
      QVERIFY2(std::abs(drawn - cells[i]) < 1e-3 * cells[i],
               qPrintable(QString("%1: %2 drawn, %3 in cells").arg(names[i]).arg(drawn).arg(cells[i])));
      // Far fewer triangles than two a cell.
      QVERIFY(mesh.triangle_count() * 10 < int(world.ground_cells().size()));
    }
  }

  // QtTest pairs this table with the test of the same name without _data and runs that test once
  // per row.
  void the_stream_cuts_the_whole_width_and_the_lakes_only_their_ellipses_data() {
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("ground");
    QTest::newRow("stream on the path") << 45.0 << 0.0 << false;
    QTest::newRow("stream at the left edge of the world") << 45.0 << -25.0 << false;
    QTest::newRow("stream at the right edge of the world") << 44.0 << 25.0 << false;
    QTest::newRow("beside the lake") << 124.0 << -15.0 << true;
    QTest::newRow("in the lake") << 124.0 << 5.0 << false;
    QTest::newRow("left of the pond") << 82.0 << -3.0 << true;
    QTest::newRow("in the pond") << 82.0 << 6.0 << false;
    QTest::newRow("far right of the pond") << 82.0 << 15.0 << true;
  }

  void the_stream_cuts_the_whole_width_and_the_lakes_only_their_ellipses() {
    QFETCH(double, d);
    QFETCH(double, x);
    QFETCH(bool, ground);
    // A cell owns its lower edges but not its upper ones, so a point on a border belongs to one
    // cell. The row at d 44, x 25 falls in the cell starting at d 43.5, x 24.75, and passes when
    // that cell is absent.
    bool found = false;
    for (const auto& cell : world.ground_cells())
      found |= d >= cell.d && d < cell.d + 0.75 && x >= cell.x && x < cell.x + 0.75;
    QCOMPARE(found, ground);
  }

  void nothing_that_grows_stands_in_water() {
    for (const auto& p : world.placements()) {
      if (p.kind == "far_tree") continue;  // far trees stand where they fall, beyond the water
      const bool wet = TinkuliRunnerRoute::water(p.d, p.x);
      if (p.kind == "lily") {
        QVERIFY2(wet && std::abs(p.x) >= 1.2, "a lily pad on dry land or on the path");
      } else if (p.kind == "reed") {
        // A reed stands in water with dry ground 1.2 m to its right, which places it near a shore
        // on that side.
        QVERIFY2(wet && !TinkuliRunnerRoute::water(p.d, p.x + 1.2), "reeds away from a right-hand shore");
      } else {
        QVERIFY2(!wet, qPrintable(QString("%1 in water at d %2, x %3").arg(p.kind).arg(p.d).arg(p.x)));
      }
    }
  }

  void forty_nine_leaves_and_three_seeds_wait_along_the_run() {
    int leaves = 0, seeds = 0;
    // Starts below any d on the route, so the first leaf passes the strictly rising check.
    double last_d = -1e9;
    for (const auto& p : world.pickups) {
      if (p.seed) {
        ++seeds;
      } else {
        QCOMPARE(seeds, 0);  // leaves first, in route order, then the seeds
        QVERIFY(p.d > last_d);
        last_d = p.d;
        ++leaves;
      }
      QVERIFY(!p.collected);
      QVERIFY(p.node && p.node->visible);
    }
    QCOMPARE(leaves, 49);
    QCOMPARE(seeds, 3);
    QCOMPARE(world.obstacles.size(), size_t(5));
    QCOMPARE(world.obstacles.back().kind, QString("arch"));
    QCOMPARE(world.motes.size(), size_t(18));
  }

  // In these rows the left lane is x -2.1, the middle 0 and the right 2.1. The ramp row takes its
  // height from floor_height, so it follows the ramp's shape, while the others state theirs
  // outright.
  void leaves_float_at_their_heights_data() {
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("first leaf on the left lane") << 7.0 << -2.1 << 1.0;
    QTest::newRow("before the stream, jumped for") << 41.2 << 2.1 << 1.8;
    QTest::newRow("over the stream") << 45.0 << 2.1 << 1.8;
    QTest::newRow("after the stream") << 48.8 << 2.1 << 1.8;
    QTest::newRow("past the stream, back down") << 52.6 << 2.1 << 1.0;
    QTest::newRow("on the trunk top") << 117.2 << 0.0 << 1.82;
    QTest::newRow("on the trunk's ramp")
        << 109.6 << 0.0 << 1.0 + TinkuliRunnerRoute::floor_height(109.6, 0.0);
    QTest::newRow("last leaf, left lane") << 189.4 << -2.1 << 1.0;
    QTest::newRow("seed on the right") << 35.0 << 2.1 << 1.25;
    QTest::newRow("seed in the middle") << 102.0 << 0.0 << 1.25;
    QTest::newRow("seed on the left") << 188.0 << -2.1 << 1.25;
  }

  void leaves_float_at_their_heights() {
    QFETCH(double, d);
    QFETCH(double, x);
    QFETCH(double, y);
    // Pickups are looked up by place rather than index; a null result stops the test before the
    // height is read.
    const TinkuliRunnerWorld::Pickup* found = nullptr;
    for (const auto& p : world.pickups)
      if (std::abs(p.d - d) < 1e-6 && std::abs(p.x - x) < 1e-6) found = &p;
    QVERIFY2(found, "no pickup there");
    QVERIFY2(std::abs(found->y - y) < 1e-6, qPrintable(QString::number(found->y)));
  }

  void the_trunk_stays_under_the_deck_on_the_ramps_and_across_the_lake() {
    // The deck is 1.76 m wide; the trunk's top must neither show through it (dark teeth on
    // the ramps) nor hang so low that the deck floats over nothing.
    constexpr double DECK_HALF_WIDTH = 0.88;
    SceneNode* bridge = world.root()->find("Bridge");
    QVERIFY(bridge);
    // Counted so that a renamed node cannot make the loop pass by checking nothing.
    int pieces = 0;
    for (const auto& child : bridge->children()) {
      if (child->name != "Trunk") continue;
      ++pieces;
      const glm::mat4 m = child->world_transform();
      const glm::vec3 centre = child->world_position();
      // The piece's place along the route: the route point nearest to its centre.
      double d = 109.0, best = 1e9;
      for (double t = 108.0; t <= 140.0; t += 0.01) {
        const glm::vec3 p = route.point(t, 0.0, 0.0);
        // The distance is horizontal, x and z alone, since the trunk lies lower than the route
        // point it is matched to.
        const double gap = glm::length(glm::vec2(p.x - centre.x, p.z - centre.z));
        if (gap < best) best = gap, d = t;
      }
      const glm::vec3 origin = route.point(d, 0.0, 0.0);
      // In the route's local frame forward is -Z and right is +X.
      const glm::vec3 forward = TinkuliRunnerRoute::basis_at(d) * glm::vec3(0, 0, -1);
      const glm::vec3 right = TinkuliRunnerRoute::basis_at(d) * glm::vec3(1, 0, 0);
      double highest_gap = 1e9;  // the least depth of the top under the deck
      // The side of the piece is made of straight lines from one end ring to the other; the
      // ramp curves, so each line is followed, not only its ends.
      const std::vector<glm::vec3>& positions = child->surfaces.front().mesh->data().positions;
      // Side vertices come in pairs, v on one end ring and v + 1 on the other. Twelve segments
      // need 13 pairs because the first is repeated to close the ring, so the side takes the first
      // 26 vertices.
      const size_t side_vertices = 2 * (12 + 1);  // 12 segments; the caps' vertices follow
      for (size_t v = 0; v + 1 < std::min(positions.size(), side_vertices); v += 2)
        for (int i = 0; i <= 10; ++i) {
          // Eleven samples along the line, both ends included, moved into world space before they
          // are measured.
          const glm::vec3 local = glm::mix(positions[v], positions[v + 1], i / 10.0f);
          const glm::vec3 p = glm::vec3(m * glm::vec4(local, 1.0f));
          const double along = d + glm::dot(p - origin, forward), across = glm::dot(p - origin, right);
          // Samples outside the deck's width or beyond its ends have no deck above them and are
          // skipped.
          if (std::abs(across) > DECK_HALF_WIDTH || along < 109.0 || along > 139.0) continue;
          // Positive when the trunk is below the deck. With the deck at 0.82 and the trunk at 0.75
          // the depth is 0.07, inside both the 0.01 and 0.12 limits.
          const double depth = TinkuliRunnerRoute::floor_height(along, 0.0) - p.y;
          QVERIFY2(depth > 0.01, qPrintable(QString("the trunk at d %1 comes %2 m through the deck at d %3")
                                                .arg(d)
                                                .arg(-depth)
                                                .arg(along)));
          highest_gap = std::min(highest_gap, depth);
        }
      // If no sample of a piece fell under the deck, highest_gap is still 1e9 and the piece fails
      // here.
      QVERIFY2(highest_gap < 0.12,
               qPrintable(QString("the trunk at d %1 hangs %2 m under the deck").arg(d).arg(highest_gap)));
    }
    QCOMPARE(pieces, 30);
  }

  void the_woodland_palette_recolours_models_but_not_the_worlds_own_materials() {
    const auto oak = world.models().at("Tree_Oak_D");
    const auto deep = oak->material("MAT_Woodland_LeafDeep");
    QVERIFY(deep);
    QVERIFY(glm::length(deep->base_colour - glm::vec3(0.07f, 0.24f, 0.14f)) < 1e-6f);
    QCOMPARE(deep->roughness, 0.94f);
    QCOMPARE(deep->specular, 0.12f);
    const auto birch = world.models().at("Tree_Birch_C")->material("MAT_Woodland_Birch");
    QVERIFY(birch && glm::length(birch->base_colour - glm::vec3(0.88f, 0.86f, 0.72f)) < 1e-6f);
    // The world's own wood keeps its colour and roughness.
    const auto wood = world.materials.at("wood");
    // The colour is written as bytes and scaled to 0..1: 0x6d is 109, and 109 / 255 is about
    // 0.427.
    QVERIFY(glm::length(wood->base_colour - glm::vec3(0x6d, 0x42, 0x25) / 255.0f) < 1e-6f);
    QCOMPARE(wood->roughness, 0.92f);
    QVERIFY(world.materials.at("leaf")->double_sided);
    QVERIFY(world.materials.at("outline")->double_sided);
    QVERIFY(!world.materials.at("wood")->double_sided);
  }

  void collected_pickups_stay_still_and_reset_brings_them_back() {
    // A world of its own, because this test collects, hits and animates.
    TinkuliRunnerWorld run;
    run.build(route);
    run.animate(0.4, 10.0);
    auto& taken = run.pickups[3];
    taken.collected = true;
    taken.node->visible = false;
    run.obstacles[0].hit = true;
    // Copies, not references, so they keep the values from before the next animate.
    const glm::vec3 held = taken.node->position;
    const glm::quat held_turn = taken.node->rotation;
    const glm::vec3 other = run.pickups[4].node->position;
    run.animate(0.3, 12.0);
    QVERIFY(taken.node->position == held);
    QVERIFY(taken.node->rotation == held_turn);
    QVERIFY(run.pickups[4].node->position != other);  // the others keep bobbing

    run.reset_pickups();
    for (const auto& p : run.pickups) QVERIFY(!p.collected && p.node->visible);
    for (const auto& o : run.obstacles) QVERIFY(!o.hit);
    run.animate(0.3, 12.0);
    QVERIFY(taken.node->position != held);
    // The index must be that of the pickup taken above, since it shifts the phase of the bobbing.
    // At t = 1.0 the angle would be 2.5 + 2.1 = 4.6, whose sine is about -0.99, so the pickup
    // would float about 0.12 m below its resting height.
    const double i = 3, t = run.time;
    const glm::vec3 expected = route.point(taken.d, taken.x, taken.y + 0.12 * std::sin(2.5 * t + 0.7 * i));
    QVERIFY(glm::length(taken.node->position - expected) < 1e-5f);
  }

  void motes_drift_ahead_of_the_fox() {
    TinkuliRunnerWorld run;
    run.build(route);
    run.animate(1.0, 150.0);
    for (const auto& m : run.motes) {
      const double t = run.time;
      // A mote's d is an offset from the distance given to animate, so here they lie from 150 up
      // to 178. They sway up to 1 m either side of their x and float between 0.4 and 1.8 m.
      const glm::vec3 expected = route.point(150.0 + m.d, m.x + std::sin(0.35 * t + m.phase),
                                             1.1 + 0.7 * std::sin(0.9 * t + m.phase));
      QVERIFY(glm::length(m.node->position - expected) < 1e-4f);
      QVERIFY(m.d >= 0.0 && m.d < 28.0);
      QVERIFY(!m.node->cast_shadow);
    }
  }
};

// The moc output is included below because the Q_OBJECT class is declared in this source rather
// than in a header.
QTEST_MAIN(TestRunnerWorld)
#include "test_runner_world.moc"
