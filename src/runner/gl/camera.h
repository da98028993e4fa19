#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// A perspective camera looking down its local -z.
class Camera {
 public:
  glm::vec3 position{0.0f};
  glm::quat orientation{1.0f, 0.0f, 0.0f, 0.0f};
  float fov_y_degrees = 58.0f;
  float near_plane = 0.15f;
  float far_plane = 220.0f;

  void look_at(const glm::vec3& eye, const glm::vec3& target, const glm::vec3& up = {0, 1, 0});
  // The orientation that looks from a position at a target with the given up.
  static glm::quat looking(const glm::vec3& from, const glm::vec3& target, const glm::vec3& up = {0, 1, 0});
  glm::mat4 view() const;
  glm::mat4 projection(float aspect) const;
  glm::vec3 forward() const { return orientation * glm::vec3(0.0f, 0.0f, -1.0f); }
};
