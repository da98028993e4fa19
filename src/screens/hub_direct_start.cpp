/*
 * Tries the launch arguments in order and returns the scene path of the first one the registry
 * knows.
 */
#include "screens/hub_direct_start.h"

#include "engine/game_registry.h"

std::string HubDirectStart::scene_for(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments)
    if (const GameInfo* info = GameRegistry::by_direct_start(QString::fromStdString(argument)))
      return info->scene_path.toStdString();
  return {};
}
