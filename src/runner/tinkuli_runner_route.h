#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The fixed shape of the forest run: a winding centreline integrated once, the ground height,
// the water and the fallen trunk over the lake, and the name of each stretch. Pure and
// stateless after construction; one route is shared by reference by everything on the screen.
//
// Route coordinates (d, x, y): metres along the path, sideways offset to the runner's right,
// height above the base plane. At heading 0 forward is world -z and right is world +x.
class TinkuliRunnerRoute {
  Q_DECLARE_TR_FUNCTIONS(TinkuliRunnerRoute)

 public:
  static constexpr double LENGTH = 200.0;
  static constexpr double STEP = 0.5;
  static constexpr double START = -32.0;
  static constexpr double LANE_WIDTH = 2.1;
  static constexpr int POINT_COUNT = 570;

  TinkuliRunnerRoute();

  static double heading(double d);
  glm::vec3 point(double d, double x = 0.0, double y = 0.0) const;
  // Rotation about the vertical by -heading(d): local -z along the path, local +x to the right.
  static glm::quat basis_at(double d);
  static bool water(double d, double x);
  static bool on_log(double d, double x);
  static double floor_height(double d, double x);
  static QString section(double d);

  const std::array<glm::dvec3, POINT_COUNT>& points() const { return table; }

 private:
  std::array<glm::dvec3, POINT_COUNT> table;
};
