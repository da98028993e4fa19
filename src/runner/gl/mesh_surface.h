#pragma once

#include <memory>

#include "runner/gl/material.h"
#include "runner/gl/mesh.h"

// One mesh drawn with one material; a node may carry several (a model's parts).
struct MeshSurface {
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
};
