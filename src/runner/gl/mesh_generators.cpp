/*
 * Generates simple solids and flat shapes as indexed triangles, centred on the origin except for
 * the fan, which uses the given centre. Curved surfaces are grids of vertices whose last column
 * repeats the first position, so that the texture coordinate can reach 1 instead of jumping back
 * to 0. Flat faces have vertices of their own, which keeps their edges sharp. Every index order
 * here is chosen so that triangles run counter-clockwise seen from outside.
 */
#include "runner/gl/mesh_generators.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace {

constexpr float TAU = glm::two_pi<float>();

}  // namespace

// r is the horizontal radius but h is the full height, hence the halving. Rings run from the top
// pole to the bottom one, and each pole is a whole row of vertices at one point that differ only
// in u. Segments, rings and both sizes must be non-zero, as they are divided by.
MeshData MeshGenerators::ellipsoid(float r, float h, int segments, int rings) {
  MeshData mesh;
  const float half = h * 0.5f;
  mesh.reserve((segments + 1) * (rings + 1), segments * rings * 6);
  for (int ring = 0; ring <= rings; ++ring) {
    const float v = float(ring) / rings;
    const float polar = v * glm::pi<float>();
    const float y = std::cos(polar), band = std::sin(polar);
    for (int s = 0; s <= segments; ++s) {
      const float u = float(s) / segments;
      const float a = u * TAU;
      const glm::vec3 unit(band * std::cos(a), y, band * std::sin(a));
      const glm::vec3 position(unit.x * r, unit.y * half, unit.z * r);
      // The gradient of the ellipsoid, not the sphere's radius, keeps the light right.
      const glm::vec3 normal = glm::normalize(glm::vec3(unit.x / r, unit.y / half, unit.z / r));
      mesh.add_vertex(position, normal, glm::vec2(u, v));
    }
  }
  const int row = segments + 1;
  for (int ring = 0; ring < rings; ++ring) {
    for (int s = 0; s < segments; ++s) {
      // a and b are neighbours on one ring, c and d lie below them on the next. With 8 segments a
      // row has 9 vertices, so ring 1, segment 2 gives a = 11, b = 12, c = 20 and d = 21.
      const uint32_t a = ring * row + s, b = a + 1, c = a + row, d = c + 1;
      mesh.indices.insert(mesh.indices.end(), {a, b, d, a, d, c});
    }
  }
  return mesh;
}

MeshData MeshGenerators::cylinder(float rt, float rb, float h, int segments) {
  MeshData mesh;
  const float half = h * 0.5f;
  // The side normal tilts up when the bottom is wider. With rt 0, rb 1 and h 2 the slope is 0.5,
  // and (1, 0.5) is at right angles to the side's direction (1, -2).
  const float slope = (rb - rt) / h;
  for (int s = 0; s <= segments; ++s) {
    const float u = float(s) / segments;
    const float a = u * TAU;
    const float c = std::cos(a), sn = std::sin(a);
    const glm::vec3 normal = glm::normalize(glm::vec3(c, slope, sn));
    mesh.add_vertex(glm::vec3(c * rt, half, sn * rt), normal, glm::vec2(u, 0.0f));
    mesh.add_vertex(glm::vec3(c * rb, -half, sn * rb), normal, glm::vec2(u, 1.0f));
  }
  // The side vertices alternate top and bottom, so the next column is always two further on.
  for (int s = 0; s < segments; ++s) {
    const uint32_t top = s * 2, bottom = top + 1, next_top = top + 2, next_bottom = top + 3;
    mesh.indices.insert(mesh.indices.end(), {top, next_top, next_bottom, top, next_bottom, bottom});
  }
  for (int cap = 0; cap < 2; ++cap) {
    const float y = cap == 0 ? half : -half;
    const float radius = cap == 0 ? rt : rb;
    const glm::vec3 normal(0.0f, cap == 0 ? 1.0f : -1.0f, 0.0f);
    // The caps repeat the rim with straight up or down normals, because sharing the side's
    // vertices would shade the edge as if it were round. With 8 segments the sides use vertices 0
    // to 17, and the top cap's centre is 18.
    const uint32_t centre = mesh.add_vertex(glm::vec3(0.0f, y, 0.0f), normal, glm::vec2(0.5f));
    for (int s = 0; s <= segments; ++s) {
      const float a = float(s) / segments * TAU;
      mesh.add_vertex(glm::vec3(std::cos(a) * radius, y, std::sin(a) * radius), normal,
                      glm::vec2(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)));
    }
    for (int s = 0; s < segments; ++s) {
      const uint32_t a = centre + 1 + s, b = a + 1;
      // Going round by rising angle is clockwise seen from above, so the top cap swaps its rim
      // vertices and the bottom one does not.
      if (cap == 0)
        mesh.indices.insert(mesh.indices.end(), {centre, b, a});
      else
        mesh.indices.insert(mesh.indices.end(), {centre, a, b});
    }
  }
  return mesh;
}

