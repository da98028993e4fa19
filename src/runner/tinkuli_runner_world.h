#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "engine/pcg32_random.h"
#include "runner/gl/environment.h"
#include "runner/gl/gltf_model.h"
#include "runner/gl/scene_node.h"
#include "runner/tinkuli_runner_route.h"

// The 3D forest around the route, built once and kept for the run: light, sky and fog, the
// ground in three surfaces, water with lily pads, shores, the trunk bridge, trees and bushes,
// flowers and grass, reeds, rocks, the root arch, the pickups, the finish gate and the motes.
// Everything is placed in route coordinates, so the forest follows the winding path, and all
// "random" placement comes from one generator with a fixed seed: the same forest every run.
//
// The world owns its scene (`root`) and its environment; the run controller reads and marks
// the pickup and obstacle records. Missing pictures draw as plain colours, missing models
// leave their trees out; nothing here stops the run.
class TinkuliRunnerWorld : public QObject {
  Q_OBJECT

 public:
  static constexpr uint64_t SEED = 140102026;
  static constexpr const char* MODEL_FOLDER = "minigames/forest_runner/assets/forest/";
  static constexpr const char* TEXTURE_FOLDER = "minigames/forest_runner/assets/textures/";
  static constexpr const char* SHADER_FOLDER = "minigames/forest_runner/shaders";
  static constexpr int LEAF_COUNT = 49;
  // A model's simpler copy for the distance is the file of this name with this ending.
  static constexpr const char* FAR_SUFFIX = "_Far";

  struct Pickup {
    SceneNode* node = nullptr;
    double d = 0.0, x = 0.0, y = 0.0;  // y is the resting height
    bool seed = false;
    bool collected = false;
  };
  struct Obstacle {
    QString kind;  // "rock" or "arch"
    double d = 0.0, x = 0.0;
    bool hit = false;
  };
  struct Mote {
    SceneNode* node = nullptr;
    double phase = 0.0;
    double d = 0.0;  // metres ahead of the fox
    double x = 0.0;
  };
  // Where a piece of scenery stands, in route coordinates (for checks of the layout).
  struct Placement {
    QString kind;  // "tree", "far_tree", "bush", "flower", "blade", "lily", "reed"
    double d = 0.0, x = 0.0;
  };
  struct GroundCell {
    float d, x;   // the cell's corner with the smallest d and x
    int surface;  // 0 path ("soil"), 1 path edge ("edge"), 2 grass
  };

  explicit TinkuliRunnerWorld(QObject* parent = nullptr);
  ~TinkuliRunnerWorld() override;

  void build(const TinkuliRunnerRoute& route);
  std::shared_ptr<Material> material(const QString& colour, float roughness = 0.92f) const;
  SceneNode* shape(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                   SceneNode* parent, const glm::vec3& position, const glm::vec3& size = glm::vec3(1.0f));
  void animate(double delta, double distance);
  void reset_pickups();

  const TinkuliRunnerRoute* route = nullptr;
  Pcg32Random rng;
  std::map<QString, std::shared_ptr<Material>> materials;
  std::vector<Pickup> pickups;
  std::vector<Obstacle> obstacles;
  std::vector<SceneNode*> ripples;
  std::vector<Mote> motes;
  double time = 0.0;
  std::shared_ptr<Mesh> pickup_mesh;

  Environment environment;
  SceneNode* root() const { return scene.get(); }
  const std::vector<Placement>& placements() const { return layout; }
  const std::vector<GroundCell>& ground_cells() const { return cells; }
  // The models that could be read (and their far copies), by name.
  const std::map<QString, std::shared_ptr<GltfModel>>& models() const { return loaded_models; }

 private:
  void build_materials();
  void build_lighting();
  void build_terrain();
  void build_water();
  void build_shores();
  void build_bridge();
  void build_woodland();
  void apply_woodland_palette();
  void build_ground_details();
  void build_reeds();
  void build_game_objects();
  void build_motes();
  SceneNode* add_pickup(double d, double x, double y, bool seed);
  std::shared_ptr<GltfModel> model(const QString& name);
  SceneNode* place_model(const QString& name, SceneNode* parent, const glm::vec3& position, double yaw,
                         double scale, float draw_distance);
  double U(double low, double high) { return rng.uniform(low, high); }
  double U() { return rng.uniform(); }

  std::unique_ptr<SceneNode> scene;
  std::vector<Placement> layout;
  std::vector<GroundCell> cells;
  std::map<QString, std::shared_ptr<GltfModel>> loaded_models;
  std::map<QString, std::shared_ptr<Mesh>> meshes;
  SceneNode* scenery = nullptr;
  SceneNode* woodland = nullptr;
  SceneNode* game_objects = nullptr;
};
