/*
 * Samples every usable channel at the given time and writes the result to one part of its bone:
 * position, rotation or scale. Key times must ascend and each needs a value, since the search and
 * the indexing rely on both.
 */
#include "runner/gl/animation_clip.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "runner/gl/skeleton.h"

void AnimationClip::apply(Skeleton& skeleton, float time) const {
  for (const Channel& channel : channels) {
    if (channel.bone < 0 || channel.bone >= skeleton.bone_count() || channel.times.empty()) continue;
    const auto& times = channel.times;
    glm::vec4 value;
    if (time <= times.front()) {
      value = channel.values.front();
    } else if (time >= times.back()) {
      value = channel.values.back();
    } else {
      // The checks above keep next between 1 and size - 1, so prev is valid. With times 0, 1, 3
      // and time 1.5, next is 2, prev is 1 and t is 0.5 / 2 = 0.25.
      const size_t next = size_t(std::upper_bound(times.begin(), times.end(), time) - times.begin());
      const size_t prev = next - 1;
      const float span = times[next] - times[prev];
      const float t = channel.step || span <= 0.0f ? 0.0f : (time - times[prev]) / span;
      const glm::vec4& a = channel.values[prev];
      const glm::vec4& b = channel.values[next];
      if (channel.path == Path::Rotation) {
        const glm::quat q = glm::slerp(glm::quat(a.w, a.x, a.y, a.z), glm::quat(b.w, b.x, b.y, b.z), t);
        value = glm::vec4(q.x, q.y, q.z, q.w);
      } else {
        value = glm::mix(a, b, t);
      }
    }
    const Skeleton::Bone& bone = skeleton.bone(channel.bone);
    switch (channel.path) {
      case Path::Translation:
        skeleton.set_bone_position(channel.bone, glm::vec3(value));
        break;
      case Path::Rotation:
        skeleton.set_bone_rotation(channel.bone,
                                   glm::normalize(glm::quat(value.w, value.x, value.y, value.z)));
        break;
      case Path::Scale:
        // This setter takes all three parts, so the bone's current position and rotation go back
        // in beside the new scale.
        skeleton.set_bone_pose(channel.bone, bone.position, bone.rotation, glm::vec3(value));
        break;
    }
  }
}