MeshData MeshGenerators::ring(float ri, float ro, int rings, int segments) {
  MeshData mesh;
  // The inner and outer radii become the circle the tube follows and the tube's own radius: ri 1
  // and ro 2 give 1.5 and 0.5. Here rings counts steps around that circle and segments counts
  // steps around the tube.
  const float major = (ri + ro) * 0.5f, minor = (ro - ri) * 0.5f;
  for (int i = 0; i <= rings; ++i) {
    const float u = float(i) / rings;
    const float a = u * TAU;
    const glm::vec3 out(std::cos(a), 0.0f, std::sin(a));
    for (int j = 0; j <= segments; ++j) {
      const float v = float(j) / segments;
      const float b = v * TAU;
      const glm::vec3 normal = out * std::cos(b) + glm::vec3(0.0f, std::sin(b), 0.0f);
      mesh.add_vertex(out * major + normal * minor, normal, glm::vec2(u, v));
    }
  }
  const int row = segments + 1;
  for (int i = 0; i < rings; ++i) {
    for (int j = 0; j < segments; ++j) {
      const uint32_t a = i * row + j, b = a + 1, c = a + row, d = c + 1;
      mesh.indices.insert(mesh.indices.end(), {a, b, d, a, d, c});
    }
  }
  return mesh;
}

MeshData MeshGenerators::prism(float w, float h, float t) {
  MeshData mesh;
  const float x = w * 0.5f, y = h * 0.5f, z = t * 0.5f;
  const glm::vec3 left_base(-x, -y, 0.0f), right_base(x, -y, 0.0f), ridge(0.0f, y, 0.0f);
  const glm::vec3 front(0.0f, 0.0f, z), back(0.0f, 0.0f, -z);
  // The normal comes from the corner order, so passing corners counter-clockwise seen from outside
  // sets both the facing and the lighting. Swapping two of them would turn the face inward.
  auto triangle = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    const uint32_t base = uint32_t(mesh.positions.size());
    mesh.add_vertex(a, normal, glm::vec2(0.0f, 1.0f));
    mesh.add_vertex(b, normal, glm::vec2(1.0f, 1.0f));
    mesh.add_vertex(c, normal, glm::vec2(0.5f, 0.0f));
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
  };
  auto quad = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    const glm::vec3 corners[4] = {a, b, c, d};
    const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    mesh.add_quad(corners, glm::normalize(glm::cross(b - a, c - a)), uv);
  };
  // The two ends, the two slopes up to the ridge and the base make 18 vertices and 24 indices. The
  // back end lists its base corners in reverse because it is seen from the other side.
  triangle(left_base + front, right_base + front, ridge + front);
  triangle(right_base + back, left_base + back, ridge + back);
  quad(right_base + front, right_base + back, ridge + back, ridge + front);
  quad(left_base + back, left_base + front, ridge + front, ridge + back);
  quad(left_base + back, right_base + back, right_base + front, left_base + front);
  return mesh;
}

MeshData MeshGenerators::box(float w, float h, float d) {
  MeshData mesh;
  const glm::vec3 e(w * 0.5f, h * 0.5f, d * 0.5f);
  const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  // Each face: its normal and two tangents whose cross product is the normal.
  const glm::vec3 faces[6][3] = {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                 {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                                 {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}};
  for (const auto& face : faces) {
    const glm::vec3 n = face[0], s = face[1], t = face[2];
    // Starting at the face centre n, the corners step along the two tangents in counter-clockwise
    // order, and multiplying by e stretches the unit cube to size. Six faces of four corners give
    // 24 vertices.
    const glm::vec3 corners[4] = {(n - s - t) * e, (n + s - t) * e, (n + s + t) * e, (n - s + t) * e};
    mesh.add_quad(corners, n, uv);
  }
  return mesh;
}

MeshData MeshGenerators::plane(float w, float l) {
  MeshData mesh;
  const float x = w * 0.5f, z = l * 0.5f;
  // Lies in the xz plane and faces up only; there is no underside.
  const glm::vec3 corners[4] = {{-x, 0, z}, {x, 0, z}, {x, 0, -z}, {-x, 0, -z}};
  const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  mesh.add_quad(corners, glm::vec3(0, 1, 0), uv);
  return mesh;
}

// The outline must run counter-clockwise seen from the side the normal points to, without
// repeating its first point, since the fan closes itself. Texture coordinates come straight from
// each point's x and y, whatever the centre is.
MeshData MeshGenerators::fan(const glm::vec3& centre, const std::vector<glm::vec3>& outline,
                             const glm::vec3& normal) {
  MeshData mesh;
  const uint32_t middle = mesh.add_vertex(centre, normal, glm::vec2(0.5f));
  for (const glm::vec3& p : outline) mesh.add_vertex(p, normal, glm::vec2(0.5f + p.x, 0.5f - p.y));
  const uint32_t count = uint32_t(outline.size());
  // The modulo joins the last point to the first: with four points, i = 3 gives the triangle 0, 4,
  // 1. An empty outline skips the loop, so there is no division by zero and only the centre vertex
  // remains.
  for (uint32_t i = 0; i < count; ++i)
    mesh.indices.insert(mesh.indices.end(), {middle, middle + 1 + i, middle + 1 + (i + 1) % count});
  return mesh;
}
