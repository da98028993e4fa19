/*
 * Keeps a local pose for each bone and turns the poses into matrices for skinning. The setters
 * change only the local pose: bone_global sees the change at once because it climbs the parents,
 * whereas the joint matrices stay as they were until update() runs. So poses are written first,
 * corrected with the skeleton-space methods where needed, and followed by update().
 */
#include "runner/gl/skeleton.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

glm::mat4 compose(const glm::vec3& t, const glm::quat& r, const glm::vec3& s) {
  return glm::translate(glm::mat4(1.0f), t) * glm::mat4_cast(r) * glm::scale(glm::mat4(1.0f), s);
}

}  // namespace

int Skeleton::find_bone(const QString& name) const {
  for (int i = 0; i < int(bones.size()); ++i)
    if (bones[i].name == name) return i;
  return -1;
}

// The bone starts in its rest pose, whatever current pose the argument held, and its matrices are
// identity until update().
void Skeleton::add_bone(const Bone& bone) {
  bones.push_back(bone);
  bones.back().position = bone.rest_position;
  bones.back().rotation = bone.rest_rotation;
  bones.back().scale = bone.rest_scale;
  globals.resize(bones.size(), glm::mat4(1.0f));
  joints.resize(bones.size(), glm::mat4(1.0f));
}

void Skeleton::reset_to_rest() {
  for (Bone& b : bones) {
    b.position = b.rest_position;
    b.rotation = b.rest_rotation;
    b.scale = b.rest_scale;
  }
}

void Skeleton::set_bone_pose(int index, const glm::vec3& position, const glm::quat& rotation,
                             const glm::vec3& scale) {
  if (index < 0 || index >= int(bones.size())) return;
  bones[index].position = position;
  bones[index].rotation = rotation;
  bones[index].scale = scale;
}

void Skeleton::set_bone_rotation(int index, const glm::quat& rotation) {
  if (index >= 0 && index < int(bones.size())) bones[index].rotation = rotation;
}

void Skeleton::set_bone_position(int index, const glm::vec3& position) {
  if (index >= 0 && index < int(bones.size())) bones[index].position = position;
}

void Skeleton::rotate_bone_in_skeleton_space(int index, const glm::quat& turn) {
  if (index < 0 || index >= int(bones.size())) return;
  // A top bone has no parent bone and hangs from base instead.
  const int p = bones[index].parent;
  const glm::mat4 parent = p >= 0 ? bone_global(p) : base;
  const glm::quat parent_rotation = glm::normalize(glm::quat_cast(glm::mat3(parent)));
  // local' = parent^-1 * turn * parent * local: the turn seen from inside the parent's frame.
  bones[index].rotation =
      glm::normalize(glm::inverse(parent_rotation) * turn * parent_rotation * bones[index].rotation);
}

// The stored position is relative to the parent, so the point is taken into the parent's frame.
// With an unturned, unscaled parent at (0, 1, 0), the point (0, 3, 0) gives position (0, 2, 0).
void Skeleton::move_bone_to(int index, const glm::vec3& skeleton_point) {
  if (index < 0 || index >= int(bones.size())) return;
  const int p = bones[index].parent;
  const glm::mat4 parent = p >= 0 ? bone_global(p) : base;
  bones[index].position = glm::vec3(glm::inverse(parent) * glm::vec4(skeleton_point, 1.0f));
}

glm::mat4 Skeleton::bone_local(int index) const {
  const Bone& b = bones[index];
  return compose(b.position, b.rotation, b.scale);
}

glm::mat4 Skeleton::bone_rest_local(int index) const {
  const Bone& b = bones[index];
  return compose(b.rest_position, b.rest_rotation, b.rest_scale);
}

// Reads the poses rather than globals, so the result is current between a pose change and the next
// update().
glm::mat4 Skeleton::bone_global(int index) const {
  glm::mat4 m = bone_local(index);
  for (int p = bones[index].parent; p >= 0; p = bones[p].parent) m = bone_local(p) * m;
  return base * m;
}

glm::mat4 Skeleton::bone_rest_global(int index) const {
  glm::mat4 m = bone_rest_local(index);
  for (int p = bones[index].parent; p >= 0; p = bones[p].parent) m = bone_rest_local(p) * m;
  return base * m;
}

// Sweeps over the bones until each one follows its parent. If bone 0 hangs from bone 1, the first
// sweep places 1 and the second places 0.
void Skeleton::finish() {
  order.clear();
  std::vector<bool> placed(bones.size(), false);
  while (order.size() < bones.size()) {
    const size_t before = order.size();
    for (int i = 0; i < int(bones.size()); ++i) {
      const int p = bones[i].parent;
      if (!placed[i] && (p < 0 || placed[p])) {
        placed[i] = true;
        order.push_back(i);
      }
    }
    if (order.size() == before) break;  // a cycle: leave the rest out rather than loop
  }
}

void Skeleton::update() {
  // Catches bones added since the order was last made.
  if (order.size() != bones.size()) finish();
  for (int i : order) {
    const int p = bones[i].parent;
    // globals[p] already holds this update's value, because order puts parents first.
    globals[i] = (p >= 0 ? globals[p] : base) * bone_local(i);
    // inverse_bind takes a vertex into the bone's own frame, and the global matrix carries it out
    // again to the posed place.
    joints[i] = globals[i] * bones[i].inverse_bind;
  }
}

// Uses the joint matrices of the last update(). A zero weight or an index out of range adds
// nothing, and with no weight at all the result is the origin.
glm::vec3 Skeleton::skin_point(const glm::vec3& position, const glm::vec4& joint_indices,
                               const glm::vec4& weights) const {
  glm::mat4 skin(0.0f);
  for (int k = 0; k < 4; ++k) {
    const int j = int(joint_indices[k]);
    if (weights[k] > 0.0f && j >= 0 && j < int(joints.size())) skin += weights[k] * joints[j];
  }
  return glm::vec3(skin * glm::vec4(position, 1.0f));
}
