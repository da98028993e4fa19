/*
 * Turns a level index, an easy flag and a few plain values into layouts, melodies, sound samples
 * and verdicts. The functions keep no state of their own, so the same arguments give the same
 * level each time and the caller holds all progress. Level indices pass through cycle_index first,
 * which makes out-of-range and negative indices usable. In the workshop workshop_slots comes
 * first, workshop_boards is derived from its result, and judge_drop compares a dropped board with
 * those same slots.
 */
#include "games/forest_activity/forest_activity_rules.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace ForestActivityRules {

Game game_for_path(const QString& path) {
  if (path.contains("garden")) return Game::Garden;
  if (path.contains("orchestra")) return Game::Orchestra;
  return Game::Workshop;
}

QString note_name(int note) {
  // QT_TRANSLATE_NOOP only marks the texts for translation; the lookup happens on each call, so a
  // name follows the language set at that moment.
  static const char* const names[NOTE_COUNT] = {
      QT_TRANSLATE_NOOP("ForestActivityRules", "ДО"), QT_TRANSLATE_NOOP("ForestActivityRules", "МИ"),
      QT_TRANSLATE_NOOP("ForestActivityRules", "СОЛЬ"), QT_TRANSLATE_NOOP("ForestActivityRules", "ДО↑")};
  if (note < 0 || note >= NOTE_COUNT) return {};
  return QCoreApplication::translate("ForestActivityRules", names[note]);
}

QString game_id(Game game) {
  switch (game) {
    case Game::Garden:
      return "garden";
    case Game::Orchestra:
      return "orchestra";
    case Game::Workshop:
      break;
  }
  return "workshop";
}

// C++ keeps the sign of the dividend in %, so -1 % 12 is -1; adding 12 and taking the remainder
// again gives 11.
int cycle_index(int level_index) { return ((level_index % CYCLE) + CYCLE) % CYCLE; }

// Outside easy mode indices 0-3 give 3 places, 4-7 give 4 and 8-11 give 5.
int workshop_count(int level_index, bool easy) {
  if (easy) return 2;
  return std::min(5, 3 + cycle_index(level_index) / 4);
}

bool builds_bridge(int level_index) { return cycle_index(level_index) % 2 == 0; }

QRectF bar_rect(double length, int quarter, const QPointF& centre) {
  const double w = quarter ? BOARD_THICKNESS : length;
  const double h = quarter ? length : BOARD_THICKNESS;
  return QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h);
}

std::vector<Slot> workshop_slots(int level_index, bool easy) {
  static constexpr double LENGTHS[3] = {145, 205, 265};
  const int index = cycle_index(level_index);
  const int count = workshop_count(index, easy);
  std::vector<Slot> places;
  for (int i = 0; i < count; ++i) {
    Slot slot;
    slot.length = LENGTHS[(i + index) % 3];
    // The first two levels of a cycle have lying places only. From index 2 on they alternate:
    // index 2 gives lengths 265, 145, 205 with quarters 0, 1, 0.
    slot.quarter = index < 2 ? 0 : (i + index) % 2;
    places.push_back(slot);
  }
  // Side by side along one row: the gap between two neighbours is at least PLACE_GAP and
  // their centres at least PLACE_CENTRE_DISTANCE apart; the row is centred on the panel.
  double x = 0;
  // Works from the first centre at 0 and shifts the row afterwards. Index 0 has lying places of
  // 145, 205 and 265: the centres are 0, 260 (the minimum distance wins over 215) and 535 (132.5 +
  // 40 + 102.5 = 275 wins). The edges are -72.5 and 667.5, so the shift is 662.5.
  for (int i = 0; i < count; ++i) {
    const double half = bar_rect(places[i].length, places[i].quarter, {}).width() / 2;
    if (i > 0) {
      const double previous_half = bar_rect(places[i - 1].length, places[i - 1].quarter, {}).width() / 2;
      x += std::max(PLACE_CENTRE_DISTANCE, previous_half + PLACE_GAP + half);
    }
    places[i].centre = QPointF(x, PLACE_ROW_Y);
  }
  const double left = -bar_rect(places.front().length, places.front().quarter, {}).width() / 2;
  const double right = x + bar_rect(places.back().length, places.back().quarter, {}).width() / 2;
  const double shift = ROW_CENTRE_X - (left + right) / 2;
  for (Slot& slot : places) slot.centre.rx() += shift;
  return places;
}

