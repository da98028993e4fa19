/*
 * Holds one pending press and judges the release of the same pointer against it. A new press()
 * replaces the pending one, and release() drops it before judging, so one press yields at most one
 * tap.
 */
#include "screens/hub_card_tap.h"

#include <cmath>

void HubCardTap::press(const std::string& game, int pointer, double x, double y) {
  game_id = game;
  pressed_pointer = pointer;
  press_x = x;
  press_y = y;
}

std::string HubCardTap::release(const std::string& game_under, int pointer, double x, double y) {
  if (game_id.empty() || pointer != pressed_pointer) return {};
  std::string pressed = std::move(game_id);
  game_id.clear();
  const double slop = pointer == MOUSE ? MOUSE_SLOP : TOUCH_SLOP;
  if (game_under != pressed || std::hypot(x - press_x, y - press_y) >= slop) return {};
  return pressed;
}
