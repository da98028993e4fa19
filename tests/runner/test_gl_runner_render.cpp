/*
 * Renders scenes off screen and judges them by pixels, draw counts and live GL objects. One view,
 * made before the first test, is shared by the others, while some tests add a second context or a
 * renderer of their own. Whatever makes another context current must hand it back to the shared
 * view before it ends. Pixel positions are worked out from the camera's distance and a half field
 * of view of 29 degrees, so changing the camera moves the places that are read.
 */
#include <QtTest>

#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <cmath>

#include "engine/gl_surface_format.h"
#include "engine/resources.h"
#include "runner/gl/gltf_model.h"
#include "runner/gl/mesh_generators.h"
#include "runner/gl/offscreen_view.h"
#include "runner/tinkuli_runner_route.h"
#include "runner/tinkuli_runner_world.h"

namespace {

const QSize SIZE(480, 270);

// At d = 0 the eye is asked for at -7.8, so the route must also give points for distances before
// its start.
void running_camera(Camera& camera, const TinkuliRunnerRoute& route, double d) {
  camera.look_at(route.point(d - 7.8, 0.0, 4.6), route.point(d + 5.5, 0.0, 1.2));
}

// Looks at every third pixel both ways, 160 x 90 samples at SIZE. It serves as a test for blank
// pictures, so only the rough number matters.
int distinct_colours(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
  return colours.size();
}

// Mean difference per channel, from 0 to 255, over every second pixel both ways. Pictures that
// differ by 30 in red alone give 10. The second picture must be at least as large as the first,
// and the first must not be empty, or the count stays zero.
double mean_difference(const QImage& a, const QImage& b) {
  double total = 0.0;
  int count = 0;
  for (int y = 0; y < a.height(); y += 2)
    for (int x = 0; x < a.width(); x += 2) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
      ++count;
    }
  return total / (3.0 * count);
}

// How many GL objects of each kind live in the current context.
QList<int> live_gl_objects() {
  QOpenGLExtraFunctions* gl = QOpenGLContext::currentContext()->extraFunctions();
  QList<int> counts(5, 0);
  // GL can't list its objects, so each name is asked for in turn. Names from 8192 up are not seen,
  // and a name that was generated but never bound doesn't count as a buffer, texture, vertex array
  // or framebuffer.
  for (GLuint id = 1; id < 8192; ++id) {
    counts[0] += gl->glIsBuffer(id);
    counts[1] += gl->glIsVertexArray(id);
    counts[2] += gl->glIsTexture(id);
    counts[3] += gl->glIsProgram(id);
    counts[4] += gl->glIsFramebuffer(id);
  }
  return counts;
}

}  // namespace

class TestGlRunnerRender : public QObject {
  Q_OBJECT

  std::unique_ptr<OffscreenView> view;

 private slots:
  void initTestCase() {
    view = std::make_unique<OffscreenView>(SIZE, Resources::path(TinkuliRunnerWorld::SHADER_FOLDER));
    // A skip in initTestCase skips all the tests, so the others may use view without checking it.
    if (!view->valid())
      QSKIP(qPrintable("No OpenGL context can be made here (" + view->error() +
                       "); the rendering checks need a display, such as xvfb-run."));
  }

  void the_forest_draws_differently_at_the_start_the_stream_and_the_lake() {
    const TinkuliRunnerRoute route;
    TinkuliRunnerWorld world;
    world.build(route);
    Camera camera;
    QList<QImage> pictures;
    for (double d : {0.0, 45.0, 124.0}) {
      running_camera(camera, route, d);
      world.animate(1.0 / 60.0, d);
      RenderStats stats;
      const QImage picture = view->render(*world.root(), camera, world.environment, &stats);
      QCOMPARE(picture.size(), SIZE);
      // A cleared or nearly uniform picture has few colours, so more than 200 among the 14400
      // samples shows that a scene was drawn.
      QVERIFY2(distinct_colours(picture) > 200,
               qPrintable(QString("d = %1 looks blank: %2 colours").arg(d).arg(distinct_colours(picture))));
      QVERIFY(stats.draw_calls > 10);
      QVERIFY(stats.shadow_draw_calls > 0);
      pictures << picture;
    }
    QVERIFY2(mean_difference(pictures[0], pictures[1]) > 8.0, "the start and the stream look the same");
    QVERIFY2(mean_difference(pictures[1], pictures[2]) > 8.0, "the stream and the lake look the same");
    QVERIFY2(mean_difference(pictures[0], pictures[2]) > 8.0, "the start and the lake look the same");
  }

