// Ground: the tint, with the paper picture laid over it. The picture's own brightness
// shapes the surface around the tint, so any paper keeps the colour the world asked for.
uniform vec4 tint;
uniform sampler2D paper;

void surface(inout Surface s) {
  vec3 grain = texture(paper, v_uv).rgb;
  float brightness = dot(grain, vec3(0.299, 0.587, 0.114));
  vec3 laid = tint.rgb * mix(vec3(1.0), grain / max(brightness, 0.05), 0.35) * (0.55 + 0.9 * brightness);
  s.albedo = laid;
  s.roughness = 0.96;
  s.specular = 0.1;
  // A little light of its own keeps the ground soft in shade instead of muddy.
  s.emission = laid * 0.12;
}
