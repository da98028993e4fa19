#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "runner/gl/animation_clip.h"
#include "runner/gl/scene_node.h"
#include "runner/gl/skeleton.h"

// A glTF binary model read once and placed as many copies as needed. Copies share the
// model's meshes and materials (so recolouring a material by name changes every copy, and
// copies batch into one draw); a skinned model's copy gets a skeleton of its own whose bones
// are found by name, and the model's clips pose it on demand.
//
// A file that cannot be read gives nullptr and one log line.
class GltfModel {
 public:
  static std::shared_ptr<GltfModel> load(const QString& path);

  std::unique_ptr<SceneNode> instantiate() const;

  const std::vector<std::shared_ptr<Material>>& materials() const { return material_list; }
  std::shared_ptr<Material> material(const QString& name) const;
  const std::vector<AnimationClip>& clips() const { return clip_list; }
  const AnimationClip* clip(const QString& name) const;
  // The rest skeleton, or nullptr for a model without one.
  const Skeleton* skeleton() const { return rest_skeleton.get(); }
  QString path() const { return source; }

 private:
  struct NodeTemplate {
    QString name;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    std::vector<MeshSurface> surfaces;
    std::vector<int> children;
    bool joint = false;
    bool skinned = false;
  };

  std::unique_ptr<SceneNode> copy_node(int index) const;

  QString source;
  std::vector<NodeTemplate> nodes;
  std::vector<int> roots;
  std::vector<MeshSurface> skinned_surfaces;
  std::vector<std::shared_ptr<Material>> material_list;
  std::vector<AnimationClip> clip_list;
  std::unique_ptr<Skeleton> rest_skeleton;
};
