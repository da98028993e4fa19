#pragma once

#include <QString>
#include <glm/glm.hpp>
#include <vector>

class Skeleton;

// One named clip of bone keyframes. It never runs by itself: code applies it at a time it
// chooses, which lets the runner drive a clip by distance or flight progress.
class AnimationClip {
 public:
  enum class Path { Translation, Rotation, Scale };

  struct Channel {
    int bone = -1;
    Path path = Path::Rotation;
    bool step = false;
    std::vector<float> times;
    std::vector<glm::vec4> values;  // rotations as (x, y, z, w)
  };

  QString name;
  float length = 0.0f;
  std::vector<Channel> channels;

  // Writes the clip's pose at a time (clamped to the clip) into the skeleton's local poses;
  // bones the clip does not move keep what they had.
  void apply(Skeleton& skeleton, float time) const;
};
