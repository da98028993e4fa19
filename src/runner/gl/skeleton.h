#pragma once

#include <QString>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

// The bones of a skinned model. Code finds bones by name, writes their local poses every frame
// (from a clip, then by hand), and the renderer skins with joint matrices computed here.
// Bones keep the model's joint order (the vertices refer to it); updates walk parents first.
// "Skeleton space" is the space of the model's root node.
class Skeleton {
 public:
  struct Bone {
    QString name;
    int parent = -1;
    glm::vec3 rest_position{0.0f};
    glm::quat rest_rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 rest_scale{1.0f};
    glm::mat4 inverse_bind{1.0f};
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
  };

  // Transform from the model root to the parent of the top bones (an armature node).
  glm::mat4 base{1.0f};

  int bone_count() const { return int(bones.size()); }
  int find_bone(const QString& name) const;
  const Bone& bone(int index) const { return bones[index]; }
  void add_bone(const Bone& bone);
  // Called once all bones are in: fixes the parents-first order of updates.
  void finish();

  void reset_to_rest();
  void set_bone_pose(int index, const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);
  void set_bone_rotation(int index, const glm::quat& rotation);
  void set_bone_position(int index, const glm::vec3& position);

  // Turns a bone by a rotation given in skeleton space, about its own origin; its children
  // follow (the leg solver turns joints this way).
  void rotate_bone_in_skeleton_space(int index, const glm::quat& rotation);
  // Moves a bone so that its origin lands on a skeleton-space point, keeping its rotation.
  void move_bone_to(int index, const glm::vec3& skeleton_point);

  glm::mat4 bone_local(int index) const;
  glm::mat4 bone_rest_local(int index) const;
  // Skeleton-space transform of a bone from the current poses.
  glm::mat4 bone_global(int index) const;
  glm::mat4 bone_rest_global(int index) const;

  // Recomputes every global and joint matrix from the current poses; called once per frame.
  void update();
  const std::vector<glm::mat4>& joint_matrices() const { return joints; }
  // The skinned position of one vertex, as the GPU computes it (for checks and bounds).
  glm::vec3 skin_point(const glm::vec3& position, const glm::vec4& joint_indices,
                       const glm::vec4& weights) const;

 private:
  std::vector<Bone> bones;
  std::vector<glm::mat4> globals;
  std::vector<glm::mat4> joints;
  std::vector<int> order;
};
