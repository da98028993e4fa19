/*
 * Turns the registry's list of hub cards into pages and picks the page the hub opens on. The cards
 * are read from the registry on each call, so nothing is cached here. Pages count from 0 inside,
 * while the launch switches count cards and pages from 1.
 */
#include "screens/hub_paging.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "engine/game_registry.h"

std::vector<std::string> HubPaging::game_ids() {
  std::vector<std::string> ids;
  for (const GameInfo* info : GameRegistry::hub_cards()) ids.push_back(info->id.toStdString());
  return ids;
}

int HubPaging::card_count() { return int(GameRegistry::hub_cards().size()); }

// Rounds up: 8 cards give (8 + 2) / 3 = 3 pages. There is at least one page even without cards,
// because wrap() divides by this.
int HubPaging::page_count() { return std::max(1, (card_count() + CARDS_PER_PAGE - 1) / CARDS_PER_PAGE); }

int HubPaging::wrap(int page) {
  const int pages = page_count();
  // % keeps the sign of the page: with 3 pages, -1 % 3 is -1, which becomes page 2.
  const int rest = page % pages;
  return rest < 0 ? rest + pages : rest;
}

std::vector<std::string> HubPaging::cards_on_page(int page) {
  const std::vector<std::string> all = game_ids();
  const int first = wrap(page) * CARDS_PER_PAGE;
  const int last = std::min(int(all.size()), first + CARDS_PER_PAGE);
  std::vector<std::string> ids;
  for (int i = first; i < last; ++i) ids.push_back(all[i]);
  return ids;
}

HubPaging::Opening HubPaging::opening_page(const std::vector<std::string>& arguments, bool runner_intro_seen,
                                           int stored_page) {
  constexpr std::string_view GAME_SWITCH = "--hub-game=";
  constexpr std::string_view PAGE_SWITCH = "--hub-page=";
  for (const std::string& argument : arguments) {
    const std::string_view text(argument);
    if (text.starts_with(GAME_SWITCH)) {
      // Card 4 gives (4 - 1) / 3, page 1. The upper limit is at least 1 because std::clamp needs
      // its limits in order.
      const int card = std::clamp(leading_number(text.substr(GAME_SWITCH.size())), 1, std::max(1, card_count()));
      return {(card - 1) / CARDS_PER_PAGE, false};
    }
    if (text.starts_with(PAGE_SWITCH)) {
      const int number = leading_number(text.substr(PAGE_SWITCH.size()));
      // Subtract in long long so that INT_MIN does not wrap around to the last page.
      const long long page = static_cast<long long>(number) - 1;
      return {static_cast<int>(std::clamp<long long>(page, 0, page_count() - 1)), false};
    }
  }
  if (!runner_intro_seen) return {0, true};
  return {std::clamp(stored_page, 0, page_count() - 1), false};
}

int HubPaging::leading_number(std::string_view text) {
  std::size_t at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
    negative = text[at] == '-';
    ++at;
  }
  long long value = 0;
  bool any_digit = false;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
    any_digit = true;
    // Stopping at INT_MAX + 1 keeps long digit runs from overflowing and still lets "-2147483648"
    // come out exactly.
    value = std::min<long long>(value * 10 + (text[at] - '0'), static_cast<long long>(INT_MAX) + 1);
  }
  if (!any_digit) return 0;
  value = negative ? -value : value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}
