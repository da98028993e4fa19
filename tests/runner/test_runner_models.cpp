/*
 * Loads glTF models from disk and checks what the runner relies on: named palette materials,
 * copies that share them, recognisable shapes, quiet failure on bad files, and a skeleton that
 * clips or code can pose. GltfModel::load gives a model or nothing, and instantiate makes a node
 * tree from it whose skeleton has its own pose. The woodland tests read the game's assets, while
 * the skeleton tests use a small bar with two bones, whose positions can be worked out by hand.
 */
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <glm/gtc/quaternion.hpp>

#include "runner/gl/gltf_model.h"

namespace {

const QString FOREST = QStringLiteral(ZELVORY_SOURCE_DIR "/minigames/forest_runner/assets/forest/");
const QString BAR = QStringLiteral(ZELVORY_FIXTURES_DIR "/runner/skinned_bar.glb");
const QStringList PALETTE_KEYS = {"Bark",    "BarkLight", "Birch",    "BirchMark", "LeafDeep",
                                  "LeafMid", "LeafLight", "LeafLime", "PineDeep",  "PineMid"};

long long triangles(SceneNode& root) {
  long long count = 0;
  root.visit([&](SceneNode& node) {
    // Counts by surface visited, so a mesh used by two nodes is counted twice, as it would be
    // drawn.
    for (const MeshSurface& s : node.surfaces) count += s.mesh->data().triangle_count();
  });
  return count;
}

}  // namespace

class TestRunnerModels : public QObject {
  Q_OBJECT

