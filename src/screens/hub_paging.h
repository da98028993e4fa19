#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Which cards stand on which hub page, how paging wraps and which page the hub opens on.
// Plain rules without Qt, so that they can be checked without a window.
class HubPaging {
 public:
  static constexpr int CARD_COUNT = 14;
  static constexpr int CARDS_PER_PAGE = 3;
  static constexpr int PAGE_COUNT = (CARD_COUNT + CARDS_PER_PAGE - 1) / CARDS_PER_PAGE;

  // Card order of the hub; `camera` is the hub's own card, not a catalogue game.
  static constexpr std::array<std::string_view, CARD_COUNT> GAME_IDS = {
      "runner", "search", "mother_baby", "memory", "treat",    "spot_difference", "coloring",
      "puzzle", "camera", "fishing",     "trails", "workshop", "orchestra",       "garden"};

  struct Opening {
    int page = 0;               // 0..PAGE_COUNT - 1
    bool offer_runner = false;  // first visit: show the runner's page and mark it as offered
  };

  // Any whole number folded into 0..PAGE_COUNT - 1, so "next" on the last page is the first.
  static int wrap(int page);

  // The game ids of one page (the page is wrapped first); the last page holds two.
  static std::vector<std::string> cards_on_page(int page);

  // The first `--hub-game=N` (card number, clamped into 1..14) or `--hub-page=N` (page number
  // from 1, clamped) decides; without either the first visit offers the runner's page and
  // later visits reopen the stored page, clamped.
  static Opening opening_page(const std::vector<std::string>& arguments, bool runner_intro_seen,
                              int stored_page);

  // The whole number at the start of `text` ("12", "-3", "4px"); 0 when there is none,
  // so a switch with a word instead of a number counts as 0 and is clamped like any other.
  static int leading_number(std::string_view text);
};
