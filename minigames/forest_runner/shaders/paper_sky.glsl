// The sky: the backdrop picture wrapped once around the world, its lower edge resting on
// the horizon; above the picture the colour of its top row carries on, below the horizon its
// bottom row does.
uniform sampler2D paper;

const float TAU = 6.2831853;
const float TOP_ELEVATION = 0.62;     // radians above the horizon where the picture ends
const float BOTTOM_ELEVATION = -0.08;

vec3 sky(vec3 direction) {
  float around = atan(direction.x, -direction.z) / TAU + 0.5;
  float elevation = asin(clamp(direction.y, -1.0, 1.0));
  float v = clamp((TOP_ELEVATION - elevation) / (TOP_ELEVATION - BOTTOM_ELEVATION), 0.004, 0.996);
  // One fixed level of detail: the wrap seam would otherwise pick the smallest mip.
  vec3 picture = textureLod(paper, vec2(around * 2.0, v), 0.0).rgb;
  // A soft brightening toward the sun's side of the sky keeps it from looking printed.
  return picture * (1.0 + 0.08 * smoothstep(-0.2, 1.0, direction.y));
}