 private slots:
  void woodland_models_carry_palette_materials_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Tree_Oak_D", "Tree_Birch_C", "Tree_Young_D", "Tree_Pine_C", "Tree_Ancient_D",
                             "Bush_Hazel_C", "Bush_Fern_C"})
      QTest::newRow(name) << QString(name);
  }

  void woodland_models_carry_palette_materials() {
    QFETCH(QString, name);
    auto model = GltfModel::load(FOREST + name + ".glb");
    QVERIFY2(model, "the model file cannot be read");
    QVERIFY(!model->materials().empty());
    for (const auto& m : model->materials()) {
      QVERIFY2(m->name.startsWith("MAT_Woodland_"), qPrintable(m->name));
      // The prefix has 13 characters, so "MAT_Woodland_Birch" leaves "Birch" to look up in the
      // palette.
      QVERIFY2(PALETTE_KEYS.contains(m->name.mid(13)), qPrintable(m->name));
    }
    auto copy = model->instantiate();
    QVERIFY(triangles(*copy) > 100);
  }

  void copies_share_meshes_and_materials_so_a_recolour_reaches_all() {
    auto model = GltfModel::load(FOREST + "Tree_Birch_C.glb");
    QVERIFY(model);
    auto first = model->instantiate();
    auto second = model->instantiate();
    std::vector<const Material*> a, b;
    first->visit([&](SceneNode& n) {
      for (auto& s : n.surfaces) a.push_back(s.material.get());
    });
    second->visit([&](SceneNode& n) {
      for (auto& s : n.surfaces) b.push_back(s.material.get());
    });
    QVERIFY(!a.empty());
    // This compares addresses in visiting order: materials that were merely equal copies would not
    // pass.
    QVERIFY(a == b);
    // The colour is changed on the model after both copies were made, so the second copy can show
    // it only through a shared material.
    model->material("MAT_Woodland_Birch")->base_colour = glm::vec3(1, 0, 0);
    bool seen = false;
    second->visit([&](SceneNode& n) {
      for (auto& s : n.surfaces)
        seen |= s.material->name == "MAT_Woodland_Birch" && s.material->base_colour.r == 1.0f;
    });
    QVERIFY(seen);
  }

  void the_seven_models_are_clearly_different() {
    // Each pair differs in its outline (height or spread by half a metre) or in its colours.
    struct Look {
      QString name;
      float height, spread;
      QStringList colours;
    };
    QList<Look> looks;
    for (const char* name : {"Tree_Oak_D", "Tree_Birch_C", "Tree_Young_D", "Tree_Pine_C", "Tree_Ancient_D",
                             "Bush_Hazel_C", "Bush_Fern_C"}) {
      auto model = GltfModel::load(FOREST + name + ".glb");
      QVERIFY(model);
      // Sizes are taken from vertex positions in each mesh's own coordinates; node transforms are
      // not applied.
      glm::vec3 low(1e9f), high(-1e9f);
      QStringList colours;
      // The temporary copy lives until the end of this whole statement, so the nodes stay valid
      // during the visit.
      model->instantiate()->visit([&](SceneNode& n) {
        for (auto& s : n.surfaces) {
          for (const glm::vec3& p : s.mesh->data().positions) {
            low = glm::min(low, p);
            high = glm::max(high, p);
          }
          colours << s.material->name;
        }
      });
      // Sorted, the lists no longer depend on the order of the surfaces. Repeats stay in, so using
      // a colour on a different number of surfaces also counts as a difference.
      colours.sort();
      looks.append({name, high.y - low.y, std::max(high.x - low.x, high.z - low.z), colours});
    }
    for (int i = 0; i < looks.size(); ++i)
      for (int j = i + 1; j < looks.size(); ++j) {
        const Look& a = looks[i];
        const Look& b = looks[j];
        // One difference is enough: two trees of equal height and spread still pass if their
        // material lists differ.
        const bool differ = std::abs(a.height - b.height) > 0.5f || std::abs(a.spread - b.spread) > 0.5f ||
                            a.colours != b.colours;
        QVERIFY2(differ, qPrintable(a.name + " and " + b.name + " look alike"));
      }
    // Trees stand taller than a child's head, bushes lower than it.
    for (const Look& look : looks)
      QVERIFY(look.name.startsWith("Bush") ? look.height < 1.6f : look.height > 2.5f);
  }

  void a_missing_or_broken_model_gives_nothing_quietly() {
    // This both hides the expected warning and demands it: the test fails if the message does not
    // appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not load model: .*nowhere.glb"));
    QVERIFY(!GltfModel::load(FOREST + "nowhere.glb"));
    QTemporaryFile broken;
    QVERIFY(broken.open());
    // The text starts with the four magic letters of a binary glTF file, so a reader that looks no
    // further than those would be fooled.
    broken.write("glTF not really");
    broken.close();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not load model: .*"));
    QVERIFY(!GltfModel::load(broken.fileName()));
  }

  void a_skin_whose_binds_run_past_its_buffer_loads_with_rest_binds() {
    // The test bar, its inverse binds claiming far more matrices than the file holds.
    QFile file(BAR);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray glb = file.readAll();
    // A binary glTF file has a 12-byte header, then the JSON chunk: its length at byte 12, its
    // type at 16 and its text from 20 on.
    const quint32 json_length = qFromLittleEndian<quint32>(glb.constData() + 12);
    QJsonObject json = QJsonDocument::fromJson(glb.mid(20, json_length)).object();
    QJsonArray accessors = json["accessors"].toArray();
    const int binds = json["skins"].toArray()[0].toObject()["inverseBindMatrices"].toInt();
    QJsonObject accessor = accessors[binds].toObject();
    // At 64 bytes a matrix this claims 256 MB, so a loader that trusted the count would read far
    // beyond the small file.
    accessor["count"] = 4000000;
    // Qt's JSON objects are values: the changed accessor is a copy and must go back into the
    // array, and the array into the document.
    accessors[binds] = accessor;
    json["accessors"] = accessors;
    // Chunks must be a multiple of four bytes long, and JSON is padded with spaces, so the text is
    // filled up before its length is written.
    QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Compact);
    while (text.size() % 4) text.append(' ');
    const QByteArray binary = glb.mid(20 + json_length);
    auto word = [](quint32 value) {
      QByteArray bytes(4, '\0');
      qToLittleEndian(value, bytes.data());
      return bytes;
    };
    QTemporaryFile patched;
    QVERIFY(patched.open());
    // Magic, version and chunk type are taken over from the old file, but both lengths are new:
    // the total covers 12 bytes of header, 8 of chunk header, the text and the untouched rest.
    patched.write(glb.left(8) + word(quint32(20 + text.size() + binary.size())) + word(quint32(text.size())) +
                  glb.mid(16, 4) + text + binary);
    patched.close();

    auto bar = GltfModel::load(patched.fileName());
    QVERIFY(bar);
    auto copy = bar->instantiate();
    Skeleton* skeleton = copy->find_skeleton();
    QVERIFY(skeleton);
    QCOMPARE(skeleton->bone_count(), 2);
    // The unusable matrices are replaced by the identity for every bone, and the model still
    // loads.
    for (int i = 0; i < skeleton->bone_count(); ++i)
      QVERIFY(skeleton->bone(i).inverse_bind == glm::mat4(1.0f));
  }

  void bones_are_found_by_name_and_clips_pose_them() {
    auto bar = GltfModel::load(BAR);
    QVERIFY(bar);
    auto copy = bar->instantiate();
    Skeleton* skeleton = copy->find_skeleton();
    QVERIFY(skeleton);
    QCOMPARE(skeleton->bone_count(), 2);
    const int tip = skeleton->find_bone("Tip");
    QCOMPARE(skeleton->find_bone("Root"), 0);
    QCOMPARE(tip, 1);
    // A name that is not there gives -1, so callers must check before using the result as an
    // index.
    QCOMPARE(skeleton->find_bone("Tail2"), -1);
    QCOMPARE(skeleton->bone(tip).parent, 0);

    // At rest the skin leaves every vertex where it was modelled.
    const MeshData* mesh = nullptr;
    copy->visit([&](SceneNode& n) {
      for (auto& s : n.surfaces)
        if (s.mesh->skinned()) mesh = &s.mesh->data();
    });
    QVERIFY(mesh);
    skeleton->update();
    int top = -1;
    for (int i = 0; i < mesh->vertex_count(); ++i) {
      QVERIFY(glm::length(skeleton->skin_point(mesh->positions[i], mesh->joints[i], mesh->weights[i]) -
                          mesh->positions[i]) < 1e-5f);
      // Remembers the corner that the poses below are worked out for; the exact comparison also
      // pins the position read from the file.
      if (mesh->positions[i] == glm::vec3(0.15f, 2.0f, 0.15f)) top = i;
    }
    QVERIFY(top >= 0);

    // The clip bends the tip a quarter turn: the top corner swings out to the right.
    const AnimationClip* bend = bar->clip("Test_Bend");
    QVERIFY(bend);
    QCOMPARE(bend->length, 1.0f);
    // Each pose is followed by update before skin_point reads it, because the skinning matrices
    // have to match the new bone rotations.
    bend->apply(*skeleton, 1.0f);
    skeleton->update();
    // The tip turns about (0, 1, 0), from where the corner lies at (0.15, 1, 0.15). A quarter turn
    // to the right makes that (1, -0.15, 0.15), so the corner lands on (1, 0.85, 0.15).
    glm::vec3 p = skeleton->skin_point(mesh->positions[top], mesh->joints[top], mesh->weights[top]);
    QVERIFY2(glm::length(p - glm::vec3(1.0f, 0.85f, 0.15f)) < 1e-4f,
             qPrintable(QString("%1 %2 %3").arg(p.x).arg(p.y).arg(p.z)));
    // Halfway through the clip the bend is half as far.
    bend->apply(*skeleton, 0.5f);
    skeleton->update();
    const glm::quat half = skeleton->bone(tip).rotation;
    QVERIFY(std::abs(glm::angle(half) - glm::radians(45.0f)) < 1e-3f);

    // Code can pose a bone by hand each frame, and the copy's pose is its own.
    skeleton->reset_to_rest();
    skeleton->set_bone_rotation(tip, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    skeleton->update();
    p = skeleton->skin_point(mesh->positions[top], mesh->joints[top], mesh->weights[top]);
    // Turned the other way, the offset (0.15, 1) becomes (-1, 0.15), and adding the pivot's height
    // gives 1.15.
    QVERIFY(glm::length(p - glm::vec3(-1.0f, 1.15f, 0.15f)) < 1e-4f);
    QVERIFY(glm::length(glm::vec3(skeleton->bone_global(tip)[3]) - glm::vec3(0, 1, 0)) < 1e-5f);
    auto other = bar->instantiate();
    // glm's constructor takes w first, so this is the identity: the new copy is untouched by the
    // pose of the first.
    QVERIFY(other->find_skeleton()->bone(tip).rotation == glm::quat(1, 0, 0, 0));
  }

  void bones_turn_and_move_in_skeleton_space_with_their_children_following() {
    auto bar = GltfModel::load(BAR);
    QVERIFY(bar);
    auto copy = bar->instantiate();
    Skeleton& skeleton = *copy->find_skeleton();
    // Lean the root a quarter turn to the right; then turn the tip back upright in
    // skeleton space: the tip must point straight up again while standing 1 m to the right.
    skeleton.set_bone_rotation(0, glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1)));
    // The tip sits 1 m up the root, so turning the root by -90 degrees carries it from (0, 1, 0)
    // to (1, 0, 0).
    const glm::vec3 tip_at = glm::vec3(skeleton.bone_global(1)[3]);
    QVERIFY(glm::length(tip_at - glm::vec3(1, 0, 0)) < 1e-5f);
    // The +90 degrees are about the skeleton's z axis and cancel the lean inherited from the root.
    skeleton.rotate_bone_in_skeleton_space(1, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    const glm::mat4 tip = skeleton.bone_global(1);
    QVERIFY(glm::length(glm::vec3(tip[3]) - tip_at) < 1e-5f);
    // With w = 0 the matrix turns the vector without moving it, which gives the bone's direction
    // apart from its place.
    QVERIFY(glm::length(glm::vec3(tip * glm::vec4(0, 1, 0, 0)) - glm::vec3(0, 1, 0)) < 1e-5f);
    // Moving keeps the orientation and puts the origin where it was asked.
    skeleton.move_bone_to(1, glm::vec3(0.5f, 2.0f, 0.0f));
    const glm::mat4 moved = skeleton.bone_global(1);
    QVERIFY(glm::length(glm::vec3(moved[3]) - glm::vec3(0.5f, 2.0f, 0.0f)) < 1e-5f);
    QVERIFY(glm::length(glm::vec3(moved * glm::vec4(0, 1, 0, 0)) - glm::vec3(0, 1, 0)) < 1e-5f);
  }
};

QTEST_MAIN(TestRunnerModels)
#include "test_runner_models.moc"
