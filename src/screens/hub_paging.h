#pragma once

#include <string>
#include <string_view>
#include <vector>

// Which cards stand on which hub page, how paging wraps and which page the hub opens on.
// Plain rules, checked without a window.
class HubPaging {
 public:
  static constexpr int CARDS_PER_PAGE = 3;

  // Card order of the hub, from the games' descriptors (`camera` is the hub's own card, not a
  // catalogue game).
  static std::vector<std::string> game_ids();
  static int card_count();
  static int page_count();

  struct Opening {
    int page = 0;               // 0..page_count() - 1
    bool offer_runner = false;  // first visit: show the runner's page and mark it as offered
  };

  // Any whole number folded into 0..page_count() - 1, so "next" on the last page is the first.
  static int wrap(int page);

  // The game ids of one page (the page is wrapped first); the last page holds two.
  static std::vector<std::string> cards_on_page(int page);

  // The first `--hub-game=N` (card number, clamped into 1..card_count()) or `--hub-page=N` (page number
  // from 1, clamped) decides; without either the first visit offers the runner's page and
  // later visits reopen the stored page, clamped.
  static Opening opening_page(const std::vector<std::string>& arguments, bool runner_intro_seen,
                              int stored_page);

  // The whole number at the start of `text` ("12", "-3", "4px"); 0 when there is none,
  // so a switch with a word instead of a number counts as 0 and is clamped like any other.
  static int leading_number(std::string_view text);
};
