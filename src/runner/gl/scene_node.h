#pragma once

#include <QString>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <memory>
#include <vector>

#include "runner/gl/mesh_surface.h"
#include "runner/gl/skeleton.h"

// A node of the 3D scene: a transform relative to its parent, children it owns, and what it
// draws. A node with instance transforms is an instanced batch: each of its surfaces is drawn
// once per instance (in the node's frame) with a single draw call.
class SceneNode {
 public:
  explicit SceneNode(const QString& name = {});

  QString name;
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  bool visible = true;
  bool cast_shadow = true;
  // Drawn (with its subtree) only while the camera is at least near_limit and less than
  // far_limit away from the node's origin: levels of detail swap at a distance, and small
  // things stop being drawn where they would be a few pixels. The range holds for the
  // shadow map too unless range_limits_shadow is off: a simple copy can cast the shadow of
  // a detailed one at every distance.
  float near_limit = 0.0f;
  float far_limit = std::numeric_limits<float>::infinity();
  bool range_limits_shadow = true;
  bool has_draw_range() const {
    return near_limit > 0.0f || far_limit < std::numeric_limits<float>::infinity();
  }
  std::vector<MeshSurface> surfaces;
  // Skinned surfaces of this node bend with this skeleton, which each model copy owns.
  std::shared_ptr<Skeleton> skeleton;

  SceneNode* parent() const { return up; }
  const std::vector<std::unique_ptr<SceneNode>>& children() const { return kids; }
  SceneNode* add_child(std::unique_ptr<SceneNode> child);
  SceneNode* create_child(const QString& name = {});
  // Removes and destroys a child (and its subtree); false if it is not a child of this node.
  bool remove_child(SceneNode* child);

  SceneNode* find(const QString& name);
  // The first skeleton in this subtree (a model's).
  Skeleton* find_skeleton();
  void visit(const std::function<void(SceneNode&)>& visitor);

  void add_surface(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
  void set_instances(std::vector<glm::mat4> transforms);
  const std::vector<glm::mat4>& instances() const { return batch; }
  bool is_batch() const { return !batch.empty(); }
  // Bounding sphere of the whole batch in the node's frame.
  glm::vec3 batch_centre() const { return batch_sphere_centre; }
  float batch_radius() const { return batch_sphere_radius; }

  glm::mat4 local_transform() const;
  // Walks the parents; the renderer keeps its own per-frame copy instead.
  glm::mat4 world_transform() const;
  glm::vec3 world_position() const { return glm::vec3(world_transform()[3]); }
  bool visible_in_tree() const;

  // Written by the renderer's traversal each frame.
  glm::mat4 world{1.0f};

 private:
  SceneNode* up = nullptr;
  std::vector<std::unique_ptr<SceneNode>> kids;
  std::vector<glm::mat4> batch;
  glm::vec3 batch_sphere_centre{0.0f};
  float batch_sphere_radius = 0.0f;
};
