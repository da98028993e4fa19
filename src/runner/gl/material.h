#pragma once

#include <QString>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "runner/gl/texture.h"

class ShaderProgram;

// How a surface looks. Plain materials are lit (or unshaded) with the fields below; custom
// ones run a named surface shader with named parameters. Colours are sRGB as written.
class Material {
 public:
  enum class Kind { Lit, Unshaded, Custom };

  struct Parameter {
    std::string name;
    glm::vec4 value{0.0f};  // colours are stored linear
    int components = 4;     // 1 for a float uniform, 4 for a vec4 (colours)
    std::shared_ptr<Texture> texture;
    int location = -1;     // cached for the program below
    uint64_t program = 0;  // serial of that program
  };

  static std::shared_ptr<Material> lit(const glm::vec3& colour_srgb, float roughness = 0.92f);
  static std::shared_ptr<Material> unshaded(const glm::vec3& colour_srgb);
  static std::shared_ptr<Material> custom(const QString& shader_name);

  Material();

  QString name;
  Kind kind = Kind::Lit;
  QString shader;               // for Kind::Custom
  glm::vec3 base_colour{1.0f};  // sRGB
  float alpha = 1.0f;
  float roughness = 0.92f;
  float specular = 0.5f;
  glm::vec3 emission{0.0f};  // sRGB
  float emission_energy = 1.0f;
  bool double_sided = false;
  bool transparent = false;

  void set_colour(const std::string& name, const glm::vec3& colour_srgb);
  void set_value(const std::string& name, float value);
  void set_texture(const std::string& name, std::shared_ptr<Texture> texture);
  const Parameter* parameter(const std::string& name) const;
  std::vector<Parameter>& parameters() { return params; }

  // Distinct per material, for sorting draws by state.
  uint32_t serial() const { return id; }

  // The renderer's program cache for this material (one per variant), valid for the
  // renderer whose serial is in cached_for.
  const ShaderProgram* cached_program[2] = {nullptr, nullptr};
  uint64_t cached_for = 0;

 private:
  Parameter& slot(const std::string& name);
  std::vector<Parameter> params;
  uint32_t id;
};