  void a_bent_bone_moves_the_drawn_skin() {
    auto bar = GltfModel::load(ZELVORY_FIXTURES_DIR "/runner/skinned_bar.glb");
    QVERIFY(bar);
    SceneNode root;
    SceneNode* copy = root.add_child(bar->instantiate());
    Camera camera;
    camera.look_at(glm::vec3(0, 1, 4), glm::vec3(0, 1, 0));
    Environment light;
    light.sun_direction = glm::vec3(0, -0.5f, -1);
    light.ambient_energy = 0.5f;
    // The upright picture has to be taken before the clip is applied, because the same node is
    // posed in place and drawn again.
    const QImage straight = view->render(root, camera, light);
    bar->clip("Test_Bend")->apply(*copy->find_skeleton(), 1.0f);
    const QImage bent = view->render(root, camera, light);
    QVERIFY(mean_difference(straight, bent) > 1.0);
    // Seen from 4 m, the upright top half (0, 1.8) moves to the right, to about (0.6, 1.0).
    const double half_height = 4.0 * std::tan(glm::radians(29.0)),
                 half_width = half_height * SIZE.width() / SIZE.height();
    // Maps a point in the plane z = 0 to a pixel. The view there is about 2.22 m high and 3.94 m
    // wide to each side of its centre at y = 1, so (0, 1.8) lands on (240, 86) and (0.6, 1.0) on
    // (276, 135).
    auto pixel_at = [&](double x, double y) {
      return QPoint(int(SIZE.width() * (0.5 + 0.5 * x / half_width)),
                    int(SIZE.height() * (0.5 - 0.5 * (y - 1.0) / half_height)));
    };
    // A corner the bar doesn't reach gives the background colour. The exact comparisons below rely
    // on the background being that same colour at the places they read.
    const QRgb empty = straight.pixel(2, 2);
    QVERIFY2(straight.pixel(pixel_at(0.0, 1.8)) != empty, "the upright bar is not drawn");
    QVERIFY2(straight.pixel(pixel_at(0.6, 1.0)) == empty, "something stands right of the upright bar");
    QVERIFY2(bent.pixel(pixel_at(0.0, 1.8)) == empty, "the bar's top did not move away");
    QVERIFY2(bent.pixel(pixel_at(0.6, 1.0)) != empty, "the bent half is not drawn where the bone put it");
  }

  void the_shadow_patch_is_dark_in_the_middle_and_fades_out_at_its_edges() {
    SceneNode root;
    SceneNode* ground = root.create_child("Ground");
    ground->add_surface(std::make_shared<Mesh>(MeshGenerators::plane(20, 20)),
                        Material::unshaded(glm::vec3(0.9f)));
    auto blob = Material::custom("blob");
    blob->transparent = true;
    SceneNode* patch = root.create_child("Shadow");
    // Raised 2 cm, since two surfaces at the same height would fight over the depth test and
    // flicker through each other.
    patch->position = glm::vec3(0, 0.02f, 0);
    patch->cast_shadow = false;
    patch->add_surface(std::make_shared<Mesh>(MeshGenerators::plane(2.4f, 3.5f)), blob);
    Camera camera;
    // The small z offset keeps the view from being exactly vertical, where a look-at built on a
    // vertical up vector has no defined sideways direction.
    camera.look_at(glm::vec3(0, 6, 0.01f), glm::vec3(0, 0, 0));
    Environment plain;
    plain.shadows = false;
    // Turns a missing or broken shader into a failure. Otherwise a fallback material could draw a
    // dark patch and hide the problem.
    QTest::failOnWarning(QRegularExpression("Could not (load|build) shader.*"));
    const QImage picture = view->render(root, camera, plain);
    const QRgb ground_colour = picture.pixel(5, 5);
    const QRgb middle = picture.pixel(SIZE.width() / 2, SIZE.height() / 2);
    QVERIFY2(qGray(middle) < qGray(ground_colour) - 40, "no dark patch under the fox");
    // Along the patch's width: darkest in the middle, lighter towards the rim, gone past it.
    const double half_height = 6.0 * std::tan(glm::radians(29.0));
    // 270 pixels cover about 6.65 m, which gives 40 per metre after truncation. The three places
    // read are thus 16, 40 and 60 pixels from the middle, and the patch's rim at 1.2 m is near
    // pixel 49.
    const int pixels_per_metre = int(SIZE.height() / (2.0 * half_height));
    const int y = SIZE.height() / 2;
    const int x0 = SIZE.width() / 2;
    const int inner = qGray(picture.pixel(x0 + int(0.4 * pixels_per_metre), y));
    const int outer = qGray(picture.pixel(x0 + int(1.0 * pixels_per_metre), y));
    const int beyond = qGray(picture.pixel(x0 + int(1.5 * pixels_per_metre), y));
    QVERIFY(qGray(middle) <= inner);
    QVERIFY(inner < outer);
    QVERIFY(outer <= beyond);
    // Equality can be exact because the ground is unshaded and shadows are off, so nothing but the
    // patch changes its colour.
    QCOMPARE(beyond, qGray(ground_colour));
  }

