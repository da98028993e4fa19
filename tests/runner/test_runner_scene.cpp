/*
 * Checks the scene graph and the camera without drawing a picture: transforms and visibility
 * passed down from parents, removal of a subtree, the bounding sphere of an instanced batch, and
 * the matrices of a camera aimed at a target. Expected values are worked out by hand from the
 * inputs.
 */
#include <QtTest>

#include <glm/gtc/matrix_transform.hpp>

#include "runner/gl/camera.h"
#include "runner/gl/mesh_generators.h"
#include "runner/gl/scene_node.h"

namespace {

bool near(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 1e-4f; }

}  // namespace

class TestRunnerScene : public QObject {
  Q_OBJECT

 private slots:
  void children_move_turn_and_scale_with_their_parents() {
    SceneNode root;
    SceneNode* group = root.create_child("Group");
    group->position = glm::vec3(10, 0, 0);
    group->rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    group->scale = glm::vec3(2.0f);
    SceneNode* child = group->create_child("Child");
    child->position = glm::vec3(1, 0, 0);
    // Scaled to 2 m, turned a quarter left about the vertical (+x becomes -z), moved 10 m.
    QVERIFY(near(child->world_position(), glm::vec3(10, 0, -2)));
    QCOMPARE(root.find("Child"), child);
    QCOMPARE(root.find("Nobody"), nullptr);
    group->visible = false;
    // The child's own flag was not touched; hiding a parent has to hide what hangs below it.
    QVERIFY(!child->visible_in_tree());
  }

  void a_removed_child_is_gone_and_its_siblings_stay() {
    SceneNode root;
    SceneNode* keep = root.create_child("Keep");
    SceneNode* spark = root.create_child("Spark");
    spark->create_child("Glow");
    // The raw pointer spark is not used after this call. The search for "Glow" below shows that
    // the removed node's descendants leave the tree with it.
    QVERIFY(root.remove_child(spark));
    QCOMPARE(root.children().size(), size_t(1));
    QCOMPARE(root.children().front().get(), keep);
    QCOMPARE(root.find("Glow"), nullptr);
    QVERIFY(!root.remove_child(keep->create_child("Grandchild")));  // not a direct child
  }

  void an_instanced_batch_is_bounded_around_every_copy() {
    SceneNode batch;
    batch.add_surface(std::make_shared<Mesh>(MeshGenerators::prism(0.06f, 0.42f, 0.04f)),
                      Material::lit(glm::vec3(0.5f)));
    std::vector<glm::mat4> copies;
    // The copies run from the origin to (98, 0, -49), about 109.6 apart, so the radius must be at
    // least half of that plus a copy's own reach. That reach is half the prism's 0.42 height,
    // stretched by 1.7: 0.357.
    for (int i = 0; i < 50; ++i)
      copies.push_back(glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(i * 2.0f, 0, -i * 1.0f)),
                                  glm::vec3(1, 1.7f, 1)));
    batch.set_instances(copies);
    QVERIFY(batch.is_batch());
    for (const glm::mat4& m : copies)
      QVERIFY(glm::length(glm::vec3(m[3]) - batch.batch_centre()) + 0.21f * 1.7f <=
              batch.batch_radius() + 1e-4f);
  }

  void the_camera_looks_down_its_forward_axis_at_its_target() {
    Camera camera;
    camera.look_at(glm::vec3(0, 4.6f, 7.8f), glm::vec3(0, 1.2f, -5.5f));
    // The offset is (0, -3.4, -13.3), which normalises to about (0, -0.25, -0.97): ahead and
    // slightly down.
    const glm::vec3 towards = glm::normalize(glm::vec3(0, 1.2f, -5.5f) - glm::vec3(0, 4.6f, 7.8f));
    QVERIFY(near(camera.forward(), towards));
    // The target lands in the middle of the picture, in front of the near plane.
    const glm::vec4 clip = camera.projection(16.0f / 9.0f) * camera.view() * glm::vec4(0, 1.2f, -5.5f, 1);
    QVERIFY(std::abs(clip.x / clip.w) < 1e-4f && std::abs(clip.y / clip.w) < 1e-4f);
    // After the division by w, OpenGL depth runs from -1 at the near plane to 1 at the far plane,
    // so this holds the target between the two.
    QVERIFY(clip.z / clip.w > -1.0f && clip.z / clip.w < 1.0f);
    // Up stays up: the camera is not rolled.
    QVERIFY(std::abs((camera.orientation * glm::vec3(1, 0, 0)).y) < 1e-5f);
  }
};

QTEST_MAIN(TestRunnerScene)
#include "test_runner_scene.moc"
