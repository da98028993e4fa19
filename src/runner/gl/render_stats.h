#pragma once

// What one frame cost: every draw call of every pass, and the triangles they drew.
struct RenderStats {
  int draw_calls = 0;
  int shadow_draw_calls = 0;
  long long triangles = 0;
  int objects = 0;  // drawn surfaces after culling, before instancing merged them
};