// Boards lie in the order of their places. For lengths 145, 205, 265 and the spare 105 the row is
// 720 + 3 x 34 = 822 wide and starts at x = 425.
std::vector<Board> workshop_boards(const std::vector<Slot>& places) {
  std::vector<Board> boards;
  for (const Slot& slot : places) boards.push_back({slot.length, {}});
  boards.push_back({SPARE_LENGTH, {}});
  double total = 0;
  for (const Board& board : boards) total += board.length;
  total += BOARD_GAP * double(boards.size() - 1);
  double x = TRAY_CENTRE_X - total / 2;
  for (Board& board : boards) {
    board.centre = QPointF(x + board.length / 2, BOARD_ROW_Y);
    x += board.length + BOARD_GAP;
  }
  return boards;
}

DropResult judge_drop(const std::vector<Slot>& places, const std::vector<bool>& done, double board_length,
                      int board_quarter, const QPointF& point) {
  for (int i = 0; i < int(places.size()); ++i) {
    if (i < int(done.size()) && done[i]) continue;
    const QPointF d = places[i].centre - point;
    if (std::hypot(d.x(), d.y()) > DROP_REACH) continue;
    // The length decides, not the board's number, so boards of equal length are interchangeable.
    // An open place within reach ends the search even when the board is wrong for it.
    const bool fits = qFuzzyCompare(places[i].length, board_length) && places[i].quarter == board_quarter;
    return {fits ? Drop::Fits : Drop::Wrong, i};
  }
  return {};
}

int melody_length(int level_index, bool easy) {
  if (easy) return 2;
  return std::min(6, 3 + cycle_index(level_index) / 3);
}

QVector<int> melody(int level_index, bool easy) {
  const int index = cycle_index(level_index);
  QVector<int> notes;
  // Fixed arithmetic instead of chance, so a level repeats its melody. Index 1 outside easy mode
  // gives 3, 8 and 14 modulo 4, that is notes 3, 0, 2.
  for (int k = 0; k < melody_length(index, easy); ++k) notes.append((3 * index + 5 * k + k / 2) % NOTE_COUNT);
  return notes;
}

int note_samples() { return int(SAMPLE_RATE * NOTE_SECONDS); }

std::vector<qint16> note_wave(double frequency) {
  const int n = note_samples();
  std::vector<qint16> samples(n);
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / SAMPLE_RATE;
    const double fade = 1.0 - double(i) / n;
    const double envelope = std::min(1.0, t / RISE_SECONDS) * fade * fade;
    const double wave =
        std::sin(2 * M_PI * frequency * t) + OVERTONE * std::sin(2 * M_PI * 2 * frequency * t);
    // The wave stays within 1.24, so a sample stays within 15500 and fits qint16. The envelope
    // starts at zero and fades to almost nothing, which avoids a click at either end.
    samples[i] = qint16(int(wave * envelope * AMPLITUDE));
  }
  return samples;
}

QVector<int> with_note(const QVector<int>& recording, int note) {
  if (recording.size() >= MAX_MELODY) return recording;
  QVector<int> longer = recording;
  longer.append(note);
  return longer;
}

int garden_count(int level_index, bool easy) {
  if (easy) return 2;
  return std::min(4, 2 + cycle_index(level_index) / 4);
}

// The result has the same values as CarrotSeeds and FlowerSeeds, so apply_tool can compare it with
// the tool directly. The next level swaps the two crops.
int target_crop(int bed, int level_index) { return (bed + cycle_index(level_index)) % 2; }

// A growing bed accepts no tool: the step from Growing to Ripe comes from elapsed time, outside
// this function.
int apply_tool(int state, int tool, int target) {
  if (state == Empty && tool == target && (tool == CarrotSeeds || tool == FlowerSeeds)) return Sown;
  if (state == Sown && tool == Water) return Watered;
  if (state == Watered && tool == Sunshine) return Growing;
  if (state == Ripe && tool == Harvest) return Harvested;
  return -1;
}

int needed_tool(int state, int target) {
  switch (state) {
    case Empty:
      return target;
    case Sown:
      return Water;
    case Watered:
      return Sunshine;
    default:
      return Harvest;
  }
}

// Reaches full size exactly at RIPE_SECONDS: 0.2 + 0.32 x 2.5 = 1.0. The font size stops growing a
// little earlier, at 90 after 2.2 seconds.
double plant_scale(double growth) { return std::min(1.0, 0.2 + 0.32 * growth); }

int bed_font_size(double growth) { return int(35 + std::min(55.0, 25 * growth)); }

}  // namespace ForestActivityRules
