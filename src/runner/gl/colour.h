#pragma once

#include <QString>
#include <cmath>
#include <glm/glm.hpp>

// Colours arrive as designers write them (sRGB, "88a653"); lighting works in linear light.
inline glm::vec3 srgb_to_linear(const glm::vec3& c) {
  auto channel = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return glm::vec3(channel(c.r), channel(c.g), channel(c.b));
}

// "88a653" or "#88a653" to 0..1 sRGB; a malformed text gives white.
inline glm::vec3 hex_colour(const QString& text) {
  QString hex = text.startsWith('#') ? text.mid(1) : text;
  bool ok = false;
  const uint value = hex.toUInt(&ok, 16);
  if (!ok || hex.size() != 6) return glm::vec3(1.0f);
  return glm::vec3(float((value >> 16) & 0xff), float((value >> 8) & 0xff), float(value & 0xff)) / 255.0f;
}
