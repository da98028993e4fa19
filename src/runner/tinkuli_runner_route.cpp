#include "runner/tinkuli_runner_route.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double LOG_START = 109.0;
constexpr double LOG_END = 139.0;
constexpr double LOG_HALF_WIDTH = 0.9;
constexpr double LOG_TOP = 0.82;
constexpr double LOG_RAMP = 5.0;
constexpr double WATER_FLOOR = -1.7;

double smoothstep(double e0, double e1, double v) {
  const double t = std::clamp((v - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

double square(double v) { return v * v; }

}  // namespace

TinkuliRunnerRoute::TinkuliRunnerRoute() {
  table[0] = glm::dvec3(0.0);
  for (int i = 1; i < POINT_COUNT; ++i) {
    // The heading in the middle of the step keeps the integration second-order accurate.
    const double a = heading(START + (i - 0.5) * STEP);
    table[i] = table[i - 1] + STEP * glm::dvec3(std::sin(a), 0.0, -std::cos(a));
  }
}

double TinkuliRunnerRoute::heading(double d) {
  return 0.58 * std::sin(0.049 * d + 0.25) + 0.23 * std::sin(0.021 * d + 1.1) +
         0.09 * std::sin(0.083 * d - 0.4);
}

glm::vec3 TinkuliRunnerRoute::point(double d, double x, double y) const {
  const double s = std::clamp((d - START) / STEP, 0.0, double(POINT_COUNT - 2));
  const int i = int(std::floor(s));
  const glm::dvec3 centre = table[i] + (table[i + 1] - table[i]) * (s - i);
  // The offset follows the exact heading at d, not the blended one, so lanes stay parallel.
  const double a = heading(d);
  return glm::vec3(centre + glm::dvec3(std::cos(a) * x, y, std::sin(a) * x));
}

glm::quat TinkuliRunnerRoute::basis_at(double d) {
  return glm::angleAxis(float(-heading(d)), glm::vec3(0.0f, 1.0f, 0.0f));
}

bool TinkuliRunnerRoute::water(double d, double x) {
  if (std::abs(d - 45.0) < 1.85) return true;  // the stream crosses the whole width
  if (square((d - 124.0) / 12.0) + square(x / 9.5) < 1.0) return true;
  return square((d - 82.0) / 10.0) + square((x - 5.6) / 4.2) < 1.0;
}

bool TinkuliRunnerRoute::on_log(double d, double x) {
  return d >= LOG_START && d <= LOG_END && std::abs(x) < LOG_HALF_WIDTH;
}

double TinkuliRunnerRoute::floor_height(double d, double x) {
  // The trunk is tested first: the middle lane over the lake stands on it.
  if (on_log(d, x))
    return LOG_TOP * std::min(smoothstep(LOG_START, LOG_START + LOG_RAMP, d),
                              1.0 - smoothstep(LOG_END - LOG_RAMP, LOG_END, d));
  if (water(d, x)) return WATER_FLOOR;
  return 0.0;
}

QString TinkuliRunnerRoute::section(double d) {
  if (d < 31.0) return tr("Солнечная опушка");
  if (d < 54.0) return tr("Через ручей");
  if (d < 100.0) return tr("Берёзовый поворот");
  if (d < 145.0) return tr("По стволу над озером");
  if (d < 177.0) return tr("Под корнями");
  return tr("Домой, на поляну");
}
