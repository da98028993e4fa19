/*
 * Builds materials and keeps their named shader parameters. The factories start from the defaults
 * and change only what sets each kind apart. Setters go through one find-or-add lookup, so setting
 * a name again updates its entry and keeps the cached uniform location.
 */
#include "runner/gl/material.h"

#include <atomic>

#include "runner/gl/colour.h"

namespace {

// Atomic, so materials created on different threads still draw different serials.
std::atomic<uint32_t> next_serial{1};

}  // namespace

Material::Material() : id(next_serial++) {}

std::shared_ptr<Material> Material::lit(const glm::vec3& colour_srgb, float roughness) {
  auto material = std::make_shared<Material>();
  material->base_colour = colour_srgb;
  material->roughness = roughness;
  return material;
}

std::shared_ptr<Material> Material::unshaded(const glm::vec3& colour_srgb) {
  auto material = lit(colour_srgb);
  material->kind = Kind::Unshaded;
  return material;
}

std::shared_ptr<Material> Material::custom(const QString& shader_name) {
  auto material = std::make_shared<Material>();
  material->kind = Kind::Custom;
  material->shader = shader_name;
  return material;
}

// The reference lasts only until another new name is added, since growing the vector may move its
// entries.
Material::Parameter& Material::slot(const std::string& name) {
  for (Parameter& p : params)
    if (p.name == name) return p;
  Parameter fresh;
  fresh.name = name;
  params.push_back(fresh);
  return params.back();
}

void Material::set_colour(const std::string& name, const glm::vec3& colour_srgb) {
  Parameter& p = slot(name);
  p.value = glm::vec4(srgb_to_linear(colour_srgb), 1.0f);
  p.components = 4;
}

void Material::set_value(const std::string& name, float value) {
  Parameter& p = slot(name);
  p.value = glm::vec4(value);
  p.components = 1;
}

// Value and component count stay as they were.
void Material::set_texture(const std::string& name, std::shared_ptr<Texture> texture) {
  slot(name).texture = std::move(texture);
}

const Material::Parameter* Material::parameter(const std::string& name) const {
  for (const Parameter& p : params)
    if (p.name == name) return &p;
  return nullptr;
}
