#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "runner/gl/material.h"

// Light, sky and fog of a scene. Colours are sRGB as written; energies multiply them.
struct Environment {
  std::shared_ptr<Material> sky;  // a custom material whose shader defines sky(direction)
  glm::vec3 background{0.7f, 0.8f, 0.75f};

  glm::vec3 ambient_colour{1.0f};
  float ambient_energy = 0.3f;

  glm::vec3 sun_direction{0.0f, -1.0f, 0.0f};  // the way the light travels
  glm::vec3 sun_colour{1.0f};
  float sun_energy = 1.0f;
  bool shadows = true;
  float shadow_distance = 60.0f;
  float shadow_depth_bias = 0.035f;
  float shadow_normal_bias = 1.0f;

  bool fog = false;
  glm::vec3 fog_colour{1.0f};
  float fog_energy = 1.0f;
  float fog_density = 0.0f;

  float exposure = 1.0f;  // linear tone mapping: exposure, then clamp
  float time = 0.0f;      // seconds, for shaders that move
};
