// Water: a calm, slightly moving surface, deeper in the middle of each area, with a bright
// glint where the sun meets it. Texture coordinates are (across, along) in metres times 0.3.
const vec3 SHALLOW = vec3(0.22, 0.48, 0.46);
const vec3 DEEP = vec3(0.06, 0.23, 0.28);

void surface(inout Surface s) {
  vec2 p = v_uv;
  float wave = sin(p.x * 9.0 + u_time * 1.3) * 0.5 + sin(p.y * 7.0 - u_time * 1.1 + p.x * 3.0) * 0.5;
  float wave2 = sin((p.x + p.y) * 13.0 + u_time * 1.7);
  vec3 n = normalize(vec3(0.06 * wave, 1.0, 0.05 * wave2));
  s.normal = n;
  float edge = clamp(abs(p.x) * 1.2, 0.0, 1.0);
  s.albedo = mix(DEEP, SHALLOW, edge * 0.6 + 0.2 + 0.08 * wave);
  s.roughness = 0.12;
  s.specular = 1.6;
  vec3 to_eye = normalize(u_camera_position - v_world);
  float facing = 1.0 - max(dot(n, to_eye), 0.0);
  s.emission = vec3(0.35, 0.5, 0.5) * pow(facing, 3.0) * 0.5;
}
