/*
 * Converts between a camera's position and orientation and the matrices used for drawing.
 */
#include "runner/gl/camera.h"

#include <glm/gtc/matrix_transform.hpp>

glm::quat Camera::looking(const glm::vec3& from, const glm::vec3& target, const glm::vec3& up) {
  // The view rotation maps world to camera, so its inverse is the orientation. The eye must differ
  // from the target, and up must not be parallel to the line between them.
  const glm::mat4 view = glm::lookAt(from, target, up);
  return glm::quat_cast(glm::inverse(glm::mat3(view)));
}

void Camera::look_at(const glm::vec3& eye, const glm::vec3& target, const glm::vec3& up) {
  position = eye;
  orientation = looking(eye, target, up);
}

glm::mat4 Camera::view() const {
  const glm::mat4 world = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(orientation);
  return glm::inverse(world);
}

glm::mat4 Camera::projection(float aspect) const {
  return glm::perspective(glm::radians(fov_y_degrees), aspect, near_plane, far_plane);
}
