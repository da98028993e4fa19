// The fox's shadow: a soft dark patch that fades to nothing at the quad's edges.
void surface(inout Surface s) {
  vec2 c = v_uv * 2.0 - 1.0;
  float r = length(c);
  s.albedo = vec3(0.09, 0.11, 0.07);
  s.alpha = 0.42 * (1.0 - smoothstep(0.25, 1.0, r));
  s.unshaded = true;
}