  // Draw ranges: a node is drawn only at its distances from the camera, into the shadow map
  // as well unless its range is for the view alone; a shadow is there from the first frame
  // on and stays in later ones (on a software rasteriser the map of the frame before is read).
  void nodes_are_drawn_within_their_range_and_cast_as_told() {
    SceneNode root;
    SceneNode* ground = root.create_child("Ground");
    ground->cast_shadow = false;
    ground->add_surface(std::make_shared<Mesh>(MeshGenerators::plane(30, 30)),
                        Material::lit(glm::vec3(0.9f)));
    // Returns the node so that the test can change its scale and draw limits between frames.
    auto box = [&](const char* name, glm::vec3 at) {
      SceneNode* node = root.create_child(name);
      node->position = at;
      node->add_surface(std::make_shared<Mesh>(MeshGenerators::box(1.0f, 1.0f, 1.0f)),
                        Material::lit(glm::vec3(0.8f, 0.3f, 0.2f)));
      return node;
    };
    SceneNode* caster = box("Caster", glm::vec3(0, 2.0f, 0));
    Camera camera;
    camera.look_at(glm::vec3(0, 10, 0.01f), glm::vec3(0, 0, 0));  // 8 m above the caster
    Environment light;
    // A slanting sun throws the slab's shadow 1.5 m to the side, where the camera sees it.
    light.sun_direction = glm::normalize(glm::vec3(0.6f, -0.8f, 0.0f));
    light.ambient_energy = 0.2f;
    const double pixels_per_metre = SIZE.height() / (2.0 * 10.0 * std::tan(glm::radians(29.0)));
    // From a height of 2 m the shadow shifts by 2 * 0.6 / 0.8 = 1.5 m and covers 0 to 3 m on the
    // ground. The slab's own edge at 1.5 m hides the ground up to about 1.9 m from this camera.
    // 2.25 m is therefore in shadow and in plain view, at pixel (294, 135).
    const QPoint under(SIZE.width() / 2 + int(2.25 * pixels_per_metre), SIZE.height() / 2);
    caster->scale = glm::vec3(3.0f, 0.2f, 3.0f);

    RenderStats stats;
    view->render(root, camera, light, &stats);
    // Ground and caster are both drawn, but the ground casts no shadow, which leaves one shadow
    // draw call.
    QCOMPARE(stats.objects, 2);
    QCOMPARE(stats.shadow_draw_calls, 1);
    const int shaded = qGray(view->render(root, camera, light).pixel(under));

    caster->far_limit = 5.0f;  // too far to be drawn or to cast
    view->render(root, camera, light, &stats);
    QCOMPARE(stats.objects, 1);
    QCOMPARE(stats.shadow_draw_calls, 0);
    // An extra frame before the one that is read. A renderer that uses the map of the frame before
    // then no longer finds the caster's shadow in it.
    view->render(root, camera, light);
    const int lit = qGray(view->render(root, camera, light).pixel(under));
    QVERIFY2(lit > shaded + 30, qPrintable(QString("%1 against %2").arg(lit).arg(shaded)));

    caster->range_limits_shadow = false;  // unseen, but its shadow stays
    view->render(root, camera, light, &stats);
    QCOMPARE(stats.objects, 1);
    QCOMPARE(stats.shadow_draw_calls, 1);
    // Several frames are compared with the first shaded value, so a shadow that flickers or fades
    // after its first frame is caught.
    for (int frame = 0; frame < 3; ++frame)
      QVERIFY(std::abs(qGray(view->render(root, camera, light).pixel(under)) - shaded) < 12);

    // With no far limit left, only the near limit can hide the caster: it is 8 m away and would
    // have to be at least 20 m off.
    caster->far_limit = std::numeric_limits<float>::infinity();
    caster->near_limit = 20.0f;  // a far copy: not drawn this close
    view->render(root, camera, light, &stats);
    QCOMPARE(stats.objects, 1);
  }

