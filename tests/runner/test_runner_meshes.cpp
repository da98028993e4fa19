/*
 * Checks the generated shapes by their numbers alone, without drawing them: vertex and index
 * counts, size, unit normals and winding. The table test runs the same checks over each basic
 * shape, with triangles_facing_away and extent as measuring tools; the fan and the merging of
 * meshes have tests of their own, which also look at single vertices.
 */
#include <QtTest>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "runner/gl/mesh_generators.h"

namespace {

// Every non-degenerate triangle must wind counter-clockwise around its vertices' normals,
// or back-face culling would hide the outside of the shape.
int triangles_facing_away(const MeshData& mesh) {
  int wrong = 0;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const glm::vec3& a = mesh.positions[mesh.indices[t]];
    const glm::vec3& b = mesh.positions[mesh.indices[t + 1]];
    const glm::vec3& c = mesh.positions[mesh.indices[t + 2]];
    // With counter-clockwise winding this cross product points out of the front of the triangle;
    // its length is twice the area.
    const glm::vec3 face = glm::cross(b - a, c - a);
    // Triangles squeezed to a line or point, as at the poles of an ellipsoid, have no direction to
    // compare.
    if (glm::length(face) < 1e-7f) continue;
    const glm::vec3 normal =
        mesh.normals[mesh.indices[t]] + mesh.normals[mesh.indices[t + 1]] + mesh.normals[mesh.indices[t + 2]];
    // Just the sign matters, so the three normals are summed without averaging. A normal at right
    // angles to the face counts as wrong too.
    if (glm::dot(face, normal) <= 0.0f) ++wrong;
  }
  return wrong;
}

glm::vec3 extent(const MeshData& mesh) {
  // The limits start inside out, so the first vertex replaces both. A mesh without vertices would
  // give a negative extent.
  glm::vec3 low(1e9f), high(-1e9f);
  for (const glm::vec3& p : mesh.positions) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  return high - low;
}

}  // namespace

// Lets a MeshData travel in a QVariant, which the test table needs for its mesh column. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(MeshData)

class TestRunnerMeshes : public QObject {
  Q_OBJECT

 private slots:
  void shape_helpers_build_the_asked_shapes_data() {
    QTest::addColumn<MeshData>("mesh");
    QTest::addColumn<int>("vertices");
    QTest::addColumn<int>("indices");
    QTest::addColumn<QVector3D>("size");
    // Eight segments and four bands need 9 * 5 = 45 vertices, since the seam column is stored
    // twice, and 8 * 4 quads of six indices. The first size is a radius, the second the full
    // height.
    QTest::newRow("ellipsoid of a rock")
        << MeshGenerators::ellipsoid(0.7f, 1.1f, 8, 4) << 9 * 5 << 8 * 4 * 6 << QVector3D(1.4f, 1.1f, 1.4f);
    QTest::newRow("ellipsoid of a mote") << MeshGenerators::ellipsoid(0.035f, 0.07f, 6, 3) << 7 * 4
                                         << 6 * 3 * 6 << QVector3D(0.07f, 0.07f, 0.07f);
    // The side has two rows of 13 vertices; each cap adds a centre and 13 rim points of its own,
    // because its normals differ from the side's. That makes 26 + 28 = 54.
    QTest::newRow("cylinder of the trunk")
        << MeshGenerators::cylinder(0.91f, 0.93f, 1.06f, 12) << 13 * 2 + 2 * 14 << 12 * 6 + 2 * 12 * 3
        << QVector3D(1.86f, 1.06f, 1.86f);
    // A top radius of zero still produces the top cap, so the counts follow the same formula as
    // for the trunk.
    QTest::newRow("cone without a top") << MeshGenerators::cylinder(0.0f, 1.0f, 2.0f, 9) << 10 * 2 + 2 * 11
                                        << 9 * 6 + 2 * 9 * 3 << QVector3D(2.0f, 2.0f, 2.0f);
    // The arguments are inner and outer radius: the width is 2 * 0.315 and the height their
    // difference, 0.015.
    QTest::newRow("ring of a ripple") << MeshGenerators::ring(0.3f, 0.315f, 20, 5) << 21 * 6 << 20 * 5 * 6
                                      << QVector3D(0.63f, 0.015f, 0.63f);
    // Two triangles and three quads with vertices of their own give 6 + 12 = 18 vertices and 6 +
    // 18 = 24 indices.
    QTest::newRow("prism of a grass blade")
        << MeshGenerators::prism(0.06f, 0.42f, 0.04f) << 18 << 24 << QVector3D(0.06f, 0.42f, 0.04f);
    QTest::newRow("box of the banner")
        << MeshGenerators::box(6.5f, 0.65f, 0.08f) << 24 << 36 << QVector3D(6.5f, 0.65f, 0.08f);
    QTest::newRow("shadow quad") << MeshGenerators::plane(2.4f, 3.5f) << 4 << 6
                                 << QVector3D(2.4f, 0.0f, 3.5f);
  }

