#pragma once

// What one frame cost: every draw call of every pass, and the triangles they drew.
struct RenderStats {
  int draw_calls = 0;
  int shadow_draw_calls = 0;
  long long triangles = 0;
  int objects = 0;            // drawn surfaces after culling, before instancing merged them
  double scene_cpu_ms = 0.0;  // walking, culling, sorting and packing the scene, before any GL call
};
