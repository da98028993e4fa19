/*
 * Builds and queries a tree of transforms in which a parent owns its children and a child keeps a
 * plain pointer back up. Searches and visits go down, the node first and then its children in
 * order, while world transforms and visibility are worked out by walking up. These walks cache
 * nothing, so a changed position or flag counts at the next call.
 */
#include "runner/gl/scene_node.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

SceneNode::SceneNode(const QString& name) : name(name) {}

// The child must not be null. The returned pointer stays good as kids grows, since the vector
// moves only the owning pointers.
SceneNode* SceneNode::add_child(std::unique_ptr<SceneNode> child) {
  child->up = this;
  kids.push_back(std::move(child));
  return kids.back().get();
}

SceneNode* SceneNode::create_child(const QString& child_name) {
  return add_child(std::make_unique<SceneNode>(child_name));
}

bool SceneNode::remove_child(SceneNode* child) {
  auto found =
      std::find_if(kids.begin(), kids.end(), [child](const auto& kid) { return kid.get() == child; });
  if (found == kids.end()) return false;
  kids.erase(found);
  return true;
}

SceneNode* SceneNode::find(const QString& wanted) {
  if (name == wanted) return this;
  for (auto& child : kids)
    if (SceneNode* found = child->find(wanted)) return found;
  return nullptr;
}

Skeleton* SceneNode::find_skeleton() {
  if (skeleton) return skeleton.get();
  for (auto& child : kids)
    if (Skeleton* found = child->find_skeleton()) return found;
  return nullptr;
}

void SceneNode::visit(const std::function<void(SceneNode&)>& visitor) {
  visitor(*this);
  for (auto& child : kids) child->visit(visitor);
}

void SceneNode::add_surface(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
  surfaces.push_back(MeshSurface{std::move(mesh), std::move(material)});
}

// The sphere is worked out from the surfaces present now, so they must be added first. Instances
// at x = 0 and x = 10 with scale 2 and a mesh reach of 1 give centre 5 and radius 5 + 2 = 7.
void SceneNode::set_instances(std::vector<glm::mat4> transforms) {
  batch = std::move(transforms);
  float mesh_radius = 0.0f;
  // The offset of the mesh's centre counts too, because an instance may turn the mesh to any side
  // of its origin.
  for (const MeshSurface& s : surfaces)
    if (s.mesh)
      mesh_radius = std::max(mesh_radius, glm::length(s.mesh->bounds_centre()) + s.mesh->bounds_radius());
  if (batch.empty()) return;
  glm::vec3 low(batch[0][3]), high(batch[0][3]);
  float largest_scale = 0.0f;
  for (const glm::mat4& m : batch) {
    low = glm::min(low, glm::vec3(m[3]));
    high = glm::max(high, glm::vec3(m[3]));
    largest_scale = std::max({largest_scale, glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
                              glm::length(glm::vec3(m[2]))});
  }
  batch_sphere_centre = (low + high) * 0.5f;
  batch_sphere_radius = glm::length(high - low) * 0.5f + mesh_radius * largest_scale;
}

glm::mat4 SceneNode::local_transform() const {
  return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation) *
         glm::scale(glm::mat4(1.0f), scale);
}

glm::mat4 SceneNode::world_transform() const {
  glm::mat4 m = local_transform();
  // Each parent goes on the left, so the node's own transform acts on a point first.
  for (const SceneNode* p = up; p; p = p->up) m = p->local_transform() * m;
  return m;
}

bool SceneNode::visible_in_tree() const {
  for (const SceneNode* n = this; n; n = n->up)
    if (!n->visible) return false;
  return true;
}