  void missing_shader_files_are_logged_once_and_the_forest_still_draws() {
    OffscreenView bare(SIZE, QDir::temp().filePath("no-shaders-here"));
    QVERIFY(bare.valid());
    const TinkuliRunnerRoute route;
    TinkuliRunnerWorld world;
    world.build(route);
    Camera camera;
    running_camera(camera, route, 45.0);
    // The expected warnings must be announced before the drawing that causes them. Each
    // announcement covers one message, and one that never arrives fails the test.
    for (const char* name : {"ground", "water", "paper_sky"})
      QTest::ignoreMessage(QtWarningMsg,
                           QRegularExpression(QString("Could not load shader: .*%1.glsl").arg(name)));
    const QImage first = bare.render(*world.root(), camera, world.environment);
    QVERIFY2(distinct_colours(first) > 50, "nothing drawn without the surface shaders");
    // From here on any warning fails the test, so the second frame proves that the missing files
    // are not reported again.
    QTest::failOnWarning(QRegularExpression(".*"));
    bare.render(*world.root(), camera, world.environment);
    // The other view had its own context, so the shared one is made current again for the tests
    // that follow.
    view->make_current();
  }

  void a_forest_drawn_in_one_context_draws_again_in_a_new_one() {
    const TinkuliRunnerRoute route;
    TinkuliRunnerWorld world;
    world.build(route);
    Camera camera;
    running_camera(camera, route, 124.0);
    const QImage before = view->render(*world.root(), camera, world.environment);
    // Declared outside the block so that the picture outlives the view and context that made it.
    QImage after;
    {
      // As after a lost context: the same meshes and pictures, a new context and renderer.
      OffscreenView fresh(SIZE, Resources::path(TinkuliRunnerWorld::SHADER_FOLDER));
      QVERIFY(fresh.valid());
      after = fresh.render(*world.root(), camera, world.environment);
    }
    view->make_current();
    // The limit of 2 leaves room for small rendering differences and is well below the 8 that
    // separates different places in the forest.
    QVERIFY2(mean_difference(before, after) < 2.0, "the forest looks different in a new context");
    QVERIFY(distinct_colours(after) > 200);
  }

  void a_forest_and_renderer_that_go_with_their_context_current_leave_no_gl_object_behind() {
    QVERIFY(view->make_current());
    // Made and bound before the first count, so its own texture and framebuffer are in both counts
    // and cancel out.
    QOpenGLFramebufferObject target(SIZE, QOpenGLFramebufferObject::CombinedDepthStencil);
    target.bind();
    const QList<int> before = live_gl_objects();
    {
      const TinkuliRunnerRoute route;
      TinkuliRunnerWorld world;
      world.build(route);
      Renderer renderer(Resources::path(TinkuliRunnerWorld::SHADER_FOLDER));
      QVERIFY(renderer.initialize());
      Camera camera;
      running_camera(camera, route, 82.0);
      renderer.render(*world.root(), camera, world.environment, SIZE.width(), SIZE.height());
      const QList<int> drawing = live_gl_objects();
      // Each kind must rise while the scene is alive. Without this, equal counts at the end could
      // also mean that nothing had been created.
      for (int kind = 0; kind < 5; ++kind) QVERIFY(drawing[kind] > before[kind]);
    }
    // Buffers, vertex arrays, textures, programs and framebuffers: all back to what they were.
    QCOMPARE(live_gl_objects(), before);
    target.release();
  }

  void drawing_leaves_the_callers_framebuffer_and_viewport_as_they_were() {
    QVERIFY(view->make_current());
    QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
    QOpenGLFramebufferObject target(QSize(200, 100), QOpenGLFramebufferObject::CombinedDepthStencil);
    target.bind();
    // Differs in offset and size from the 200 x 100 handed to the renderer, so a viewport left
    // behind by the drawing can't pass for this one.
    gl->glViewport(10, 20, 150, 60);
    SceneNode root;
    Camera camera;
    Environment environment;
    view->renderer().render(root, camera, environment, 200, 100);
    GLint bound = 0, viewport[4] = {};
    gl->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    gl->glGetIntegerv(GL_VIEWPORT, viewport);
    QCOMPARE(GLuint(bound), target.handle());
    QCOMPARE(viewport[0], 10);
    QCOMPARE(viewport[1], 20);
    QCOMPARE(viewport[2], 150);
    QCOMPARE(viewport[3], 60);
    // Starts at -1 so that a query that writes nothing isn't mistaken for the expected 0, which
    // means no program is in use.
    GLint program = -1;
    gl->glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    QCOMPARE(program, 0);
    target.release();
  }
};

int main(int argc, char** argv) {
  // Runs before the application object exists, which is when Qt wants a default surface format to
  // be set. QTEST_MAIN would leave no room for this call.
  GlSurfaceFormat::install();
  QGuiApplication application(argc, argv);
  TestGlRunnerRender test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_gl_runner_render.moc"