  void shape_helpers_build_the_asked_shapes() {
    QFETCH(MeshData, mesh);
    QFETCH(int, vertices);
    QFETCH(int, indices);
    QFETCH(QVector3D, size);
    QCOMPARE(mesh.vertex_count(), vertices);
    QCOMPARE(int(mesh.indices.size()), indices);
    QCOMPARE(int(mesh.normals.size()), vertices);
    QCOMPARE(int(mesh.uvs.size()), vertices);
    for (uint32_t index : mesh.indices) QVERIFY(index < uint32_t(vertices));
    for (const glm::vec3& n : mesh.normals)
      QVERIFY2(std::abs(glm::length(n) - 1.0f) < 1e-4f, "normal not of unit length");
    // Heights are exact; across, few segments cut a little inside the round outline.
    const glm::vec3 e = extent(mesh);
    const QString measured = QString("extent %1 x %2 x %3").arg(e.x).arg(e.y).arg(e.z);
    QVERIFY2(std::abs(e.y - size.y()) < 1e-3f, qPrintable(measured));
    // The lower bound is loose for coarse shapes: a hexagon, for example, is just 0.866 of its
    // circle's diameter across the flats.
    QVERIFY2(e.x <= size.x() + 1e-3f && e.x >= 0.7f * size.x(), qPrintable(measured));
    QVERIFY2(e.z <= size.z() + 1e-3f && e.z >= 0.7f * size.z(), qPrintable(measured));
    QCOMPARE(triangles_facing_away(mesh), 0);
  }

  void the_leaf_fan_closes_its_outline_and_faces_forward() {
    const std::vector<glm::vec3> outline = {{0, -0.34f, 0},    {-0.19f, -0.08f, 0}, {-0.18f, 0.15f, 0},
                                            {0.02f, 0.38f, 0}, {0.19f, 0.1f, 0},    {0.16f, -0.14f, 0}};
    // The centre becomes vertex 0 and the outline follows as 1 to 6. The centre lies 0.07 off the
    // outline's plane, yet every vertex keeps the one normal given.
    const MeshData leaf = MeshGenerators::fan({0, 0.02f, -0.07f}, outline, {0, 0, -1});
    QCOMPARE(leaf.vertex_count(), 7);
    QCOMPARE(leaf.triangle_count(), 6);
    // The last triangle runs from the last outline point back to the first.
    QCOMPARE(leaf.indices[15], 0u);
    QCOMPARE(leaf.indices[16], 6u);
    QCOMPARE(leaf.indices[17], 1u);
    for (const glm::vec3& n : leaf.normals) QVERIFY(n == glm::vec3(0, 0, -1));
    QCOMPARE(triangles_facing_away(leaf), 0);
  }

  void merging_moves_positions_and_turns_normals() {
    MeshData merged = MeshGenerators::box(1, 1, 1);
    const int first = merged.vertex_count();
    const glm::mat4 lift = glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(0, 5, 0)),
                                       glm::radians(90.0f), glm::vec3(0, 0, 1));
    // The matrix acts from the right: stretch first, then the quarter turn, then the lift.
    merged.append(MeshGenerators::plane(2, 2), glm::scale(lift, glm::vec3(3.0f, 1.0f, 1.0f)));
    QCOMPARE(merged.vertex_count(), first + 4);
    QCOMPARE(merged.triangle_count(), 12 + 2);
    // Appended indices have to be shifted by the 24 vertices of the box, or the plane's triangles
    // would use the box's corners.
    QVERIFY(merged.indices.back() >= uint32_t(first));
    // The plane faced up; turned a quarter about z it faces -x, still of unit length.
    const glm::vec3 n = merged.normals[first];
    QVERIFY2(glm::length(n - glm::vec3(-1, 0, 0)) < 1e-4f,
             qPrintable(QString("%1 %2 %3").arg(n.x).arg(n.y).arg(n.z)));
    // Corner (-1, 0, 1) stretched to (-3, 0, 1), turned to (0, -3, 1), lifted to (0, 2, 1).
    QVERIFY(glm::length(merged.positions[first] - glm::vec3(0, 2, 1)) < 1e-4f);
    QCOMPARE(triangles_facing_away(merged), 0);
  }
};

QTEST_MAIN(TestRunnerMeshes)
#include "test_runner_meshes.moc"
