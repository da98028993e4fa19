#include "screens/hub_direct_start.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 18> DIRECT_SCENES = {{
    {"--game=runner", "scenes/forest_runner"},
    {"--game=search", "scenes/main"},
    {"--game=mother-baby", "scenes/mother_baby"},
    {"--game=memory", "scenes/memory_pairs"},
    {"--game=treat", "scenes/treat_choice"},
    {"--game=spot-difference", "scenes/spot_difference"},
    {"--game=coloring", "scenes/coloring_book"},
    {"--game=puzzle", "scenes/forest_puzzle"},
    {"--game=camera", "scenes/magic_camera"},
    {"--game=fishing", "scenes/fishing"},
    {"--game=trails", "scenes/forest_trails"},
    {"--game=workshop", "scenes/forest_workshop"},
    {"--game=orchestra", "scenes/forest_orchestra"},
    {"--game=garden", "scenes/forest_garden"},
    {"--game=adventure", "scenes/forest_adventure"},
    {"--game=meadow", "scenes/forest_meadow"},
    {"--game=album", "scenes/coloring_album"},
    {"--game=disco", "scenes/disco"},
}};

}  // namespace

std::string HubDirectStart::scene_for(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    for (const auto& [key, scene] : DIRECT_SCENES) {
      if (argument == key) return std::string(scene);
    }
  }
  return {};
}
