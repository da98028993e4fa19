#pragma once

#include <string>

// Tells a tap on a card's picture from a drag: the release must come from the same pointer,
// land on the same card and stay close to the press. Pointer ids as in HubSwipe (-1 = mouse);
// distances are window units.
class HubCardTap {
 public:
  static constexpr int MOUSE = -1;
  static constexpr double TOUCH_SLOP = 35.0;  // fingers wobble more than a mouse
  static constexpr double MOUSE_SLOP = 18.0;

  // A press on a card outside its buttons.
  void press(const std::string& game_id, int pointer, double x, double y);

  // The game id when this release completes a tap, else "". `game_under` is the card under
  // the release point ("" when none). A release of the followed pointer always ends the tap.
  std::string release(const std::string& game_under, int pointer, double x, double y);

  void clear() { game_id.clear(); }
  bool pending() const { return !game_id.empty(); }

 private:
  std::string game_id;
  int pressed_pointer = MOUSE;
  double press_x = 0.0;
  double press_y = 0.0;
};
