#pragma once

#include "runner/gl/mesh_data.h"

// The shape helpers of the forest, each centred on its local origin like a modelling tool's
// primitives, so that "at height 0.4" means the shape's middle sits 0.4 m up.
class MeshGenerators {
 public:
  // Sphere of horizontal radius r and total height h.
  static MeshData ellipsoid(float r, float h, int segments = 16, int rings = 8);
  // Standing along local y, top radius rt, bottom radius rb, with both caps.
  static MeshData cylinder(float rt, float rb, float h, int segments = 16);
  // Flat torus whose inner edge has radius ri and outer edge ro; rings go around the hole,
  // segments around the tube.
  static MeshData ring(float ri, float ro, int rings = 32, int segments = 8);
  // Triangular prism w wide at the base, h high with its ridge on top, t thick along z.
  static MeshData prism(float w, float h, float t);
  static MeshData box(float w, float h, float d);
  // Flat quad in the xz plane facing up, w across x and l along z, texture 0..1.
  static MeshData plane(float w, float l);
  // A fan of triangles from centre to consecutive outline points, closed, one shared normal.
  static MeshData fan(const glm::vec3& centre, const std::vector<glm::vec3>& outline,
                      const glm::vec3& normal);
};
