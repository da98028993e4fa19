#pragma once

#include <string>
#include <vector>

// Launch switches that send the hub straight on to a screen ("--game=fishing" and so on).
class HubDirectStart {
 public:
  // The screen of the first argument that is a key of the hub's table, or "" when none is.
  static std::string scene_for(const std::vector<std::string>& arguments);
};
